// The application object with the program-wide error handler: an exception that leaves any
// event handler is caught in notify() and its message shown in an error box (error icon, OK,
// the program's name as caption); the program then waits for the next action.
#pragma once

#include <QApplication>

namespace platform {

class Application : public QApplication {
    Q_OBJECT
public:
    // Shows the wait for a file that another program holds (a wait cursor) while it exists.
    Application(int &argc, char **argv);
    ~Application() override;
    bool notify(QObject *receiver, QEvent *event) override;

    // Shows an exception's message the way the handler does (used by code that catches at an
    // entry point of its own, such as the start-up before the event loop).
    static void showException(const std::exception &e);
};

} // namespace platform
