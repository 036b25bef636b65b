// The report editor of the output pages: a plain-text editor in a fixed-pitch font that shows a
// report written as a list of lines. The whole text is set in one call, and chosen lines are
// shown red and bold in one pass over the document (never one widget call per line), so a long
// report appears at once. Line numbers are 0-based throughout: line 0 is the first line.
#pragma once

#include <QPlainTextEdit>

#include <string>
#include <vector>

namespace platform {

class ReportEditor : public QPlainTextEdit {
    Q_OBJECT
  public:
    // Read-only (text can still be selected and copied), no word wrap, both scroll bars as
    // needed, "Courier New" of 12 pixels, black on white. Carries the dynamic property
    // "reportEditor" = true, which the routines that clear a window's inputs use to skip it.
    explicit ReportEditor(QWidget *parent = nullptr);

    // Replaces the whole text with `lines` and shows `markedLines` (0-based) red and bold;
    // marks outside the text are ignored.
    void setLines(const std::vector<std::string> &lines, const std::vector<int> &markedLines = {});
    // Replaces the marks of the text shown: earlier marks go back to plain black.
    void setMarkedLines(const std::vector<int> &markedLines);
    // Empties the text and its marks.
    void clearReport();

    // The lines shown; an empty editor has none (a text of one empty line reads back as none).
    std::vector<std::string> lines() const;
    int lineCount() const;
    // The marks in force (0-based, ascending, without repeats or lines outside the text).
    const std::vector<int> &markedLines() const { return m_marked; }
    bool isMarked(int line) const;

  private:
    std::vector<int> m_marked;
};

} // namespace platform
