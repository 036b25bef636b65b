// Keeps windows on the screen when they are shown.
#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

void fitIntoScreen(QWidget &window) {
    const QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame (title bar and borders) is known once the window has been on the screen; before
    // that, room for a usual one is kept.
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (!window.testAttribute(Qt::WA_WState_Created) || frame.isEmpty())
        frame = frame.expandedTo(QSize(16, 39));
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    // A window given less than its layout needs (a pick list wider than its first size hint)
    // opens whole where the screen has the room.
    const QSize size = window.size().expandedTo(window.minimumSizeHint()).boundedTo(room).expandedTo(
        window.minimumSize());
    if (size != window.size())
        window.resize(size);
    // The frame's top-left corner, kept so that the whole frame lies within the area where it can.
    const QPoint corner = window.frameGeometry().topLeft();
    const int width = window.width() + frame.width();
    const int height = window.height() + frame.height();
    const int x = std::max(area.left(), std::min(corner.x(), area.right() + 1 - width));
    const int y = std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - height));
    if (x != corner.x() || y != corner.y())
        window.move(x, y);
}

} // namespace platform
