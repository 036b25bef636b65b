// Whether a PDF document in memory is whole: the check made before a printed PDF is saved.
#pragma once

#include <string_view>

namespace platform {

// True when pdf is a PDF document as its writer leaves it once finished: it begins with "%PDF-" and
// ends (blanks after it aside) with its trailer, "startxref", the place of the cross-reference
// table and "%%EOF" on a line of its own. The table must stand whole at that place: "xref" at the
// start of a line, subsections of 20-byte entries, each object in use found before the table
// under its own number, then "trailer" with a dictionary that names the document's root, just
// before that "startxref". A document whose writer stopped short has no trailer, or one that
// points elsewhere. A document with incremental updates is whole when each earlier table its
// trailer names (/Prev) is whole too. Cross-reference streams are not taken: the program's writer
// makes tables.
bool isWholePdf(std::string_view pdf);

} // namespace platform
