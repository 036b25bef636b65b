// The one line-pager of every printed text report: lays lines out on pages with a header of
// title (top left) and date with page number (top right), body lines one text height apart from
// two text heights below the top, a new page when fewer than two text heights remain (or at
// given page-break lines), and chosen lines in bold. Pages go to a PageTarget: recorded pages for
// the preview, or the printer itself.
#pragma once

#include "drawing/lmf.h"
#include "platform/Printer.h"

#include <memory>
#include <string>
#include <vector>

namespace drawing {

// Where laid-out pages go.
class PageTarget {
  public:
    virtual ~PageTarget() = default;
    virtual int pageWidth() const = 0;  // dots
    virtual int pageHeight() const = 0; // dots
    // Starts the next page (the first call starts the first) and returns its canvas, valid until
    // the next call or the end of the target.
    virtual platform::Canvas &startPage() = 0;
};

// Records pages of a fixed size, each through its own recording canvas. The pages belong to
// this object until taken, so a layout that fails leaves nobody else's pages touched.
class RecordedPages : public PageTarget {
  public:
    RecordedPages(int pageWidth, int pageHeight);
    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    platform::Canvas &startPage() override;
    std::size_t count() const { return m_pages.size(); }
    const TlmfImage &page(std::size_t i) const { return *m_pages[i]; }
    // Ends the page in progress and hands all pages over.
    std::vector<std::unique_ptr<TlmfImage>> takePages();

  private:
    int m_width;
    int m_height;
    std::vector<std::unique_ptr<TlmfImage>> m_pages;
    std::unique_ptr<TlmfCanvas> m_canvas;
};

// Pages straight on the printer, inside a document the caller has begun: the first page is the
// document's first sheet, each further page a new sheet.
class PrinterPages : public PageTarget {
  public:
    explicit PrinterPages(platform::Printer &printer) : m_printer(printer) {}
    int pageWidth() const override { return m_printer.pageWidth(); }
    int pageHeight() const override { return m_printer.pageHeight(); }
    platform::Canvas &startPage() override;

  private:
    platform::Printer &m_printer;
    bool m_started = false;
};

struct ReportPrintOptions {
    std::string title;      // written at (0, 0) of every page
    bool writeTitle = true; // false: no title at all (the direct printout)
    std::string date;       // the date as the caller wants it shown, e.g. the short date
    platform::Font font;    // body and header font, its height in page dots
    // Left edge of the body: a negative margin means four line heights, otherwise inches at
    // xDpi dots per inch.
    double leftMarginInches = -1.0;
    int xDpi = 0;
    std::vector<int> boldLines; // 0-based indices of lines printed bold
    // 0-based indices of lines that start a new page; the line itself is not printed and keeps
    // its slot empty, so the next line stands one line lower than on a first page.
    std::vector<int> pageBreakLines;
    // Start a new page when the next line would come within two line heights of the bottom.
    bool breakWhenFull = true;
    // A line wider than the page right of the body's left edge goes on over further rows (see
    // wrapReportLine) instead of running off the sheet.
    bool wrapLongLines = false;
};

// The numbers the layout used, measured once on the first page.
struct ReportLayout {
    int lineHeight = 0; // |text height of "I"|
    int left = 0;       // x of the body lines
    int headerX = 0;    // x of the date and page number, sized for three-digit page numbers
    int pages = 0;
};

// The title as it fits Width dots on the canvas (its font in force): whole when it fits;
// otherwise a path loses characters from the middle of its folders, replaced by "...", and
// when the file name alone is still too long (after ".../"), the name loses characters from its
// middle in the same way; so does a title that is a file name alone.
std::string fitReportTitle(platform::Canvas &canvas, const std::string &title, int width);

// Prefix + Text + Suffix when it fits Width dots on the canvas; otherwise Text keeps as many of
// its first and last characters as let Prefix + head + "..." + tail + Suffix fit (Prefix +
// "..." + Suffix when none do).
std::string elideMiddle(platform::Canvas &canvas, const std::string &prefix, const std::string &text,
                        const std::string &suffix, int width);

// The rows a report line takes within Width dots on the canvas (its font in force): the line
// itself when it fits; otherwise broken after the last blank that lets a row fit (inside a word
// only when no blank does), never inside a character, and each further row indented to the text
// after the line's label (as "Project name: "), or not at all when that would leave less than half
// the width.
std::vector<std::string> wrapReportLine(platform::Canvas &canvas, const std::string &line, int width);

// Lays the lines out on pages of the target. Raises when the font measures no height.
ReportLayout layOutReport(PageTarget &target, const std::vector<std::string> &lines,
                          const ReportPrintOptions &options);

// The font of a report editor taken to the printer: cell height (positive) =
// printerDpi x editorHeight / editorPixelsPerInch, to the nearest dot; black. editorHeight is the
// editor font's height in pixels (or, for the highlighting editor, its size in points).
platform::Font reportPrintFont(platform::Font editorFont, int printerDpi, double editorHeight,
                               double editorPixelsPerInch);

// Records the lines as pages of the printer's page size.
std::vector<std::unique_ptr<TlmfImage>> recordReport(int pageWidth, int pageHeight,
                                                     const std::vector<std::string> &lines,
                                                     const ReportPrintOptions &options);

// The lines straight on the printer in "Courier New" of 10 points, with date and page number but
// no title; the document is ended also when printing fails. File: the file chosen for the
// document on a printer that writes to a file ("" for the printer's own). Raises when no printer
// is assigned.
void printLinesDirect(const std::vector<std::string> &lines, const std::string &date, const std::string &file);

} // namespace drawing
