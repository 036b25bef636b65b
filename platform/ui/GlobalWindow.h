// The program's windows each have one global instance, created on first use and only hidden
// when closed, so their data live until the program ends:
//     TPierForm *PierForm = nullptr;            // the window's global
//     platform::showWindow(platform::globalWindow(PierForm));
// At the end of the program every top-level window is deleted (deleteAllWindows), so their
// destructors run while the application object still exists.
#pragma once

#include <QWidget>

namespace platform {

// The window of a global, created (parentless) on first use.
template <class T> T &globalWindow(T *&window) {
    if (!window)
        window = new T();
    return *window;
}

// Shows a window modeless, in front, restored when minimized.
inline void showWindow(QWidget &window) {
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

// Deletes every top-level window; called by main after the event loop has ended.
void deleteAllWindows();

} // namespace platform
