// The drawing surface every picture of the program is drawn on: the plot panel's buffer, the
// printer page, and the recording canvas of recorded pages. Pen, brush and font are plain
// state, set before the drawing calls and read by each of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Colours are 0x00BBGGRR: red in the low byte.
using Color = std::uint32_t;
constexpr Color clBlack = 0x000000;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clRed = 0x0000FF;
constexpr Color clNone = 0x1FFFFFFF; // the framework's "no colour" value, 536870911

enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, InsideFrame = 5, Clear = 6 };
enum class BrushStyle { Solid = 0, Clear = 1 };

struct Pen {
    Color color = clBlack;
    PenStyle style = PenStyle::Solid;
    int width = 1; // pixels; 0 is the thinnest line of the device
    bool operator==(const Pen &) const = default;
};

struct Brush {
    Color color = clWhite;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush &) const = default;
};

struct Font {
    std::string name = "Sans";
    // Height in pixels of the device: positive = cell height (line spacing), negative = character
    // height; 0 = take `size`.
    int height = 0;
    int size = 10; // points, used when height is 0
    Color color = clBlack;
    int orientation = 0; // tenths of a degree, counter-clockwise
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font &) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point &) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect &) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    bool operator==(const Size &) const = default;
};

// A small picture of colour values, row by row from the top-left (width x height entries), for
// stretch-drawing pictures into a rectangle.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    Color pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Bitmap &) const = default;
};

// Clip rectangle that switches clipping off.
constexpr Rect kNoClip{0, 0, 2147483647, 2147483647};

class Canvas {
public:
    virtual ~Canvas() = default;

    Pen pen;
    Brush brush;
    Font font;

    virtual void moveTo(int x, int y) = 0;
    // Line from the pen position, not including the end pixel; the pen moves to (x, y).
    virtual void lineTo(int x, int y) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void rectangle(const Rect &r) = 0; // pen outline, brush fill
    virtual void fillRect(const Rect &r) = 0;  // brush only
    virtual void ellipse(const Rect &bounds) = 0;
    virtual void polyline(const std::vector<Point> &points) = 0;
    virtual void polygon(const std::vector<Point> &points, bool winding = false) = 0;
    // Text with the top-left of its cell at (x, y), in the current font.
    virtual void textOut(int x, int y, const std::string &text) = 0;
    virtual void textRect(const Rect &r, int x, int y, const std::string &text) = 0;
    virtual void setPixel(int x, int y, Color color) = 0;
    virtual void setClipRect(const Rect &r) = 0;
    virtual Rect clipRect() const = 0;
    virtual Size textExtent(const std::string &text) = 0;
    // Draws the picture stretched into r. The default fills one rectangle of the brush per
    // picture pixel (the brush is restored afterwards); devices override it with their own.
    virtual void stretchDraw(const Rect &r, const Bitmap &bitmap);

    int textWidth(const std::string &text) { return textExtent(text).cx; }
    int textHeight(const std::string &text) { return textExtent(text).cy; }
    Point penPos() const { return m_penPos; }

protected:
    Point m_penPos;
};

// Measures texts for code that lays out pages without a device (the recording canvas).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Size measure(const Font &font, const std::string &text) = 0;
};

// The measurer in force: the window system installs one on a screen device; until then (core
// tests) a fixed-pitch estimate is used: width = 0.6 x height per character, height = the
// font's pixel height.
TextMeasurer &textMeasurer();
TextMeasurer *setTextMeasurer(TextMeasurer *measurer);

} // namespace platform
