// Clearing a window's inputs and editing the rows of the numbered section grids, written with
// programmatic setters only so that none of it looks like an edit by the user.
#include "engineering/ui/InputFormU.h"

#include "platform/ui/StringGrid.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

bool isReportEditor(const QWidget *w) {
    return w->property("reportEditor").toBool() || w->inherits("platform::ReportEditor");
}

// True for a control of Form itself: not inside another window parented to Form, and not the
// inner part of a compound control (the edit of a combo or spin box, a grid's cell editor, the
// report editor's pieces).
bool isOwnControl(const QWidget *w, const QWidget *Form) {
    if (w->isWindow())
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != Form; p = p->parentWidget()) {
        if (p->isWindow() || isReportEditor(p) || qobject_cast<const QComboBox *>(p) ||
            qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QAbstractItemView *>(p) ||
            qobject_cast<const QPlainTextEdit *>(p) || qobject_cast<const QTextEdit *>(p))
            return false;
    }
    return true;
}

void numberRows(platform::StringGrid *Grid) {
    for (int r = 1; r < Grid->RowCount(); ++r)
        Grid->SetCells(0, r, QString::number(r));
}

} // namespace

void ClearInputs(QWidget *Form, bool ClearCombos, bool ClearMemos) {
    if (!Form)
        return;
    const QList<QWidget *> controls = Form->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        if (!isOwnControl(w, Form) || isReportEditor(w))
            continue;
        if (auto *grid = qobject_cast<platform::StringGrid *>(w)) {
            ClearGridRows(grid, false);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // setText leaves the modified flag false and emits no textEdited.
            edit->setText(QString());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (ClearCombos) {
                combo->setCurrentIndex(-1);
                if (combo->isEditable())
                    combo->clearEditText();
            }
        } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
            check->setChecked(false);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            if (ClearMemos) {
                // A memo has no user-only edit signal: clear it quietly.
                const QSignalBlocker quiet(memo);
                memo->setPlainText(QString());
                memo->document()->setModified(false);
            }
        } else if (auto *richMemo = qobject_cast<QTextEdit *>(w)) {
            if (ClearMemos) {
                const QSignalBlocker quiet(richMemo);
                richMemo->setPlainText(QString());
                richMemo->document()->setModified(false);
            }
        }
    }
}

void ClearGridRows(platform::StringGrid *Grid, bool Numbered) {
    if (!Grid)
        return;
    for (int r = 1; r < Grid->RowCount(); ++r)
        Grid->SetRows(r, {});
    if (Numbered)
        numberRows(Grid);
}

void InsertGridRow(platform::StringGrid *Grid, bool Numbered) {
    if (!Grid)
        return;
    int r = Grid->Row();
    if (r < 1) {
        if (Grid->RowCount() != 1)
            return;
        r = 1; // only the heading row: the new row becomes the first data row
    }
    Grid->InsertRow(r);
    if (Numbered)
        numberRows(Grid);
}

void DeleteGridRow(platform::StringGrid *Grid, bool Numbered) {
    if (!Grid)
        return;
    const int r = Grid->Row();
    if (r < 1 || r >= Grid->RowCount())
        return;
    Grid->DeleteRow(r);
    if (Numbered)
        numberRows(Grid);
}
