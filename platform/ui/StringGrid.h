// The string grid of the input pages (cross-section points, deck data, piers) with the cell
// model the windows are written against: cells addressed by (column, row) with row 0 and
// column 0 ordinary cells, a row count that includes the heading row, a current row, and whole
// rows. Shown as a Qt table: the heading row (with one fixed row) is the table's column header,
// so it stays in view while the points scroll; fixed columns (the point numbers) are grey and
// not editable.
//
// Change tracking: every programmatic write (SetCells, SetRows, InsertRow, DeleteRow, ...) is
// silent, so cellChanged() / itemChanged() and the grid's own cellEdited() are emitted only for
// edits the user made. A document window marks itself changed on cellEdited().
#pragma once

#include <QStringList>
#include <QTableWidget>

#include <string>
#include <vector>

namespace platform {

class StringGrid : public QTableWidget {
    Q_OBJECT
  public:
    // A grid of 5 columns and 5 rows with one fixed row and one fixed column.
    explicit StringGrid(QWidget *parent = nullptr);
    StringGrid(int colCount, int rowCount, QWidget *parent = nullptr);

    // Cell text by (column, row), 0-based, row 0 being the heading row when FixedRows is 1.
    // An address outside the grid raises "Grid index out of range".
    QString Cells(int col, int row) const;
    std::string CellsUtf8(int col, int row) const;
    void SetCells(int col, int row, const QString &text);
    void SetCells(int col, int row, const std::string &text);
    void SetCells(int col, int row, const char *text);

    // Whole rows: the texts of every column of one row.
    QStringList Rows(int row) const;
    void SetRows(int row, const QStringList &texts);

    // Sizes, heading row and fixed columns included. A row count below FixedRows is taken as
    // FixedRows; new cells are empty.
    int RowCount() const;
    void SetRowCount(int count);
    int ColCount() const;
    void SetColCount(int count);

    // Fixed rows (0 or 1) and fixed columns are shown as headings and are not editable.
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int count);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int count);

    // The current row and column. Without a current cell the first data row (FixedRows) is
    // current as long as the grid has one; a grid with no data row has current row 0.
    int Row() const;
    void SetRow(int row);
    int Col() const;
    void SetCol(int col);

    // Inserts an empty row before `row` (rows from `row` move down), or deletes `row` (the rows
    // below move up). Fixed rows are never inserted before, moved or deleted; the current row
    // stays at `row` (for a delete, at most the last row).
    void InsertRow(int row);
    void DeleteRow(int row);

    // The width a column takes at the least; columns share out whatever width the grid has
    // beyond the sum of these, so the grid is filled across.
    void SetColWidths(int col, int width);

    using QTableWidget::edit;

  signals:
    // The user finished editing a cell; (column, row) in the grid's own addressing.
    void cellEdited(int col, int row);

  protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void checkCell(int col, int row) const;
    void writeCell(int col, int row, const QString &text);
    int tableRow(int row) const { return row - m_fixedRows; }
    // Sets every column to its least width plus its share of the room left across the grid.
    void stretchColumns();

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    std::vector<int> m_colWidths; // least width of each column
};

} // namespace platform
