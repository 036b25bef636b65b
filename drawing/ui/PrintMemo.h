// Printing of text reports from their editors: PrintMemo and PrintSynMemo lay the editor's
// lines out on recorded pages (title, date, page numbers) and show them in the print preview;
// PrintMemoDirect sends lines straight to the printer. All of them first need the printer and
// raise "Printer not assigned, need Printer4Lazarus package as pre-requirement" without one. An
// empty editor prints nothing: a warning says so.
// Reports are laid out and printed on portrait pages. A report whose layout fails leaves the
// preview's pages as they were.
#pragma once

#include "drawing/ReportPager.h"

#include <QFont>

#include <string>
#include <vector>

class QPlainTextEdit;

// Shown instead of printing or saving a report when the Output page is empty.
inline constexpr const char *NothingToPrintText = "There is no report to print: run the project first.";
inline constexpr const char *NothingToSaveText = "There is no report to save: run the project first.";

namespace platform {
class Printer;
}

// Lines of the editor in the editor's font; leftMarginInches < 0 means four line heights. The
// font's printed height is its pixel height taken to the printer's resolution.
void PrintMemo(const QPlainTextEdit &editor, const std::string &title, double leftMarginInches);
// As PrintMemo, but the printed height is the font's size in points taken to the printer's
// resolution (the pier report: 12 pixels of 9 points prints at 9/12 of PrintMemo's height).
void PrintSynMemo(const QPlainTextEdit &editor, const std::string &title, double leftMarginInches);
void PrintMemoDefault(const QPlainTextEdit &editor, const std::string &title);
void PrintSynMemoDefault(const QPlainTextEdit &editor, const std::string &title);
// The lines on the printer in "Courier New" of 10 points, with date and page numbers, no title.
void PrintMemoDirect(const std::vector<std::string> &lines);

// ---- for report print routines of their own (the abutment report)

// The printer turned to portrait pages: reports print upright whatever orientation the last plot
// left. Raises without a printer.
platform::Printer &reportPrinter();
// Today's date (from the program's clock) in the system's short date format.
std::string shortDateText();
// The lines of a plain-text editor, first to last.
std::vector<std::string> editorLines(const QPlainTextEdit &editor);
// Records the lines with the pager on pages of the printer's size and shows them in the preview,
// replacing its pages only when the whole layout succeeded. Raises without a printer.
void showReportInPreview(const std::vector<std::string> &lines, const drawing::ReportPrintOptions &options);
