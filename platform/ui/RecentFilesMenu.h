// The numbered recent-file items of a document window's File menu ("&1 C:\...\a.asc"), with a
// separator after them, placed before a given item (Exit). The document windows rebuild them
// whenever their recent-file list changes.
#pragma once

#include <QAction>
#include <QMenu>

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Removes the items and separator made last time (held in items and separator), then makes one
// item per file before `before`, each calling open(0-based position), and a separator when
// there is at least one file.
void rebuildRecentFilesMenu(QMenu *menu, QAction *before, std::vector<QAction *> &items, QAction *&separator,
                            const std::vector<std::string> &files, const std::function<void(int)> &open);

} // namespace platform
