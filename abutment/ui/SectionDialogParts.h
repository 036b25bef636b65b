// Building blocks of the section dialogs: named labels, edits, aqua read-only result boxes and
// buttons, and the conversion between std::string and the widgets' texts.
#pragma once

#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace scourui {

inline QString q(const std::string &s) {
    return QString::fromStdString(s);
}
inline std::string s(const QString &t) {
    return t.toStdString();
}

QLabel *makeLabel(QWidget *parent, const char *name, const char *caption);
QLineEdit *makeEdit(QWidget *parent, const char *name);
// A read-only result box on aqua, not a tab stop.
QLineEdit *makeResultBox(QWidget *parent, const char *name);
QPushButton *makeButton(QWidget *parent, const char *name, const char *caption);

} // namespace scourui
