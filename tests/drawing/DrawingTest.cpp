// The drawing: start state, layer flags, and the exact objects, in order, that each factory
// operation appends, the dimension and leader annotations among them; and a drawing of awkward
// shapes drawn at several zooms without an error.
#include "DrawTestSupport.h"

#include <charconv>
#include <cmath>

using namespace drawtest;
using drawing::drawGlobals;

namespace {

// Rounds to nine decimals so that arithmetic noise such as 2.3125000000001 prints as 2.3125, then
// writes the shortest round-trip form, so 180.0 prints as "180" and 0.9375 as "0.9375".
std::string num(double v) {
    v = std::round(v * 1e9) / 1e9;
    // Negative zero compares equal to zero, so this assignment turns a rounded -1e-12, which
    // became -0, into a plain 0 that prints "0" and not "-0".
    if (v == 0)
        v = 0; // no "-0"
    // The shortest round-trip text of any double fits well inside 32 characters, so to_chars does
    // not run out of room here.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Layer number, then "c" if the colour comes from the layer and "s" if the line style does; for
// example layer 60 with both gives "60cs", and with neither gives just "60".
std::string flags(const TGObject &o) {
    return std::to_string(o.Layer) + (o.ColorByLayer() ? "c" : "") + (o.LineStyleByLayer() ? "s" : "");
}

// One line per object: its class, layer and flags, and its defining values.
std::string describe(const TGObject &o) {
    // The first matching cast wins, so an object whose class derives from two of these types is
    // described by the earlier branch.
    if (auto *l = dynamic_cast<const TLine *>(&o))
        return "line " + flags(o) + " " + num(l->X) + "," + num(l->Y) + " " + num(l->X2) + "," + num(l->Y2);
    if (auto *a = dynamic_cast<const TArrow *>(&o))
        return "arrow " + flags(o) + " " + num(a->X) + "," + num(a->Y) + " size " + num(a->Size) + " at " +
               num(a->Angle);
    if (auto *t = dynamic_cast<const TText *>(&o))
        return "text " + flags(o) + " " + num(t->X) + "," + num(t->Y) + " h " + num(t->Height) + " at " +
               num(t->Angle) + " j " + std::to_string(t->HorzJustify) + "," + std::to_string(t->VertJustify) +
               " '" + t->Text + "'";
    if (auto *j = dynamic_cast<const TTextJustify *>(&o))
        return "justify " + flags(o) + " " + std::to_string(j->Horizontal) + "," +
               std::to_string(j->Vertical);
    if (auto *s = dynamic_cast<const TLineStyle *>(&o))
        return "style " + flags(o) + " " + std::to_string(s->Style) + "," + std::to_string(s->PenWidth);
    if (dynamic_cast<const TColorObj *>(&o))
        return "colour " + flags(o);
    if (dynamic_cast<const TTriangle *>(&o))
        return "triangle " + flags(o);
    if (dynamic_cast<const TPolyLine *>(&o))
        return "polyline " + flags(o);
    // Any other type becomes "object", so an unexpected object still shows up as a mismatch in the
    // expected list and is not skipped.
    return "object";
}

// A from of 5 skips the first five objects, so a test checks only what its later calls appended.
std::vector<std::string> describe(const TDrawing &d, int from = 0) {
    std::vector<std::string> out;
    for (int i = from; i < d.Count(); ++i)
        out.push_back(describe(d.Item(i)));
    return out;
}

using Lines = std::vector<std::string>;

// The fixture's reset globals and square text measurer make every text width exact: n characters
// are n times the height.
class Drawing : public DrawFixture {};

TEST_F(Drawing, NewDrawing) {
    TDrawing d;
    // The bounds start inverted, minimum 1e10 and maximum -1e10, so the first object added sets
    // them.
    EXPECT_EQ(std::vector<double>({d.MinX, d.MinY, d.MaxX, d.MaxY}),
              std::vector<double>({1e10, 1e10, -1e10, -1e10}));
    std::vector<int> shown;
    for (int layer = 0; layer < 256; ++layer)
        if (d.LayerVisible(layer))
            shown.push_back(layer);
    // Layers 60 and 61, where the dimension tests expect their annotation lines and texts, start
    // out shown.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 60, 61}));
    EXPECT_FALSE(d.LayerVisible(-1));
    EXPECT_FALSE(d.LayerVisible(256));
    EXPECT_EQ(d.CurrentLineScale, 1);

    TDrawing copy;
    d.SetLayerVisible(2, true);
    d.SetLayerVisible(60, false);
    // Copying after both changes shows that CopyLayers takes the source's current flags, not its
    // start values.
    copy.CopyLayers(d);
    EXPECT_TRUE(copy.LayerVisible(2));
    EXPECT_FALSE(copy.LayerVisible(60));
}

TEST_F(Drawing, LineStylesOnlyWhenTheyChange) {
    TDrawing d;
    // These values equal the starting style, so nothing is appended and nullptr comes back; the
    // repeat call below is likewise dropped.
    EXPECT_EQ(d.AddLineStyle(0, 1, 1, false), nullptr);
    EXPECT_NE(d.AddLineStyle(1, 1, 1, false), nullptr);
    EXPECT_EQ(d.AddLineStyle(1, 1, 1, false), nullptr);
    // A change in the last argument alone is enough to append a new style object.
    EXPECT_NE(d.AddLineStyle(1, 1, 1, true), nullptr);
    EXPECT_NE(d.AddLineStyle(1, 2, 1, false), nullptr);
    EXPECT_EQ(describe(d), (Lines{"style 1 1,1", "style 1 1,1", "style 1 1,2"}));
    EXPECT_EQ(d.CurrentLineStyle, 1);
    // The drawing keeps the values of the last style it appended as its current style and scale.
    EXPECT_EQ(d.CurrentLineScale, 2);
}

TEST_F(Drawing, PenMovesAndLines) {
    TDrawing d;
    d.MoveTo(0, 0);
    // Each LineTo starts at the pen position, so the second line starts at (1,2), where the first
    // one ended.
    d.LineTo(1, false, 1, 2, false);
    d.LineTo(1, true, 3, 4, true);
    // Two segments meet at the corner (10,0). The arrow sits at the start and points back along
    // the first segment, which runs in +x, so its angle is 180.
    d.AddArrowLine(5, true, 0, 0, 10, 0, 10, 5, 0.5, false);
    EXPECT_EQ(describe(d), (Lines{"line 1 0,0 1,2", "line 1cs 1,2 3,4", "line 5c 0,0 10,0",
                                  "line 5c 10,0 10,5", "arrow 5c 0,0 size 0.5 at 180"}));
    EXPECT_EQ(d.PenX, 3); // the arrow line leaves the pen alone
    EXPECT_EQ(d.PenY, 4);

    d.AddText("T", 7, 1, 1, 2, 0, false);
    d.AddText("T", 7, 1, 1, 2, 0, true);
    // With the last argument true, the text moves from layer 7 to layer 61 and takes its colour
    // from the layer.
    EXPECT_EQ(describe(d, 5), (Lines{"text 7 1,1 h 2 at 0 j 0,0 'T'", "text 61c 1,1 h 2 at 0 j 0,0 'T'"}));
}

TEST_F(Drawing, AlignedTextCodes) {
    struct Case {
        int code;
        Lines objects;
    };
    // Each code sets the justification of one text, shown as horizontal,vertical. Code 5 is not in
    // the table, so no justify object comes first and the text takes the drawing's 2,3. In every
    // case a trailing justify object restores 2,3.
    const Case cases[] = {
        {0, {"justify 1 1,1", "text 3 0,0 h 1 at 0 j 1,1 'A'", "justify 1 2,3"}},
        {1, {"justify 1 0,2", "text 3 0,0 h 1 at 0 j 0,2 'A'", "justify 1 2,3"}},
        {-1, {"justify 1 2,2", "text 3 0,0 h 1 at 0 j 2,2 'A'", "justify 1 2,3"}},
        {2, {"justify 1 1,2", "text 3 0,0 h 1 at 0 j 1,2 'A'", "justify 1 2,3"}},
        {3, {"justify 1 0,1", "text 3 0,0 h 1 at 0 j 0,1 'A'", "justify 1 2,3"}},
        {-3, {"justify 1 2,1", "text 3 0,0 h 1 at 0 j 2,1 'A'", "justify 1 2,3"}},
        {5, {"text 3 0,0 h 1 at 0 j 2,3 'A'", "justify 1 2,3"}},
    };
    for (const Case &c : cases) {
        TDrawing d;
        // This justification is the state that every aligned text must put back afterwards.
        d.AddTextJustify(2, 3, 1);
        d.AddAlignedText("A", c.code, 0, 0, 1, 0, 3, false);
        EXPECT_EQ(describe(d, 1), c.objects) << c.code;
        EXPECT_EQ(d.LastHorzJustify, 2);
        EXPECT_EQ(d.LastVertJustify, 3);
    }
}

// Scale 10 world units per inch, text 0.125 inch: g = 0.3125, arrows 0.9375, text 1.25 high.
// Each character of a text is as wide as it is high, so "10.00" is 6.25 wide.

TEST_F(Drawing, HorizontalDimensionWithTheTextBetween) {
    // With g = 0.3125, the extension lines start g from the measured points and run g past the
    // dimension line at 2, ending at 2.3125. The text is centred at midpoint 5, g above the line.
    const Lines expected{
        "line 60c 0,0.3125 0,2.3125",
        "line 60c 10,0.3125 10,2.3125",
        "line 60c 0,2 10,2",
        "arrow 60c 0,2 size 0.9375 at 180",
        "arrow 60c 10,2 size 0.9375 at 0",
        "justify 1 1,1",
        "text 61c 5,2.3125 h 1.25 at 0 j 1,1 '10.00'",
        "justify 1 0,0",
    };
    TDrawing d;
    d.AddHorzDimension("10.00", 1, 0, 0, 10, 0, 2, 0.125, 10, true);
    EXPECT_EQ(describe(d), expected);
    TDrawing reversed;
    // Given right to left, the points produce the same objects, so they are ordered before any
    // object is built.
    reversed.AddHorzDimension("10.00", 1, 10, 0, 0, 0, 2, 0.125, 10, true);
    EXPECT_EQ(describe(reversed), expected);
}

TEST_F(Drawing, HorizontalDimensionWithTheTextOutside) {
    // TextSize below 0: outside even though the text would fit, at 0.125 x 10.
    TDrawing d;
    // Point A is at y 5, above the line at 2, so its extension line runs down from 5 - 0.3125 =
    // 4.6875 to 2 - 0.3125 = 1.6875. The stubs reach 2.1875 past each end, and the arrows turn
    // inward.
    d.AddHorzDimension("10.00", 1, 0, 5, 10, 0, 2, -0.125, 10, true);
    EXPECT_EQ(describe(d), (Lines{
                               "line 60c 0,4.6875 0,1.6875", // above the dimension line: downwards
                               "line 60c 10,0.3125 10,2.3125",
                               "line 60c 0,2 -2.1875,2",
                               "line 60c 10,2 12.1875,2",
                               "arrow 60c 0,2 size 0.9375 at 0",
                               "arrow 60c 10,2 size 0.9375 at 180",
                               "justify 1 0,1",
                               "text 61c 11.09375,2.3125 h 1.25 at 0 j 0,1 '10.00'",
                               "justify 1 0,0",
                           }));
    // A text wider than the distance, points given right to left: the text goes left of A.
    TDrawing wide;
    // Ten characters at 1.25 are 12.5 wide, more than the distance of 10, so the text goes outside
    // and is right-aligned at -1.09375.
    wide.AddHorzDimension("1234567890", 4, 10, 0, 0, 0, 2, 0.125, 10, false);
    EXPECT_EQ(
        describe(wide, 6),
        (Lines{"justify 1 2,1", "text 4 -1.09375,2.3125 h 1.25 at 0 j 2,1 '1234567890'", "justify 1 0,0"}));
    EXPECT_EQ(describe(wide.Item(0)), "line 4 0,0.3125 0,2.3125"); // no annotation layers: layer 4, no flags
}

TEST_F(Drawing, VerticalDimensions) {
    TDrawing d;
    // The dimension line at x = -2 lies left of both points, so the extension lines run leftwards.
    // The text is rotated 90 and sits g further out, at -2.3125.
    d.AddVertDimension("10.00", 1, 0, 0, 0, 10, -2, 0.125, 10, true);
    EXPECT_EQ(describe(d), (Lines{
                               "line 60c -0.3125,0 -2.3125,0",
                               "line 60c -0.3125,10 -2.3125,10",
                               "line 60c -2,0 -2,10",
                               "arrow 60c -2,0 size 0.9375 at 270",
                               "arrow 60c -2,10 size 0.9375 at 90",
                               "justify 1 1,1",
                               "text 61c -2.3125,5 h 1.25 at 90 j 1,1 '10.00'",
                               "justify 1 0,0",
                           }));

    // Dimension line between the two points' x, upper point given first, text too wide.
    TDrawing between;
    // The dimension line at x 2 lies between the points' x of 4 and 0, so the upper point's
    // extension line runs left, from 3.6875 to 1.6875.
    between.AddVertDimension("1234567890", 1, 4, 10, 0, 0, 2, 0.125, 10, true);
    EXPECT_EQ(describe(between), (Lines{
                                     "line 60c 0.3125,0 2.3125,0",
                                     "line 60c 3.6875,10 1.6875,10",
                                     "line 60c 2,0 2,-2.1875",
                                     "line 60c 2,10 2,12.1875",
                                     "arrow 60c 2,0 size 0.9375 at 90",
                                     "arrow 60c 2,10 size 0.9375 at 270",
                                     "justify 1 2,1",
                                     "text 61c 1.6875,-1.09375 h 1.25 at 90 j 2,1 '1234567890'",
                                     "justify 1 0,0",
                                 }));
}

TEST_F(Drawing, DimensionDrawsInTheAnnotationColours) {
    // The layer style table is filled first so that layers 60 and 61 resolve to colours when
    // drawn.
    FillLayerStyleTable();
    TDrawing d;
    d.AddColor(0xFFFFFF, 1);
    d.AddLineStyle(0, 1, 1, true);
    d.AddHorzDimension("10.00", 1, 0, 0, 10, 0, 2, 0.125, 10, true);
    TestView view(&d, -5, -5, 0.1, 400, 200);
    view.redraw(d);
    const RecordingCanvas &c = view.back;
    // The two extension lines and the dimension line; the arrows come out as polygons, checked by
    // their brush below.
    EXPECT_EQ(c.ofKind("line").size(), 3u);
    for (const Op &o : c.ofKind("line"))
        EXPECT_EQ(o.pen.color, 0xC0C0C0u);
    for (const Op &o : c.ofKind("polygon"))
        EXPECT_EQ(o.brush.color, 0xC0C0C0u);
    ASSERT_EQ(c.ofKind("text").size(), 1u);
    const Op text = c.ofKind("text")[0];
    EXPECT_EQ(text.font.color, 0xFFFF00u);
    // 1.25 units at 0.1 per pixel: 12.5 pixels, rounded to 12 (half to even), so 1.2 units high
    // and 6 wide; centred, bottom: the cell's top-left is 3 left and 1.2 x 26/21 above (5, 2.3125).
    EXPECT_EQ(text.font.height, -12);
    // The text is centred at x 5 with a width of 6, so its left edge is 5 - 3 = 2 world units.
    EXPECT_EQ(text.pts[0], pt(view.WorldToPixelX(2.0), view.WorldToPixelY(2.3125 + 1.2 * 26.0 / 21.0)));
    EXPECT_EQ(c.pen.color, 0xFFFFFFu); // the colour object's pen, kept by every shape

    // A plot page leaves colour objects out and draws every shape black.
    drawGlobals().Monochrome = true;
    TestView page(&d, -5, -5, 0.1, 400, 200);
    // Colour objects are skipped, so any black here can only come from the Monochrome flag.
    for (const auto &o : d.Items())
        if (!dynamic_cast<const TColorObj *>(o.get()))
            o->Draw(&page, 0);
    for (const Op &o : page.back.ops)
        EXPECT_EQ(o.kind == "text" ? o.font.color : o.pen.color, platform::clBlack) << o.kind;
}

TEST_F(Drawing, DimensionsWithoutATextSizeUseTheDefault) {
    TDrawing d;
    // Ten times 0.125 gives text 1.25 high and 1.25 wide, which would fit within 100, yet the
    // expected stub and text show it placed outside.
    d.AddHorzDimension("1", 1, 0, 0, 100, 0, 2, 0, 10, true); // size 0: default 0.125, placed outside
    EXPECT_EQ(describe(d.Item(2)), "line 60c 0,2 -2.1875,2");
    EXPECT_EQ(describe(d.Item(7)), "text 61c 101.09375,2.3125 h 1.25 at 0 j 0,1 '1'");
}

TEST_F(Drawing, Leaders) {
    TDrawing d;
    // The arrow at (0,0) points away from the elbow (5,5), at 225 degrees. The text starts g to
    // the right of the text point: 8 + 0.3125.
    d.AddLeader("Pier", 1, 0, 0, 5, 5, 8, 5, 0.125, 10, 1, true);
    EXPECT_EQ(describe(d), (Lines{
                               "line 60cs 0,0 5,5",
                               "line 60cs 5,5 8,5",
                               "arrow 60cs 0,0 size 0.9375 at 225",
                               "justify 1 0,2",
                               "text 61c 8.3125,5 h 1.25 at 0 j 0,2 'Pier'",
                               "justify 1 0,0",
                           }));
    TDrawing left; // text point left of the elbow: right-aligned, ending g before it
    // The text point is left of the elbow at (5,5), so the arrow at (10,0) is at 315 and the text
    // is right-aligned at 2 - 0.3125.
    left.AddLeader("Pier", -4, 10, 0, 5, 5, 2, 5, 0.125, 10, 3, false);
    EXPECT_EQ(describe(left), (Lines{
                                  "line 3s 10,0 5,5",
                                  "line 3s 5,5 2,5",
                                  "arrow 3s 10,0 size 0.9375 at 315",
                                  "justify 1 2,2",
                                  "text 3 1.6875,5 h 1.25 at 0 j 2,2 'Pier'",
                                  "justify 1 0,0",
                              }));
}

TEST_F(Drawing, AwkwardShapesDrawWithoutError) {
    FillLayerStyleTable();
    TDrawing d;
    d.SetLayerVisible(57, true);
    d.AddColor(0xFFFFFF, 1);
    d.AddLineStyle(0, 1, 1, true);
    // Each object below is a degenerate or extreme case: zero length, coordinates far outside the
    // window, coincident bulged vertices, empty or "%%" texts, and zero-size annotations.
    d.AddLine(1, false, 5, 5, 5, 5, false);          // a point
    d.AddLine(1, false, -1e12, 3, 1e12, 4, false);   // far beyond the window
    d.AddLine(57, true, -1e9, -1e9, 1e9, 1e9, true); // dashed by layer, through corners
    d.AddLine(1, false, 0, 0, 100, 50, false);       // corner to corner
    TVertList v;
    v.AddVertix(0, 0, 1.0);
    v.AddVertix(0, 0, 0.5); // coincident vertices with bulges
    v.AddVertix(1e8, 0, -0.3);
    v.AddPoint(1e8, 1e8);
    d.AddPolyLine(v, 1, false, false);
    TVertList wideArc; // an arc across the window, its middle a million units below
    wideArc.AddVertix(-1e6, 25, 1.0);
    wideArc.AddPoint(1e6, 25);
    d.AddPolyLine(wideArc, 1, false, false);
    d.AddText("%%", 1, 10, 10, 1, 0, false);
    d.AddText("ends in %%", 1, 10, 10, 1, 45, true);
    d.AddText("", 1, 10, 10, 0, 0, false);
    d.AddTriangle(1, false, 20, 20, 0, false);
    d.AddHorzDimension("0.00", 1, 5, 5, 5, 5, 5, 0.125, 10, true); // zero length
    d.AddVertDimension("", 1, 5, 5, 5, 5, 5, 0, 0, false);         // nothing at all
    d.AddLeader("x", 1, 1, 1, 1, 1, 1, 1, 0, 10, 1, true);
    // The wide custom pattern is set after the first objects, so only the last line and polyline
    // are dashed with it.
    d.AddLineStyle(5, 3, 1, false); // wide custom pattern for what follows
    d.AddLine(1, false, -1e6, 25, 1e6, 25, false);
    d.AddPolyLine(v, 1, false, false);

    // A scale of 1e-9 world units per pixel zooms in so far that almost every object maps far
    // outside the 100 by 50 window, while 1e9 shrinks everything to a few pixels.
    for (double scale : {1.0, 1e-9, 1e9}) {
        for (bool plot : {false, true}) {
            drawGlobals().Monochrome = plot;
            // The plot pass also sets a print pixel factor of 6, so any pixel-based sizes are
            // drawn at six times their screen size.
            drawGlobals().PrintPixelFactor = plot ? 6 : 1;
            TestView view(&d, 0, 0, scale);
            ASSERT_NO_THROW(view.redraw(d)) << scale;
            // Mode 1 draws onto the same canvases, so the check below covers the calls from both
            // passes.
            ASSERT_NO_THROW(view.redraw(d, 1)) << scale;
            // Nothing reaches the canvas beyond the 16-bit pixel range.
            for (const Op &o : view.back.ops)
                for (const platform::Point &p : o.pts) {
                    // 32768 is the limit used by TestView's Safe bounds; every recorded point must
                    // lie within it after clipping.
                    ASSERT_LE(std::abs(p.x), 32768) << o.kind << " at scale " << scale;
                    ASSERT_LE(std::abs(p.y), 32768) << o.kind << " at scale " << scale;
                }
        }
    }
}

} // namespace
