// Building blocks of the small pier windows (calculators, coarse-bed and rock windows): named
// labels and edits with their help page and status-bar hint, aqua result boxes, and the
// conversion between std::string and the widgets' texts.
#pragma once

#include <QLineEdit>
#include <QString>

#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace pierui {

inline QString q(const std::string &s) {
    return QString::fromStdString(s);
}
inline std::string s(const QString &t) {
    return t.toStdString();
}

QLabel *makeLabel(QWidget *parent, const char *name, const char *caption);
// A single-line edit; a non-empty help keyword opens that page on F1, a non-empty hint is shown in
// the status bar.
QLineEdit *makeEdit(QWidget *parent, const char *name, const char *helpKeyword = "", const char *hint = "");
// A read-only result box on aqua; not a tab stop unless asked.
QLineEdit *makeResultBox(QWidget *parent, const char *name, bool tabStop = false);
QPushButton *makeButton(QWidget *parent, const char *name, const char *caption);

} // namespace pierui
