// The line-pager of the printed text reports and its two page targets.
#include "drawing/ReportPager.h"

#include "platform/Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace drawing {

RecordedPages::RecordedPages(int pageWidth, int pageHeight) : m_width(pageWidth), m_height(pageHeight) {}

platform::Canvas &RecordedPages::startPage() {
    m_canvas.reset();
    auto page = std::make_unique<TlmfImage>();
    page->setWidth(m_width);
    page->setHeight(m_height);
    m_pages.push_back(std::move(page));
    m_canvas = std::make_unique<TlmfCanvas>(*m_pages.back());
    return *m_canvas;
}

std::vector<std::unique_ptr<TlmfImage>> RecordedPages::takePages() {
    m_canvas.reset();
    return std::move(m_pages);
}

platform::Canvas &PrinterPages::startPage() {
    if (m_started)
        m_printer.newPage();
    m_started = true;
    return m_printer.canvas();
}

namespace {

class SortedIndex {
  public:
    explicit SortedIndex(std::vector<int> v) : m_v(std::move(v)) { std::sort(m_v.begin(), m_v.end()); }
    bool has(int i) const { return std::binary_search(m_v.begin(), m_v.end(), i); }

  private:
    std::vector<int> m_v;
};

// Length of the UTF-8 sequence that starts with byte c (1 for a stray continuation byte).
std::size_t utf8Length(unsigned char c) {
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

// Byte offsets of the character starts in s, and s.size() at the end.
std::vector<std::size_t> characterStarts(const std::string &s) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.size(); i += utf8Length(static_cast<unsigned char>(s[i])))
        out.push_back(std::min(i, s.size()));
    out.push_back(s.size());
    return out;
}

} // namespace

std::string elideMiddle(platform::Canvas &canvas, const std::string &prefix, const std::string &text,
                        const std::string &suffix, int width) {
    if (canvas.textWidth(prefix + text + suffix) <= width)
        return prefix + text + suffix;
    static const std::string dots = "...";
    const std::vector<std::size_t> at = characterStarts(text);
    const std::size_t count = at.size() - 1; // characters in the text
    // Keep k characters: the first half from the start, the rest from the end.
    auto cut = [&](std::size_t keep) {
        const std::size_t head = (keep + 1) / 2;
        const std::size_t tail = keep - head;
        return prefix + text.substr(0, at[head]) + dots + text.substr(at[count - tail]) + suffix;
    };
    // The widest that fits, by halving (the width grows with the characters kept).
    std::size_t lo = 0, hi = count; // cut(lo) is the fallback; cut(hi) is the whole, too wide
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (canvas.textWidth(cut(mid)) <= width)
            lo = mid;
        else
            hi = mid;
    }
    return cut(lo);
}

std::string fitReportTitle(platform::Canvas &canvas, const std::string &title, int width) {
    if (canvas.textWidth(title) <= width)
        return title;
    static const std::string dots = "...";
    const std::size_t slash = title.find_last_of("/\\");
    if (slash == std::string::npos || slash == 0)
        return elideMiddle(canvas, {}, title, {}, width);
    // Folders shortened from their middle; the file name (with the separator before it) whole
    // while it fits after "...".
    const std::string folders = title.substr(0, slash);
    const std::string name = title.substr(slash);
    if (canvas.textWidth(dots + name) <= width)
        return elideMiddle(canvas, {}, folders, name, width);
    return elideMiddle(canvas, dots + name.substr(0, 1), name.substr(1), {}, width);
}

namespace {

// True at the first byte of a UTF-8 character (and at the end of the text).
bool startsCharacter(const std::string &text, std::size_t at) {
    return at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

// The length of the longest start of Text (ending at a character) that fits Width dots; at least
// one character, so that every row takes something.
std::size_t fittingLength(platform::Canvas &canvas, const std::string &text, int width) {
    std::size_t fit = 0;
    for (std::size_t n = 1; n <= text.size(); ++n) {
        if (!startsCharacter(text, n))
            continue;
        if (fit > 0 && canvas.textWidth(text.substr(0, n)) > width)
            break;
        fit = n;
    }
    return fit;
}

} // namespace

std::vector<std::string> wrapReportLine(platform::Canvas &canvas, const std::string &line, int width) {
    if (canvas.textWidth(line) <= width)
        return {line};
    std::string indent;
    if (const std::size_t label = line.find(": "); label != std::string::npos) {
        const std::size_t text = line.find_first_not_of(' ', label + 1);
        const std::string blanks(text == std::string::npos ? label + 2 : text, ' ');
        if (2 * canvas.textWidth(blanks) <= width)
            indent = blanks;
    }
    std::vector<std::string> rows;
    std::string rest = line;
    for (;;) {
        const std::size_t fit = fittingLength(canvas, rest, width);
        if (fit >= rest.size()) {
            rows.push_back(rest);
            break;
        }
        // Break after the last blank within the fitting part that leaves text before it.
        std::size_t cut = fit;
        const std::size_t head = rows.empty() ? 0 : indent.size();
        const std::size_t blank = rest.rfind(' ', fit);
        if (blank != std::string::npos && blank > head && rest.find_first_not_of(' ', head) < blank)
            cut = blank;
        // A row takes at least one character past its indent, however narrow the page.
        while (cut <= head || !startsCharacter(rest, cut))
            ++cut;
        std::string row = rest.substr(0, cut);
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
        const std::size_t next = rest.find_first_not_of(' ', cut);
        if (next == std::string::npos)
            break;
        rest = indent + rest.substr(next);
    }
    return rows;
}

ReportLayout layOutReport(PageTarget &target, const std::vector<std::string> &lines,
                          const ReportPrintOptions &o) {
    const SortedIndex bold(o.boldLines);
    const SortedIndex breaks(o.pageBreakLines);
    ReportLayout lay;

    platform::Canvas *canvas = &target.startPage();
    canvas->font = o.font;
    lay.lineHeight = std::abs(canvas->textHeight("I"));
    if (lay.lineHeight <= 0)
        platform::raise("The report font has no height: " + o.font.name);
    const int lh = lay.lineHeight;
    const int hh = 2 * lh;
    if (o.leftMarginInches < 0)
        lay.left = 4 * lh;
    else
        lay.left = static_cast<int>(std::nearbyint(std::min(o.xDpi * o.leftMarginInches, 1e9)));
    lay.headerX = target.pageWidth() - hh - canvas->textWidth(o.date + " Page:999");

    // Kept clear of the date by two line heights; measured once, the same on every page.
    const std::string title = o.writeTitle ? fitReportTitle(*canvas, o.title, lay.headerX - hh) : std::string();
    auto header = [&](int p) {
        canvas->font = o.font;
        if (o.writeTitle)
            canvas->textOut(0, 0, title);
        canvas->textOut(lay.headerX, 0, o.date + " Page:" + std::to_string(p));
    };
    auto newPage = [&](int p) {
        canvas = &target.startPage();
        header(p);
    };

    int y = lh;
    int p = 1;
    header(p);
    const int bottom = target.pageHeight() - hh;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int index = static_cast<int>(i);
        y += lh;
        if (breaks.has(index)) {
            newPage(++p);
            y = hh;
            continue;
        }
        canvas->font = o.font;
        if (bold.has(index))
            canvas->font.bold = true;
        const std::vector<std::string> rows =
            o.wrapLongLines ? wrapReportLine(*canvas, lines[i], target.pageWidth() - lay.left)
                            : std::vector<std::string>{lines[i]};
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (k > 0)
                y += lh;
            if (o.breakWhenFull && y > bottom) {
                const platform::Font font = canvas->font;
                newPage(++p);
                y = hh;
                canvas->font = font;
            }
            canvas->textOut(lay.left, y, rows[k]);
        }
    }
    lay.pages = p;
    return lay;
}

platform::Font reportPrintFont(platform::Font editorFont, int printerDpi, double editorHeight,
                               double editorPixelsPerInch) {
    if (!(editorPixelsPerInch > 0))
        platform::raise("The screen reports no resolution for the report font");
    const double h = std::nearbyint(printerDpi * std::abs(editorHeight) / editorPixelsPerInch);
    if (!(h >= 1 && h < 1e6))
        platform::raise("The report font can not be sized for the printer");
    editorFont.height = static_cast<int>(h);
    editorFont.color = platform::clBlack;
    return editorFont;
}

std::vector<std::unique_ptr<TlmfImage>> recordReport(int pageWidth, int pageHeight,
                                                     const std::vector<std::string> &lines,
                                                     const ReportPrintOptions &options) {
    RecordedPages pages(pageWidth, pageHeight);
    layOutReport(pages, lines, options);
    return pages.takePages();
}

void printLinesDirect(const std::vector<std::string> &lines, const std::string &date, const std::string &file) {
    platform::Printer &printer = platform::printer();
    printer.beginDoc(file);
    try {
        ReportPrintOptions o;
        o.writeTitle = false;
        o.date = date;
        o.font = platform::Font{};
        o.font.name = "Courier New";
        o.font.size = 10;
        o.font.color = platform::clBlack;
        o.wrapLongLines = true;
        PrinterPages target(printer);
        layOutReport(target, lines, o);
    } catch (...) {
        printer.abort(); // never a file of the pages drawn before the failure
        throw;
    }
    printer.endDoc();
}

} // namespace drawing
