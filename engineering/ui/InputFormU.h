// Routines that work on a window's input controls: clearing every input of a window (New), and
// emptying, inserting and deleting rows of the numbered section grids. All of them write through
// programmatic setters, so none of them emits a user-edit signal (QLineEdit::textEdited,
// QAbstractButton::clicked, QComboBox::activated, StringGrid::cellEdited / cellChanged) and a
// window that tracks changes through those signals does not count them as user changes.
#pragma once

class QWidget;

namespace platform {
class StringGrid;
}

// Empties the input controls of Form and of its child widgets (not those of separate windows
// parented to it): single-line edits emptied (their modified flag cleared), check boxes
// unchecked, string grids emptied from row 1 down (row 0 keeps its headings), combo boxes
// emptied with no item selected only with ClearCombos, plain text memos emptied only with
// ClearMemos. Radio buttons keep their state; the report editor (a widget with the dynamic
// property "reportEditor" = true) keeps its text; edits inside combo boxes, spin boxes and grids
// are left to their owners.
void ClearInputs(QWidget *Form, bool ClearCombos, bool ClearMemos);

// Empties every row below the heading row (all columns); with Numbered, column 0 of row i
// reads i. The row count does not change.
void ClearGridRows(platform::StringGrid *Grid, bool Numbered);
// Inserts an empty row at the current row (the rows from it move down, the row count grows by
// one); a grid holding only its heading row gets its first data row. The heading row is never
// moved.
void InsertGridRow(platform::StringGrid *Grid, bool Numbered);
// Deletes the current row (the rows below move up, the row count shrinks by one); does nothing
// while no data row is current, so the heading row is never deleted.
void DeleteGridRow(platform::StringGrid *Grid, bool Numbered);
