// The application object with the program-wide error handler.
#include "platform/ui/Application.h"

#include "platform/Dialogs.h"
#include "platform/Exception.h"

#include <QFileInfo>

namespace platform {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    setProgramName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString());
}

void Application::showException(const std::exception &e) {
    try {
        dialogs().messageBox(e.what(), programName(), MsgIcon::Error, MsgButtons::Ok);
    } catch (...) {
        // A failing message box must not take the program down with it.
    }
}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showException(e);
    } catch (...) {
        showException(Exception("Unknown error"));
    }
    return false;
}

} // namespace platform
