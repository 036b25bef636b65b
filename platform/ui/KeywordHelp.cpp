// The F1 handler, the system-browser document opener and the fallback viewer.
#include "platform/ui/KeywordHelp.h"

#include "platform/Help.h"
#include "platform/ui/HelpViewer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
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

// Opens a document in the system browser, as a file address with the section of the page when
// one is asked ("file:///.../H2200.html#approach"). On Linux and the like through xdg-open,
// watched: when it is missing the call returns false, and when it cannot start or ends with an
// error the page goes to the program's own viewer (xdg-open exits non-zero when no browser could
// take the page). Elsewhere through the desktop services.
bool openWithSystem(const std::string &path) {
    const QUrl url = documentUrl(path);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (tool.isEmpty())
        return false;
    // No parent: a browser that xdg-open runs in the foreground keeps running when the program
    // ends (a QProcess deleted while running would kill it).
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, [process, path](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            showDocumentInViewer(path);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, [process, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash or an error while running also ends in finished()
        showDocumentInViewer(path);
        process->deleteLater();
    });
    process->start(tool, {url.toString()});
    return true;
#else
    return QDesktopServices::openUrl(url);
#endif
}

} // namespace

void setHelpKeyword(QWidget *widget, const std::string &keyword) {
    widget->setProperty(kProperty, QString::fromStdString(keyword));
}

void setWindowHelp(QWidget *window, const std::string &page, const std::string &section) {
    setHelpKeyword(window, page);
    if (section.empty())
        return;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const auto *edit = qobject_cast<const QLineEdit *>(w);
        const bool input =
            (edit && !edit->isReadOnly() && !qobject_cast<const QComboBox *>(w->parentWidget())) ||
            qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w);
        if (input && helpKeyword(w).empty())
            setHelpKeyword(w, page + "#" + section);
    }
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
    setDocumentOpener(openWithSystem);
    setDocumentViewer(showInHelpViewer);
}

} // namespace platform
