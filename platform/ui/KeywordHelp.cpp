// The F1 handler and the system-browser document opener.
#include "platform/ui/KeywordHelp.h"

#include "platform/Help.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QUrl>
#include <QVariant>

namespace platform {

namespace {

const char *const kProperty = "helpKeyword";

class F1Filter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1 ||
            !watched->isWidgetType())
            return false;
        std::string keyword = helpKeywordFor(static_cast<QWidget *>(watched));
        if (keyword.empty())
            return false;
        showHelpKeyword(keyword);
        return true; // handled once, not again by the parents
    }
};

F1Filter *g_filter = nullptr;

} // namespace

void setHelpKeyword(QWidget *widget, const std::string &keyword) {
    widget->setProperty(kProperty, QString::fromStdString(keyword));
}

void setHelpKeyword(QAction *action, const std::string &keyword) {
    action->setProperty(kProperty, QString::fromStdString(keyword));
}

std::string helpKeyword(const QObject *object) {
    return object ? object->property(kProperty).toString().toStdString() : std::string();
}

std::string helpKeywordFor(QWidget *widget) {
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        std::string k = helpKeyword(menu->activeAction());
        if (!k.empty())
            return k;
    }
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        std::string k = helpKeyword(w);
        if (!k.empty())
            return k;
    }
    return {};
}

void installKeywordHelp() {
    if (!g_filter) {
        g_filter = new F1Filter(qApp);
        qApp->installEventFilter(g_filter);
    }
    setDocumentOpener([](const std::string &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    });
}

} // namespace platform
