// The printout of the abutment and culvert report: the project file name as title, the date and
// page number at the top right, a new sheet at each page-break line of the report, the marked
// lines bold and the registered sign left out. The font is the output editor's, made smaller
// where needed so that a full report page (title row, a free row and 90 lines) fits the paper's
// printable height upright and the widest line its width; so each report page is one portrait
// sheet. A landscape sheet keeps that type size, and a report page goes on over the next sheet.
#pragma once

#include "drawing/ReportPager.h"

#include <memory>
#include <string>
#include <vector>

namespace scour {

// Line heights a report page takes on a sheet: the header row, one free row, the page's lines
// and the pager's bottom margin of two line heights (less the line's own height).
constexpr int ScourReportSheetLines = 93;

// The lines as printed and the pager options that print them.
struct ScourReportPrint {
    std::vector<std::string> lines;
    drawing::ReportPrintOptions options;
};

// The text without the registered sign (U+00AE); every other character stays as it is.
std::string withoutRegisteredSign(const std::string &Text);

// The largest font, not larger than Font (its height in page dots), with which every line fits
// the page as the report prints it. Raises when no font fits.
platform::Font fitScourReportFont(platform::Font Font, const std::vector<std::string> &Lines,
                                  const std::vector<int> &Marked, int PageWidth, int PageHeight);

// Lines, page breaks, bold lines, title, date and fitted font of the report's printout on pages
// of PageWidth x PageHeight dots (the font fitted to that paper upright).
ScourReportPrint prepareScourReportPrint(const std::vector<std::string> &Lines,
                                         const std::vector<int> &Marked, const std::string &Title,
                                         const std::string &Date, const platform::Font &Font, int PageWidth,
                                         int PageHeight);

// The report recorded as pages of the given size, one page per report page.
std::vector<std::unique_ptr<TlmfImage>> recordScourReport(const std::vector<std::string> &Lines,
                                                          const std::vector<int> &Marked,
                                                          const std::string &Title, const std::string &Date,
                                                          const platform::Font &Font, int PageWidth,
                                                          int PageHeight);

} // namespace scour
