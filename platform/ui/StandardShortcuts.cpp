// Standard keys on menu items, the program's Quit key, and F1 left to an input's own help page
// where it has one.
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
    // Carried on every platform, also where the platform's own keys lack it (none: "").
    const char *always;
};

// The menu items' names in every window and the key each stands for. The Exit item of a window
// closes that window only: it takes the Close key; Ctrl+Q quits the whole program.
const StandardItem kItems[] = {
    {"New1", QKeySequence::New, "Ctrl+N"},
    {"Open1", QKeySequence::Open, "Ctrl+O"},
    {"Save1", QKeySequence::Save, "Ctrl+S"},
    {"Saveas1", QKeySequence::SaveAs, "Ctrl+Shift+S"},
    {"Print1", QKeySequence::Print, "Ctrl+P"},
    {"print1", QKeySequence::Print, "Ctrl+P"},
    {"Exit1", QKeySequence::Close, "Ctrl+W"},
    {"Close1", QKeySequence::Close, "Ctrl+W"},
    {"Contents1", QKeySequence::HelpContents, "F1"},
    {"Content1", QKeySequence::HelpContents, "F1"},
    {"Help1", QKeySequence::HelpContents, "F1"},
    {"tbtPrint", QKeySequence::Print, "Ctrl+P"},
};

// The platform's keys for Key, with Always first when it is not among them.
QList<QKeySequence> keysOf(QKeySequence::StandardKey key, const char *always) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    const QKeySequence must(QString::fromLatin1(always), QKeySequence::PortableText);
    if (!must.isEmpty() && !keys.contains(must))
        keys.prepend(must);
    return keys;
}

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
                action->setShortcuts(keysOf(item.key, item.always));
    }
    if (!g_keywordFirst) {
        g_keywordFirst = new KeywordFirst(qApp);
        qApp->installEventFilter(g_keywordFirst);
    }
}

QAction *addQuitAction(QWidget *mainWindow, const std::function<void()> &quit) {
    auto *action = new QAction(mainWindow);
    action->setObjectName("Quit1");
    action->setShortcuts(keysOf(QKeySequence::Quit, "Ctrl+Q"));
    action->setShortcutContext(Qt::ApplicationShortcut);
    mainWindow->addAction(action);
    QObject::connect(action, &QAction::triggered, mainWindow, quit);
    return action;
}

} // namespace platform
