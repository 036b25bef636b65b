// Printing of text reports from their editors: PrintMemo and PrintSynMemo lay the editor's
// lines out on recorded pages (title, date, page numbers) and show them in the print preview;
// PrintMemoDirect sends lines straight to the printer. All of them first need the printer and
// raise "Printer not assigned, need Printer4Lazarus package as pre-requirement" without one. An
// empty editor prints nothing: a warning says so.
// Reports are laid out on portrait pages, and laid out again at the same type size on any paper
// or orientation the engineer then sets up in the preview. A report whose layout fails leaves the
// preview's pages as they were. A printer that writes to a file offers the project's own folder
// and name (platform::defaultPrintFile), or the window's caption for a report without a title.
#pragma once

#include "drawing/ReportPager.h"

#include <QFont>

#include <functional>
#include <memory>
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
// The same for the pier window's report editor: printed at the size of every other report.
void PrintSynMemo(const QPlainTextEdit &editor, const std::string &title, double leftMarginInches);
void PrintMemoDefault(const QPlainTextEdit &editor, const std::string &title);
void PrintSynMemoDefault(const QPlainTextEdit &editor, const std::string &title);
// The lines on the printer in "Courier New" of 10 points, with date and page numbers, no title on
// the page; DocumentTitle names the printed document (and the file a file printer offers).
// Nothing is printed when the engineer chooses no file to print to.
void PrintMemoDirect(const std::vector<std::string> &lines, const std::string &DocumentTitle);

// ---- for report print routines of their own (the abutment report)

// The printer turned to portrait pages: reports print upright whatever orientation the last plot
// left. Raises without a printer.
platform::Printer &reportPrinter();
// Today's date (from the program's clock) in the system's short date format.
std::string shortDateText();
// The lines of a plain-text editor, first to last.
std::vector<std::string> editorLines(const QPlainTextEdit &editor);
// A report's pages laid out for the printer's page as it is.
using ReportLayoutRoutine = std::function<std::vector<std::unique_ptr<TlmfImage>>(platform::Printer &)>;
// Lays the report out on the printer's page and shows it in the preview, replacing its pages only
// when the whole layout succeeded; the preview lays it out again through the same routine when
// the paper changes. PrintFile: what a file printer offers. Raises without a printer.
void showReportInPreview(const ReportLayoutRoutine &Layout, const std::string &Title,
                         const std::string &PrintFile);
