// How drawing objects put themselves on a canvas: the DXF colour palette and the colour mappings
// of colour and line-style objects, the pen colour and style an object takes from its layer, box
// tests against the visible and safe windows, the clipping of a segment to the visible window,
// and the own rendering of dashed lines wherever the canvas pen cannot draw its pattern (wide
// pens and the custom pattern).
#include "drawing/DrawGlobalsU.h"
#include "drawing/Primitive.h"
#include "engineering/GeomU.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using drawing::DrawView;
using platform::Canvas;
using platform::Color;

// The table is indexed by DXF colour number, and the trailing count on each row is the number of
// that row's first entry. Values use the layout that red/green/blue below read: red in the low
// byte and blue in bits 16–23.
const std::array<Color, 256> DxfPalette{
    0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF, 0x6E6E6E, 0xA0A0A0, // 0
    0x0000FF, 0xAAAAFF, 0x0000BD, 0x7E7EBD, 0x0000A1, 0x565681, 0x000068, 0x454594, 0x00004F, 0x35354F, // 10
    0x003FFF, 0xAABFFF, 0x002EBD, 0x7E8DBD, 0x001F81, 0x566081, 0x001968, 0x454E68, 0x00134F, 0x353B4F, // 20
    0x007FFF, 0xAAD4FF, 0x005EBD, 0x7E9DBD, 0x004081, 0x566B81, 0x003468, 0x455668, 0x00274F, 0x35424F, // 30
    0x00BFFF, 0xAAEAFF, 0x008DBD, 0x7EADBD, 0x006081, 0x567681, 0x004E68, 0x455F68, 0x003B4F, 0x35494F, // 40
    0x00FFFF, 0xAAFFFF, 0x00BDBD, 0x7EBDBD, 0x008181, 0x568181, 0x006868, 0x456868, 0x004F4F, 0x354F4F, // 50
    0x00FFBF, 0xAAFFEA, 0x00BD8D, 0x7EBDAD, 0x008160, 0x568176, 0x00684E, 0x45685F, 0x004F3B, 0x354F49, // 60
    0x00FF7F, 0xAAFFD4, 0x00BD5E, 0x7EBD9D, 0x008140, 0x56816B, 0x006834, 0x456856, 0x004F27, 0x354F42, // 70
    0x00FF3F, 0xAAFFBF, 0x00BD2E, 0x7EBD8D, 0x00811F, 0x568160, 0x006819, 0x45684E, 0x004F13, 0x354F3B, // 80
    0x00FF00, 0xAAFFAA, 0x00BD00, 0x7EBD7E, 0x008100, 0x568156, 0x006800, 0x456845, 0x004F00, 0x354F35, // 90
    0x3FFF00, 0xBFFFAA, 0x2EBD00, 0x8DBD7E, 0x1F8100, 0x608156, 0x196800, 0x4E6845, 0x134F00, 0x3B4F35, // 100
    0x7FFF00, 0xD4FFAA, 0x5EBD00, 0x9DBD7E, 0x408100, 0x6B8156, 0x346800, 0x566845, 0x274F00, 0x424F35, // 110
    0xBFFF00, 0xEAFFAA, 0x8DBD00, 0xADBD7E, 0x608100, 0x768156, 0x4E6800, 0x5F6845, 0x3B4F00, 0x494F35, // 120
    0xFFFF00, 0xFFFFAA, 0xBDBD00, 0xBDBD7E, 0x818100, 0x818156, 0x686800, 0x686845, 0x4F4F00, 0x4F4F35, // 130
    0xFFBF00, 0xFFEAAA, 0xBD8D00, 0xBDAD7E, 0x816000, 0x817656, 0x684E00, 0x685F45, 0x4F3B00, 0x4F4935, // 140
    0xFF7F00, 0xFFD4AA, 0xBD5E00, 0xBD9D7E, 0x814000, 0x816B56, 0x683400, 0x685645, 0x4F2700, 0x4F4235, // 150
    0xFF3F00, 0xFFBFAA, 0xBD2E00, 0xBD8D7E, 0x811F00, 0x816056, 0x681900, 0x684E45, 0x4F1300, 0x4F3B35, // 160
    0xFF0000, 0xFFAAAA, 0xBD0000, 0xBD7E7E, 0x810000, 0x815656, 0x680000, 0x684545, 0x4F0000, 0x4F3535, // 170
    0xFF003F, 0xFFAABF, 0xBD002E, 0xBD7E8D, 0x81001F, 0x815660, 0x680019, 0x68454E, 0x4F0013, 0x4F353B, // 180
    0xFF007F, 0xFFAAD4, 0xBD005E, 0xBD7E9D, 0x810040, 0x81566B, 0x680034, 0x684556, 0x4F0027, 0x4F3542, // 190
    0xFF00BF, 0xFFAAEA, 0xBD008D, 0xBD7EAD, 0x810060, 0x815676, 0x68004E, 0x68455F, 0x4F003B, 0x4F3549, // 200
    0xFF00FF, 0xFFAAFF, 0xBD00BD, 0xBD7EBD, 0x810081, 0x815681, 0x680068, 0x684568, 0x4F004F, 0x4F354F, // 210
    0xBF00FF, 0xEAAAFF, 0x8D00BD, 0xAD7EBD, 0x600081, 0x765681, 0x4E0068, 0x5F4568, 0x3B004F, 0x49354F, // 220
    0x7F00FF, 0xD4AAFF, 0x5E00BD, 0x9D7EBD, 0x400081, 0x6B5681, 0x340068, 0x564568, 0x27004F, 0x42354F, // 230
    0x3F00FF, 0xBFAAFF, 0x2E00BD, 0x8D7EBD, 0x1F0081, 0x605681, 0x190068, 0x4E4568, 0x13004F, 0x3B354F, // 240
    0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF,                                         // 250
};

namespace {

// These constants follow the same channel layout as the palette. kRed sets only the low byte, and
// kCyan sets the green and blue bytes.
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kCyan = 0xFFFF00;

// NearestDxfColor is the only user of these helpers. Red is bits 0–7, green bits 8–15 and blue
// bits 16–23, so any bits above 23 never affect a comparison.
int red(Color c) {
    return static_cast<int>(c & 0xFF);
}
int green(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int blue(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace

// Number 0 on a black panel becomes white, and number 7 on a white panel becomes black. Both swaps
// are tested before the range check, and on any other background these numbers read the table as
// usual.
Color DxfColorToRGB(int Number) {
    // Masking to 24 bits keeps any bits above the colour channels in PanelBackground from spoiling
    // the comparison with clBlack and clWhite.
    const Color background = drawing::drawGlobals().PanelBackground & 0xFFFFFF;
    if (Number == 0 && background == platform::clBlack)
        return platform::clWhite;
    if (Number == 7 && background == platform::clWhite)
        return platform::clBlack;
    // Numbers outside 0–255 fall back to black instead of indexing past the 256 entries.
    if (Number < 0 || Number > 255)
        return platform::clBlack;
    return DxfPalette[static_cast<std::size_t>(Number)];
}

// This is a linear search over all 256 entries using the summed absolute channel differences.
// Because the test is a strict "less than", ties keep the lowest number. For example, entries 1
// and 10 hold the same value, so that value maps to 1.
int NearestDxfColor(Color Color) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int n = 0; n < 256; ++n) {
        const platform::Color p = DxfPalette[static_cast<std::size_t>(n)];
        const int d = std::abs(red(p) - red(Color)) + std::abs(green(p) - green(Color)) +
                      std::abs(blue(p) - blue(Color));
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    return best;
}

// The listed colours map to fixed numbers before any search is made, so they never reach
// NearestDxfColor. For example, 0xC0C0C0 always gives 7.
int DxfColorOfColor(Color Color) {
    switch (Color & 0xFFFFFF) {
    case 0xFFFFFF: // white
    case 0xC0C0C0: // silver
        return 7;
    case 0x00FFFF: // yellow
        return 2;
    case 0xFFFF00: // cyan
        return 4;
    case 0x008000: // dark green
        return 3;
    case 0x0000FF: // red
        return 1;
    case 0xFF0000: // blue
        return 5;
    case 0xFF00FF: // magenta
        return 6;
    case 0x808080: // grey
        return 9;
    default:
        return NearestDxfColor(Color);
    }
}

// Pen style codes 0, 1, 3 and 4 have their own DXF line type numbers. Every other code, including
// 2 and 5, gives 2.
int DxfLineTypeOfPenStyle(int Style) {
    switch (Style) {
    case 0:
        return 1;
    case 1:
        return 4;
    case 3:
        return 3;
    case 4:
        return 5;
    default:
        return 2;
    }
}

// Clear is stored as 7 and every other style as its enum value. PenStyleOfCode turns codes 0–5 and
// 7 back into styles.
int PenStyleCode(platform::PenStyle Style) {
    return Style == platform::PenStyle::Clear ? 7 : static_cast<int>(Style);
}

// Code 6, negative codes and codes above 7 all come back as Solid.
platform::PenStyle PenStyleOfCode(int Code) {
    if (Code >= 0 && Code <= 5)
        return static_cast<platform::PenStyle>(Code);
    if (Code == 7)
        return platform::PenStyle::Clear;
    return platform::PenStyle::Solid;
}

// Matching is exact and case-sensitive. Each name in the lists gives pen style code 1 to 4, and
// any other name gives 0.
int PenStyleOfLineType(const std::string &LineType) {
    for (const char *name : {"HIDDEN", "DASHED", "DASH", "3DASH1Dot", "DND", "DNDLONG", "DASH2"})
        if (LineType == name)
            return 1;
    for (const char *name : {"HIDE2", "HIDDEN1", "DOTS", "DOT01", "HIDE3", "HIDE"})
        if (LineType == name)
            return 2;
    if (LineType == "CENTER2" || LineType == "SHTCEN")
        return 3;
    if (LineType == "STREAM" || LineType == "RWLINE")
        return 4;
    return 0;
}

// Layers above 62 keep Current and skip the monochrome override. Layers 61 and 60 take the text
// and dimension colours. A layer with a positive style index takes its configured DXF colour, and
// an index past the list leaves Current without looking at the pen style. Otherwise the pen style
// picks red for 1 and 2, green for 3 and cyan for 4.
Color LayerPenColor(int Layer, int PenStyle, Color Current) {
    if (Layer > 62)
        return Current;
    const auto &g = drawing::drawGlobals();
    Color c = Current;
    if (Layer == 61) {
        c = g.TextLayerColor;
    } else if (Layer == 60) {
        c = g.DimensionLayerColor;
    } else if (const int k = LayerStyleIndex(Layer); k > 0) {
        if (k <= static_cast<int>(g.LayerColors.size()))
            c = DxfColorToRGB(g.LayerColors[static_cast<std::size_t>(k - 1)]);
    } else if (PenStyle == 1 || PenStyle == 2) {
        c = kRed;
    } else if (PenStyle == 3) {
        c = kGreen;
    } else if (PenStyle == 4) {
        c = kCyan;
    }
    return g.Monochrome ? platform::clBlack : c;
}

// Unlike LayerPenColor, this has no cut-off above layer 62, no pen-style colours and no monochrome
// override. An index past the list returns Current.
Color LayerTextColor(int Layer, Color Current) {
    const auto &g = drawing::drawGlobals();
    if (Layer == 61)
        return g.TextLayerColor;
    if (Layer == 60)
        return g.DimensionLayerColor;
    if (const int k = LayerStyleIndex(Layer); k > 0 && k <= static_cast<int>(g.LayerColors.size()))
        return DxfColorToRGB(g.LayerColors[static_cast<std::size_t>(k - 1)]);
    return Current;
}

// The configured name goes through PenStyleOfLineType, so an unknown line type name yields 0
// rather than Current.
int LayerLineStyle(int Layer, int Current) {
    const auto &g = drawing::drawGlobals();
    if (const int k = LayerStyleIndex(Layer); k > 0 && k <= static_cast<int>(g.LayerLineTypes.size()))
        return PenStyleOfLineType(g.LayerLineTypes[static_cast<std::size_t>(k - 1)]);
    return Current;
}

// ---- Boxes and clipping ----

TBox BoxOfPoints(double x1, double y1, double x2, double y2) {
    // The corners are ordered, so the box comes out the same whichever end is given first.
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The comparisons are strict: a box that only touches a view edge does not overlap. With no panel,
// everything counts as overlapping, so callers draw.
bool BoxOverlapsView(const DrawView *Panel, const TBox &Box) {
    if (!Panel)
        return true;
    return Box.XMin < Panel->ViewRight && Box.XMax > Panel->ViewLeft && Box.YMin < Panel->ViewTop &&
           Box.YMax > Panel->ViewBottom;
}

// The box must lie strictly inside the safe edges. With no panel, the result is true.
bool BoxInsideSafeWindow(const DrawView *Panel, const TBox &Box) {
    if (!Panel)
        return true;
    return Box.XMax < Panel->SafeRight && Box.XMin > Panel->SafeLeft && Box.YMax < Panel->SafeTop &&
           Box.YMin > Panel->SafeBottom;
}

// This is the same strict containment test, applied to the object's own extent against the view
// window.
bool InsideView(const TGObject &Object, const DrawView &Panel) {
    return Object.XMax < Panel.ViewRight && Object.XMin > Panel.ViewLeft && Object.YMax < Panel.ViewTop &&
           Object.YMin > Panel.ViewBottom;
}

// Outputs and inputs are interleaved: X1 and Y1 are outputs, then come the four input coordinates,
// and X2 and Y2 are outputs last. The result is false when no part of the segment lies in the
// window.
bool ClipLineBoundary(const DrawView *Panel, double &X1, double &Y1, double X1in, double Y1in, double X2in,
                      double Y2in, double &X2, double &Y2) {
    if (!Panel) {
        X1 = X1in;
        Y1 = Y1in;
        X2 = X2in;
        Y2 = Y2in;
        return true;
    }
    // Ordering the edges lets a view stored with left above right, or bottom above top, still clip
    // correctly.
    const double left = std::min(Panel->ViewLeft, Panel->ViewRight);
    const double right = std::max(Panel->ViewLeft, Panel->ViewRight);
    const double bottom = std::min(Panel->ViewBottom, Panel->ViewTop);
    const double top = std::max(Panel->ViewBottom, Panel->ViewTop);
    // The part of the segment inside the closed window, as the parameter range [t0, t1] along
    // it. Corners and edges count once, whatever the number of edges a point lies on.
    const double dx = X2in - X1in;
    const double dy = Y2in - Y1in;
    // This is Liang–Barsky clipping. Where p is negative the segment enters through that edge and
    // t0 rises; where p is positive it leaves and t1 falls. For example, (−5,5)–(15,5) in a window
    // 0..10 has dx=20, giving t0=5/20=0.25 and t1=15/20=0.75, so the result is (0,5)–(10,5).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {X1in - left, right - X1in, Y1in - bottom, top - Y1in};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment runs parallel to this edge. A negative q then puts the whole
        // segment outside it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false; // parallel to this edge and outside it
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    // When t0 equals t1 the result is accepted, and a single point is returned, as for a segment
    // touching a corner.
    if (t0 > t1)
        return false;
    // Unclipped ends are copied as given instead of recomputed, so they carry no rounding. The far
    // end is measured from the input start, not from the clipped start.
    X1 = t0 == 0.0 ? X1in : X1in + t0 * dx;
    Y1 = t0 == 0.0 ? Y1in : Y1in + t0 * dy;
    X2 = t1 == 1.0 ? X2in : X1in + t1 * dx;
    Y2 = t1 == 1.0 ? Y2in : Y1in + t1 * dy;
    return true;
}

// ---- Own dashes ----

bool NeedsOwnDash(const Canvas &Canvas) {
    // Wide pens with any non-solid style need own dashing, and so does InsideFrame at every width.
    // A wide Clear pen also qualifies, and its pattern is a single gap.
    return (Canvas.pen.width > 1 && Canvas.pen.style != platform::PenStyle::Solid) ||
           Canvas.pen.style == platform::PenStyle::InsideFrame;
}

// The characters mean: '-' is a dash, '.' a dot and ' ' a gap. Code 5 reads the user pattern from
// the globals, while any code without a case, such as 0 or 6, raises.
std::string PatternOfStyle(int Style) {
    switch (Style) {
    case 1:
        return "---  ";
    case 2:
        return ".. ";
    case 3:
        return "--- . ";
    case 4:
        return "--- . . ";
    case 5:
        return drawing::drawGlobals().CustomDashPattern;
    case 7:
        return " ";
    default:
        RaiseError("");
    }
}

namespace {

// One element of a dash pattern in world units.
struct Element {
    // When true the element is drawn with the pen down; when false it only moves the pen.
    bool draw;
    // The length comes from a difference of converted pixels and can be zero. Both walkers skip
    // elements whose length is zero or less.
    double length;
};

// The elements of Pattern at the current view's scale; raises on a character that is not a dash,
// a dot or a gap.
std::vector<Element> patternElements(const DrawView &Panel, const std::string &Pattern) {
    const auto &g = drawing::drawGlobals();
    const int f = g.PrintPixelFactor;
    // Each length is taken as a difference from pixel 0, so only the view's scale matters, not its
    // offset. For example, 6 dash pixels times a factor of 2, at 0.5 world units per pixel, gives
    // 6.
    const double base = Panel.PixelToWorldX(0);
    const double dash = Panel.PixelToWorldX(g.DashPixels * f) - base;
    const double gap = Panel.PixelToWorldX(g.SpacePixels * f) - base;
    const double dot = Panel.PixelToWorldX(g.DotPixels * f) - base;
    std::vector<Element> elements;
    elements.reserve(Pattern.size());
    for (char c : Pattern) {
        if (c == '-')
            elements.push_back({true, dash});
        else if (c == '.')
            elements.push_back({true, dot});
        else if (c == ' ')
            elements.push_back({false, gap});
        else
            RaiseError("");
    }
    return elements;
}

// Without some element of positive length, the walks in DashedLine and DashedPolyline would cycle
// forever without advancing.
bool hasStep(const std::vector<Element> &elements) {
    return std::any_of(elements.begin(), elements.end(), [](const Element &e) { return e.length > 0.0; });
}

// An empty pattern counts as drawing, so the line is drawn whole. A non-empty pattern draws only
// if some element is a dash or a dot.
bool drawsAnything(const std::vector<Element> &elements) {
    return elements.empty() ||
           std::any_of(elements.begin(), elements.end(), [](const Element &e) { return e.draw; });
}

// Draws with a solid pen and puts the pen style back afterwards.
class DashWalker {
  public:
    // The pattern is drawn here as solid pieces. The destructor restores the saved style on every
    // return path, and copying is deleted so the restore happens exactly once.
    DashWalker(DrawView &panel, Canvas &canvas)
        : m_panel(panel), m_canvas(canvas), m_style(canvas.pen.style) {
        m_canvas.pen.style = platform::PenStyle::Solid;
    }
    ~DashWalker() { m_canvas.pen.style = m_style; }
    DashWalker(const DashWalker &) = delete;
    DashWalker &operator=(const DashWalker &) = delete;

    void moveTo(double x, double y) { m_canvas.moveTo(m_panel.WorldToPixelX(x), m_panel.WorldToPixelY(y)); }
    // Gaps move the canvas position without ink, so the next drawn piece starts at the right
    // place.
    void go(double x, double y, bool draw) {
        const int px = m_panel.WorldToPixelX(x);
        const int py = m_panel.WorldToPixelY(y);
        if (draw)
            m_canvas.lineTo(px, py);
        else
            m_canvas.moveTo(px, py);
    }
    // This marks a single pixel in the pen colour, for elements too short to move the walk.
    void pixel(double x, double y) {
        m_canvas.setPixel(m_panel.WorldToPixelX(x), m_panel.WorldToPixelY(y), m_canvas.pen.color);
    }
    int width() const { return m_canvas.pen.width; }

  private:
    DrawView &m_panel;
    Canvas &m_canvas;
    platform::PenStyle m_style;
};

} // namespace

// The pattern restarts at X1,Y1 and cycles through its elements until the end point is reached. A
// final element is cut short at the end.
void DashedLine(DrawView &Panel, Canvas &Canvas, const std::string &Pattern, double X1, double Y1, double X2,
                double Y2) {
    const std::vector<Element> elements = patternElements(Panel, Pattern);
    // A segment reaching beyond the safe window is walked only where it can be seen, so that the
    // walk stays within the pixels of the view.
    if (!BoxInsideSafeWindow(&Panel, BoxOfPoints(X1, Y1, X2, Y2))) {
        double a, b, c, d;
        // A segment with no visible part draws nothing.
        if (!ClipLineBoundary(&Panel, a, b, X1, Y1, X2, Y2, c, d))
            return;
        X1 = a;
        Y1 = b;
        X2 = c;
        Y2 = d;
    }
    DashWalker walk(Panel, Canvas);
    walk.moveTo(X1, Y1);
    if (!hasStep(elements)) {
        // Elements without length cannot be walked: the line is drawn whole, or not at all for
        // a pattern of gaps only.
        walk.go(X2, Y2, drawsAnything(elements));
        return;
    }
    double cx = X1;
    double cy = Y1;
    // The loop ends only through the returns below. hasStep guarantees some element that advances
    // or ends the walk.
    for (std::size_t i = 0;; i = (i + 1) % elements.size()) {
        const Element &e = elements[i];
        if (e.length <= 0.0)
            continue;
        const double rem = Distance(cx, cy, X2, Y2);
        // An element longer than the remaining distance is drawn or skipped up to the end point,
        // and the walk ends. For example, a dash of 3 with 2 left is drawn as 2.
        if (e.length > rem) {
            walk.go(X2, Y2, e.draw);
            return;
        }
        // Here the element is no longer than this tiny remainder. The walk snaps to the end, and
        // the next element with any length then ends it.
        if (rem < 1e-4) {
            walk.go(X2, Y2, e.draw);
            cx = X2;
            cy = Y2;
            continue;
        }
        // This steps e.length along the remaining direction by proportion. With rem=8 and a length
        // of 3, the point moves 3/8 of the way toward X2,Y2.
        const double nx = cx + e.length / rem * (X2 - cx);
        const double ny = cy + e.length / rem * (Y2 - cy);
        if (nx == cx && ny == cy) {
            // The element is too short to move the point at all: no walk can progress.
            if (e.draw && walk.width() == 1)
                walk.pixel(nx, ny);
            walk.go(X2, Y2, e.draw);
            return;
        }
        walk.go(nx, ny, e.draw);
        cx = nx;
        cy = ny;
    }
}

// The pattern runs on across vertices without restarting, so an element can bend around a corner.
// Fewer than two points draw nothing.
void DashedPolyline(DrawView &Panel, Canvas &Canvas, const TVertList &Points, const std::string &Pattern) {
    const int n = Points.Count();
    if (n < 2)
        return;
    const std::vector<Element> elements = patternElements(Panel, Pattern);
    const auto &v = Points.Vertices();
    DashWalker walk(Panel, Canvas);
    walk.moveTo(v[0].X, v[0].Y);
    if (!hasStep(elements)) {
        const bool draw = drawsAnything(elements);
        for (int k = 1; k < n; ++k)
            walk.go(v[static_cast<std::size_t>(k)].X, v[static_cast<std::size_t>(k)].Y, draw);
        return;
    }
    double cx = v[0].X;
    double cy = v[0].Y;
    // This is the index of the vertex the walk is heading to.
    std::size_t target = 1;
    for (std::size_t i = 0;; i = (i + 1) % elements.size()) {
        const Element &e = elements[i];
        if (e.length <= 0.0)
            continue;
        double d = e.length;
        double tx = v[target].X;
        double ty = v[target].Y;
        double rem = Distance(cx, cy, tx, ty);
        // An element longer than the rest of its segment is drawn to the vertex and carries its
        // remainder on. For example, a dash of 5 over segments of 3 and 4 reaches the vertex with
        // 2 left, then goes 2 along the second segment. Reaching the last vertex ends the walk
        // mid-element.
        while (d > rem) {
            d -= rem;
            walk.go(tx, ty, e.draw);
            cx = tx;
            cy = ty;
            if (++target >= v.size())
                return;
            tx = v[target].X;
            ty = v[target].Y;
            rem = Distance(cx, cy, tx, ty);
        }
        // Since d is no more than this tiny remainder, snapping to the vertex drops almost
        // nothing.
        if (rem < 1e-4) {
            walk.go(tx, ty, e.draw);
            cx = tx;
            cy = ty;
            continue;
        }
        const double nx = cx + d / rem * (tx - cx);
        const double ny = cy + d / rem * (ty - cy);
        // Unlike DashedLine, the walk moves on to the next vertex instead of ending, since more
        // segments may follow.
        if (nx == cx && ny == cy) {
            // Too short to move the point: go on to the vertex so that the walk progresses.
            if (e.draw && walk.width() == 1)
                walk.pixel(nx, ny);
            walk.go(tx, ty, e.draw);
            cx = tx;
            cy = ty;
            continue;
        }
        walk.go(nx, ny, e.draw);
        cx = nx;
        cy = ny;
    }
}

// The canvas pen draws directly when it can render its own style. The end pixel is also set in the
// pen colour, so the end point is marked even for a zero-length segment.
void StyledLine(DrawView &Panel, Canvas &Canvas, double X1, double Y1, double X2, double Y2) {
    if (NeedsOwnDash(Canvas)) {
        DashedLine(Panel, Canvas, PatternOfStyle(PenStyleCode(Canvas.pen.style)), X1, Y1, X2, Y2);
        return;
    }
    Canvas.moveTo(Panel.WorldToPixelX(X1), Panel.WorldToPixelY(Y1));
    const int px = Panel.WorldToPixelX(X2);
    const int py = Panel.WorldToPixelY(Y2);
    Canvas.lineTo(px, py);
    Canvas.setPixel(px, py, Canvas.pen.color);
}

// This always uses own dashing, so the current pen style must have a pattern in PatternOfStyle or
// it raises. Arcs are optionally replaced by chords first, using the configured chord count.
void StyledPolyline(DrawView &Panel, Canvas &Canvas, const TVertList &Vertices, bool ConvertArcs) {
    const std::string pattern = PatternOfStyle(PenStyleCode(Canvas.pen.style));
    // The chords are held in a local, so the work reference below stays valid for the whole loop.
    const TVertList chords =
        ConvertArcs ? Vertices.ArcsToChords(drawing::drawGlobals().ArcChords) : TVertList();
    const TVertList &work = ConvertArcs ? chords : Vertices;
    const auto &v = work.Vertices();
    // Visible parts of the segments, joined into runs where one ends at the next one's start;
    // each run is drawn with one continuous pattern.
    TVertList run;
    // A run holds at least two points once started. flush draws it as one continuous pattern and
    // empties it.
    auto flush = [&] {
        if (run.Count() >= 2)
            DashedPolyline(Panel, Canvas, run, pattern);
        run.ClearVertices();
    };
    for (std::size_t i = 1; i < v.size(); ++i) {
        double ax, ay, bx, by;
        // A segment outside the view ends the current run, so the pattern restarts after the gap.
        if (!ClipLineBoundary(&Panel, ax, ay, v[i - 1].X, v[i - 1].Y, v[i].X, v[i].Y, bx, by)) {
            flush();
            continue;
        }
        if (run.Count() > 0) {
            const TVertix &last = run.GetVertix(run.Count() - 1);
            // A piece that starts where the run ended extends the run. For vertices A, B and C all
            // inside, the run A,B becomes A,B,C.
            if (SamePoint(last.X, last.Y, ax, ay)) {
                run.AddPoint(bx, by);
                continue;
            }
            // A disjoint piece, as after clipping away a corner, starts a new run with the pattern
            // restarted.
            flush();
        }
        run.AddPoint(ax, ay);
        run.AddPoint(bx, by);
    }
    // The last run is drawn here, since the loop only flushes on a break.
    flush();
}
