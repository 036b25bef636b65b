// The string grid's cell model: heading row and number column as ordinary cells, sizes that
// count the heading row, whole rows, the current row, row insertion and deletion, and the rule
// that only the user's edits are reported as changes.
#include "platform/ui/StringGrid.h"

#include "platform/Exception.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

using platform::StringGrid;

namespace {

// A numbered grid: headings "Point#", "Station", "Elevation" and rows "i", "s<i>", "e<i>".
void fill(StringGrid &grid) {
    grid.SetRows(0, {"Point#", "Station", "Elevation"});
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.SetRows(r, {QString::number(r), QString("s%1").arg(r), QString("e%1").arg(r)});
}

QStringList column(const StringGrid &grid, int col) {
    QStringList texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        texts << grid.Cells(col, r);
    return texts;
}

} // namespace

TEST(StringGrid, HeadingRowAndNumberColumnAreOrdinaryCells) {
    StringGrid grid(3, 4);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 3);
    fill(grid);
    EXPECT_EQ(grid.Cells(0, 0), "Point#");
    EXPECT_EQ(grid.CellsUtf8(2, 0), "Elevation");
    EXPECT_EQ(grid.Cells(0, 3), "3");
    EXPECT_EQ(grid.Rows(2), QStringList({"2", "s2", "e2"}));
    // The heading row is the table's column header, so it stays in view when the rows scroll.
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Station");
    EXPECT_EQ(grid.rowCount(), 3);

    grid.SetCells(1, 1, std::string("12.50"));
    EXPECT_EQ(grid.Cells(1, 1), "12.50");
    // A fresh grid has empty headings, not Qt's column numbers.
    StringGrid fresh(2, 2);
    EXPECT_EQ(fresh.Cells(1, 0), "");
    EXPECT_EQ(fresh.horizontalHeaderItem(1)->text(), "");

    for (auto [col, row] : {std::pair{3, 0}, {-1, 1}, {0, 4}, {0, -1}}) {
        EXPECT_THROW(grid.Cells(col, row), platform::Exception) << col << "," << row;
        EXPECT_THROW(grid.SetCells(col, row, "x"), platform::Exception) << col << "," << row;
    }
}

TEST(StringGrid, RowCountKeepsTheHeadingRowAndNewRowsAreEmpty) {
    StringGrid grid(3, 3);
    fill(grid);
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(1, 0), "Station");
    grid.SetRowCount(3);
    EXPECT_EQ(column(grid, 1), QStringList({"Station", "", ""}));
}

TEST(StringGrid, WithoutFixedRowRowZeroIsATableRow) {
    StringGrid grid(3, 3);
    fill(grid);
    grid.SetFixedRows(0);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(column(grid, 1), QStringList({"Station", "s1", "s2"}));
    grid.SetFixedRows(1);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(column(grid, 1), QStringList({"Station", "s1", "s2"}));
}

TEST(StringGrid, CurrentRowDefaultsToTheFirstDataRow) {
    StringGrid grid(3, 4);
    EXPECT_EQ(grid.Row(), 1);
    grid.SetRow(3);
    EXPECT_EQ(grid.Row(), 3);
    grid.SetRow(0); // the heading row cannot be current
    EXPECT_EQ(grid.Row(), 3);
    StringGrid headingOnly(3, 1);
    EXPECT_EQ(headingOnly.Row(), 0);
}

TEST(StringGrid, InsertAndDeleteRowsKeepTheHeadingRow) {
    StringGrid grid(3, 4);
    fill(grid);
    grid.InsertRow(2);
    EXPECT_EQ(column(grid, 1), QStringList({"Station", "s1", "", "s2", "s3"}));
    EXPECT_EQ(grid.Row(), 2);
    grid.DeleteRow(1);
    EXPECT_EQ(column(grid, 1), QStringList({"Station", "", "s2", "s3"}));
    EXPECT_EQ(grid.Row(), 1);
    grid.InsertRow(0);
    grid.DeleteRow(0);
    EXPECT_EQ(column(grid, 1), QStringList({"Station", "", "s2", "s3"}));
    grid.DeleteRow(3); // the last row: the current row moves up to the new last row
    EXPECT_EQ(grid.Row(), 2);
}

TEST(StringGrid, OnlyUserEditsAreReportedAsChanges) {
    StringGrid grid(3, 4);
    std::vector<std::pair<int, int>> edited;
    int changed = 0;
    QObject::connect(&grid, &StringGrid::cellEdited,
                     [&](int col, int row) { edited.emplace_back(col, row); });
    QObject::connect(&grid, &QTableWidget::cellChanged, [&] { ++changed; });
    fill(grid);
    grid.SetCells(1, 2, "7");
    grid.InsertRow(1);
    grid.DeleteRow(1);
    grid.SetRowCount(6);
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(changed, 0);

    // What the cell editor does when the user commits a text.
    grid.model()->setData(grid.model()->index(1, 2), "101.5");
    // (column, row), the heading row counted
    EXPECT_EQ(edited, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(grid.Cells(2, 2), "101.5");
}

TEST(StringGrid, FixedColumnsAreNotEditable) {
    StringGrid grid(3, 3);
    grid.show();
    grid.setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid.edit(grid.model()->index(0, 0));
    EXPECT_EQ(grid.findChild<QLineEdit *>(), nullptr);
    grid.edit(grid.model()->index(0, 1));
    EXPECT_NE(grid.findChild<QLineEdit *>(), nullptr);
}
