// The abutment project file ("ABUTSCOUR:V033004", also read in the "071502" and older layouts):
// the control texts of the abutment or culvert window and the option flags and row counts of the
// module data, written as text and read back into control texts. Edit texts are stored as typed;
// a text that would not read back as written is refused rather than shifting the fields after it.
#pragma once

#include "abutment/ScourInput.h"

#include <array>
#include <string>

struct ScourData;

namespace scour {

// The file text of a project (LF line ends). The option flags and row counts are taken from Data,
// which the input check has just filled from Form. IsCulvert chooses the culvert's setback line.
// Raises "Error in input: " + the field's name for a text that cannot be stored faithfully.
std::string writeProjectText(const ScourFormTexts &Form, const ScourData &Data, bool IsCulvert);

// The control texts of a project file (CR LF or LF line ends; a file ending early leaves the rest
// empty). Raises "Error reading <FileName>, line <n>: " followed by "Not a ABUTMENT SCOUR file",
// a word-conversion message, or a message for an option value the layout does not allow or a row
// count beyond what the grids hold; nothing outside the returned value is changed.
ScourFormTexts readProjectText(const std::string &Text, bool IsCulvert, const std::string &FileName);

// A project file as read: the control texts, the file's layout and, in the layouts older than
// "071502", the downstream flow depths they store where the newer ones hold the waterway areas, as
// written (empty in the newer layouts).
struct ProjectFileContents {
    ScourFormTexts Form;
    bool CurrentLayout = true;
    bool NewerLayout = true; // the current layout or "071502"
    std::array<std::string, 3> StoredDepths;
};
// readProjectText with what else the file holds.
ProjectFileContents readProjectFile(const std::string &Text, bool IsCulvert, const std::string &FileName);

} // namespace scour
