// Keeps windows on the screen: a window that is shown gets a size and place within the
// available area of its screen (the screen less the task bar), its title bar included, so no
// part of it opens off a small or low screen.
#pragma once

class QWidget;

namespace platform {

// Grows the window to what its layout needs when it is smaller, shrinks it to the available area
// of its screen when it is larger, and moves it so that it lies wholly within that area. Nothing
// for a window that already fits.
void fitIntoScreen(QWidget &window);

} // namespace platform
