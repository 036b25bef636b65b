// The abutment and culvert report in the window: the run's report put into the Output page's
// editor in one call with its marked lines red and bold, the printout through the print preview
// and the report saved as a text file. The marks live with each window's own editor, so printing
// in one window bolds that window's marked lines whatever the other window ran since.
#pragma once

#include "abutment/ScourReport.h"

#include <string>
#include <vector>

class TScourMainForm;

namespace platform {
class ReportEditor;
}

namespace scour {

// The whole report of the last run, written from the window's input texts, into the Output page's
// editor in one call, with its marked lines red and bold.
void showRunReport(TScourMainForm &Form);

// The time stamp of a report written now (the program's clock).
std::string reportTimeStampNow();

// Lays the editor's report out on recorded portrait pages of the printer's size and shows them
// in the print preview, replacing its pages only when the whole layout succeeded. Raises without
// a printer; an empty report prints nothing and a warning says so.
void printScourReport(const platform::ReportEditor &Memo, const std::string &Title);

inline constexpr const char *ReportFileFilter = "Text files (*.txt) | *.txt";

// Asks for a file name (the dialog suggests the project's name with ".txt" in the folder last
// used for reports, else the documents folder; ".txt" is added to a name without extension) and
// writes the editor's lines to it, each ended by a line break, through a temporary file that
// replaces the file only when complete. An empty report is not saved: a warning says so. False
// when nothing was written; raises when the file can not be written.
bool saveScourReport(const platform::ReportEditor &Memo, const std::string &ProjectFileName);

} // namespace scour

// Shows the marked lines of the editor's report red and bold; earlier marks go back to black.
void HighlightMarkedLines(platform::ReportEditor &Memo, const std::vector<int> &MarkedLines);
