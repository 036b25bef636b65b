// The preview's page placement for each zoom choice.
#include "drawing/PreviewLayout.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace drawing {

namespace {

// Clamps to 0..INT_MAX/2, so a negative size becomes 0 (not shown) and adding the 16-pixel margin
// to a scroll range cannot overflow.
int clampInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, 0, INT_MAX / 2));
}

} // namespace

// Example: " +150 % " gives b at '+', e after '%'; the '%' and blanks before it are dropped, the
// '+' skipped, and "150" parses to 150. "12.5" stops at '.', giving 0. "-5" parses and clamps to
// kMinTypedZoom, 1.
int typedZoomPercent(const std::string &text) {
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos)
        return 0;
    std::size_t e = text.find_last_not_of(" \t") + 1;
    if (text[e - 1] == '%') {
        --e;
        while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
            --e;
    }
    // std::from_chars does not accept a leading '+', so it is skipped here.
    if (b < e && text[b] == '+')
        ++b;
    if (b >= e)
        return 0;
    long long v = 0;
    const char *first = text.data() + b;
    const char *last = text.data() + e;
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ptr != last) // not a whole number (trailing text, a fraction, no digits)
        return 0;
    // A number too long for long long still counts as a whole number: its sign picks the lower or
    // upper bound.
    if (ec == std::errc::result_out_of_range)
        return *first == '-' ? kMinTypedZoom : kMaxTypedZoom;
    return static_cast<int>(std::clamp<long long>(v, kMinTypedZoom, kMaxTypedZoom));
}

PreviewPlacement layoutPreviewPage(int zoomIndex, const std::string &typedText, const PreviewGeometry &g) {
    PreviewPlacement p;
    const long long pw = g.pageWidth, ph = g.pageHeight;
    if (pw <= 0 || ph <= 0)
        return p;
    if (zoomIndex == kZoomPageWidth) {
        p.left = 8;
        p.top = 8;
        // The client width less 33 (16 for the two margins and 17 more), with the height following
        // the page's proportion.
        p.width = clampInt(static_cast<long long>(g.clientWidth) - 16 - 17);
        // Example: a page of 2480 by 3508 dots at width 600 gives height 3508*600/2480 = 848.
        p.height = clampInt(ph * p.width / pw);
        p.vertRange = p.height + 16;
        p.horzRange = 0;
    } else if (zoomIndex == kZoomWholePage) {
        // Fits the height first, then narrows to the width if the page would be too wide; the
        // panel is centred and gets no scroll ranges.
        const long long cw = std::max(0, g.clientWidth - 16);
        const long long ch = std::max(0, g.clientHeight - 16);
        long long h = ch;
        long long w = pw * h / ph;
        if (cw < w) {
            w = cw;
            h = ph * w / pw;
        }
        p.width = clampInt(w);
        p.height = clampInt(h);
        p.left = (g.clientWidth - p.width) / 2;
        p.top = (g.clientHeight - p.height) / 2;
    } else {
        int z = 0;
        if (zoomIndex == kZoomTyped)
            z = typedZoomPercent(typedText);
        else if (zoomIndex >= 0 && zoomIndex < 7)
            z = kZoomPercents[zoomIndex];
        p.left = 8;
        p.top = 8;
        if (z > 0 && g.printerXDpi > 0 && g.printerYDpi > 0) {
            // Pixels = dots * percent * screen ppi / printer dpi / 100; example: 2480 dots, 100%,
            // 96 ppi, 300 dpi gives 793.
            p.width = clampInt((pw * z * g.screenPpi / g.printerXDpi) / 100);
            p.height = clampInt((ph * z * g.screenPpi / g.printerYDpi) / 100);
        }
        // With zoom 0 the panel keeps size 0 and the ranges are just the 16-pixel margin.
        p.vertRange = p.height + 16;
        p.horzRange = p.width + 16;
    }
    return p;
}

} // namespace drawing
