// Building blocks of the dialogs and small windows: named labels, edits, aqua read-only result
// boxes and buttons, pick lists and editable lists, the English / Metric SI unit choice, rows of captions and controls, button
// rows, and the conversion between std::string and the widgets' texts.
#pragma once

#include <QRadioButton>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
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
// Makes the button its window's default: Enter or Return pressed in the window clicks it unless
// the control with the focus takes the key itself. Dialogs do this on their own; a plain window
// (a calculator) gets the same through a key filter.
void makeDefaultButton(QPushButton *button);

// Widens a small window so that its whole title shows in the title bar beside the system's
// buttons (set the title first).
void fitWindowTitle(QWidget *window);
// The width a title bar needs for the title.
int windowTitleWidth(const QString &title);

// A pick list: the user chooses one of its items (typing a letter picks the next item that
// starts with it) and cannot type a text of his own.
void makePickList(QComboBox *box);
// A list the user may pick from or type into that shows the start of its text however narrow it
// is: a text set from code or picked from the list at once, a typed one once the box is left (an
// edit scrolls to its cursor, which Qt puts at the end of a text it sets).
void makeEditableList(QComboBox *box);
// Chooses the item that reads Text (in any case). A text that is none of the items, as an older
// file may hold, is added as an item of its own and chosen, so the file's words are kept.
void setChoiceText(QComboBox *box, const QString &Text);

// A radio button of a window's English / Metric SI choice. When the user's click or key would
// change the units while an input of the window holds a value, it first says, through the
// dialog service, that the typed values will be read in the new units (they are not
// converted); Cancel keeps the units. Set from code (a file being loaded) it asks nothing.
class UnitRadioButton : public QRadioButton {
  public:
    UnitRadioButton(const QString &caption, bool metric, QWidget *parent);

  protected:
    void nextCheckState() override;

  private:
    bool m_metric;
};

// Marks an input whose value has no unit (a specific gravity, a correction factor), so that
// the unit choice does not count it as a typed value.
void markUnitless(QWidget *input);
// True when an input of the window holds a number, or numbers joined by "*" and "+" as a layered
// soil text does: an editable line edit (not a pick list's, not one marked unitless) or a grid
// cell outside the headings and the fixed columns.
bool holdsTypedValues(const QWidget *window);

// The "Unit option" group GroupBox6 with English (RadioButton1, chosen) and Metric SI
// (RadioButton2) side by side, named as every window with this choice names them.
QGroupBox *makeUnitOption(QWidget *parent, QRadioButton *&english, QRadioButton *&metric);

// One row of a two-column form: a caption and its control, or a widget across both columns when
// the control is null.
using FormRow = std::pair<QWidget *, QWidget *>;
// A new grid holding the rows from the top.
QGridLayout *makeRows(std::initializer_list<FormRow> rows);
// The caption of the label that starts the grid row holding Box (its caption in the window);
// empty when Box is in no grid row with a label before it.
std::string rowCaption(const QWidget *Box);
// The buttons side by side, pushed to the right when asked.
QHBoxLayout *makeButtonRow(std::initializer_list<QPushButton *> buttons, bool alignRight = false);

// A calculator's results stand only beside the inputs they were computed from: once an input of
// Window changes (an editable line edit, a pick list, a unit choice), every read-only line edit of
// Window is cleared until Compute fills it again, or Clear is called where the window empties its
// results itself. Call once the window's controls are made.
void clearResultsOnInputChange(QWidget *window, std::function<void()> Clear = {});

} // namespace scourui
