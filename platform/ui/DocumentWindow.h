// Document windows (the abutment, culvert and pier windows) take part in ending the program:
// each derives from DocumentWindow besides its Qt window class, which registers it for its
// lifetime, and answers closeQuery() by asking to save its changed document. Closing the
// launcher asks every registered window in turn and keeps the program running on a cancel.
#pragma once

#include <vector>

namespace platform {

class DocumentWindow {
  public:
    DocumentWindow();
    virtual ~DocumentWindow();
    DocumentWindow(const DocumentWindow &) = delete;
    DocumentWindow &operator=(const DocumentWindow &) = delete;

    // Asks to save when the document changed ("<file> has changed, save?") and saves on Yes;
    // true when the window may go (saved, or not to be saved), false on Cancel or a failed save.
    virtual bool closeQuery() = 0;

    // Every document window that exists, shown or hidden, in creation order.
    static const std::vector<DocumentWindow *> &documentWindows();
    // Asks each document window in creation order; false at the first that refuses.
    static bool closeQueryAll();
};

} // namespace platform
