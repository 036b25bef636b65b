// Standard keys on menu items, and F1 left to an input's own help page where it has one.
#include "platform/ui/StandardShortcuts.h"

#include "platform/ui/KeywordHelp.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <cstring>

namespace platform {

namespace {

struct StandardItem {
    const char *name;
    QKeySequence::StandardKey key;
};

// The menu items' names in every window and the key each stands for.
const StandardItem kItems[] = {
    {"New1", QKeySequence::New},           {"Open1", QKeySequence::Open},
    {"Save1", QKeySequence::Save},         {"Saveas1", QKeySequence::SaveAs},
    {"Print1", QKeySequence::Print},       {"print1", QKeySequence::Print},
    {"Exit1", QKeySequence::Quit},         {"Close1", QKeySequence::Close},
    {"Contents1", QKeySequence::HelpContents}, {"Content1", QKeySequence::HelpContents},
    {"Help1", QKeySequence::HelpContents},     {"tbtPrint", QKeySequence::Print},
};

// F1 on an input with its own help page reaches the input (and so its page) instead of the
// window's Help contents key.
class KeywordFirst : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1 &&
            !helpKeywordFor(static_cast<QWidget *>(watched)).empty()) {
            event->accept();
            return true;
        }
        return false;
    }
};

KeywordFirst *g_keywordFirst = nullptr;

} // namespace

void addStandardShortcuts(QWidget *window) {
    for (QAction *action : window->findChildren<QAction *>()) {
        const QByteArray name = action->objectName().toUtf8();
        for (const StandardItem &item : kItems)
            if (std::strcmp(name.constData(), item.name) == 0)
                action->setShortcuts(item.key);
    }
    if (!g_keywordFirst) {
        g_keywordFirst = new KeywordFirst(qApp);
        qApp->installEventFilter(g_keywordFirst);
    }
}

} // namespace platform
