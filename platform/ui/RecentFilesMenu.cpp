// The numbered recent-file items of a document window's File menu.
#include "platform/ui/RecentFilesMenu.h"

namespace platform {

void rebuildRecentFilesMenu(QMenu *menu, QAction *before, std::vector<QAction *> &items, QAction *&separator,
                            const std::vector<std::string> &files, const std::function<void(int)> &open) {
    // deleteLater rather than delete, so an item whose triggered signal led to this rebuild is not
    // destroyed while that signal is still being delivered.
    for (QAction *a : items) {
        menu->removeAction(a);
        a->deleteLater();
    }
    items.clear();
    if (separator) {
        menu->removeAction(separator);
        separator->deleteLater();
        separator = nullptr;
    }
    if (files.empty())
        return;
    for (int k = 0; k < static_cast<int>(files.size()); ++k) {
        // The leading '&' makes the digit the keyboard mnemonic; for k = 0 the text is "&1 <path>"
        // and the object name is "RecentFile1".
        auto *a = new QAction(QString::fromStdString("&" + std::to_string(k + 1) + " " + files[k]), menu);
        a->setObjectName(QString("RecentFile%1").arg(k + 1));
        // Both open and k are captured by value, so each item calls back with its own 0-based
        // position.
        QObject::connect(a, &QAction::triggered, menu, [open, k] { open(k); });
        menu->insertAction(before, a);
        items.push_back(a);
    }
    // The separator is inserted last, so it lands between the newest recent item and `before`.
    separator = new QAction(menu);
    separator->setSeparator(true);
    separator->setObjectName("RecentSeparator");
    menu->insertAction(before, separator);
}

} // namespace platform
