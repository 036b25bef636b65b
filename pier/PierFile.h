// The pier scour project file (".psf", first line "PIERSCOUR:V031902", also read in the older
// layout): the texts of the pier window's edits, one item per line or several blank-separated
// words on a line, written and read back as text. Edit texts are stored as typed, so a project
// keeps its own units and layered-soil texts; the reader checks no data word.
#pragma once

#include "pier/PierInput.h"

#include <string>

namespace pier {

inline constexpr const char *PierFileSignature = "PIERSCOUR:V031902";
inline constexpr const char *PierFileFilter = "Pier scour input file *.psf | *.psf";
inline constexpr const char *PierFileExtension = ".psf";

// The file text of a project in the current layout (LF line ends), for the option code and units
// of Form; the K2 flag follows the blankness of K2Ed and the K4 flag is 0. Blanks inside a word
// item are left out (they would split it into two words); a word item that is empty cannot be
// stored and raises "Input data error: " + the name of its field.
std::string writePierFileText(const PierFormTexts &Form);

// What a file read gives: the form texts with the file's texts put in (edits the file does not
// mention keep the texts of Current, the option code only changes when the file's is 1..6), and
// the flags of its line 6.
struct PierFileContents {
    PierFormTexts Form;
    int Option = 0;
    int Units = 0;
    int K2Flag = 0;
    int K4Flag = 0;
    bool CurrentLayout = true;
};

// Reads a project file's text (CR LF or LF line ends). Raises "Not a PIER SCOUR file" or the
// integer-conversion message of line 6; nothing outside the returned value is changed.
PierFileContents readPierFileText(const std::string &Text, const PierFormTexts &Current);

} // namespace pier
