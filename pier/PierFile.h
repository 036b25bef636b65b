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

// The texts and choices of a new project, as a fresh window shows them: option 6, English units,
// footing shape factor K1f 1.1 and pile shape factor K1p 1, every other edit empty.
PierFormTexts newPierFormTexts();

// What a file read gives: the texts of a new project with the file's texts put in (edits the
// file's layout does not hold keep their new-project texts), and the flags of its line 6.
struct PierFileContents {
    PierFormTexts Form;
    int Option = 0;
    int Units = 0;
    int K2Flag = 0;
    int K4Flag = 0;
    bool CurrentLayout = true;
};

// Reads a project file's text (CR LF or LF line ends). Raises "Not a PIER SCOUR file", or, naming
// FileName and the line, a line 6 that does not hold integers, an option code outside 1 to 6, a
// units option other than 1 and 2 or a K2 flag other than 0 and 1; nothing outside the returned
// value is changed.
PierFileContents readPierFileText(const std::string &Text, const std::string &FileName);

} // namespace pier
