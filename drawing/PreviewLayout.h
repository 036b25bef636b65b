// Where the print preview puts its page panel: the zoom choices (percentages, a typed
// percentage, page width, whole page) turned into the panel's position and size and the scroll
// ranges of the area around it. Pure numbers, so the window only applies them.
#pragma once

#include <string>

namespace drawing {

// Zoom entries of the preview's scale box: -1 a typed value, 0..6 the percentages
// 200, 150, 100, 75, 50, 25, 10, 7 page width, 8 whole page.
constexpr int kZoomTyped = -1;
constexpr int kZoomPageWidth = 7;
constexpr int kZoomWholePage = 8;
constexpr int kZoomPercents[7] = {200, 150, 100, 75, 50, 25, 10};
constexpr int kMinTypedZoom = 1;
constexpr int kMaxTypedZoom = 1000;

// A typed zoom: a whole number of percent, blanks around and a trailing "%" allowed, clamped to
// kMinTypedZoom..kMaxTypedZoom; 0 when the text is not a whole number.
int typedZoomPercent(const std::string &text);

struct PreviewGeometry {
    int pageWidth = 0; // printer page, dots
    int pageHeight = 0;
    int printerXDpi = 0;
    int printerYDpi = 0;
    int screenPpi = 96;
    int clientWidth = 0; // the scroll area's client
    int clientHeight = 0;
};

struct PreviewPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int horzRange = 0; // scroll ranges (content sizes); 0 = no scrolling
    int vertRange = 0;
    bool visible() const { return width > 0 && height > 0; }
};

// The panel of the page for a zoom entry (typedText is read for kZoomTyped). A page or client
// without size, or a zoom of 0, gives a panel without size, which is not shown.
PreviewPlacement layoutPreviewPage(int zoomIndex, const std::string &typedText, const PreviewGeometry &g);

} // namespace drawing
