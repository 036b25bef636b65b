// Building blocks of the dialogs and small windows.
#include "platform/ui/DialogParts.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "platform/Dialogs.h"
#include "platform/ui/StringGrid.h"

namespace scourui {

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

// Result boxes are read-only and take the focus only by a click, so Tab skips them; being
// read-only is also how holdsTypedValues and clearResultsOnInputChange tell results from inputs.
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
    // With autoDefault off, Return does not press whichever button has the focus; only the button
    // given to makeDefaultButton answers it.
    button->setAutoDefault(false);
    return button;
}

namespace {

// Return or Enter that no control of the window took clicks the window's default button.
class DefaultButtonKey : public QObject {
  public:
    DefaultButtonKey(QPushButton *button) : QObject(button), m_button(button) {}
    // The filter sits on the window, so it sees the key presses that the focused control left
    // unaccepted and that passed up to the window.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked, so the keypad's Enter counts; Shift, Ctrl or Alt with Return
        // passes through.
        const auto mods = key->modifiers() & ~Qt::KeypadModifier;
        if (!enter || mods != Qt::NoModifier || !m_button->isVisible() || !m_button->isEnabled())
            return false;
        m_button->click();
        return true;
    }

  private:
    QPushButton *m_button;
};

} // namespace

void makeDefaultButton(QPushButton *button) {
    button->setDefault(true);
    // A QDialog already presses its default button on Return, so the filter is only installed on
    // other windows; the filter is a child of the button and goes with it.
    QWidget *window = button->window();
    if (!qobject_cast<QDialog *>(window))
        window->installEventFilter(new DefaultButtonKey(button));
}

int windowTitleWidth(const QString &title) {
    // Title bars use a bold face a little larger than the window's; the icon and the minimise,
    // maximise and close buttons take about 150 pixels beside it.
    QFont font = QApplication::font();
    font.setBold(true);
    // A 9-point font becomes 10.35 points; the 150 pixels then cover the icon and the title-bar
    // buttons.
    font.setPointSizeF(font.pointSizeF() * 1.15);
    return QFontMetrics(font).horizontalAdvance(title) + 150;
}

void fitWindowTitle(QWidget *window) {
    const int width = windowTitleWidth(window->windowTitle());
    // The minimum width only grows, so a larger minimum set earlier stays.
    window->setMinimumWidth(std::max(window->minimumWidth(), width));
    if (window->width() < width)
        window->resize(width, window->height());
}

void makePickList(QComboBox *box) {
    box->setEditable(false);
}

namespace {

// Brings the start of an editable list's text back into view when the list loses the focus (the
// list, not its edit, holds the focus and hands the edit its focus events).
class TextStartOnLeave : public QObject {
  public:
    TextStartOnLeave(QComboBox *box) : QObject(box), m_box(box) {}
    bool eventFilter(QObject *, QEvent *event) override {
        // The PopupFocusReason case is excluded, so opening the drop-down does not move the
        // cursor.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && m_box->lineEdit())
            m_box->lineEdit()->setCursorPosition(0);
        return false;
    }

  private:
    QComboBox *m_box;
};

} // namespace

void makeEditableList(QComboBox *box) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit *edit = box->lineEdit();
    box->installEventFilter(new TextStartOnLeave(box));
    // A text set from code (not typed: setting a text clears the edit's modified flag).
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        // Typing marks the edit modified, so only a text set by code goes back to its start; the
        // user's cursor is left alone.
        if (!edit->isModified())
            edit->setCursorPosition(0);
    });
    QObject::connect(box, &QComboBox::textActivated, edit, [edit] { edit->setCursorPosition(0); });
}

void setChoiceText(QComboBox *box, const QString &Text) {
    // A text not in the list is added as a new item so that it can show; an empty text that is not
    // found leaves index -1, which shows no item.
    int index = box->findText(Text, Qt::MatchFixedString); // whole text, any case
    if (index < 0 && !Text.isEmpty()) {
        box->addItem(Text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

UnitRadioButton::UnitRadioButton(const QString &caption, bool metric, QWidget *parent)
    : QRadioButton(caption, parent), m_metric(metric) {}

void UnitRadioButton::nextCheckState() {
    // The question comes only when switching to this unit and the window holds typed numbers; on
    // Cancel the base call is skipped, so the check state stays.
    if (!isChecked() && holdsTypedValues(window())) {
        const std::string units = m_metric ? "Metric SI Units" : "English Units";
        const std::string text = "The values typed in this window are not converted: they will be read as " +
                                 units + ".\n\nSwitch to " + units + "?";
        if (platform::dialogs().messageBox(text, "Confirm", platform::MsgIcon::Warning,
                                           platform::MsgButtons::OkCancel) != platform::MsgResult::Ok)
            return;
    }
    QRadioButton::nextCheckState();
}

void markUnitless(QWidget *input) {
    input->setProperty("unitless", true);
}

bool holdsTypedValues(const QWidget *window) {
    // Only numbers depend on the units (titles, names and pier labels do not). A layered soil
    // text ("3*0.0006+0.002": thicknesses and grain sizes joined by "*" and "+") holds numbers too.
    static const QRegularExpression numbers(
        R"(^\s*([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)(\s*[*+]\s*([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?))*\s*$)");
    // Blank means neither a number in the C locale nor a layered text: "3*0.0006+0.002" counts as
    // a value, while "abc" and "" are blank.
    const auto blank = [](const QString &t) {
        bool number = false;
        QLocale::c().toDouble(t.trimmed(), &number);
        return !number && !numbers.match(t).hasMatch();
    };
    for (const QLineEdit *e : window->findChildren<QLineEdit *>()) {
        const QWidget *owner = e->parentWidget();
        // Edits that are skipped: read-only result boxes, those marked by markUnitless, and the
        // edits inside combo boxes or spin boxes.
        if (e->isReadOnly() || e->property("unitless").toBool() ||
            (owner && (owner->inherits("QComboBox") || owner->inherits("QAbstractSpinBox"))))
            continue;
        if (!blank(e->text()))
            return true;
    }
    // In grids, only the cells outside the fixed header rows and columns are looked at.
    for (const platform::StringGrid *g : window->findChildren<platform::StringGrid *>())
        for (int r = g->FixedRows(); r < g->RowCount(); ++r)
            for (int c = g->FixedCols(); c < g->ColCount(); ++c)
                if (!blank(g->Cells(c, r)))
                    return true;
    return false;
}

QGroupBox *makeUnitOption(QWidget *parent, QRadioButton *&english, QRadioButton *&metric) {
    auto *group = new QGroupBox("Unit option", parent);
    group->setObjectName("GroupBox6");
    english = new UnitRadioButton("English", false, group);
    english->setObjectName("RadioButton1");
    metric = new UnitRadioButton("Metric SI", true, group);
    metric->setObjectName("RadioButton2");
    // setChecked does not go through nextCheckState, so the start choice asks nothing.
    english->setChecked(true);
    auto *units = new QHBoxLayout(group);
    units->addWidget(english);
    units->addWidget(metric);
    return group;
}

std::string rowCaption(const QWidget *Box) {
    if (!Box || !Box->parentWidget())
        return {};
    // The first grid under Box's parent that holds Box decides: the caption is the QLabel in
    // column 0 of Box's row, and it is empty when Box itself stands there or that cell holds no
    // label.
    for (const QGridLayout *grid : Box->parentWidget()->findChildren<QGridLayout *>()) {
        const int index = grid->indexOf(Box);
        if (index < 0)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const QLayoutItem *first = grid->itemAtPosition(row, 0);
        const auto *label = first ? qobject_cast<const QLabel *>(first->widget()) : nullptr;
        return label && label != Box ? label->text().toStdString() : std::string();
    }
    return {};
}

QGridLayout *makeRows(std::initializer_list<FormRow> rows) {
    auto *grid = new QGridLayout;
    int r = 0;
    // A row with no control spans its caption over both columns.
    for (auto [caption, control] : rows) {
        if (control) {
            grid->addWidget(caption, r, 0);
            grid->addWidget(control, r, 1);
        } else {
            grid->addWidget(caption, r, 0, 1, 2);
        }
        ++r;
    }
    return grid;
}

QHBoxLayout *makeButtonRow(std::initializer_list<QPushButton *> buttons, bool alignRight) {
    auto *row = new QHBoxLayout;
    if (alignRight)
        row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

void clearResultsOnInputChange(QWidget *window, std::function<void()> Clear) {
    // With no Clear given, every read-only edit in the window is emptied, which covers the boxes
    // made by makeResultBox.
    const std::function<void()> clearResults = Clear ? std::move(Clear) : [window] {
        for (QLineEdit *e : window->findChildren<QLineEdit *>())
            if (e->isReadOnly())
                e->clear();
    };
    // Only the controls present at this call are connected; window is the context, so the
    // connections end with it. A unit switch toggles two radio buttons, so the clearing runs
    // twice.
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (!e->isReadOnly())
            QObject::connect(e, &QLineEdit::textChanged, window, clearResults);
    for (QComboBox *c : window->findChildren<QComboBox *>())
        QObject::connect(c, &QComboBox::currentTextChanged, window, clearResults);
    for (QRadioButton *r : window->findChildren<QRadioButton *>())
        QObject::connect(r, &QRadioButton::toggled, window, clearResults);
}

} // namespace scourui
