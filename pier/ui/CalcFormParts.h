// Building blocks of the small pier windows (calculators, pick lists, coarse-bed and rock
// windows): named labels and edits with their help page and status-bar hint, aqua result boxes,
// pick lists, the calculators' and pick lists' button rows, and the conversion between
// std::string and the widgets' texts.
#pragma once

#include "platform/ui/DialogParts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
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
// A fixed pick list of the entries, the first chosen.
QComboBox *makePickList(QWidget *parent, const char *name, const std::vector<std::string> &entries);

// A calculator's buttons in one row: Button1 (the default) computes, Button2 closes and BitBtn1
// opens the help, each connected to the form's handler of its name. Made after the form's inputs
// and result boxes: a change of any input clears the results.
template <class Form>
QHBoxLayout *makeCalcButtons(Form *form, const char *computeCaption, const char *closeCaption) {
    scourui::clearResultsOnInputChange(form);
    form->Button1 = makeButton(form, "Button1", computeCaption);
    scourui::makeDefaultButton(form->Button1);
    scourui::fitWindowTitle(form);
    form->Button2 = makeButton(form, "Button2", closeCaption);
    form->BitBtn1 = makeButton(form, "BitBtn1", "Help");
    QObject::connect(form->Button1, &QPushButton::clicked, form, [form] { form->Button1Click(); });
    QObject::connect(form->Button2, &QPushButton::clicked, form, [form] { form->Button2Click(); });
    QObject::connect(form->BitBtn1, &QPushButton::clicked, form, [form] { form->BitBtn1Click(); });
    return scourui::makeButtonRow({form->Button1, form->Button2, form->BitBtn1});
}

// A pick list's buttons pushed to the right: Button1 "OK" (the default) and Button2 "Cancel",
// each connected to the form's handler of its name.
template <class Form> QHBoxLayout *makeOkCancelButtons(Form *form) {
    form->Button1 = makeButton(form, "Button1", "OK");
    scourui::makeDefaultButton(form->Button1);
    scourui::fitWindowTitle(form);
    form->Button2 = makeButton(form, "Button2", "Cancel");
    QObject::connect(form->Button1, &QPushButton::clicked, form, [form] { form->Button1Click(); });
    QObject::connect(form->Button2, &QPushButton::clicked, form, [form] { form->Button2Click(); });
    return scourui::makeButtonRow({form->Button1, form->Button2}, true);
}

} // namespace pierui
