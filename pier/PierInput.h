// The texts of the pier window's input controls gathered into one plain value (edit texts by
// control name, the option and units radio buttons as codes), so that the input check, the pier
// file, the report's input echo and the tests work without a window; and the reading of that value
// into the pier module data with the field-named input errors.
#pragma once

#include <map>
#include <string>
#include <vector>

struct PierFormTexts {
    // Texts of the single-line edits by control name; a name not present is empty.
    std::map<std::string, std::string> Texts;
    // Option code of the checked option radio button (1..6), units option (1 English, 2 metric).
    int Option = 6;
    int Units = 1;

    const std::string &text(const std::string &name) const;
    void setText(const std::string &name, const std::string &value) { Texts[name] = value; }
};

// Option code, units option, K2 flag (K2Ed not blank) and K4 flag (0) into the module data.
void ReadPierOptions(const PierFormTexts &Form);
// Reads and checks the inputs of the current option into the module data (ReadPierOptions first).
// Returns true when every field was read; any failure raises "Input data error: " followed by the
// name of the field being read, and the values read before it keep their new values. Then every
// value read, as typed, is checked against its range (pier/InputRanges.h: sizes, depths,
// velocities, factors and counts not negative, or not zero where a formula needs them positive;
// the attack angle 0 to 90 degrees; elevations, aggradation and the footing top either sign; each
// below an upper end no bridge reaches): the first outside raises "Error in input: " + the caption
// of its label and why, and lastInputRangeFault() names its edit.
bool ReadPierInput(const PierFormTexts &Form);
// ysc, WSEL and dz with their given-flags: a blank edit clears its flag and keeps the value.
// Raises "Input data error: " + the field name for a text that is not a number.
void ReadPierOptionalInputs(const PierFormTexts &Form);

namespace pier {

// The edit the last ReadPierInput refused for its range; empty when it refused none.
const std::string &lastInputRangeFault();

// Names of the pier window's single-line edits, in page order (K4Ed included).
const std::vector<std::string> &inputEditNames();
// The edits placed directly on the three input pages (the ones the save prompt watches).
const std::vector<std::string> &pageEditNames();

// The caption of an input label as the window shows it under the given option code (Label15 reads
// "Number of piles (in pier length direction)" for option 3); Option 0 gives the caption as laid
// out, before any option was applied. Empty for an unknown label.
std::string labelCaption(const std::string &Label, int Option);
// The label beside an input edit ("Label4" for "Y1Ed"); empty when it has none.
std::string labelOf(const std::string &Edit);
// Field Field (1..32, PierFieldNames) of edit Edit as a refusal names it: its name, with the
// caption of the edit's label under Option where the two differ (FieldAsLabelled); the edit's
// name for a field without a name.
std::string refusedFieldName(int Field, const std::string &Edit, int Option);

} // namespace pier
