// Deleting the program's windows at its end.
#include "platform/ui/GlobalWindow.h"

#include <QApplication>
#include <QList>
#include <QPointer>

namespace platform {

void deleteAllWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows.append(w);
    // A window deleted with its parent leaves a null pointer behind.
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

} // namespace platform
