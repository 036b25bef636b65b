// The application object with the program-wide error handler.
#include "platform/ui/Application.h"

#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/SafeFile.h"
#include "platform/ui/ScreenFit.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Set on a window's native window when the window is shown, cleared when it is first exposed.
const char *const kFitWhenExposed = "fitIntoScreenWhenExposed";

QWidget *windowWidget(const QWindow *window) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// While a save or an open waits for a file that another program holds, the windows show the
// wait cursor and keep their picture, and the status bar of the active window (where it has one)
// says what the program waits for; the engineer cannot act until the wait ends.
void showFileWait(FileWait wait, const std::string &fileName) {
    static QPointer<QStatusBar> status;
    switch (wait) {
    case FileWait::Begins:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (QWidget *window = QApplication::activeWindow())
            status = window->findChild<QStatusBar *>();
        if (status)
            status->showMessage(QStringLiteral("Waiting for %1: it is in use by another program")
                                    .arg(QString::fromStdString(fileName)));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        break;
    case FileWait::Goes:
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        break;
    case FileWait::Ends:
        if (status)
            status->clearMessage();
        status = nullptr;
        QApplication::restoreOverrideCursor();
        break;
    }
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    setProgramName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString());
    setFileWaitHook(showFileWait);
}

Application::~Application() {
    setFileWaitHook(nullptr);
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
        // Every window, main window or dialog, opens within the screen. Only when the program
        // shows it: a window the window system shows again (restored after being minimised) stays
        // where the engineer put it, on the screen or partly off it.
        if (event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(receiver);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
                fitIntoScreen(*widget);
                // Again once the window system has framed and placed it: a dialog it centres, or
                // a frame taller than the usual one, must not put the title bar off the screen.
                // A window manager frames and places a window between its showing and its first
                // exposure, and only then is the frame known: its own placement can put the title
                // bar of a tall window above the screen, and a window moved before it was framed
                // has its client area where the frame should start.
                if (QWindow *handle = widget->windowHandle())
                    handle->setProperty(kFitWhenExposed, true);
                QMetaObject::invokeMethod(
                    widget,
                    [widget] {
                        if (widget->isVisible())
                            fitIntoScreen(*widget);
                    },
                    Qt::QueuedConnection);
            }
        } else if (event->type() == QEvent::Expose && receiver->isWindowType() &&
                   receiver->property(kFitWhenExposed).toBool()) {
            auto *window = static_cast<QWindow *>(receiver);
            if (window->isExposed()) {
                window->setProperty(kFitWhenExposed, false);
                if (QWidget *widget = windowWidget(window); widget && widget->isVisible())
                    fitIntoScreen(*widget);
            }
        }
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showException(e);
    } catch (...) {
        showException(Exception("Unknown error"));
    }
    return false;
}

} // namespace platform
