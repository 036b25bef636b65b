// The coarse-bed window's data file "Coarse.data": the units option on the first line, then the
// fourteen input texts one per line, in the order of CoarseInputNames().
#pragma once

#include "pier/CoarseBed.h"

#include <string>

inline constexpr const char *CoarseDataFileName = "Coarse.data";

// The file text (LF line ends). Raises when a text holds a line break, which would shift every
// value after it.
std::string WriteCoarseDataText(const CoarseFormTexts &Form);
// The texts of a data file (CR LF or LF; a file ending early leaves the rest empty). Raises a
// message naming FileName and the line when the first line is not the units option 1 or 2.
CoarseFormTexts ReadCoarseDataText(const std::string &Text, const std::string &FileName);
