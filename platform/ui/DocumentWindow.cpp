// The registry of document windows.
#include "platform/ui/DocumentWindow.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<DocumentWindow *> &registry() {
    static std::vector<DocumentWindow *> windows;
    return windows;
}
} // namespace

DocumentWindow::DocumentWindow() {
    registry().push_back(this);
}

DocumentWindow::~DocumentWindow() {
    auto &r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<DocumentWindow *> &DocumentWindow::documentWindows() {
    return registry();
}

bool DocumentWindow::closeQueryAll() {
    // A copy: a window may go away while it is asked.
    const std::vector<DocumentWindow *> windows = registry();
    for (DocumentWindow *w : windows) {
        const auto &now = registry();
        if (std::find(now.begin(), now.end(), w) == now.end())
            continue;
        if (!w->closeQuery())
            return false;
    }
    return true;
}

} // namespace platform
