// Layer colours and styles, the DXF palette and colour mappings, clipping to the visible window
// and the own dash rendering.
#include "DrawTestSupport.h"

#include "platform/Exception.h"

using namespace drawtest;
using drawing::drawGlobals;

namespace {

// Colours pack red in the low byte and blue in the third, so 0x0000FF is red and 0xFFFF00 is cyan,
// green plus blue.
constexpr platform::Color kRed = 0x0000FF, kGreen = 0x00FF00, kCyan = 0xFFFF00, kSilver = 0xC0C0C0;
// Passed as the current colour; a result equal to it means the layer kept the caller's colour
// rather than one of its own.
constexpr platform::Color kCurrent = 0x123456;

// Builds a colour in the same low-red order, so rgb(255, 255, 0) gives 0x00FFFF, yellow.
platform::Color rgb(int r, int g, int b) {
    return static_cast<platform::Color>(r | (g << 8) | (b << 16));
}

class Pens : public DrawFixture {};

TEST_F(Pens, LayerPenColour) {
    // Without the filled table, layers 42 to 59 fall back to the rule that layer 10 shows below,
    // as the next test checks.
    FillLayerStyleTable();
    struct Case {
        int layer, style;
        platform::Color screen;
    };
    // On a layer outside the table the style alone picks the colour: 1 and 2 red, 3 green, 4 cyan,
    // 0 the current colour; layer 62 still maps style 1 to red while 63 keeps the current colour.
    const Case cases[] = {
        {61, 0, kCyan},    {60, 0, kSilver},  {59, 0, kRed},   // HIDE2, DXF colour 1
        {55, 0, 0x0000A1}, {47, 0, 0x454594}, {58, 0, kGreen}, // EXCONT 14, SHADE 17, CEN2 3
        {10, 3, kGreen},   {10, 1, kRed},     {10, 2, kRed},     {10, 4, kCyan},
        {10, 0, kCurrent}, {62, 1, kRed},     {63, 1, kCurrent},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LayerPenColor(c.layer, c.style, kCurrent), c.screen) << c.layer << " style " << c.style;

    // In monochrome every case comes out black except layers above 62, which keep the current
    // colour.
    drawGlobals().Monochrome = true;
    for (const Case &c : cases)
        EXPECT_EQ(LayerPenColor(c.layer, c.style, kCurrent), c.layer > 62 ? kCurrent : platform::clBlack)
            << c.layer;
}

TEST_F(Pens, LayerStylesNeedTheFilledTable) {
    // Before any plot panel: layers 42 to 59 behave like any other layer.
    EXPECT_EQ(LayerPenColor(59, 0, kCurrent), kCurrent);
    // Style 1 gives red even before the table exists, and the default passed to LayerLineStyle
    // comes back unchanged.
    EXPECT_EQ(LayerPenColor(59, 1, kCurrent), kRed);
    EXPECT_EQ(LayerLineStyle(59, 4), 4);
    EXPECT_EQ(LayerTextColor(59, kCurrent), kCurrent);

    FillLayerStyleTable();
    // Filling twice still leaves 20 names, so the filling does not add duplicates.
    FillLayerStyleTable(); // a second panel changes nothing
    EXPECT_EQ(drawGlobals().LayerNames.size(), 20u);
    // Layer 41 lies below the table and gets index 0, while layer 42 gets index 20.
    EXPECT_EQ(LayerStyleIndex(41), 0);
    EXPECT_EQ(LayerStyleIndex(42), 20);
    struct Case {
        int layer, style;
    };
    // Layer 41 is outside the table and returns the default of 4 it is given, as 59 did before the
    // table was filled.
    const Case styles[] = {{59, 2}, {58, 3}, {57, 1}, {56, 4}, {51, 1}, {44, 1}, {61, 0}, {43, 0}, {41, 4}};
    for (const Case &c : styles)
        EXPECT_EQ(LayerLineStyle(c.layer, 4), c.style) << c.layer;
    EXPECT_EQ(LayerTextColor(61, kCurrent), kCyan);
    EXPECT_EQ(LayerTextColor(60, kCurrent), kSilver);
    EXPECT_EQ(LayerTextColor(50, kCurrent), 0xFF0000u); // RE: DXF 5, blue
    drawGlobals().Monochrome = true;
    // Monochrome leaves the text colour as the table gives it.
    EXPECT_EQ(LayerTextColor(61, kCurrent), kCyan); // the text object applies the plot rule itself
}

TEST_F(Pens, DxfColours) {
    // DXF colours 0 and 7 follow the panel background: black on a white panel, white on a black
    // one.
    drawGlobals().PanelBackground = platform::clWhite;
    EXPECT_EQ(DxfColorToRGB(7), platform::clBlack);
    EXPECT_EQ(DxfColorToRGB(0), platform::clBlack);
    drawGlobals().PanelBackground = platform::clBlack;
    EXPECT_EQ(DxfColorToRGB(0), platform::clWhite);
    EXPECT_EQ(DxfColorToRGB(7), platform::clWhite);
    EXPECT_EQ(DxfColorToRGB(1), kRed);
    EXPECT_EQ(DxfColorToRGB(2), rgb(255, 255, 0));
    // Index 255 maps to white here.
    EXPECT_EQ(DxfColorToRGB(255), platform::clWhite);

    // NearestDxfColor picks a palette index for any colour, and a very dark one maps to 0.
    EXPECT_EQ(NearestDxfColor(rgb(255, 51, 48)), 20);
    EXPECT_EQ(NearestDxfColor(rgb(255, 192, 128)), 21);
    EXPECT_EQ(NearestDxfColor(rgb(10, 20, 30)), 0);

    struct Case {
        platform::Color color;
        int dxf;
    };
    // Standard colours map to their standard indices; silver joins white at 7, both pure and
    // half-bright green give 3, grey gives 9, and any other colour takes the nearest palette
    // entry, 20 here.
    const Case objects[] = {{rgb(255, 255, 255), 7}, {rgb(255, 255, 0), 2},   {rgb(0, 255, 255), 4},
                            {rgb(0, 128, 0), 3},     {rgb(255, 0, 0), 1},     {rgb(0, 0, 255), 5},
                            {rgb(255, 0, 255), 6},   {rgb(128, 128, 128), 9}, {rgb(192, 192, 192), 7},
                            {rgb(0, 255, 0), 3},     {rgb(255, 51, 48), 20}};
    for (const Case &c : objects)
        EXPECT_EQ(DxfColorOfColor(c.color), c.dxf) << std::hex << c.color;

    // Each pair is pen style then DXF line type; styles 2 and 5 share line type 2.
    const int lineTypes[][2] = {{0, 1}, {1, 4}, {2, 2}, {3, 3}, {4, 5}, {5, 2}};
    for (const auto &c : lineTypes)
        EXPECT_EQ(DxfLineTypeOfPenStyle(c[0]), c[1]);
}

TEST_F(Pens, PatternsAndLineTypes) {
    // Patterns are strings of '-' for a dash, '.' for a dot and ' ' for a gap.
    EXPECT_EQ(PatternOfStyle(1), "---  ");
    EXPECT_EQ(PatternOfStyle(2), ".. ");
    EXPECT_EQ(PatternOfStyle(3), "--- . ");
    EXPECT_EQ(PatternOfStyle(4), "--- . . ");
    EXPECT_EQ(PatternOfStyle(5), "---- ");
    EXPECT_EQ(PatternOfStyle(7), " ");
    // Styles 0 and 6 have no pattern and throw.
    EXPECT_THROW(PatternOfStyle(0), platform::Exception);
    EXPECT_THROW(PatternOfStyle(6), platform::Exception);

    // The name must match exactly, case included, and unknown names such as CONTINUOUS give style
    // 0.
    EXPECT_EQ(PenStyleOfLineType("3DASH1Dot"), 1);
    EXPECT_EQ(PenStyleOfLineType("3DASH1DOT"), 0); // exact comparison
    EXPECT_EQ(PenStyleOfLineType("DOT01"), 2);
    EXPECT_EQ(PenStyleOfLineType("SHTCEN"), 3);
    EXPECT_EQ(PenStyleOfLineType("RWLINE"), 4);
    EXPECT_EQ(PenStyleOfLineType("CONTINUOUS"), 0);
}

// ---- Clipping: the view of a 100 x 50 pixel panel at 1 unit per pixel is (0, 0)-(100, 50).

TEST_F(Pens, ClipLineBoundary) {
    TestView view(nullptr, 0, 0, 1);
    struct Case {
        const char *name;
        double x1, y1, x2, y2;
        bool visible;
        double cx1, cy1, cx2, cy2;
    };
    // Touching a corner counts as visible with both ends on (100, 50); missing the corner runs
    // from (95, 60) to (110, 45), which passes x = 100 at y = 55, above the window.
    const Case cases[] = {
        {"inside", 10, 10, 20, 20, true, 10, 10, 20, 20},
        {"entering", -10, 10, 20, 10, true, 0, 10, 20, 10},
        {"leaving", 20, 10, 150, 10, true, 20, 10, 100, 10},
        {"across", -10, 25, 110, 25, true, 0, 25, 100, 25},
        {"through a corner into the window", -10, -10, 10, 10, true, 0, 0, 10, 10},
        {"corner to corner", -50, -25, 150, 75, true, 0, 0, 100, 50},
        {"touching a corner only", 90, 60, 110, 40, true, 100, 50, 100, 50},
        {"along the top edge", 50, 50, 150, 50, true, 50, 50, 100, 50},
        {"missing the corner", 95, 60, 110, 45, false, 0, 0, 0, 0},
        {"wholly outside", 200, 200, 300, 300, false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The first clipped end comes back in the two arguments after the view and the second end
        // in the last two, with the four inputs between them.
        EXPECT_EQ(ClipLineBoundary(&view, x1, y1, c.x1, c.y1, c.x2, c.y2, x2, y2), c.visible) << c.name;
        // On a hidden line the outputs are left unchecked.
        if (!c.visible)
            continue;
        EXPECT_NEAR(x1, c.cx1, 1e-9) << c.name;
        EXPECT_NEAR(y1, c.cy1, 1e-9) << c.name;
        EXPECT_NEAR(x2, c.cx2, 1e-9) << c.name;
        EXPECT_NEAR(y2, c.cy2, 1e-9) << c.name;
    }
}

// ---- Dashes at 1 world unit per pixel: dash 8, gap 6, dot 2.

std::vector<std::pair<platform::Point, platform::Point>> segments(const RecordingCanvas &c) {
    // Collects the two end points of each recorded "line" operation, in the order drawn.
    std::vector<std::pair<platform::Point, platform::Point>> out;
    for (const Op &o : c.ofKind("line"))
        out.emplace_back(o.pts[0], o.pts[1]);
    return out;
}

using Seg = std::pair<platform::Point, platform::Point>;

TEST_F(Pens, DashedLineEndsExactlyAtTheEndPoint) {
    TestView view(nullptr, 0, 0, 1);
    RecordingCanvas &c = view.back;
    c.pen.style = platform::PenStyle::Dash;
    c.pen.width = 3;
    // World y 40 lands on pixel row 10, because the 50-pixel view turns y upwards.
    DashedLine(view, c, "---  ", 0, 40, 40, 40);
    // Three dashes to 24, gaps to 30 and 36, the fourth dash cut at the end point.
    const std::vector<Seg> expected{
        {pt(0, 10), pt(8, 10)}, {pt(8, 10), pt(16, 10)}, {pt(16, 10), pt(24, 10)}, {pt(36, 10), pt(40, 10)}};
    EXPECT_EQ(segments(c), expected);
    EXPECT_EQ(c.ops.back().pts[1], pt(40, 10));
    // Each dash is drawn with a solid pen, so the canvas adds no pattern of its own.
    for (const Op &o : c.ofKind("line"))
        EXPECT_EQ(o.pen.style, platform::PenStyle::Solid);
    EXPECT_EQ(c.pen.style, platform::PenStyle::Dash); // put back afterwards

    c.ops.clear();
    DashedLine(view, c, "---  ", 0, 40, 5, 40); // shorter than one dash: drawn whole
    EXPECT_EQ(segments(c), (std::vector<Seg>{{pt(0, 10), pt(5, 10)}}));

    c.ops.clear();
    drawGlobals().PrintPixelFactor = 2;        // a plot page: 16-dot dashes
    DashedLine(view, c, "-  ", 0, 40, 36, 40); // dash to 16, gaps of 12 to the end
    // Gaps from 16 to 28 and 28 to 40 pass the end at 36, so no second dash starts.
    EXPECT_EQ(segments(c), (std::vector<Seg>{{pt(0, 10), pt(16, 10)}}));
}

TEST_F(Pens, DashWalksNeverLoopOnEmptyElements) {
    TestView view(nullptr, 0, 0, 1);
    RecordingCanvas &c = view.back;
    // With every element of zero length the walk cannot advance, so the line is drawn in one
    // piece.
    drawGlobals().DashPixels = 0;
    drawGlobals().SpacePixels = 0;
    drawGlobals().DotPixels = 0;
    DashedLine(view, c, "---  ", 0, 40, 40, 40); // nothing to walk: the line is drawn whole
    EXPECT_EQ(segments(c), (std::vector<Seg>{{pt(0, 10), pt(40, 10)}}));

    c.ops.clear();
    drawGlobals().SpacePixels = 6;
    DashedLine(view, c, ".. ", 0, 40, 40, 40); // dots of no length: only gaps remain
    // Dots of zero length draw nothing while the 6-unit gaps still advance along the line.
    EXPECT_TRUE(c.ofKind("line").empty());

    TVertList run;
    run.AddPoint(0, 40);
    run.AddPoint(40, 40);
    c.ops.clear();
    // A negative gap is treated like the all-zero case: the polyline comes out as one whole
    // segment.
    drawGlobals().SpacePixels = -3;
    DashedPolyline(view, c, run, "---  ");
    EXPECT_EQ(segments(c), (std::vector<Seg>{{pt(0, 10), pt(40, 10)}}));
    // A character other than dash, dot or space in the pattern throws.
    EXPECT_THROW(DashedLine(view, c, "-x", 0, 0, 1, 1), platform::Exception);
}

TEST_F(Pens, DashedPolylineRunsThePatternAcrossVertices) {
    TestView view(nullptr, 0, 0, 1);
    RecordingCanvas &c = view.back;
    TVertList run;
    run.AddPoint(0, 0);
    run.AddPoint(10, 0);
    run.AddPoint(10, 10);
    DashedPolyline(view, c, run, "---  ");
    // The second dash turns the corner: 2 units to the vertex, 6 up the next leg.
    const std::vector<Seg> expected{
        {pt(0, 50), pt(8, 50)}, {pt(8, 50), pt(10, 50)}, {pt(10, 50), pt(10, 44)}, {pt(10, 44), pt(10, 40)}};
    // World y 0 and 10 are pixel rows 50 and 40; the third dash starts at world y 6 and is cut
    // after 4 units at the last vertex.
    EXPECT_EQ(segments(c), expected);
}

TEST_F(Pens, StyledLineLeavesPatternsToTheCanvasWhenItCan) {
    TestView view(nullptr, 0, 0, 1);
    RecordingCanvas &c = view.back;
    c.pen.style = platform::PenStyle::Dash;
    c.pen.width = 1;
    // A dashed pen one pixel wide is left to the canvas to pattern.
    EXPECT_FALSE(NeedsOwnDash(c));
    StyledLine(view, c, 0, 40, 40, 40);
    EXPECT_EQ(c.kinds(), (std::vector<std::string>{"move", "line", "pixel"}));
    EXPECT_EQ(c.ops[1].pen.style, platform::PenStyle::Dash);
    // The canvas line stops short of its end point, so the end pixel is set separately.
    EXPECT_EQ(c.ops[2].pts[0], pt(40, 10)); // the end pixel too

    c.ops.clear();
    c.pen.width = 2;
    // A wider dashed pen is walked by the code itself, and the pen's style is restored afterwards.
    EXPECT_TRUE(NeedsOwnDash(c));
    StyledLine(view, c, 0, 40, 40, 40);
    EXPECT_EQ(segments(c).size(), 4u); // "---  " walked as above
    EXPECT_EQ(c.pen.style, platform::PenStyle::Dash);

    c.pen.width = 1;
    c.pen.style = platform::PenStyle::InsideFrame; // the custom pattern
    // InsideFrame needs the own walk even one pixel wide.
    EXPECT_TRUE(NeedsOwnDash(c));
}

TEST_F(Pens, StyledPolylineDrawsOnlyTheVisibleRuns) {
    TestView view(nullptr, 0, 0, 1);
    RecordingCanvas &c = view.back;
    c.pen.style = platform::PenStyle::Dot;
    c.pen.width = 2;
    TVertList v;
    v.AddPoint(-1000, 10);
    v.AddPoint(90, 10);
    // Coordinates this large must be clipped before conversion to pixels, or the recorded points
    // would fall far outside the panel.
    v.AddPoint(90, 1e9); // far beyond the window
    v.AddPoint(2000, 1e9);
    StyledPolyline(view, c, v, false);
    ASSERT_FALSE(c.ofKind("line").empty());
    // Every point of every operation must lie within the 100 x 50 pixel panel.
    for (const Op &o : c.ops)
        for (const platform::Point &p : o.pts) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 100);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 50);
        }
}

} // namespace
