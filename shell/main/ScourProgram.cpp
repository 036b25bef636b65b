// Program start: the application object with its error handler, the Qt dialog service, the
// program and user data folders, the disclaimer question of the settings file (answered before
// any window exists), then the launcher until it closes.
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtPrinter.h"
#include "shell/ui/ScourMU.h"
#include "shell/ui/ScourPictures.h"

#include <QIcon>
#include <QStandardPaths>

int main(int argc, char **argv) {
    platform::Application app(argc, argv);
    platform::setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    platform::setUserDataFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    platform::setDocumentsFolder(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    platform::QtDialogService dialogService;
    platform::setDialogs(&dialogService);
    platform::installQtPrinting(); // the printer, its dialogs and the screen text measurer
    app.setWindowIcon(QIcon(shell::programPicture(64)));

    int result = 0;
    try {
        if (shell::openLauncher())
            result = app.exec();
    } catch (const std::exception &e) {
        platform::Application::showException(e);
        result = 1;
    }
    // Every window goes now, while the application object exists: the document windows save
    // their recent-file lists as they are deleted.
    platform::deleteAllWindows();
    platform::setDialogs(nullptr);
    return result;
}
