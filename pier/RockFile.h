// The rock scour project file (".rsf"): plain text, one item per line, no signature. Line 1 the
// project name, 2 the method, 3 the pier shape, 4 the units option, 5 a blank, then the texts of
// SEd, REd, VEd, WEd, MsCB, RQDEd, JnCB, JrCB, JaEd and JsEd.
#pragma once

#include "pier/RockScour.h"

#include <string>

// The file text of the window's texts and choices (LF line ends). Raises when a text holds a
// line break, which would shift every line after it.
std::string WriteRockText(const RockFormTexts &Form);
// The texts and choices of a project file (CR LF or LF; a file ending early leaves the rest
// empty; line 9 keeps only its first word). Raises a message naming FileName when line 2, 3 or 4
// is not an integer; nothing is returned then.
RockFormTexts ReadRockText(const std::string &Text, const std::string &FileName);
// The controls whose texts the file holds, in file order from line 6.
const std::vector<std::string> &RockFileControls();
