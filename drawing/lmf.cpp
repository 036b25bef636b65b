// Recorded pages: the records' replay, the page's scaled replay and copy, and the recording
// canvas that turns drawing calls into records.
#include "drawing/lmf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

using platform::Canvas;

namespace {

// Saturates a double to the int range. A NaN fails the `v >= lo` test and gives the minimum. For
// example, 3e9 gives INT_MAX and -3e9 gives INT_MIN; any value inside the range is cut toward zero
// by the cast.
int clampToInt(double v) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (!(v >= lo)) // also NaN
        return std::numeric_limits<int>::min();
    if (v > hi)
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// Pixel rounding: nearest integer, exact halves to even.
int roundPixel(double v) {
    // std::nearbyint follows the current floating-point rounding mode, and halves go to even only
    // in the default mode: 2.5 gives 2 and 3.5 gives 4.
    return clampToInt(std::nearbyint(v));
}

} // namespace

// ---- records -------------------------------------------------------------------------------

void TlmfMoveTo::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.moveTo(image.MapX(px), image.MapY(py));
}

void TlmfLineTo::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.lineTo(image.MapX(px), image.MapY(py));
}

void TlmfLine::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.line(image.MapX(px), image.MapY(py), image.MapX(px1), image.MapY(py1));
}

void TlmfText::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.textOut(image.MapX(px), image.MapY(py), Text);
}

platform::Color TlmfColor::color() const {
    // Each channel keeps only its high byte, which undoes the ×257 of setPixel: 200×257 = 51400,
    // and 51400 >> 8 = 200. Red fills the low byte, green the next and blue bits 16–23; alpha is
    // dropped.
    return static_cast<platform::Color>((r >> 8) | ((g >> 8) << 8) | ((b >> 8) << 16));
}

void TlmfColor::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.setPixel(image.MapX(px), image.MapY(py), color());
}

platform::Rect TlmfClip::mappedRect(const TlmfImage &image) const {
    return {image.MapX(Left), image.MapY(Top), image.MapX(Right), image.MapY(Bottom)};
}

void TlmfClip::Replay(const TlmfImage &image, Canvas &canvas) const {
    // The sentinel is tested on the recorded rectangle because mapping would scale it into an
    // ordinary rectangle, and the replay would then clip instead of ending the clip.
    if (rect() == platform::kNoClip)
        canvas.setClipRect(platform::kNoClip);
    else
        canvas.setClipRect(mappedRect(image));
}

void TlmfRect::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.rectangle(mappedRect(image));
}

void TlmfFillRect::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.fillRect(mappedRect(image));
}

void TlmfEllipse::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.ellipse(mappedRect(image));
}

void TlmfGraph::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.stretchDraw(mappedRect(image), Graph);
}

std::vector<platform::Point> TlmfPolyline::mappedPoints(const TlmfImage &image) const {
    std::vector<platform::Point> pts;
    pts.reserve(Points.size());
    for (const auto &p : Points)
        pts.push_back({image.MapX(p.x), image.MapY(p.y)});
    return pts;
}

void TlmfPolyline::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.polyline(mappedPoints(image));
}

void TlmfPolygon::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.polygon(mappedPoints(image), Winding);
}

void TlmfFont::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.font = Font;
    // The height scales with the page; its form (cell height when positive, character height
    // when negative) is kept, so printed lines keep the spacing they were measured with.
    int h = std::abs(roundPixel(std::abs(static_cast<double>(Height)) * image.ScaleY));
    if (h == 0)
        h = 1;
    canvas.font.height = Height > 0 ? h : -h;
    canvas.font.orientation = Rotation;
}

void TlmfBrush::Replay(const TlmfImage &, Canvas &canvas) const {
    canvas.brush = Brush;
}

void TlmfPen::Replay(const TlmfImage &image, Canvas &canvas) const {
    canvas.pen = Pen;
    // No lower bound: a thin pen on a reduced page becomes the device's thinnest line (0).
    canvas.pen.width = std::max(0, roundPixel(Pen.width * image.ScaleY));
}

// ---- page ----------------------------------------------------------------------------------

int TlmfImage::MapX(int x) const {
    // The product is cut toward zero before the offset is added, so x = -3 at scale 0.5 maps to
    // offset - 1 and x = 3 maps to offset + 1.
    return clampToInt(OffsetX + std::trunc(x * ScaleX));
}
int TlmfImage::MapY(int y) const {
    return clampToInt(OffsetY + std::trunc(y * ScaleY));
}

void TlmfImage::Draw(Canvas &canvas, const platform::Rect &rect) {
    // The sizes are taken in double so that extreme rectangle corners cannot overflow an int
    // subtraction.
    const double rw = static_cast<double>(rect.right) - rect.left;
    const double rh = static_cast<double>(rect.bottom) - rect.top;
    if (width() <= 0 || height() <= 0 || rw <= 0 || rh <= 0)
        return;
    // The lock is needed because the offset and scale are fields of the page itself, which every
    // record reads through MapX and MapY. The reset guard is declared after the lock, so it puts
    // both scales back to 1 before the lock is released, and it also does so when a replay throws.
    // The offsets keep this replay's values.
    std::lock_guard<std::mutex> guard(m_lock);
    struct ResetScale {
        TlmfImage &page;
        ~ResetScale() {
            page.ScaleX = 1.0;
            page.ScaleY = 1.0;
        }
    } reset{*this};
    OffsetX = rect.left;
    OffsetY = rect.top;
    // For example, a page of 4800×6600 dots in a 480×600 rectangle gets min(0.1, 0.0909) ≈ 0.0909,
    // so the page is 436 wide and fills the full height.
    const double scale = std::min(rw / width(), rh / height());
    ScaleX = scale;
    ScaleY = scale;
    // The pen starts at the rectangle's corner, which is where the page's origin maps.
    canvas.moveTo(rect.left, rect.top);
    for (const auto &record : m_ops.Items)
        record->Replay(*this, canvas);
}

void TlmfImage::AssignTo(TlmfImage &dest) const {
    if (&dest == this)
        return;
    // The whole copy is built before dest is touched, so a clone that throws leaves dest as it
    // was. Dest's offsets, scales and lock are never changed.
    TlmfList copy;
    copy.Width = m_ops.Width;
    copy.Height = m_ops.Height;
    copy.Items.reserve(m_ops.Items.size());
    for (const auto &record : m_ops.Items)
        copy.Items.push_back(record->clone());
    dest.m_ops = std::move(copy);
}

// ---- recording canvas ------------------------------------------------------------------------

TlmfCanvas::TlmfCanvas(TlmfImage &page) : m_page(page) {
    font = platform::Font{};
    font.name = "Sans";
    font.size = 10;
    font.orientation = 0;
    pen = platform::Pen{};
    brush = platform::Brush{platform::clNone, platform::BrushStyle::Clear};
}

platform::Font TlmfCanvas::effectiveFont() const {
    platform::Font f = font;
    if (f.height == 0)
        f.height = -std::max(1, roundPixel(f.size * 96.0 / 72.0));
    return f;
}

// A font record always takes its height from effectiveFont, so TlmfFont::Replay never meets a
// height of 0.
void TlmfCanvas::requiredState(int need) {
    if (need & NeedFont) {
        auto r = std::make_unique<TlmfFont>();
        r->Font = effectiveFont();
        r->Height = r->Font.height;
        r->Rotation = font.orientation;
        m_page.add(std::move(r));
    }
    if (need & NeedPen) {
        auto r = std::make_unique<TlmfPen>();
        r->Pen = pen;
        m_page.add(std::move(r));
    }
    const bool dashed = pen.style == platform::PenStyle::Dash || pen.style == platform::PenStyle::Dot ||
                        pen.style == platform::PenStyle::DashDot ||
                        pen.style == platform::PenStyle::DashDotDot;
    // A dash or dot pen also records the brush, even for calls that ask only for the pen, such as
    // lineTo, line and polyline.
    if ((need & NeedBrush) || ((need & NeedPen) && dashed)) {
        auto r = std::make_unique<TlmfBrush>();
        r->Brush = brush;
        m_page.add(std::move(r));
    }
}

namespace {
template <class R> std::unique_ptr<R> anchor(int x, int y) {
    auto r = std::make_unique<R>();
    r->px = x;
    r->py = y;
    return r;
}
template <class R> std::unique_ptr<R> corners(const platform::Rect &rc) {
    auto r = std::make_unique<R>();
    r->Left = rc.left;
    r->Top = rc.top;
    r->Right = rc.right;
    r->Bottom = rc.bottom;
    return r;
}
} // namespace

void TlmfCanvas::moveTo(int x, int y) {
    m_page.add(anchor<TlmfMoveTo>(x, y));
    // Only moveTo and lineTo update the pen position; line leaves it where it was.
    m_penPos = {x, y};
}

void TlmfCanvas::lineTo(int x, int y) {
    requiredState(NeedPen);
    m_page.add(anchor<TlmfLineTo>(x, y));
    m_penPos = {x, y};
}

void TlmfCanvas::line(int x1, int y1, int x2, int y2) {
    requiredState(NeedPen);
    auto r = anchor<TlmfLine>(x1, y1);
    r->px1 = x2;
    r->py1 = y2;
    m_page.add(std::move(r));
}

void TlmfCanvas::rectangle(const platform::Rect &rc) {
    requiredState(NeedPen | NeedBrush);
    m_page.add(corners<TlmfRect>(rc));
}

void TlmfCanvas::fillRect(const platform::Rect &rc) {
    requiredState(NeedPen | NeedBrush);
    m_page.add(corners<TlmfFillRect>(rc));
}

void TlmfCanvas::ellipse(const platform::Rect &bounds) {
    requiredState(NeedPen | NeedBrush);
    m_page.add(corners<TlmfEllipse>(bounds));
}

void TlmfCanvas::polyline(const std::vector<platform::Point> &points) {
    requiredState(NeedPen);
    auto r = corners<TlmfPolyline>(m_clip);
    r->Points = points;
    m_page.add(std::move(r));
}

void TlmfCanvas::polygon(const std::vector<platform::Point> &points, bool winding) {
    // An empty polygon records nothing at all, not even its attributes, while an empty polyline
    // still records pen and points.
    if (points.empty())
        return;
    requiredState(NeedPen | NeedBrush);
    auto r = corners<TlmfPolygon>(m_clip);
    r->Points = points;
    r->Winding = winding;
    m_page.add(std::move(r));
}

void TlmfCanvas::textOut(int x, int y, const std::string &text) {
    requiredState(NeedFont | NeedBrush);
    auto r = anchor<TlmfText>(x, y);
    r->Text = text;
    m_page.add(std::move(r));
}

void TlmfCanvas::textRect(const platform::Rect &, int x, int y, const std::string &text) {
    textOut(x, y, text);
}

void TlmfCanvas::setPixel(int x, int y, platform::Color color) {
    auto r = anchor<TlmfColor>(x, y);
    // Red sits in the low byte. For example, 0x0080FF gives r = 65535, g = 32896 and b = 0, with
    // alpha always full.
    r->r = static_cast<unsigned short>((color & 0xFF) * 257);
    r->g = static_cast<unsigned short>(((color >> 8) & 0xFF) * 257);
    r->b = static_cast<unsigned short>(((color >> 16) & 0xFF) * 257);
    r->a = 0xFFFF;
    m_page.add(std::move(r));
}

void TlmfCanvas::setClipRect(const platform::Rect &rc) {
    m_page.add(corners<TlmfClip>(rc));
    // The stored rectangle is the unmapped one, and clipRect returns it as given.
    m_clip = rc;
}

platform::Size TlmfCanvas::textExtent(const std::string &text) {
    if (text.empty())
        return {0, 0};
    // Each measurement appends a font record even though nothing is drawn, so measuring text adds
    // to the page. A failed measurement is printed and counts as (0, 0), so the caller's layout
    // goes on with zero width.
    requiredState(NeedFont);
    try {
        return platform::textMeasurer().measure(effectiveFont(), text);
    } catch (const std::exception &) {
        std::printf("wrong string:%s\n", text.c_str());
        return {0, 0};
    }
}

void TlmfCanvas::stretchDraw(const platform::Rect &rc, const platform::Bitmap &bitmap) {
    auto r = corners<TlmfGraph>(rc);
    r->Graph = bitmap;
    m_page.add(std::move(r));
}

void TlmfCanvas::copyRect(const platform::Rect &dest, const platform::Bitmap *source,
                          const platform::Rect &sourceRect) {
    // Negative widths or heights pass this test. Such rectangles are normalised below: the copy
    // starts at their top-left corner and is not mirrored.
    if (!source || dest.width() == 0 || dest.height() == 0 || sourceRect.width() == 0 ||
        sourceRect.height() == 0)
        return;
    platform::Bitmap part;
    part.width = std::abs(sourceRect.width());
    part.height = std::abs(sourceRect.height());
    const int x0 = std::min(sourceRect.left, sourceRect.right);
    const int y0 = std::min(sourceRect.top, sourceRect.bottom);
    part.pixels.assign(static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height), 0);
    // When the source's pixel buffer is shorter than its width × height, no pixel is read and the
    // part stays all 0. Pixels of the part that lie outside the source also stay 0.
    const bool complete = source->pixels.size() >=
                          static_cast<std::size_t>(source->width) * static_cast<std::size_t>(source->height);
    for (int y = 0; y < part.height && complete; ++y)
        for (int x = 0; x < part.width; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            if (sx >= 0 && sy >= 0 && sx < source->width && sy < source->height)
                part.pixels[static_cast<std::size_t>(y) * part.width + x] = source->pixel(sx, sy);
        }
    // The cut-out part is recorded as a TlmfGraph over the destination rectangle.
    stretchDraw(dest, part);
}
