// Drawing objects: handles, the layer and view gate, export gate, transformed copies, and what
// each class draws on a recording canvas.
#include "DrawTestSupport.h"

#include <sstream>

using namespace drawtest;
using drawing::drawGlobals;

namespace {

// Colours keep red in the low byte, so 0x0000FF is red and 0xFFFF00 is blue plus green, cyan.
constexpr platform::Color kRed = 0x0000FF, kCyan = 0xFFFF00;

// An object with a given box that counts its drawings, exports and its own end.
class Probe : public TGObject {
  public:
    // Draws nothing itself. Draw and ExportDXF reach DrawImpl and WriteDXF only when their gates
    // let them, so the counters show which calls got through, and freed counts destructions to
    // check ownership.
    Probe(std::uint8_t layer, double xmin, double ymin, double xmax, double ymax, int *freed = nullptr)
        : m_freed(freed) {
        Layer = layer;
        setBox(xmin, ymin, xmax, ymax);
    }
    ~Probe() override {
        if (m_freed)
            ++*m_freed;
    }
    void DrawImpl(drawing::DrawView &, platform::Canvas &) override { ++drawn; }
    // Keeps the line type, colour and line scale handed in by ExportDXF, as doubles, so one vector
    // comparison checks all three.
    void WriteDXF(std::ostream &, std::uint16_t lineType, int color, double lineScale) override {
        ++written;
        args = {static_cast<double>(lineType), static_cast<double>(color), lineScale};
    }
    int drawn = 0;
    int written = 0;
    std::vector<double> args;

  private:
    int *m_freed;
};

class Objects : public DrawFixture {};

TEST_F(Objects, HandlesCountEveryObjectSinceTheStart) {
    TDrawing d;
    EXPECT_EQ(d.AddLine(1, false, 0, 0, 1, 1, false)->Handle, 1);
    EXPECT_EQ(d.AddColor(kRed, 1)->Handle, 2);
    {
        TDrawing other;
        EXPECT_EQ(other.AddText("A", 1, 0, 0, 1, 0, false)->Handle, 3);
    }
    TLine later(nullptr, 0, 0, 1, 1, 1, false, false);
    EXPECT_EQ(later.Handle, 4); // freeing a drawing does not lower the count
    EXPECT_EQ(TGObject().Handle, 0);
    EXPECT_EQ(TGObject().ObjectID, 0);
}

// Objects passed to Add belong to the drawing, so its destruction runs each Probe's destructor.
TEST_F(Objects, FreeingADrawingFreesAllItsObjects) {
    int freed = 0;
    {
        TDrawing d;
        for (int i = 0; i < 3; ++i)
            d.Add(std::make_unique<Probe>(1, 0, 0, 1, 1, &freed));
    }
    EXPECT_EQ(freed, 3);
}

// Layer 0 is drawn even outside the window, and a hidden layer is skipped even inside it. The box
// test allows 1e-4: a box starting at 100.00005 still counts as touching the right edge at 100,
// while one starting at 100.0002 does not.
TEST_F(Objects, LayerAndViewGate) {
    TDrawing d;
    d.SetLayerVisible(5, true);
    TestView view(&d, 0, 0, 1); // visible window (0, 0)-(100, 50)
    struct Case {
        const char *name;
        std::uint8_t layer;
        double xmin, xmax;
        bool drawn;
    };
    const Case cases[] = {
        {"layer 0 outside the window", 0, 200, 300, true},
        {"layer 5 outside the window", 5, 200, 300, false},
        {"layer 5 inside", 5, 10, 20, true},
        {"hidden layer 7 inside", 7, 10, 20, false},
        {"touching the right edge within 1e-4", 5, 100.00005, 101, true},
        {"beyond the right edge", 5, 100.0002, 101, false},
        {"left of the window within 1e-4", 5, -5, -0.00005, true},
    };
    for (const Case &c : cases) {
        Probe p(c.layer, c.xmin, 10, c.xmax, 20);
        p.Draw(&view, 0);
        EXPECT_EQ(p.drawn, c.drawn ? 1 : 0) << c.name;
    }
    // With a null view, Draw and ExportDXF both return without calling the object, and InView is
    // false.
    Probe p(5, 10, 10, 20, 20);
    p.Draw(nullptr, 0); // not a plot panel: nothing, no error
    p.ExportDXF(nullptr);
    EXPECT_FALSE(p.InView(nullptr));
    EXPECT_EQ(p.drawn + p.written, 0);
}

// Export skips the view window but keeps the layer gate. It hands WriteDXF the view's DxfLineType,
// DxfColor and LineScale, in that order, giving 4, 6 and 2.
TEST_F(Objects, ExportReachesOnlyShownLayers) {
    TDrawing d;
    TestView view(&d, 0, 0, 1);
    std::ostringstream file;
    view.DxfFile = &file;
    view.DxfColor = 6;
    view.DxfLineType = 4;
    view.LineScale = 2.0;
    Probe shown(1, 500, 500, 600, 600); // out of view does not matter for an export
    Probe hidden(9, 10, 10, 20, 20);
    shown.ExportDXF(&view);
    hidden.ExportDXF(&view);
    EXPECT_EQ(shown.written, 1);
    EXPECT_EQ(shown.args, (std::vector<double>{4, 6, 2.0}));
    EXPECT_EQ(hidden.written, 0);
}

// Mode 1 draws on view.control and leaves view.back untouched.
TEST_F(Objects, ModeOneDrawsOnTheControl) {
    TDrawing d;
    TestView view(&d, 0, 0, 1);
    d.AddLine(1, false, 10, 10, 20, 10, false)->Draw(&view, 1);
    EXPECT_TRUE(view.back.ops.empty());
    EXPECT_EQ(view.control.ofKind("line").size(), 1u);
}

// The copy's arguments are owner, layer, centre x and y, destination x and y, scales, angle, and
// the two by-layer flags. A 90-degree turn about the origin takes (1, 0) to (0, 1) and (2, 0) to
// (0, 2). The copy gets a new, larger handle and the flags it was given.
TEST_F(Objects, TransformedCopies) {
    TDrawing d;
    d.SetLayerVisible(3, true);
    TLine *line = d.AddLine(3, true, 1, 0, 2, 0, true);
    TDrawing copies;
    copies.SetLayerVisible(3, true);
    auto same = copies.Add(line->TransformedCopy(&copies, 0, 0, 0, 0, 0, 1, 1, 90, false, true));
    auto *l = dynamic_cast<TLine *>(same);
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->X, 0, 1e-12);
    EXPECT_NEAR(l->Y, 1, 1e-12);
    EXPECT_NEAR(l->X2, 0, 1e-12);
    EXPECT_NEAR(l->Y2, 2, 1e-12);
    EXPECT_EQ(l->Layer, 3);
    EXPECT_GT(l->Handle, line->Handle);
    EXPECT_FALSE(l->ColorByLayer());
    EXPECT_TRUE(l->LineStyleByLayer());
    EXPECT_NEAR(copies.MaxY, 2, 1e-12); // the copy grows its new owner

    // The layer argument decides the copy's layer.
    EXPECT_EQ(line->TransformedCopy(&copies, 7, 0, 0, 0, 0, 1, 1, 0, false, false)->Layer, 7);

    // Scale and shift: (x - C) scaled, turned, moved to D.
    auto moved = line->TransformedCopy(nullptr, 0, 1, 0, 10, 10, 2, 2, 0, false, false);
    // Worked through: X2 = (2 - 1) * 2 + 10 = 12.
    EXPECT_DOUBLE_EQ(static_cast<TLine &>(*moved).X2, 12.0);

    // A half-turn keeps each vertex's bulge and value and takes (2, 0) to (-2, 0).
    TVertList v;
    v.AddVertixValue(0, 0, 1.0, 5.0);
    v.AddPoint(2, 0);
    TPolyLine *poly = d.AddPolyLine(v, 1, false, false);
    auto pc = poly->TransformedCopy(nullptr, 0, 0, 0, 0, 0, 1, 1, 180, false, false);
    const TVertix &first = static_cast<TPolyLine &>(*pc).Vertices.GetVertix(0);
    const TVertix &second = static_cast<TPolyLine &>(*pc).Vertices.GetVertix(1);
    EXPECT_EQ(first.Bulge, 1.0);
    EXPECT_EQ(first.Value, 5.0);
    EXPECT_NEAR(second.X, -2, 1e-12);

    // Size 0.5 scaled by 2 becomes 1, and angle 30 turned by 45 becomes 75. The colour-by-layer
    // flag comes from the arguments.
    TArrow *arrow = d.AddArrow(1, false, 1, 1, 0.5, 30, false);
    auto ac = arrow->TransformedCopy(nullptr, 0, 0, 0, 0, 0, 2, 2, 45, true, false);
    EXPECT_DOUBLE_EQ(static_cast<TArrow &>(*ac).Size, 1.0);
    EXPECT_DOUBLE_EQ(static_cast<TArrow &>(*ac).Angle, 75.0);
    EXPECT_TRUE(ac->ColorByLayer());

    // Attribute objects take the layer as given, 0 included.
    EXPECT_EQ(d.AddColor(kRed, 1)->TransformedCopy(nullptr, 0, 0, 0, 0, 0, 1, 1, 90, false, false)->Layer, 0);
    // The copy keeps its horizontal code 2 and takes layer 4 from the argument.
    auto js = TTextJustify(2, 3, 1).TransformedCopy(nullptr, 4, 0, 0, 0, 0, 1, 1, 90, false, false);
    EXPECT_EQ(static_cast<TTextJustify &>(*js).Horizontal, 2);
    EXPECT_EQ(js->Layer, 4);
}

// A text made before any justification object has codes 0, 0.
TEST_F(Objects, RotatedTextsKeepTheirJustification) {
    TDrawing d;
    TText *early = d.AddText("A", 1, 0, 0, 1, 0, false); // before any justification object
    d.AddAlignedText("B", 2, 5, 5, 1, 0, 1, false);      // centre, middle
    EXPECT_EQ(early->HorzJustify, 0);
    EXPECT_EQ(early->VertJustify, 0);

    // The rotation begins with another justification current.
    drawGlobals().CurrentHorzJustify = 2;
    drawGlobals().CurrentVertJustify = 3;
    TDrawing rotated;
    for (const auto &o : d.Items())
        rotated.Add(o->TransformedCopy(&rotated, o->Layer, 5, 5, 5, 5, 1, 1, 90, o->ColorByLayer(),
                                       o->LineStyleByLayer()));
    std::vector<std::pair<int, int>> codes;
    for (const auto &o : rotated.Items())
        if (auto *t = dynamic_cast<TText *>(o.get()))
            codes.emplace_back(t->HorzJustify, t->VertJustify);
    // The copies keep their own codes, 0, 0 and 1, 2, rather than the current 2, 3 set before the
    // rotation.
    EXPECT_EQ(codes, (std::vector<std::pair<int, int>>{{0, 0}, {1, 2}}));
}

// ---- Lines and polylines

TEST_F(Objects, LineExtents) {
    // A horizontal line's box gets 0.1 added to MaxY (5 becomes 5.1), and a vertical one's gets it
    // added to MaxX (3 becomes 3.1).
    TDrawing d;
    d.AddLine(1, false, 0, 5, 10, 5, false);
    EXPECT_EQ(std::vector<double>({d.MinX, d.MinY, d.MaxX, d.MaxY}), std::vector<double>({0, 5, 10, 5.1}));
    TDrawing v;
    v.AddLine(1, false, 3, 0, 3, 4, false);
    EXPECT_DOUBLE_EQ(v.MaxX, 3.1);

    // A line on hidden layer 2 leaves the extents at their reset values of 1e10 and -1e10, and
    // draws nothing.
    TDrawing hidden;
    TestView view(&hidden, 0, 0, 1);
    hidden.AddLine(2, false, 0, 5, 10, 5, false);
    EXPECT_EQ(hidden.MinX, 1e10);
    EXPECT_EQ(hidden.MaxY, -1e10);
    view.redraw(hidden);
    hidden.Item(0).Draw(&view, 0);
    EXPECT_TRUE(view.back.ops.empty());
}

// World y 10 maps to pixel 40 in the 50-high window. On layer 1 the long line is cut at the
// window's right edge, x 100. On layer 0 it runs to 100010. A line whose box misses the view
// issues no operation.
TEST_F(Objects, LinesFarOutsideAreClippedExceptOnLayerZero) {
    TDrawing d;
    TestView view(&d, 0, 0, 1);
    d.AddLine(1, false, 10, 10, 100010, 10, false)->Draw(&view, 0);
    EXPECT_EQ(view.back.ops[0].pts[0], pt(10, 40));
    EXPECT_EQ(view.back.ops[1].pts[1], pt(100, 40));

    view.back.ops.clear();
    d.AddLine(0, false, 10, 10, 100010, 10, false)->Draw(&view, 0);
    EXPECT_EQ(view.back.ops[1].pts[1], pt(100010, 40));

    view.back.ops.clear();
    d.AddLine(1, false, 200, 200, 300, 100000, false)->Draw(&view, 0); // its box misses the view
    EXPECT_TRUE(view.back.ops.empty());
}

// With both flags by layer, layer 59 gives a red dotted pen. The canvas pen is set back to green
// solid afterwards. In monochrome the line is black.
TEST_F(Objects, LinePenFromLayerAndPlotState) {
    FillLayerStyleTable();
    TDrawing d;
    d.SetLayerVisible(59, true);
    TestView view(&d, 0, 0, 1);
    platform::Canvas &c = view.back;
    c.pen = {0x00FF00, platform::PenStyle::Solid, 1};
    d.AddLine(59, true, 10, 10, 20, 10, true)->Draw(&view, 0);
    const Op line = view.back.ofKind("line")[0];
    EXPECT_EQ(line.pen.color, kRed); // HIDE2: DXF colour 1
    EXPECT_EQ(line.pen.style, platform::PenStyle::Dot);
    EXPECT_EQ(c.pen, (platform::Pen{0x00FF00, platform::PenStyle::Solid, 1})); // put back

    view.back.ops.clear();
    drawGlobals().Monochrome = true;
    d.AddLine(1, false, 10, 10, 20, 10, false)->Draw(&view, 0);
    EXPECT_EQ(view.back.ofKind("line")[0].pen.color, platform::clBlack);
}

// The lambda returns the drawing's extents, then the polyline's own box.
TEST_F(Objects, PolylineExtents) {
    auto extents = [](const TVertList &v) {
        TDrawing d;
        TPolyLine *p = d.AddPolyLine(v, 1, false, false);
        return std::vector<double>{d.MinX, d.MinY, d.MaxX, d.MaxY, p->XMin, p->YMin, p->XMax, p->YMax};
    };
    TVertList collinear;
    collinear.AddPoint(0, 0);
    collinear.AddPoint(1, 1);
    collinear.AddPoint(3, 3);
    EXPECT_EQ(extents(collinear), (std::vector<double>{0, 0, 3, 3, 0, 0, 3, 3}));

    // Bulge 1 from (0, 0) to (2, 0) is a half circle of radius 1, so the box reaches y = -1 below
    // the chord.
    TVertList halfCircle; // counter-clockwise about (1, 0): below its chord
    halfCircle.AddVertix(0, 0, 1.0);
    halfCircle.AddPoint(2, 0);
    const std::vector<double> e = extents(halfCircle);
    const double expected[] = {0, -1, 2, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(e[static_cast<std::size_t>(i)], expected[i], 1e-9) << i;

    // A single vertex adds nothing, so both boxes stay at their reset values.
    TVertList single;
    single.AddPoint(5, 5);
    EXPECT_EQ(extents(single), (std::vector<double>{1e10, 1e10, -1e10, -1e10, 1e10, 1e10, -1e10, -1e10}));
}

// Three points become one move followed by two lines, a single connected stroke.
TEST_F(Objects, PolylineDrawing) {
    TDrawing d;
    TestView view(&d, 0, 0, 1);
    RecordingCanvas &c = view.back;

    TVertList two;
    two.AddPoint(10, 10);
    two.AddPoint(20, 10);
    two.AddPoint(20, 20);
    d.AddPolyLine(two, 1, false, false)->Draw(&view, 0);
    EXPECT_EQ(c.kinds(), (std::vector<std::string>{"move", "line", "line"})); // one connected stroke

    c.ops.clear();
    // The half circle is drawn as 500 chords. World y 20 is pixel 30, and the midpoint (50, 10) is
    // pixel (50, 40).
    TVertList arc;
    arc.AddVertix(40, 20, 1.0);
    arc.AddPoint(60, 20);
    d.AddPolyLine(arc, 1, false, false)->Draw(&view, 0);
    EXPECT_EQ(c.ofKind("line").size(), 500u);
    EXPECT_EQ(c.ops.front().pts[0], pt(40, 30));
    EXPECT_EQ(c.ops[c.ops.size() - 2].pts[1], pt(60, 30)); // the last chord ends at the arc's end
    EXPECT_EQ(c.ofKind("line")[250].pts[0], pt(50, 40));   // half way: 10 below the chord

    c.ops.clear();
    TVertList tiny;
    tiny.AddVertix(10, 10, 0.1);
    tiny.AddPoint(11, 10);
    tiny.AddVertix(20, 10, 0.1);
    tiny.AddPoint(22, 10);
    d.AddPolyLine(tiny, 0, false, false)->Draw(&view, 0);
    // A one-pixel arc is its start pixel, a two-pixel arc its chord; the straight part between.
    EXPECT_EQ(c.kinds(), (std::vector<std::string>{"pixel", "move", "line", "move", "line"}));

    // A polyline with its own dash pattern draws each stroke with a solid pen, then puts back the
    // canvas pen, dash width 2.
    c.ops.clear();
    c.pen = {0x123456, platform::PenStyle::Dash, 2};
    TVertList single;
    single.AddPoint(5, 5);
    d.AddPolyLine(single, 0, true, true)->Draw(&view, 0);
    d.AddPolyLine(two, 1, false, false)->Draw(&view, 0); // own dashes: solid strokes
    for (const Op &o : c.ops)
        EXPECT_EQ(o.pen.style, platform::PenStyle::Solid);
    EXPECT_GT(c.ofKind("line").size(), 2u);
    EXPECT_EQ(c.pen, (platform::Pen{0x123456, platform::PenStyle::Dash, 2}));
}

// ---- Triangle, text, arrow

TEST_F(Objects, TriangleMarker) {
    // Size 3 about (0, 0) gives a half-width of 1.5. The heights -0.866 and 1.732 are √3/2 and √3
    // rounded to three decimals.
    TDrawing d;
    TTriangle *t = d.AddTriangle(1, false, 0, 0, 3, false);
    const double got[] = {t->X1, t->Y1, t->X2, t->Y2, t->X3, t->Y3};
    const double expected[] = {-1.5, -0.866, 1.5, -0.866, 0, 1.732};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-12) << i;
    EXPECT_NEAR(d.MaxY, 1.732, 1e-12);

    TestView view(&d, -25, -25, 1);
    // Three lines, the last ending at the first point, close the triangle.
    t->Draw(&view, 0);
    const auto lines = view.back.ofKind("line");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].pts[1], view.back.ops[0].pts[0]); // closed at the first vertex
}

// Height 0 is replaced by 0.2, and "AB" then measures 0.4 wide. An angle of -30 becomes 330, but
// -400 becomes -40, not a positive angle.
TEST_F(Objects, TextConstruction) {
    TDrawing d;
    TText *t = d.AddText("AB", 1, 0, 0, 0, -30, false);
    EXPECT_EQ(t->Height, 0.2);
    EXPECT_DOUBLE_EQ(t->Width, 0.4); // measured at the replaced height
    EXPECT_EQ(t->Angle, 330);
    EXPECT_EQ(d.AddText("A", 1, 0, 0, 1, -400, false)->Angle, -40);
    EXPECT_EQ(t->ObjectID, 8);
    EXPECT_FALSE(t->LineStyleByLayer());
}

// Width 4 at height 1. Horizontal code 0 keeps x at 10, code 1 moves it back half the width to 8,
// code 2 the whole width to 6. Vertical codes 0 and 1 add one cell of 26/21 heights to y, code 2
// half a cell, code 3 nothing. At 90 degrees these offsets turn with the text.
TEST_F(Objects, TextAnchorsForEachJustification) {
    // Height 1, width 4 at (10, 20), drawn at 0.1 world units per pixel: 10 pixels high.
    struct Case {
        int h, v;
        double angle, ax, ay;
    };
    const double cell = 26.0 / 21.0;
    const Case cases[] = {
        {0, 3, 0, 10, 20},        {1, 3, 0, 8, 20},
        {2, 3, 0, 6, 20},         {1, 0, 0, 8, 20 + cell},
        {1, 1, 0, 8, 20 + cell},  {1, 2, 0, 8, 20 + cell / 2},
        {0, 0, 0, 10, 20 + cell}, {2, 2, 0, 6, 20 + cell / 2},
        {1, 3, 90, 10, 18},       {0, 0, 90, 10 - cell, 20},
    };
    for (const Case &c : cases) {
        TDrawing d;
        TText t(&d, 10, 20, "ABCD", 1, c.angle, 1, false, static_cast<std::uint8_t>(c.h),
                static_cast<std::uint8_t>(c.v));
        // Laid out at its own height without being drawn, then at the drawn height.
        EXPECT_NEAR(t.AnchorX, c.ax, 1e-9) << c.h << c.v << " " << c.angle;
        EXPECT_NEAR(t.AnchorY, c.ay, 1e-9) << c.h << c.v << " " << c.angle;
        TestView view(&d, 0, 0, 0.1, 400, 400);
        t.Draw(&view, 0);
        EXPECT_NEAR(t.AnchorX, c.ax, 1e-9);
        EXPECT_NEAR(t.AnchorY, c.ay, 1e-9);
        const Op text = view.back.ofKind("text").at(0);
        EXPECT_EQ(text.pts[0], pt(view.WorldToPixelX(c.ax), view.WorldToPixelY(c.ay)));
        EXPECT_EQ(text.font.height, -10);
        // The font height is -10 pixels and the orientation is the angle in tenths of a degree.
        EXPECT_EQ(text.font.orientation, c.angle * 10);
    }
    // Heights round to whole pixels: 1 world unit at 0.3 per pixel is 3 pixels, 0.9 units.
    TDrawing d;
    TText t(&d, 10, 20, "ABCD", 1, 0, 1, false, 1, 0);
    TestView view(&d, 0, 0, 0.3, 400, 400);
    t.Draw(&view, 0);
    EXPECT_NEAR(t.AnchorX, 10 - 1.8, 1e-9);
    EXPECT_NEAR(t.AnchorY, 20 + 0.9 * cell, 1e-9);
}

// Each box is 5 wide and 2 high. Each step of the horizontal code moves it 2 left and 0.5 down,
// while the anchor moves as in the justification test.
TEST_F(Objects, TextExtentsFollowTheHorizontalCode) {
    struct Case {
        int h;
        double xmin, ymin, xmax, ymax;
    };
    const Case cases[] = {{0, 9.5, 19.5, 14.5, 21.5}, {1, 7.5, 19, 12.5, 21}, {2, 5.5, 18.5, 10.5, 20.5}};
    for (const Case &c : cases) {
        TDrawing d;
        TText t(&d, 10, 20, "ABCD", 1, 0, 1, false, static_cast<std::uint8_t>(c.h), 3);
        EXPECT_NEAR(d.MinX, c.xmin, 1e-9) << c.h;
        EXPECT_NEAR(d.MinY, c.ymin, 1e-9) << c.h;
        EXPECT_NEAR(d.MaxX, c.xmax, 1e-9) << c.h;
        EXPECT_NEAR(d.MaxY, c.ymax, 1e-9) << c.h;
        EXPECT_NEAR(t.XMax, c.xmax, 1e-9) << c.h;
    }
}

// At one unit per pixel, height 1.2 is drawn as a rectangle in the font colour with a clear brush,
// in place of the glyphs.
TEST_F(Objects, SmallTextsAndTextColours) {
    TDrawing d;
    TestView view(&d, 0, 0, 1, 400, 400);
    RecordingCanvas &c = view.back;
    c.font.color = 0x00AA00;
    c.brush.style = platform::BrushStyle::Solid;

    d.AddText("ABCD", 1, 10, 20, 1.2, 0, false)->Draw(&view, 0); // about one pixel: a box
    EXPECT_EQ(c.kinds(), (std::vector<std::string>{"rect"}));
    EXPECT_EQ(c.ops[0].pen.color, 0x00AA00u);
    EXPECT_EQ(c.ops[0].brush.style, platform::BrushStyle::Clear);

    c.ops.clear();
    // Below half a pixel the text uses a one-pixel font, and "%%d" is written as the UTF-8 degree
    // sign.
    d.AddText("%%dC", 1, 10, 20, 0.4, 0, false)->Draw(&view, 0); // below half a pixel: one-pixel font
    ASSERT_EQ(c.kinds(), (std::vector<std::string>{"text"}));
    EXPECT_EQ(c.ops[0].font.height, -1);
    EXPECT_EQ(c.ops[0].text, "\xC2\xB0"
                             "C");

    // The text colours are red from the colour object, red again for layer 1 since it has no
    // colour of its own, cyan from layer 61's own colour, and black in monochrome.
    FillLayerStyleTable();
    c.ops.clear();
    d.AddColor(kRed, 1)->Draw(&view, 0);
    d.AddText("A", 1, 10, 20, 10, 0, false)->Draw(&view, 0);
    TText onLayerOne(&d, 10, 20, "A", 10, 0, 1, true); // layer 1 has no colour of its own
    onLayerOne.Draw(&view, 0);
    d.AddText("A", 61, 10, 20, 10, 0, true)->Draw(&view, 0);
    drawGlobals().Monochrome = true;
    d.AddText("A", 61, 10, 20, 10, 0, true)->Draw(&view, 0);
    std::vector<platform::Color> colours;
    for (const Op &o : c.ofKind("text"))
        colours.push_back(o.font.color);
    EXPECT_EQ(colours, (std::vector<platform::Color>{kRed, kRed, kCyan, platform::clBlack}));
    EXPECT_EQ(c.font.color, kRed); // the colour object's, put back after each text
}

// Size 1 at angle 90: the back corners are 1 behind the tip at (10, 20), 0.167 to either side. The
// box runs from (x - size, y - size) to (x, y) at any angle.
TEST_F(Objects, ArrowHead) {
    TDrawing d;
    TArrow *a = d.AddArrow(1, false, 10, 20, 1, 90, false);
    double p1x, p1y, p2x, p2y;
    a->HeadPoints(p1x, p1y, p2x, p2y);
    EXPECT_NEAR(p1x, 10 - 0.167, 1e-12);
    EXPECT_NEAR(p1y, 19, 1e-12);
    EXPECT_NEAR(p2x, 10 + 0.167, 1e-12);
    EXPECT_NEAR(p2y, 19, 1e-12);
    // The box is the same whatever the angle.
    EXPECT_EQ(std::vector<double>({a->XMin, a->YMin, a->XMax, a->YMax}),
              std::vector<double>({9, 19, 10, 20}));
    EXPECT_EQ(std::vector<double>({d.MinX, d.MinY, d.MaxX, d.MaxY}), std::vector<double>({9, 19, 10, 20}));

    // Tip (10, 20) at 0.1 per pixel maps to pixel (100, 200). In monochrome the head is black, and
    // a pen of width 0 or 3 draws it at width 1. The pen is set back afterwards, but the brush
    // keeps black.
    TestView view(&d, 0, 0, 0.1, 400, 400);
    RecordingCanvas &c = view.back;
    c.pen = {kRed, platform::PenStyle::Solid, 0};
    drawGlobals().Monochrome = true;
    a->Draw(&view, 0);
    Op head = c.ofKind("polygon").at(0);
    EXPECT_EQ(head.pts[0], pt(100, 200));
    EXPECT_EQ(head.pen.color, platform::clBlack);
    EXPECT_EQ(head.pen.width, 1); // the thinnest pen of a page is one dot
    EXPECT_EQ(head.brush.color, platform::clBlack);
    EXPECT_EQ(c.pen, (platform::Pen{kRed, platform::PenStyle::Solid, 0}));
    EXPECT_EQ(c.brush.color, platform::clBlack); // the brush keeps the head's colour

    drawGlobals().Monochrome = false;
    c.pen = {kRed, platform::PenStyle::Dash, 3};
    a->Draw(&view, 0);
    EXPECT_EQ(c.ofKind("polygon").at(1).pen.width, 1);
}

// ---- Attribute objects

TEST_F(Objects, ColourAndLineStyleObjectsSetThePen) {
    // Attribute objects apply even on hidden layer 9. Mode 1 sets the control's pen and font
    // colour and leaves view.back black.
    TDrawing d; // layer 9 is hidden: attribute objects apply all the same
    TestView view(&d, 0, 0, 1);
    TColorObj colour(kRed, 9);
    colour.Draw(&view, 1);
    EXPECT_EQ(view.control.pen.color, kRed);
    EXPECT_EQ(view.control.font.color, kRed);
    EXPECT_EQ(view.back.pen.color, platform::clBlack);

    struct Case {
        bool plot;
        int factor, width, pen;
    };
    // When plotting, the width is multiplied by PrintPixelFactor, with 0 counting as 1: 2 * 6 =
    // 12, and 0 gives 6. On screen the width stays as given. Style 3 always gives DashDot.
    const Case cases[] = {{true, 6, 2, 12}, {true, 6, 0, 6}, {false, 1, 2, 2}, {false, 1, 0, 0}};
    for (const Case &c : cases) {
        drawGlobals().Monochrome = c.plot;
        drawGlobals().PrintPixelFactor = c.factor;
        TLineStyle style(3, c.width, 9);
        style.Draw(&view, 0);
        EXPECT_EQ(view.back.pen.width, c.pen) << c.plot << " " << c.width;
        EXPECT_EQ(view.back.pen.style, platform::PenStyle::DashDot);
    }

    // Exporting the attribute objects sets the view's DXF state (green becomes colour 3, style 1
    // becomes type 4 with scale 2) and writes no text.
    std::ostringstream file;
    view.DxfFile = &file;
    TColorObj(0x00FF00, 1).ExportDXF(&view);
    TLineStyle(1, 2, 1).ExportDXF(&view);
    EXPECT_EQ(view.DxfColor, 3);
    EXPECT_EQ(view.DxfLineType, 4);
    EXPECT_EQ(view.LineScale, 2.0);
    EXPECT_TRUE(file.str().empty());
}

// Constructing the object already sets the current codes, and Draw or ExportDXF set them again
// even with a null view. Texts added later take them.
TEST_F(Objects, JustificationObjectsSetTheCurrentJustification) {
    TTextJustify j(2, 1, 1);
    EXPECT_EQ(drawGlobals().CurrentHorzJustify, 2);
    EXPECT_EQ(drawGlobals().CurrentVertJustify, 1);
    drawGlobals().CurrentHorzJustify = 0;
    j.Draw(nullptr, 0); // whatever the target
    EXPECT_EQ(drawGlobals().CurrentHorzJustify, 2);
    drawGlobals().CurrentHorzJustify = 0;
    j.ExportDXF(nullptr);
    EXPECT_EQ(drawGlobals().CurrentHorzJustify, 2);
    TDrawing d;
    EXPECT_EQ(d.AddText("A", 1, 0, 0, 1, 0, false)->HorzJustify, 2);
}

} // namespace
