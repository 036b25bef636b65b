// The abutment and culvert report's printout through the shared line-pager, with its font fitted
// to the sheet.
#include "abutment/ScourReportPrint.h"

#include "abutment/ScourReport.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace scour {

std::string withoutRegisteredSign(const std::string &Text) {
    static const std::string sign = "\xC2\xAE"; // U+00AE in UTF-8
    std::string out = Text;
    for (std::size_t at = out.find(sign); at != std::string::npos; at = out.find(sign, at))
        out.erase(at, sign.size());
    return out;
}

namespace {

bool isPageBreak(const std::string &line) {
    return !line.empty() && line.find(PageBreakText) != std::string::npos;
}

} // namespace

platform::Font fitScourReportFont(platform::Font Font, const std::vector<std::string> &Lines,
                                  const std::vector<int> &Marked, int PageWidth, int PageHeight) {
    if (Font.height == 0)
        RaiseError("The report font has no height");
    Font.height = std::abs(Font.height);
    platform::TextMeasurer &measure = platform::textMeasurer();
    // Each pass shrinks the font by the ratio it misses the page by, and by one dot at least.
    for (;;) {
        platform::Font bold = Font;
        bold.bold = true;
        const int lh = std::abs(measure.measure(Font, "I").cy);
        int widest = 0;
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            if (isPageBreak(Lines[i]))
                continue;
            const bool isBold = std::find(Marked.begin(), Marked.end(), static_cast<int>(i)) != Marked.end();
            widest =
                std::max(widest, measure.measure(isBold ? bold : Font, withoutRegisteredSign(Lines[i])).cx);
        }
        const double needHeight = static_cast<double>(ScourReportSheetLines) * lh;
        const double needWidth = 4.0 * lh + widest;
        if (lh > 0 && needHeight <= PageHeight && needWidth <= PageWidth)
            return Font;
        double ratio = 0.5;
        if (lh > 0)
            ratio = std::min(PageHeight / needHeight, PageWidth / needWidth);
        const int next = std::min(Font.height - 1, static_cast<int>(std::floor(Font.height * ratio)));
        if (next < 1)
            RaiseError("The report does not fit on the printer's page");
        Font.height = next;
    }
}

ScourReportPrint prepareScourReportPrint(const std::vector<std::string> &Lines,
                                         const std::vector<int> &Marked, const std::string &Title,
                                         const std::string &Date, const platform::Font &Font, int PageWidth,
                                         int PageHeight) {
    ScourReportPrint print;
    print.lines.reserve(Lines.size());
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (isPageBreak(Lines[i])) {
            print.options.pageBreakLines.push_back(static_cast<int>(i));
            print.lines.emplace_back();
        } else {
            print.lines.push_back(withoutRegisteredSign(Lines[i]));
        }
    }
    print.options.title = Title;
    print.options.date = Date;
    // Fitted to the paper upright: a landscape sheet prints at the size the portrait one does.
    print.options.font = fitScourReportFont(Font, Lines, Marked, std::min(PageWidth, PageHeight),
                                            std::max(PageWidth, PageHeight));
    print.options.font.color = platform::clBlack;
    print.options.font.bold = false;
    print.options.boldLines = Marked;
    // Left margin of four line heights; the fitted font keeps a full page off the pager's own
    // page-full break on a portrait sheet, which a landscape sheet takes.
    print.options.leftMarginInches = -1.0;
    print.options.breakWhenFull = true;
    return print;
}

std::vector<std::unique_ptr<TlmfImage>> recordScourReport(const std::vector<std::string> &Lines,
                                                          const std::vector<int> &Marked,
                                                          const std::string &Title, const std::string &Date,
                                                          const platform::Font &Font, int PageWidth,
                                                          int PageHeight) {
    const ScourReportPrint print =
        prepareScourReportPrint(Lines, Marked, Title, Date, Font, PageWidth, PageHeight);
    return drawing::recordReport(PageWidth, PageHeight, print.lines, print.options);
}

} // namespace scour
