// The platform's standard keys on a window's menu items: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S,
// Ctrl+P, Ctrl+W and F1, each on the item of that name when the window has one; and Ctrl+Q,
// which quits the program from any of its windows.
#pragma once

#include <functional>

class QAction;
class QWidget;

namespace platform {

// Gives every menu item of the window that is New, Open, Save, Save as, Print, Exit, Close or
// Help contents (found by the items' names) its standard key; a window's Exit closes that window
// and takes Ctrl+W. F1 still opens an input's own help page where the input has one; elsewhere it
// opens the contents.
void addStandardShortcuts(QWidget *window);

// The program's Quit key (Ctrl+Q, and the platform's own) on the main window, active in every
// window of the program while no modal dialog is open; it calls Quit.
QAction *addQuitAction(QWidget *mainWindow, const std::function<void()> &quit);

} // namespace platform
