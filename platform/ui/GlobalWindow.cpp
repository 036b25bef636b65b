// Deleting the program's windows at its end.
#include "platform/ui/GlobalWindow.h"

#include <QApplication>
#include <QList>
#include <QPointer>

namespace platform {

void deleteAllWindows() {
    // Only the windows nobody owns: a window with a parent (a combo box's drop-down list, a
    // dialog made for a window) belongs to its parent, which deletes it and may still use it
    // while it is deleted itself.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows.append(w);
    // A window deleted along with another leaves a null pointer behind.
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

} // namespace platform
