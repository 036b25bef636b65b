// Clearing a window's inputs (what is cleared, what is left alone, and that none of it looks
// like a user edit) and the row routines of the numbered section grids.
#include "engineering/ui/InputFormU.h"

#include "platform/ui/ReportEditor.h"
#include "platform/ui/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

using platform::StringGrid;

namespace {

// A numbered grid of `dataRows` rows: headings "Point#", "Station", "Elevation", row i holds
// "i", "s<i>", "e<i>".
void fillGrid(StringGrid &grid, int dataRows) {
    // Three columns: the point number, then the two data columns.
    grid.SetColCount(3);
    // One row more than dataRows, because row 0 holds the headings.
    grid.SetRowCount(dataRows + 1);
    grid.SetRows(0, {"Point#", "Station", "Elevation"});
    for (int r = 1; r <= dataRows; ++r)
        grid.SetRows(r, {QString::number(r), QString("s%1").arg(r), QString("e%1").arg(r)});
}

// Collects every row of one column, the heading row included, so each expected list starts with
// the heading text.
QStringList column(const StringGrid &grid, int col) {
    QStringList texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        texts << grid.Cells(col, r);
    return texts;
}

// A window with one of each kind of control, filled in, counting every user-edit signal.
struct InputWindow {
    // Declared first so it exists before the other members are created as its children; Qt deletes
    // those children along with it.
    QWidget form;
    QLineEdit *edit = new QLineEdit("12.5", &form);
    QGroupBox *group = new QGroupBox(&form);
    // Nested inside the group box, to show that clearing reaches controls below the top level.
    QLineEdit *groupEdit = new QLineEdit("3", group);
    // Read-only, yet still expected to be emptied by the clear.
    QLineEdit *readOnly = new QLineEdit("99.00", &form);
    QComboBox *combo = new QComboBox(&form);
    QComboBox *editableCombo = new QComboBox(&form);
    QCheckBox *check = new QCheckBox(group);
    QRadioButton *radio = new QRadioButton(group);
    StringGrid *grid = new StringGrid(&form);
    QPlainTextEdit *memo = new QPlainTextEdit("line 1\nline 2", &form);
    platform::ReportEditor *report = new platform::ReportEditor(&form);
    // dialogEdit is still a descendant of form, so findChildren below reaches it, but ClearInputs
    // must leave it unchanged.
    QDialog *dialog = new QDialog(&form); // a separate window parented to the form
    QLineEdit *dialogEdit = new QLineEdit("keep", dialog);
    int userEdits = 0;

    InputWindow() {
        // Marked as modified so the tests can see that the clear resets the flag.
        edit->setModified(true);
        readOnly->setReadOnly(true);
        combo->addItems({"Clear water", "Live bed"});
        combo->setCurrentIndex(1);
        editableCombo->setEditable(true);
        editableCombo->addItems({"0.035", "0.05"});
        editableCombo->setCurrentIndex(0);
        check->setChecked(true);
        radio->setChecked(true);
        // Filled before any signal is connected, so the setup itself counts no edits.
        fillGrid(*grid, 3);
        report->setLines({"report line"}, {0});
        for (QLineEdit *e : form.findChildren<QLineEdit *>())
            QObject::connect(e, &QLineEdit::textEdited, [this] { ++userEdits; });
        for (QComboBox *c : {combo, editableCombo})
            QObject::connect(c, &QComboBox::activated, [this] { ++userEdits; });
        for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{check, radio})
            QObject::connect(b, &QAbstractButton::clicked, [this] { ++userEdits; });
        QObject::connect(grid, &StringGrid::cellEdited, [this] { ++userEdits; });
        // QTableWidget emits cellChanged for programmatic changes too, so userEdits stays 0 only
        // if the grid is cleared without emitting it.
        QObject::connect(grid, &QTableWidget::cellChanged, [this] { ++userEdits; });
    }
};

} // namespace

TEST(ClearInputs, EmptiesEditsChecksGridsAndMemosButNotCombos) {
    InputWindow w;
    // Combo boxes are not cleared (false) and memos are cleared (true).
    ClearInputs(&w.form, false, true);

    EXPECT_EQ(w.edit->text(), "");
    EXPECT_FALSE(w.edit->isModified());
    EXPECT_EQ(w.groupEdit->text(), "");
    EXPECT_EQ(w.readOnly->text(), "");
    EXPECT_FALSE(w.check->isChecked());
    EXPECT_EQ(column(*w.grid, 1), QStringList({"Station", "", "", ""}));
    // Unlike ClearGridRows with true, the number column is emptied too; only the heading row is
    // kept.
    EXPECT_EQ(column(*w.grid, 0), QStringList({"Point#", "", "", ""})); // numbers too
    EXPECT_EQ(w.memo->toPlainText(), "");

    // Left alone: combo boxes without ClearCombos, radio buttons, the report editor, and the
    // controls of a separate window.
    EXPECT_EQ(w.combo->currentIndex(), 1);
    EXPECT_EQ(w.editableCombo->currentText(), "0.035");
    EXPECT_TRUE(w.radio->isChecked());
    EXPECT_EQ(w.report->lines(), std::vector<std::string>{"report line"});
    EXPECT_TRUE(w.report->isMarked(0));
    EXPECT_EQ(w.dialogEdit->text(), "keep");

    // Nothing in the clear emitted a user-edit signal, and that includes the grid.
    EXPECT_EQ(w.userEdits, 0);
}

TEST(ClearInputs, CombosOnlyOnRequestMemosOnlyOnRequest) {
    InputWindow w;
    ClearInputs(&w.form, true, false);
    // A cleared combo has no current item (index -1), but its items are left in place.
    EXPECT_EQ(w.combo->currentIndex(), -1);
    EXPECT_EQ(w.combo->currentText(), "");
    EXPECT_EQ(w.editableCombo->currentIndex(), -1);
    EXPECT_EQ(w.editableCombo->currentText(), "");
    EXPECT_EQ(w.editableCombo->count(), 2); // the items stay
    // With memos off, the plain text edit keeps both lines.
    EXPECT_EQ(w.memo->toPlainText(), "line 1\nline 2");
    EXPECT_EQ(w.userEdits, 0);
}

TEST(GridRows, ClearGridRowsNumbersEveryRow) {
    StringGrid grid;
    fillGrid(grid, 5);
    // Spoils one number so the renumbering has something to correct.
    grid.SetCells(0, 3, "x");
    // With true, 1 to 5 are written into the number column whatever it held, and the row count
    // stays at 6.
    ClearGridRows(&grid, true);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(column(grid, 0), QStringList({"Point#", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(grid, 1), QStringList({"Station", "", "", "", "", ""}));
    EXPECT_EQ(column(grid, 2), QStringList({"Elevation", "", "", "", "", ""}));

    ClearGridRows(&grid, false);
    // With false, the number column is left blank as well.
    EXPECT_EQ(column(grid, 0), QStringList({"Point#", "", "", "", "", ""}));
}

TEST(GridRows, InsertGridRowAtTheCurrentRow) {
    struct Case {
        int current;
        QStringList stations;
    } cases[] = {
        {3, {"Station", "s1", "s2", "", "s3"}}, // the last row: the new row goes above its content
        {1, {"Station", "", "s1", "s2", "s3"}},
        {2, {"Station", "s1", "", "s2", "s3"}},
    };
    for (const Case &c : cases) {
        StringGrid grid;
        fillGrid(grid, 3);
        // The current row decides the place: the empty row is inserted at that index, and the old
        // content moves down one row.
        grid.SetRow(c.current);
        InsertGridRow(&grid, true);
        EXPECT_EQ(column(grid, 1), c.stations) << c.current;
        // Exactly one empty Elevation cell, which is the inserted row.
        EXPECT_EQ(column(grid, 2).count(""), 1) << c.current;
        // The numbers are rewritten 1 to 4 after the insert.
        EXPECT_EQ(column(grid, 0), QStringList({"Point#", "1", "2", "3", "4"})) << c.current;
        // The current row index is unchanged, so it now points at the new empty row.
        EXPECT_EQ(grid.Row(), c.current);
    }

    StringGrid headingOnly;
    fillGrid(headingOnly, 0);
    // With only the heading row, an insert still gives one numbered, empty data row.
    InsertGridRow(&headingOnly, true);
    EXPECT_EQ(column(headingOnly, 0), QStringList({"Point#", "1"}));
    EXPECT_EQ(column(headingOnly, 1), QStringList({"Station", ""}));
}

TEST(GridRows, DeleteGridRowKeepsTheHeadingRow) {
    StringGrid grid;
    fillGrid(grid, 3);
    grid.SetRow(2);
    // Row 2 goes; s3 moves up, and the numbers become 1 and 2.
    DeleteGridRow(&grid, true);
    EXPECT_EQ(column(grid, 1), QStringList({"Station", "s1", "s3"}));
    EXPECT_EQ(column(grid, 0), QStringList({"Point#", "1", "2"}));

    StringGrid one;
    fillGrid(one, 1);
    // Deleting the single data row leaves only the heading, unchanged.
    DeleteGridRow(&one, true);
    EXPECT_EQ(one.RowCount(), 1);
    EXPECT_EQ(one.Rows(0), QStringList({"Point#", "Station", "Elevation"}));
    DeleteGridRow(&one, true); // no data row is current: nothing happens
    EXPECT_EQ(one.RowCount(), 1);
    EXPECT_EQ(one.Rows(0), QStringList({"Point#", "Station", "Elevation"}));
}
