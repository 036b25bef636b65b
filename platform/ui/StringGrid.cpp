// The string grid on a QTableWidget: the heading row lives in the column header and the data
// rows in the table rows below it; fixed columns are painted grey by a small delegate.
#include "platform/ui/StringGrid.h"

#include "platform/Exception.h"

#include <QHeaderView>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace platform {

namespace {

// Paints the cells of the fixed columns like headings.
class FixedColumnDelegate : public QStyledItemDelegate {
  public:
    // The delegate is parented to the grid, so it is deleted with it, and it keeps the grid
    // pointer to read FixedCols each time a cell is painted rather than copying the count.
    FixedColumnDelegate(StringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

  protected:
    // Runs for every table cell as it is painted, so a new FixedCols shows on the next repaint;
    // heading cells live in the column header and never pass through here.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // With FixedCols 1, only column 0 gets the palette's Button brush; columns 1 and up keep
        // the normal background.
        if (index.column() < m_grid->FixedCols())
            option->backgroundBrush = m_grid->palette().brush(QPalette::Button);
    }

  private:
    StringGrid *m_grid;
};

} // namespace

// Delegates to the five-by-five constructor; the member defaults give one fixed row and one fixed
// column.
StringGrid::StringGrid(QWidget *parent) : StringGrid(5, 5, parent) {}

// The sizes are set last because SetRowCount subtracts m_fixedRows: StringGrid(5, 5) gives 5
// columns and 4 table rows, RowCount() being 5 with the heading row.
StringGrid::StringGrid(int colCount, int rowCount, QWidget *parent) : QTableWidget(parent) {
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setItemDelegate(new FixedColumnDelegate(this));
    SetColCount(colCount);
    SetRowCount(rowCount);
    // cellChanged reports table rows, so m_fixedRows is added back: a user edit in table row 0,
    // column 2 emits cellEdited(2, 1). Programmatic writes run under a QSignalBlocker and never
    // reach this.
    connect(this, &QTableWidget::cellChanged, this,
            [this](int row, int column) { emit cellEdited(column, row + m_fixedRows); });
}

void StringGrid::checkCell(int col, int row) const {
    // Both bounds use the grid's own counts, heading row included, so row RowCount() - 1 is the
    // last valid row.
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        platform::raise("Grid index out of range");
}

QString StringGrid::Cells(int col, int row) const {
    checkCell(col, row);
    // Rows below m_fixedRows are read from the column header items; a cell that has no item yet
    // reads as empty text.
    const QTableWidgetItem *cell = row < m_fixedRows ? horizontalHeaderItem(col) : item(tableRow(row), col);
    return cell ? cell->text() : QString();
}

std::string StringGrid::CellsUtf8(int col, int row) const {
    // toStdString converts to UTF-8.
    return Cells(col, row).toStdString();
}

// Does no range check; every caller runs checkCell first or loops within ColCount.
void StringGrid::writeCell(int col, int row, const QString &text) {
    if (row < m_fixedRows) {
        QTableWidgetItem *heading = horizontalHeaderItem(col);
        if (!heading) {
            heading = new QTableWidgetItem;
            setHorizontalHeaderItem(col, heading);
        }
        heading->setText(text);
        return;
    }
    QTableWidgetItem *cell = item(tableRow(row), col);
    if (!cell) {
        // An empty text for a cell without an item leaves it absent, which Cells already reads as
        // empty, so no item is made for nothing.
        if (text.isEmpty())
            return;
        cell = new QTableWidgetItem;
        // Flags are set only when the item is made; edit() below refuses the fixed columns by
        // column number in any case.
        if (col < m_fixedCols)
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        setItem(tableRow(row), col, cell);
    }
    cell->setText(text);
}

void StringGrid::SetCells(int col, int row, const QString &text) {
    checkCell(col, row);
    // Blocking signals keeps cellChanged, and so cellEdited, from firing, so a document is not
    // marked changed by its own loading.
    const QSignalBlocker quiet(this);
    writeCell(col, row, text);
}

void StringGrid::SetCells(int col, int row, const std::string &text) {
    SetCells(col, row, QString::fromStdString(text));
}

void StringGrid::SetCells(int col, int row, const char *text) {
    SetCells(col, row, QString::fromUtf8(text));
}

QStringList StringGrid::Rows(int row) const {
    // Checks only the row; column 0 is passed, so a grid with no columns raises for every row.
    checkCell(0, row);
    QStringList texts;
    for (int c = 0; c < ColCount(); ++c)
        texts << Cells(c, row);
    return texts;
}

void StringGrid::SetRows(int row, const QStringList &texts) {
    checkCell(0, row);
    const QSignalBlocker quiet(this);
    for (int c = 0; c < ColCount(); ++c)
        writeCell(c, row, c < texts.size() ? texts[c] : QString());
}

int StringGrid::RowCount() const {
    // The heading row counts as a row: 4 table rows with one fixed row give 5.
    return rowCount() + m_fixedRows;
}

void StringGrid::SetRowCount(int count) {
    const QSignalBlocker quiet(this);
    // A count below m_fixedRows is raised to it: SetRowCount(0) with one fixed row leaves no table
    // rows and RowCount() 1.
    setRowCount(std::max(count, m_fixedRows) - m_fixedRows);
}

int StringGrid::ColCount() const {
    return columnCount();
}

void StringGrid::SetColCount(int count) {
    const QSignalBlocker quiet(this);
    const int old = columnCount();
    // A negative count becomes 0.
    setColumnCount(std::max(count, 0));
    // Qt numbers headings 1, 2, ... where none is set; the grid's headings start empty.
    for (int c = old; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    // New columns get the header's default section size as least width; a shrink drops the widths
    // of the removed columns.
    m_colWidths.resize(columnCount(), horizontalHeader()->defaultSectionSize());
    stretchColumns();
}

void StringGrid::SetFixedRows(int count) {
    // Only 0 and 1 are kept: 3 becomes 1 and -2 becomes 0.
    count = std::clamp(count, 0, 1);
    if (count == m_fixedRows)
        return;
    const QSignalBlocker quiet(this);
    // Read before m_fixedRows changes, so row 0 means the old heading row or the old first table
    // row.
    const QStringList headings = Rows(0);
    if (count == 0) {
        // The heading row becomes the first table row.
        insertRow(0);
        // Set after insertRow so that writeCell maps row 0 to the newly inserted table row 0.
        m_fixedRows = 0;
        for (int c = 0; c < ColCount(); ++c) {
            // Every column has a header item, as SetColCount creates one for each new column.
            horizontalHeaderItem(c)->setText(QString());
            writeCell(c, 0, headings[c]);
        }
        horizontalHeader()->hide();
    } else {
        // The first table row becomes the heading row.
        m_fixedRows = 1;
        if (rowCount() == 0)
            insertRow(0);
        for (int c = 0; c < ColCount(); ++c) {
            const QTableWidgetItem *cell = item(0, c);
            // The header takes over the texts of table row 0, and removeRow then drops that row: 5
            // table rows become 4 while RowCount() stays 5.
            horizontalHeaderItem(c)->setText(cell ? cell->text() : QString());
        }
        removeRow(0);
        horizontalHeader()->show();
    }
}

void StringGrid::SetFixedCols(int count) {
    // A negative count becomes 0; the repaint lets the delegate's grey follow the new count.
    m_fixedCols = std::max(count, 0);
    stretchColumns();
    viewport()->update();
}

int StringGrid::Row() const {
    if (currentRow() >= 0)
        return currentRow() + m_fixedRows;
    // With no current cell the first data row is reported, or 0 when there are no table rows.
    return rowCount() > 0 ? m_fixedRows : 0;
}

void StringGrid::SetRow(int row) {
    // Rows inside the heading or past the end are ignored without a message.
    if (row < m_fixedRows || row >= RowCount())
        return;
    // Keeps the current column; max guards the -1 that Col() gives for a grid with no columns.
    setCurrentCell(tableRow(row), std::max(Col(), 0));
}

int StringGrid::Col() const {
    if (currentColumn() >= 0)
        return currentColumn();
    // Without a current column the first non-fixed column, capped at the last: FixedCols 1 with 5
    // columns gives 1, all columns fixed gives the last one.
    return std::min(m_fixedCols, ColCount() - 1);
}

void StringGrid::SetCol(int col) {
    // With no table rows there is no cell to make current.
    if (col < 0 || col >= ColCount() || rowCount() == 0)
        return;
    setCurrentCell(tableRow(Row()), col);
}

void StringGrid::InsertRow(int row) {
    // Row RowCount() is allowed and appends: with RowCount() 5, InsertRow(5) adds table row 4.
    if (row < m_fixedRows || row > RowCount())
        return;
    const int col = Col();
    {
        const QSignalBlocker quiet(this);
        insertRow(tableRow(row));
    }
    // Outside the blocker, so current-cell signals still reach listeners.
    setCurrentCell(tableRow(row), std::max(col, 0));
}

void StringGrid::DeleteRow(int row) {
    if (row < m_fixedRows || row >= RowCount())
        return;
    const int col = Col();
    {
        const QSignalBlocker quiet(this);
        removeRow(tableRow(row));
    }
    // Keeps the same grid row, or the last when the deleted one was last: RowCount() 5, delete row
    // 4, RowCount() becomes 4 and grid row 3 is current.
    if (rowCount() > 0)
        setCurrentCell(tableRow(std::min(row, RowCount() - 1)), std::max(col, 0));
    else
        setCurrentCell(-1, -1);
}

void StringGrid::SetColWidths(int col, int width) {
    if (col < 0 || col >= ColCount())
        return;
    // A negative width becomes 0.
    m_colWidths[col] = std::max(width, 0);
    stretchColumns();
}

void StringGrid::stretchColumns() {
    const int count = ColCount();
    if (count == 0)
        return;
    int total = 0;
    for (int w : m_colWidths)
        total += w;
    // The data columns share the room; the fixed ones (the point numbers) keep their width.
    const int first = m_fixedCols < count ? m_fixedCols : 0;
    const int sharing = count - first;
    // Room is 0 when the least widths exceed the viewport; each column then keeps its least width
    // and the grid scrolls.
    const int room = std::max(viewport()->width() - total, 0);
    for (int c = 0; c < count; ++c) {
        int width = m_colWidths[c];
        if (c >= first)
            width += room / sharing + (c == count - 1 ? room % sharing : 0);
        setColumnWidth(c, width);
    }
}

void StringGrid::resizeEvent(QResizeEvent *event) {
    QTableWidget::resizeEvent(event);
    // Recomputed after the base class has updated the viewport, whose width stretchColumns reads.
    stretchColumns();
}

bool StringGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
    // Returning false opens no editor in a fixed column, whatever the trigger.
    if (index.isValid() && index.column() < m_fixedCols)
        return false;
    return QTableWidget::edit(index, trigger, event);
}

} // namespace platform
