// Building blocks of the section dialogs.
#include "abutment/ui/SectionDialogParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace scourui {

// A label carrying the given object name, so the dialog can find it by name.
QLabel *makeLabel(QWidget *parent, const char *name, const char *caption) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit *makeEdit(QWidget *parent, const char *name) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// Read-only, and reachable only by clicking, so Tab skips it while its text can still be selected;
// the aqua background sets computed values apart from inputs.
QLineEdit *makeResultBox(QWidget *parent, const char *name) {
    QLineEdit *edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setStyleSheet("QLineEdit { background: aqua; }");
    return edit;
}

QPushButton *makeButton(QWidget *parent, const char *name, const char *caption) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without auto-default, pressing Enter in a dialog edit does not press this button.
    button->setAutoDefault(false);
    return button;
}

} // namespace scourui
