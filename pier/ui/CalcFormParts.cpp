// Building blocks of the small pier windows.
#include "pier/ui/CalcFormParts.h"

#include "platform/ui/KeywordHelp.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace pierui {

QLabel *makeLabel(QWidget *parent, const char *name, const char *caption) {
    auto *l = new QLabel(QString::fromUtf8(caption), parent);
    // The object name is the key other code uses. CoarsePierForm maps its labels and edits by the
    // same names.
    l->setObjectName(name);
    return l;
}

QLineEdit *makeEdit(QWidget *parent, const char *name, const char *helpKeyword, const char *hint) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // helpKeyword and hint are dereferenced, so neither may be null. An empty string skips the
    // setting.
    if (*helpKeyword)
        platform::setHelpKeyword(e, helpKeyword);
    if (*hint)
        e->setStatusTip(QString::fromUtf8(hint));
    e->setMinimumWidth(90);
    return e;
}

QLineEdit *makeResultBox(QWidget *parent, const char *name, bool tabStop) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    // ClickFocus keeps the box out of the tab chain while a click can still select its text.
    if (!tabStop)
        e->setFocusPolicy(Qt::ClickFocus);
    QPalette pal = e->palette();
    // Base is the edit's background role, so only the box's fill turns aqua.
    pal.setColor(QPalette::Base, QColor(0, 255, 255));
    e->setPalette(pal);
    e->setMinimumWidth(90);
    return e;
}

QPushButton *makeButton(QWidget *parent, const char *name, const char *caption) {
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

QComboBox *makePickList(QWidget *parent, const char *name, const std::vector<std::string> &entries) {
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    for (const std::string &e : entries)
        c->addItem(q(e));
    // Selects the first entry, so a non-empty pick list never starts with nothing chosen.
    c->setCurrentIndex(0);
    return c;
}

} // namespace pierui
