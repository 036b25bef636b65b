// Recorded pages: which records each drawing call appends, how a page replays scaled into a
// rectangle, and copying a page.
#include "drawing/lmf.h"

#include "platform/FakePrinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using platform::Rect;

namespace {

// Lists each record's class name in page order, so a test can compare what a call appended with a
// plain vector of strings.
std::vector<std::string> classes(const TlmfImage &page) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < page.count(); ++i)
        out.push_back(page.record(i).className());
    return out;
}

// Downcasts the record at index i. If the record is of another class it throws std::logic_error
// naming the class it found, so a wrong index fails the test with a message instead of reading a
// wrong type.
template <class R> const R &rec(const TlmfImage &page, std::size_t i) {
    auto *r = dynamic_cast<const R *>(&page.record(i));
    if (!r)
        throw std::logic_error(std::string("record ") + std::to_string(i) + " is a " +
                               page.record(i).className());
    return *r;
}

// Returns the same page after setting its size, so it can be used inside a member initializer, as
// the Replay fixture does.
TlmfImage &sized(TlmfImage &page, int w, int h) {
    page.setWidth(w);
    page.setHeight(h);
    return page;
}

} // namespace

// Each case draws on a fresh page and canvas, so the list holds only that call's records: the
// attribute records it depends on come first, then the drawing record itself.
TEST(TlmfCanvas, EachCallAppendsItsAttributesThenItsRecord) {
    struct Case {
        const char *name;
        std::function<void(TlmfCanvas &)> draw;
        std::vector<std::string> records;
    };
    const platform::Bitmap pic{1, 1, {0}};
    const std::vector<Case> cases = {
        {"text out", [](TlmfCanvas &c) { c.textOut(10, 20, "A"); }, {"TlmfFont", "TlmfBrush", "TlmfText"}},
        {"two line-to",
         [](TlmfCanvas &c) {
             // A pen record goes out with every lineTo, not only when the pen changes, so two
             // calls give two pen records.
             c.lineTo(1, 1);
             c.lineTo(2, 2);
         },
         {"TlmfPen", "TlmfLineTo", "TlmfPen", "TlmfLineTo"}},
        {"dotted pen adds the brush",
         [](TlmfCanvas &c) {
             // With a dotted pen, lineTo records the brush as well, between the pen and the line.
             c.pen.style = platform::PenStyle::Dot;
             c.lineTo(1, 1);
         },
         {"TlmfPen", "TlmfBrush", "TlmfLineTo"}},
        {"move to", [](TlmfCanvas &c) { c.moveTo(1, 1); }, {"TlmfMoveTo"}},
        {"line", [](TlmfCanvas &c) { c.line(1, 2, 3, 4); }, {"TlmfPen", "TlmfLine"}},
        {"rectangle",
         [](TlmfCanvas &c) {
             c.rectangle({0, 0, 5, 5});
         },
         {"TlmfPen", "TlmfBrush", "TlmfRect"}},
        {"fill",
         [](TlmfCanvas &c) {
             c.fillRect({0, 0, 5, 5});
         },
         {"TlmfPen", "TlmfBrush", "TlmfFillRect"}},
        {"ellipse",
         [](TlmfCanvas &c) {
             c.ellipse({0, 0, 5, 5});
         },
         {"TlmfPen", "TlmfBrush", "TlmfEllipse"}},
        {"polyline",
         [](TlmfCanvas &c) {
             c.polyline({{0, 0}, {1, 1}});
         },
         {"TlmfPen", "TlmfPolyline"}},
        {"polygon",
         [](TlmfCanvas &c) {
             c.polygon({{0, 0}, {1, 1}, {2, 0}});
         },
         {"TlmfPen", "TlmfBrush", "TlmfPolygon"}},
        {"empty polygon records nothing", [](TlmfCanvas &c) { c.polygon({}); }, {}},
        {"text in a rectangle",
         [](TlmfCanvas &c) {
             c.textRect({0, 0, 1, 1}, 5, 6, "x");
         },
         {"TlmfFont", "TlmfBrush", "TlmfText"}},
        {"pixel", [](TlmfCanvas &c) { c.setPixel(1, 1, platform::clRed); }, {"TlmfColor"}},
        {"clip",
         [](TlmfCanvas &c) {
             c.setClipRect({1, 2, 3, 4});
         },
         {"TlmfClip"}},
        {"stretch-draw",
         [pic](TlmfCanvas &c) {
             c.stretchDraw({0, 0, 4, 4}, pic);
         },
         {"TlmfGraph"}},
        {"copy without source",
         [](TlmfCanvas &c) {
             // A null source, or a source rectangle of zero width, records nothing at all.
             c.copyRect({0, 0, 4, 4}, nullptr, {0, 0, 1, 1});
         },
         {}},
        {"copy of an empty area",
         [pic](TlmfCanvas &c) {
             c.copyRect({0, 0, 4, 4}, &pic, {0, 0, 0, 1});
         },
         {}},
        {"measuring empty text",
         [](TlmfCanvas &c) {
             // Measuring empty text gives a zero size and records nothing, while measuring
             // non-empty text records the font.
             EXPECT_EQ(c.textExtent(""), (platform::Size{0, 0}));
         },
         {}},
        {"measuring records the font", [](TlmfCanvas &c) { c.textHeight("I"); }, {"TlmfFont"}},
    };
    for (const auto &tc : cases) {
        TlmfImage page;
        TlmfCanvas canvas(page);
        tc.draw(canvas);
        EXPECT_EQ(classes(page), tc.records) << tc.name;
    }
}

// Record indices follow the calls in order: clip 0; font 1, brush 2, text 3; font 4, brush 5, text
// 6; pen 7, polyline 8; colour 9.
TEST(TlmfCanvas, RecordsCarryTheStateAtTheCall) {
    TlmfImage page;
    TlmfCanvas canvas(page);
    // A new canvas starts with a clear brush of colour clNone.
    EXPECT_EQ(canvas.brush.style, platform::BrushStyle::Clear);
    EXPECT_EQ(canvas.brush.color, platform::clNone);
    canvas.setClipRect({1, 2, 30, 40});
    canvas.font.height = 30;
    canvas.font.orientation = 900;
    canvas.textOut(10, 20, "A");
    // Height 0 is recorded as -13, from 10 * 96 / 72 = 13.33 cut to 13. The minus sign marks a
    // character height rather than a cell height.
    canvas.font.height = 0; // by points: 10 pt on the 96 pixels-per-inch recording canvas
    canvas.textOut(0, 0, "B");
    canvas.polyline({{5, 6}, {7, 8}});
    canvas.setPixel(3, 4, 0x00123456);
    EXPECT_EQ(canvas.clipRect(), (Rect{1, 2, 30, 40}));

    EXPECT_EQ(rec<TlmfFont>(page, 1).Height, 30);
    EXPECT_EQ(rec<TlmfFont>(page, 1).Rotation, 900);
    EXPECT_EQ(rec<TlmfText>(page, 3).px, 10);
    EXPECT_EQ(rec<TlmfText>(page, 3).py, 20);
    EXPECT_EQ(rec<TlmfText>(page, 3).Text, "A");
    EXPECT_EQ(rec<TlmfFont>(page, 4).Height, -13);
    // The polyline record's rect() equals the clip set before it, so the record keeps the clip
    // that was in force at the call.
    const auto &poly = rec<TlmfPolyline>(page, 8);
    EXPECT_EQ(poly.rect(), (Rect{1, 2, 30, 40}));
    EXPECT_EQ(poly.Points, (std::vector<platform::Point>{{5, 6}, {7, 8}}));
    // The colour's low byte 0x56 is red and its third byte 0x12 is blue. Each is widened to 16
    // bits by multiplying by 257 (0x56 becomes 0x5656), and color() puts the original value back
    // together.
    const auto &px = rec<TlmfColor>(page, 9);
    EXPECT_EQ(px.r, 0x56 * 257);
    EXPECT_EQ(px.b, 0x12 * 257);
    EXPECT_EQ(px.color(), 0x00123456u);
}

// Replays a page into a recording canvas, whose records then show what the replay drew.
class Replay : public ::testing::Test {
  protected:
    // source and target are declared before the canvases, so both pages exist when out and in are
    // built on them.
    TlmfImage source;
    TlmfImage target;
    TlmfCanvas out{target};
    // in records into the 1000 x 2000 source page; out records what source.Draw replays into
    // target.
    TlmfCanvas in{sized(source, 1000, 2000)};
};

TEST_F(Replay, MapsCutTowardZeroAndScalesPenAndFont) {
    in.pen.width = 1;
    in.line(3, 4, -3, -4);
    in.font.height = 30;
    in.textOut(0, 0, "cell");
    in.font.height = -30;
    in.textOut(0, 0, "char");
    source.Draw(out, {100, 200, 105, 210}); // scale 0.005

    // The replay first moves to the rectangle's origin, then repeats the recorded records in
    // order.
    ASSERT_EQ(classes(target),
              (std::vector<std::string>{"TlmfMoveTo", "TlmfPen", "TlmfLine", "TlmfFont", "TlmfBrush",
                                        "TlmfText", "TlmfFont", "TlmfBrush", "TlmfText"}));
    EXPECT_EQ(rec<TlmfMoveTo>(target, 0).px, 100);
    EXPECT_EQ(rec<TlmfMoveTo>(target, 0).py, 200);
    const auto &l = rec<TlmfLine>(target, 2);
    EXPECT_EQ(l.px, 100); // 3 x 0.005 cut to 0
    EXPECT_EQ(l.px1, 100);
    EXPECT_EQ(rec<TlmfPen>(target, 1).Pen.width, 0);
    // The font keeps its form: cell height stays cell height, at least one dot.
    EXPECT_EQ(rec<TlmfFont>(target, 3).Height, 1);
    EXPECT_EQ(rec<TlmfFont>(target, 6).Height, -1);
    // Draw puts the scale back to 1 when it ends.
    EXPECT_EQ(source.ScaleX, 1.0);
    EXPECT_EQ(source.ScaleY, 1.0);
}

TEST_F(Replay, HalfSizeMappingAndThinPen) {
    in.pen.width = 1;
    in.lineTo(3, 7);
    in.lineTo(-3, -7);
    source.Draw(out, {10, 20, 510, 1020});
    EXPECT_EQ(rec<TlmfPen>(target, 1).Pen.width, 0); // 0.5 rounds to even
    EXPECT_EQ(rec<TlmfLineTo>(target, 2).px, 11);
    EXPECT_EQ(rec<TlmfLineTo>(target, 2).py, 23);
    EXPECT_EQ(rec<TlmfLineTo>(target, 4).px, 9);
    EXPECT_EQ(rec<TlmfLineTo>(target, 4).py, 17);
}

// At scale 1 the clip rectangles come through unchanged, and kNoClip stays kNoClip instead of
// being scaled or moved.
TEST_F(Replay, OwnSizeIsScaleOneAndClipOffStaysOff) {
    in.pen.width = 3;
    in.setClipRect(platform::kNoClip);
    in.setClipRect({10, 10, 100, 100});
    in.lineTo(999, 1999);
    source.Draw(out, {0, 0, 1000, 2000});
    EXPECT_EQ(rec<TlmfClip>(target, 1).rect(), platform::kNoClip);
    EXPECT_EQ(rec<TlmfClip>(target, 2).rect(), (Rect{10, 10, 100, 100}));
    EXPECT_EQ(rec<TlmfPen>(target, 3).Pen.width, 3);
    EXPECT_EQ(rec<TlmfLineTo>(target, 4).px, 999);
    EXPECT_EQ(rec<TlmfLineTo>(target, 4).py, 1999);
}

// A landscape rectangle for a portrait page gives scales 2 and 0.5. The smaller one serves both
// axes, so (1000, 2000) maps to (500, 1000).
TEST_F(Replay, TurnedSheetKeepsOneScaleInBothDirections) {
    in.lineTo(1000, 2000);
    source.Draw(out, {0, 0, 2000, 1000}); // a landscape sheet for a portrait page
    EXPECT_EQ(rec<TlmfLineTo>(target, 2).px, 500);
    EXPECT_EQ(rec<TlmfLineTo>(target, 2).py, 1000);
}

// An empty page still writes the opening move. A rectangle of zero width, or a page of zero width,
// writes nothing at all, not even the move.
TEST_F(Replay, EmptyAndSizelessPagesDrawNothing) {
    source.Draw(out, {0, 0, 100, 100});
    EXPECT_EQ(classes(target), (std::vector<std::string>{"TlmfMoveTo"})); // only the start position
    target.Clear();
    in.lineTo(5, 5);
    source.Draw(out, {0, 0, 0, 100});
    EXPECT_EQ(target.count(), 0u);
    source.setWidth(0);
    source.Draw(out, {0, 0, 100, 100});
    EXPECT_EQ(target.count(), 0u);
}

// The printer canvas throws before any document is begun. The scale is still reset to 1, and a
// later Draw on the same page works.
TEST_F(Replay, ScaleIsResetWhenTheTargetFails) {
    in.lineTo(5, 5);
    platform::FakePrinter printer; // no document begun: its canvas refuses to draw
    EXPECT_THROW(source.Draw(printer.canvas(), {0, 0, 500, 1000}), std::logic_error);
    EXPECT_EQ(source.ScaleX, 1.0);
    EXPECT_EQ(source.ScaleY, 1.0);
    // The page is not left locked.
    source.Draw(out, {0, 0, 500, 1000});
    EXPECT_GT(target.count(), 0u);
}

// textOut adds font, brush and text records; the polygon adds pen, brush and polygon. Its true
// argument shows up as Winding on the copy.
TEST(TlmfImage, CopyHasTheSameRecordsAndSizeAndStandsAlone) {
    TlmfImage a;
    sized(a, 300, 400);
    {
        TlmfCanvas c(a);
        c.textOut(1, 2, "x");
        c.polygon({{0, 0}, {5, 0}, {5, 5}}, true);
    }
    TlmfImage b;
    // The one move record in b is dropped by AssignTo, which replaces all of b's records.
    TlmfCanvas(b).moveTo(9, 9); // replaced by the copy
    a.AssignTo(b);
    // Assigning a page to itself must leave it usable. Clearing a afterwards must not touch b,
    // which shows b holds its own records.
    a.AssignTo(a);
    a.Clear();
    EXPECT_EQ(b.width(), 300);
    EXPECT_EQ(b.height(), 400);
    EXPECT_EQ(classes(b), (std::vector<std::string>{"TlmfFont", "TlmfBrush", "TlmfText", "TlmfPen",
                                                    "TlmfBrush", "TlmfPolygon"}));
    EXPECT_EQ(rec<TlmfText>(b, 2).Text, "x");
    EXPECT_TRUE(rec<TlmfPolygon>(b, 5).Winding);
    EXPECT_EQ(rec<TlmfPolygon>(b, 5).Points.size(), 3u);
}
