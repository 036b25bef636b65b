// The platform's standard keys on a window's menu items: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S,
// Ctrl+P, Ctrl+Q, Ctrl+W and F1, each on the item of that name when the window has one.
#pragma once

class QWidget;

namespace platform {

// Gives every menu item of the window that is New, Open, Save, Save as, Print, Exit, Close or
// Help contents (found by the items' names) its standard key. F1 still opens an input's own help
// page where the input has one; elsewhere it opens the contents.
void addStandardShortcuts(QWidget *window);

} // namespace platform
