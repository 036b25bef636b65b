// The test printer: documents of sheets that log their drawing calls.
#include "platform/FakePrinter.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {
// Four numbers separated by spaces, e.g. {1, 2, 3, 4} gives "1 2 3 4".
std::string rectText(const Rect &r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}
// The count comes first, then each point as x,y: two points give "2 10,20 30,40".
std::string pointsText(const std::vector<Point> &points) {
    std::string s = std::to_string(points.size());
    for (const auto &p : points)
        s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}
} // namespace

// Each logged call goes to the last sheet of the last document; currentSheet throws outside
// beginDoc and endDoc, so drawing with no document open raises.
void FakePrinterCanvas::log(const std::string &call) {
    m_printer.currentSheet().calls.push_back(call);
}

void FakePrinterCanvas::moveTo(int x, int y) {
    m_penPos = {x, y};
    log("moveTo " + std::to_string(x) + " " + std::to_string(y));
}

void FakePrinterCanvas::lineTo(int x, int y) {
    // Only lines carry the pen width in the log, so tests can check line thickness.
    log("lineTo " + std::to_string(x) + " " + std::to_string(y) + " pen " + std::to_string(pen.width));
    m_penPos = {x, y};
}

void FakePrinterCanvas::line(int x1, int y1, int x2, int y2) {
    log("line " + rectText({x1, y1, x2, y2}) + " pen " + std::to_string(pen.width));
}

void FakePrinterCanvas::rectangle(const Rect &r) {
    log("rectangle " + rectText(r));
}
void FakePrinterCanvas::fillRect(const Rect &r) {
    log("fillRect " + rectText(r));
}
void FakePrinterCanvas::ellipse(const Rect &r) {
    log("ellipse " + rectText(r));
}
void FakePrinterCanvas::polyline(const std::vector<Point> &points) {
    log("polyline " + pointsText(points));
}
void FakePrinterCanvas::polygon(const std::vector<Point> &points, bool winding) {
    log(std::string(winding ? "polygon winding " : "polygon ") + pointsText(points));
}

void FakePrinterCanvas::textOut(int x, int y, const std::string &text) {
    log("textOut " + std::to_string(x) + " " + std::to_string(y) + " " + text);
    // Besides the log line, the position, text and a copy of the font in force are kept so tests
    // can check how a text was set.
    m_printer.currentSheet().texts.push_back({x, y, text, font});
}

// The clip rectangle is ignored; the call logs and records as a textOut.
void FakePrinterCanvas::textRect(const Rect &, int x, int y, const std::string &text) {
    textOut(x, y, text);
}

void FakePrinterCanvas::setPixel(int x, int y, Color color) {
    log("setPixel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(color));
}

void FakePrinterCanvas::setClipRect(const Rect &r) {
    m_clip = r;
    log("clip " + rectText(r));
}

Size FakePrinterCanvas::textExtent(const std::string &text) {
    Font f = font;
    // A font with height 0 gets a negative character height from its points at the printer's
    // vertical dpi, e.g. size 10 at 600 dpi gives -83, before the measurer in force is asked.
    if (f.height == 0)
        f.height = -static_cast<int>(std::lround(f.size * m_printer.yDpi() / 72.0));
    return textMeasurer().measure(f, text);
}

// Overrides the per-pixel default so a picture logs as one line with its size instead of one
// fillRect per pixel.
void FakePrinterCanvas::stretchDraw(const Rect &r, const Bitmap &bitmap) {
    log("stretchDraw " + rectText(r) + " " + std::to_string(bitmap.width) + "x" +
        std::to_string(bitmap.height));
}

// The canvas holds a reference back to this printer, through which it reaches the current sheet.
FakePrinter::FakePrinter(int width, int height, int dpi)
    : m_width(width), m_height(height), m_dpi(dpi), m_canvas(*this) {}

// The sizes swap only on a real change of orientation, so setting the same one twice leaves them
// as they are.
void FakePrinter::setOrientation(Orientation o) {
    if (o != m_orientation)
        std::swap(m_width, m_height);
    m_orientation = o;
}

// A nested beginDoc throws. The file is the argument when given, else ownFile when writesToFile is
// set, else empty; the document starts with one empty sheet so drawing can begin before any
// newPage.
void FakePrinter::beginDoc(const std::string &File) {
    if (m_printing)
        throw std::logic_error("a printer document is already in progress");
    documents.push_back({m_title, !File.empty() ? File : writesToFile ? ownFile : std::string(), {Sheet{}}, false});
    m_printing = true;
}

void FakePrinter::newPage() {
    // The comma expression calls currentSheet only for its check, so newPage outside a document
    // throws before a sheet is added.
    currentSheet(), documents.back().sheets.emplace_back();
}

void FakePrinter::endDoc() {
    // An endDoc without a matching beginDoc throws.
    if (!m_printing)
        throw std::logic_error("no printer document to end");
    m_printing = false;
}

// Keeps the sheets drawn so far and marks the document aborted; outside a document it does
// nothing.
void FakePrinter::abort() {
    if (m_printing) {
        documents.back().aborted = true;
        m_printing = false;
    }
}

FakePrinter::Sheet &FakePrinter::currentSheet() {
    if (!m_printing)
        throw std::logic_error("drawing on the printer outside a document");
    return documents.back().sheets.back();
}

} // namespace platform
