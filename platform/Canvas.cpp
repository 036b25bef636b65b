// The text measurer in force, with a fixed-pitch estimate for code running without a screen.
#include "platform/Canvas.h"

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Estimates text size with no device: every character is 0.6 of the font's pixel height wide.
class FixedPitchMeasurer : public TextMeasurer {
public:
    Size measure(const Font &font, const std::string &text) override {
        if (text.empty())
            return {0, 0};
        // The sign of a nonzero height only picks cell or character height, so its absolute value
        // is used; otherwise points convert at 96 dpi, e.g. size 10 gives lround(13.33) = 13, and
        // anything below 1 becomes 1.
        int h = font.height != 0 ? std::abs(font.height) : static_cast<int>(std::lround(font.size * 96.0 / 72.0));
        if (h <= 0)
            h = 1;
        // Count characters, not bytes, of the UTF-8 text.
        int chars = 0;
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte "é" counts once; five
        // characters at height 13 give width lround(39.0) = 39.
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++chars;
        return {static_cast<int>(std::lround(chars * 0.6 * h)), h};
    }
};

FixedPitchMeasurer g_fixed;
TextMeasurer *g_measurer = &g_fixed;

} // namespace

// The bounds test comes first because pixel() indexes the vector without checks.
void Canvas::stretchDraw(const Rect &r, const Bitmap &bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
        return;
    const Brush saved = brush;
    // The products are taken in long long so large rectangles cannot overflow int; neighbouring
    // cells use the same edge formula, so they meet without gaps, e.g. width 10 over 3 pixels
    // gives edges 0, 3, 6, 10.
    const long long w = r.width(), h = r.height();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            brush = Brush{bitmap.pixel(x, y), BrushStyle::Solid};
            fillRect({static_cast<int>(r.left + w * x / bitmap.width), static_cast<int>(r.top + h * y / bitmap.height),
                      static_cast<int>(r.left + w * (x + 1) / bitmap.width),
                      static_cast<int>(r.top + h * (y + 1) / bitmap.height)});
        }
    }
    brush = saved;
}

TextMeasurer &textMeasurer() { return *g_measurer; }

// Only an installed measurer is returned as the previous one, never the built-in estimate; nullptr
// goes back to the estimate.
TextMeasurer *setTextMeasurer(TextMeasurer *measurer) {
    TextMeasurer *previous = g_measurer == &g_fixed ? nullptr : g_measurer;
    g_measurer = measurer ? measurer : &g_fixed;
    return previous;
}

} // namespace platform
