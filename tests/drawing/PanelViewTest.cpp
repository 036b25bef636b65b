// The plot panel's view without a window: world-pixel mapping with saturation, fit, zoom, pan and
// zoom window, the two-click mouse state with right-button cancel and repeat, the read-out,
// redraw errors, new drawings, and the plot page (scale, centre, rotation and back, header,
// monochrome pens) recorded on a page.
#include "drawing/GPanelView.h"

#include "DrawTestSupport.h"
#include "drawing/DrawGlobalsU.h"
#include "drawing/lmf.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using drawing::PanelView;
using drawtest::DrawFixture;
using drawtest::RecordingCanvas;

class TestPanel : public PanelView {
  public:
    TestPanel(int w, int h, int screenW = 1920, int screenH = 1080)
        : width(w), height(h), screenWidth(screenW), screenHeight(screenH) {
        SetUpCanvases();
    }
    int width, height, screenWidth, screenHeight;
    RecordingCanvas back, control;
    int clears = 0, repaints = 0, bands = 0, paintDepth = 0;
    bool busy = false, hand = false;

    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    platform::Canvas &BufferCanvas() override { return back; }
    platform::Canvas &ControlCanvas() override { return control; }
    void ClearBitmap() override {
        ++clears;
        back.ops.clear();
    }
    void RepaintNow() override { ++repaints; }
    void BandChanged() override { ++bands; }
    void SetBusyCursor(bool on) override { busy = on; }
    void SetHandCursor() override { hand = true; }
    void SetDefaultCursor() override { hand = false; }
    void BeginBufferPaint() override { ++paintDepth; }
    void EndBufferPaint() override { --paintDepth; }

    void setView(double x0, double y0, double scale) {
        X0 = x0;
        Y0 = y0;
        Scale = scale;
        PixLeft = PixTop = 0;
        PixRight = width;
        PixBottom = height;
    }
};

// Throws whenever it is drawn.
class FailingObject : public TGObject {
  public:
    FailingObject() {
        ObjectID = 99;
        Layer = 1;
        Handle = 4242;
    }
    void Draw(drawing::DrawView *, int) override { throw std::runtime_error("broken"); }
    std::unique_ptr<TGObject> TransformedCopy(TDrawing *, std::uint8_t, double, double, double, double,
                                              double, double, double, bool, bool) const override {
        return std::make_unique<FailingObject>();
    }
};

class PanelViewTest : public DrawFixture {};

using testsupport::errorOf;

TEST_F(PanelViewTest, WorldToPixelAndBack) {
    TestPanel p(200, 100);
    p.X0 = 10;
    p.Y0 = 20;
    p.Scale = 0.5;
    p.PixLeft = 1;
    p.PixTop = 1;
    p.PixRight = 199;
    p.PixBottom = 99;
    struct Case {
        double x, y;
        int px, py;
    };
    // column = 1 + round((x - 10) / 0.5); row = round(99 - (y - 20) / 0.5) - 1; halves to even
    for (const Case &c : {Case{10, 20, 1, 98}, Case{60, 69, 101, 0}, Case{11.25, 20.75, 3, 97},
                          Case{11.75, 21.25, 5, 95}, Case{9, 70, -1, -2}}) {
        EXPECT_EQ(p.WorldToPixelX(c.x), c.px) << c.x;
        EXPECT_EQ(p.WorldToPixelY(c.y), c.py) << c.y;
    }
    for (int px : {-5, 0, 1, 77, 250}) {
        EXPECT_EQ(p.WorldToPixelX(p.PixelToWorldX(px)), px);
        EXPECT_EQ(p.WorldToPixelY(p.PixelToWorldY(px)), px);
    }
    EXPECT_DOUBLE_EQ(p.PixelToWorldX(1), 10);
    EXPECT_DOUBLE_EQ(p.PixelToWorldY(98), 20);

    // Objects on layer 0 are passed unclipped: far points saturate instead of overflowing.
    EXPECT_EQ(p.WorldToPixelX(1e300), INT_MAX);
    EXPECT_EQ(p.WorldToPixelX(-1e300), INT_MIN);
    EXPECT_EQ(p.WorldToPixelY(1e300), INT_MIN);
    EXPECT_EQ(p.WorldToPixelY(-1e300), INT_MAX);
    EXPECT_EQ(p.WorldToPixelX(1.5e9), INT_MAX);
    EXPECT_EQ(p.WorldToPixelX(std::nan("")), 0);
}

TEST_F(PanelViewTest, FitAllShowsTheWholeDrawingCentred) {
    struct Case {
        double xmax, ymax;
        double scale, x0, y0;
    };
    // Client 402 x 202: pixel window (1, 1, 401, 201), 400 by 200 pixels.
    for (const Case &c : {Case{100, 50, 0.25, 0, 0.25}, // rx = ry = 4
                          Case{200, 50, 0.5, 0, -24.5}, // rx = 2 < ry = 4: width decides
                          Case{100, 200, 1, -150, 1}})  // rx = 4 > ry = 1: height decides
    {
        TestPanel p(402, 202);
        p.NewDrawing();
        p.Drawing().AddLine(1, false, 0, 0, c.xmax, c.ymax, false);
        p.FitAll();
        EXPECT_DOUBLE_EQ(p.Scale, c.scale) << c.xmax << " x " << c.ymax;
        EXPECT_DOUBLE_EQ(p.X0, c.x0) << c.xmax << " x " << c.ymax;
        EXPECT_DOUBLE_EQ(p.Y0, c.y0) << c.xmax << " x " << c.ymax;
        EXPECT_EQ(p.LastCommand, drawing::cmdFitAll);
        EXPECT_FALSE(p.busy);
        EXPECT_EQ(p.paintDepth, 0);
        EXPECT_EQ(p.clears, 1);
        EXPECT_EQ(p.repaints, 1);
    }

    // The drawn line of the first case runs corner to corner of the pixel window.
    TestPanel p(402, 202);
    p.NewDrawing();
    p.Drawing().AddLine(1, false, 0, 0, 100, 50, false);
    p.FitAll();
    const auto lines = p.back.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pts[0], drawtest::pt(1, 201));
    EXPECT_EQ(lines[0].pts[1], drawtest::pt(401, 1));
    EXPECT_EQ(lines[0].pen.color, platform::clWhite);
    EXPECT_DOUBLE_EQ(p.ViewLeft, -0.25);
    EXPECT_DOUBLE_EQ(p.ViewRight, 100.25);
    EXPECT_DOUBLE_EQ(p.ViewTop, 50.25);
    EXPECT_DOUBLE_EQ(p.ViewBottom, -0.25);
    EXPECT_DOUBLE_EQ(p.SafeLeft, -32769 * 0.25);
}

TEST_F(PanelViewTest, FitAllOfADrawingWithoutShapesKeepsTheView) {
    TestPanel p(300, 200);
    p.NewDrawing();
    p.setView(5, 6, 0.3);
    p.FitAll();
    EXPECT_EQ(p.Scale, 0.3);
    EXPECT_EQ(p.X0, 5);
    EXPECT_EQ(p.Y0, 6);
    EXPECT_TRUE(std::isfinite(p.PixelToWorldX(0)));
}

TEST_F(PanelViewTest, ZoomOutThenInKeepsScaleAndCentre) {
    for (const auto &[w, h] : {std::pair{400, 300}, std::pair{401, 299}}) {
        TestPanel p(w, h);
        p.NewDrawing();
        p.Drawing().AddLine(1, false, 0, 0, 100, 50, false);
        p.setView(-20, 7, 0.37);
        const double cx = p.PixelToWorldX(w / 2), cy = p.PixelToWorldY(h / 2);
        p.ZoomOut();
        EXPECT_DOUBLE_EQ(p.Scale, 0.74);
        EXPECT_NEAR(p.PixelToWorldX(w / 2), cx, 1e-9);
        EXPECT_NEAR(p.PixelToWorldY(h / 2), cy, 1e-9);
        EXPECT_EQ(p.LastCommand, drawing::cmdZoomOut);
        p.ZoomIn();
        EXPECT_DOUBLE_EQ(p.Scale, 0.37);
        EXPECT_NEAR(p.PixelToWorldX(w / 2), cx, 1e-9);
        EXPECT_NEAR(p.PixelToWorldY(h / 2), cy, 1e-9);
        EXPECT_EQ(p.LastCommand, drawing::cmdZoomIn);
        EXPECT_EQ(p.clears, 2);
    }
}

TEST_F(PanelViewTest, ZoomStopsBeforeTheMappingBreaks) {
    TestPanel p(400, 300);
    p.NewDrawing();
    p.Drawing().AddLine(1, false, 0, 0, 100, 50, false);
    for (int i = 0; i < 2000; ++i)
        p.ZoomIn();
    EXPECT_GE(p.Scale, PanelView::MinScale);
    EXPECT_TRUE(std::isfinite(p.PixelToWorldX(0)));
    for (int i = 0; i < 4000; ++i)
        p.ZoomOut();
    EXPECT_LE(p.Scale, PanelView::MaxScale);
    EXPECT_TRUE(std::isfinite(p.X0) && std::isfinite(p.Y0));
}

TEST_F(PanelViewTest, PanMovesTheWorldPointUnderTheFirstClickToTheSecond) {
    TestPanel p(400, 300);
    p.setView(0, 0, 2);
    const double x = p.PixelToWorldX(100), y = p.PixelToWorldY(100);
    p.Pan({100, 100}, {150, 80});
    EXPECT_DOUBLE_EQ(p.X0, -100);
    EXPECT_DOUBLE_EQ(p.Y0, -40);
    EXPECT_DOUBLE_EQ(p.PixelToWorldX(150), x);
    EXPECT_DOUBLE_EQ(p.PixelToWorldY(80), y);
}

TEST_F(PanelViewTest, ZoomWindowPutsItsLowerLeftCornerAtThePanelsAndFits) {
    TestPanel first(400, 200);
    first.setView(0, 0, 1);
    // Columns 100..300 (200 wide), rows 50..150 (100 high): x 100..300, y 50..150.
    first.ZoomWindow({100, 50}, {300, 150});
    EXPECT_DOUBLE_EQ(first.Scale, 0.5); // 400 / 200 = 2 pixels per unit both ways
    EXPECT_DOUBLE_EQ(first.X0, 100);
    EXPECT_DOUBLE_EQ(first.Y0, 50);
    EXPECT_EQ(first.WorldToPixelX(100), 0);
    EXPECT_EQ(first.WorldToPixelY(50), 200);

    for (const auto &[a, b] : {std::pair<platform::Point, platform::Point>{{300, 150}, {100, 50}},
                               {{100, 150}, {300, 50}},
                               {{300, 50}, {100, 150}}}) {
        TestPanel other(400, 200);
        other.setView(0, 0, 1);
        other.ZoomWindow(a, b);
        EXPECT_EQ(other.Scale, first.Scale);
        EXPECT_EQ(other.X0, first.X0);
        EXPECT_EQ(other.Y0, first.Y0);
    }
}

TEST_F(PanelViewTest, TwoClickCommandsWithRubberBandAndRightButton) {
    TestPanel p(400, 200);
    p.NewDrawing();
    p.Drawing().AddLine(1, false, 0, 0, 100, 50, false);
    p.setView(0, 0, 1);

    // Zoom window: first click, moves draw the band, the second click executes and disarms.
    p.StartZoomWindow();
    EXPECT_TRUE(p.ZoomWindowMode);
    EXPECT_TRUE(p.hand);
    p.MouseMove(5, 5); // no first point yet: no band
    EXPECT_TRUE(p.NoBandShown);
    p.MouseLeftDown(100, 50);
    EXPECT_TRUE(p.FirstPointSet);
    p.MouseMove(250, 120);
    p.MouseMove(300, 150);
    EXPECT_FALSE(p.NoBandShown);
    EXPECT_EQ(p.LastPoint, drawtest::pt(300, 150));
    p.MouseLeftDown(300, 150);
    EXPECT_FALSE(p.ZoomWindowMode);
    EXPECT_FALSE(p.FirstPointSet);
    EXPECT_FALSE(p.hand);
    EXPECT_DOUBLE_EQ(p.Scale, 0.5);
    EXPECT_EQ(p.clears, 1);
    EXPECT_EQ(p.paintDepth, 0);

    // Right button while pan is armed: disarmed, the next clicks change nothing.
    p.StartPan();
    p.MouseLeftDown(10, 10);
    p.MouseMove(40, 40);
    p.MouseRightDown();
    EXPECT_FALSE(p.PanMode);
    EXPECT_FALSE(p.hand);
    const double x0 = p.X0, y0 = p.Y0;
    p.MouseLeftDown(60, 60);
    p.MouseLeftDown(90, 90);
    EXPECT_EQ(p.X0, x0);
    EXPECT_EQ(p.Y0, y0);
    EXPECT_EQ(p.clears, 1);

    // Right button with nothing armed repeats the last command: pan arms again.
    p.MouseRightDown();
    EXPECT_TRUE(p.PanMode);
    EXPECT_FALSE(p.FirstPointSet);
    p.MouseLeftDown(100, 100);
    p.MouseLeftDown(150, 80);
    EXPECT_DOUBLE_EQ(p.X0, x0 - 25);
    EXPECT_DOUBLE_EQ(p.Y0, y0 - 10);
    EXPECT_FALSE(p.PanMode);

    // Starting pan disarms an armed zoom window, so the clicks pan.
    p.StartZoomWindow();
    p.StartPan();
    EXPECT_FALSE(p.ZoomWindowMode);

    // After a fit, the right button fits again.
    p.MouseRightDown(); // disarm pan
    p.FitAll();
    const int clears = p.clears;
    p.setView(1000, 1000, 9);
    p.MouseRightDown();
    EXPECT_EQ(p.clears, clears + 1);
    EXPECT_DOUBLE_EQ(p.Scale, 1 / 3.96); // 398 / 100 pixels a unit across, 198 / 50 up: the height decides
}

TEST_F(PanelViewTest, ReadOutDividesByTheFactors) {
    TestPanel p(400, 200);
    p.setView(0, 0, 10);
    p.SetYFactor(10);
    p.MouseMove(30, 100); // world y = (200 - 100) x 10 = 1000
    EXPECT_DOUBLE_EQ(p.MouseY, 1000);
    EXPECT_DOUBLE_EQ(p.GetMouseY(), 100);
    EXPECT_DOUBLE_EQ(p.GetMouseX(), 300);
    p.MouseLeftDown(0, 0);
    EXPECT_DOUBLE_EQ(p.GetMouseY(), 200);
}

TEST_F(PanelViewTest, NewDrawingStartsWithItsTwoAttributeObjects) {
    TestPanel p(400, 200);
    EXPECT_EQ(p.Drawing().Count(), 0);
    EXPECT_EQ(drawing::drawGlobals().CurrentVertJustify, 3);
    EXPECT_FALSE(drawing::drawGlobals().LayerNames.empty());
    p.Drawing().AddLine(1, false, 0, 0, 1, 1, false);
    p.setView(3, 4, 5);
    p.SetYFactor(7);
    p.NewDrawing();
    const TDrawing &d = p.Drawing();
    ASSERT_EQ(d.Count(), 2);
    const auto &color = dynamic_cast<const TColorObj &>(d.Item(0));
    EXPECT_EQ(color.Color, platform::clWhite);
    EXPECT_EQ(color.Layer, 1);
    const auto &style = dynamic_cast<const TLineStyle &>(d.Item(1));
    EXPECT_EQ(style.Style, 0);
    EXPECT_EQ(style.PenWidth, 1);
    EXPECT_EQ(style.Layer, 1);
    EXPECT_EQ(d.MinX, 1e10);
    EXPECT_EQ(p.X0, 0);
    EXPECT_EQ(p.Scale, 1);
    EXPECT_EQ(p.YFactor, 1);
}

TEST_F(PanelViewTest, RedrawStopsAtAFailingObjectAndNamesIt) {
    TestPanel p(400, 200);
    p.NewDrawing();
    p.Drawing().AddLine(1, false, 0, 0, 100, 50, false);
    p.Drawing().Add(std::make_unique<FailingObject>());
    p.Drawing().AddLine(1, false, 0, 50, 100, 0, false);
    p.setView(0, 0, 1);
    EXPECT_EQ(errorOf([&] { p.Redraw(0); }), "Error in Object ID=99 Handle=4242");
    EXPECT_EQ(p.back.ofKind("line").size(), 1u);
    EXPECT_EQ(p.paintDepth, 0);
    EXPECT_EQ(errorOf([&] { p.FitAll(); }), "Error in Object ID=99 Handle=4242");
    EXPECT_FALSE(p.busy);

    // A hidden layer is not drawn at all.
    p.Drawing().Item(3).Layer = 2;
    p.back.ops.clear();
    p.Redraw(0);
    EXPECT_EQ(p.back.ofKind("line").size(), 2u);
}

TEST_F(PanelViewTest, DrawLastObjectDrawsOnBothCanvases) {
    TestPanel p(400, 200);
    p.NewDrawing();
    p.setView(0, 0, 1);
    p.Redraw(0);
    p.Drawing().AddLine(1, false, 0, 0, 100, 50, false);
    p.DrawLastObject();
    EXPECT_EQ(p.back.ofKind("line").size(), 1u);
    EXPECT_EQ(p.control.ofKind("line").size(), 1u);
    EXPECT_EQ(p.paintDepth, 0);
}

// ---- plotting

TEST_F(PanelViewTest, HeaderAndSuggestedScale) {
    EXPECT_EQ(drawing::PlotHeaderText("C:\\jobs\\abut.asc", 20, 0, " Vert. Exaggerate: 10"),
              "File:abut.asc Horiz. Scale: 1\"=20', Rotation:0\xC2\xB0 Vert. Exaggerate: 10");
    EXPECT_EQ(drawing::PlotHeaderText("/home/e/x.asc", 12.5, -30.25, ""),
              "File:x.asc Horiz. Scale: 1\"=12.5', Rotation:-30.25\xC2\xB0");

    struct Case {
        int orientation, cw, ch, pw, ph;
        double scale;
        int dpi;
        const char *text;
    };
    for (const Case &c :
         {Case{1, 800, 476, 3300, 2550, 0.5, 300, "36"}, // 36.4 beats 28
          Case{0, 800, 476, 2550, 3300, 0.5, 300, "22"}, // 21.6: the height only
          Case{1, 400, 1000, 3300, 2550, 0.5, 300, "59"}, Case{0, 800, 476, 2550, 3300, 0.001, 600, "0.0865"},
          Case{1, 800, 476, 0, 0, 0.5, 300, "300"}})
        EXPECT_EQ(
            drawing::SuggestedScaleText(
                drawing::SuggestPlotScale(c.orientation, c.cw, c.ch, c.pw, c.ph, c.scale, c.dpi), false),
            c.text)
            << c.cw << " " << c.orientation;
    EXPECT_EQ(drawing::SuggestedScaleText(0.25, false), "0.2500");
    // Metres to the inch go by the centimetre: a whole metre is a step of 15 % at 6 m.
    EXPECT_EQ(drawing::SuggestedScaleText(6.0712, true), "6.07");
    EXPECT_EQ(drawing::SuggestedScaleText(7.0, true), "7");
    EXPECT_EQ(drawing::SuggestedScaleText(0.25, true), "0.2500");
    EXPECT_DOUBLE_EQ(drawing::RoundedUpScale(6.0612, true), 6.07);
    EXPECT_DOUBLE_EQ(drawing::RoundedUpScale(6.0612, false), 7);
    EXPECT_DOUBLE_EQ(drawing::RoundedUpScale(0.25001, true), 0.2501);

    EXPECT_EQ(drawing::TextToReal(" 12.5 "), 12.5);
    EXPECT_EQ(errorOf([] { drawing::TextToReal("1O"); }), "'1O' is not a valid floating point value");
}

TEST_F(PanelViewTest, PlotStateIsClearedOnEveryWayOut) {
    drawing::drawGlobals().Monochrome = true; // as the abutment window sets it
    try {
        drawing::PlotStateScope state;
        state.Begin(96, 600);
        EXPECT_TRUE(drawing::drawGlobals().Monochrome);
        EXPECT_EQ(drawing::drawGlobals().PrintPixelFactor, 6);
        throw std::runtime_error("x");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(drawing::drawGlobals().Monochrome);
    EXPECT_EQ(drawing::drawGlobals().PrintPixelFactor, 1);

    drawing::PlotStateScope state;
    state.Begin(96, 0); // a printer without a resolution counts as the screen
    EXPECT_EQ(drawing::drawGlobals().PrinterDPI, 96);
    EXPECT_EQ(drawing::drawGlobals().PrintPixelFactor, 1);
}

// Records of a page as text: "pen <colour> <width>", "move x y", "line x y", "text x y <text>".
std::vector<std::string> pageRecords(const TlmfImage &page) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < page.count(); ++i) {
        const TlmfObject &r = page.record(i);
        if (auto *p = dynamic_cast<const TlmfPen *>(&r))
            out.push_back("pen " + std::to_string(p->Pen.color) + " " + std::to_string(p->Pen.width));
        else if (auto *m = dynamic_cast<const TlmfMoveTo *>(&r))
            out.push_back("move " + std::to_string(m->px) + " " + std::to_string(m->py));
        else if (auto *l = dynamic_cast<const TlmfLineTo *>(&r))
            out.push_back("line " + std::to_string(l->px) + " " + std::to_string(l->py));
        else if (auto *t = dynamic_cast<const TlmfText *>(&r))
            out.push_back("text " + std::to_string(t->px) + " " + std::to_string(t->py) + " " + t->Text);
    }
    return out;
}

std::vector<std::string> withPrefix(const std::vector<std::string> &records, const std::string &prefix) {
    std::vector<std::string> out;
    for (const std::string &r : records)
        if (r.rfind(prefix, 0) == 0)
            out.push_back(r);
    return out;
}

class PlotPageTest : public DrawFixture {
  protected:
    // Client 200 x 100 at one world unit a pixel: its centre shows (100, 50). At 10 world units
    // an inch on a 10 x 5 inch page of 288 dots an inch, the page shows x 50..150, y 25..75.
    void SetUp() override {
        DrawFixture::SetUp();
        state.Begin(96, 288);
        owner = std::make_unique<TestPanel>(200, 100, 200, 100);
        panel().NewDrawing();
        panel().Drawing().AddColor(0x0000FF, 1);
        line = panel().Drawing().AddLine(1, false, 50, 25, 150, 75, false);
        panel().setView(0, 0, 1);
        request.FileName = "/jobs/Bridge 7.asc";
        request.Note = " Vert. Exaggerate: 10";
        request.Date = "1/2/25";
        request.Scale = 10;
        request.PageWidth = 2880;
        request.PageHeight = 1440;
        request.ScreenWidth = 200;
        request.ScreenHeight = 100;
    }
    drawing::PlotStateScope state;
    std::unique_ptr<TestPanel> owner;
    TestPanel &panel() { return *owner; }
    TLine *line = nullptr;
    drawing::PlotPageRequest request;
};

TEST_F(PlotPageTest, PageShowsTheViewCentreInBlackWithPrinterWidthPens) {
    const auto page = panel().PlotPage(request);
    EXPECT_EQ(page->width(), 2880);
    EXPECT_EQ(page->height(), 1440);
    const auto records = pageRecords(*page);
    // 8 points at 288 dots an inch: 32 dots; the header two heights in, the date as far from the
    // right edge (the test measurer makes each character as wide as high).
    EXPECT_EQ(
        withPrefix(records, "text"),
        (std::vector<std::string>{
            "text 64 16 File:Bridge 7.asc Horiz. Scale: 1\"=10', Rotation:0\xC2\xB0 Vert. Exaggerate: 10",
            "text 2624 16 1/2/25"}));
    EXPECT_EQ(withPrefix(records, "move"), (std::vector<std::string>{"move 0 1440"}));
    EXPECT_EQ(withPrefix(records, "line"), (std::vector<std::string>{"line 2880 0"}));
    // Black, three dots wide (line style of width 1 times 288 / 96).
    EXPECT_EQ(withPrefix(records, "pen").back(), "pen 0 3");

    // The screen view is back as it was.
    EXPECT_EQ(panel().X0, 0);
    EXPECT_EQ(panel().Y0, 0);
    EXPECT_EQ(panel().Scale, 1);
    EXPECT_EQ(panel().PixRight, 200);
    EXPECT_EQ(panel().PixBottom, 100);
    EXPECT_EQ(panel().Drawing().Item(3).Handle, line->Handle);
}

TEST_F(PlotPageTest, RotationTurnsThePageAndTheDrawingComesBack) {
    // Whole turns leave the drawing as it is; any other angle turns it, however small.
    for (double angle : {0.0, 360.0, -720.0}) {
        request.Angle = angle;
        const auto page = panel().PlotPage(request);
        EXPECT_EQ(withPrefix(pageRecords(*page), "move"), (std::vector<std::string>{"move 0 1440"})) << angle;
        EXPECT_EQ(&panel().Drawing().Item(3), line) << "no rotation at " << angle;
    }
    for (auto [angle, move] : {std::pair{0.5, "move 31 1440"}, std::pair{1.0, "move 61 1440"},
                               std::pair{-1.0, "move 0 1409"}, std::pair{720.5, "move 31 1440"}}) {
        request.Angle = angle;
        const auto page = panel().PlotPage(request);
        EXPECT_EQ(withPrefix(pageRecords(*page), "move"), (std::vector<std::string>{move})) << angle;
        const auto &back = dynamic_cast<const TLine &>(panel().Drawing().Item(3));
        EXPECT_NEAR(back.X, 50, 1e-9) << angle;
        EXPECT_NEAR(back.Y2, 75, 1e-9) << angle;
    }

    request.Angle = 90;
    const int handle = panel().Drawing().Item(3).Handle; // the turns above replaced the first line
    panel().Drawing().CurrentLineStyle = 4;
    const auto page = panel().PlotPage(request);
    // Turned about (100, 50): the line runs from (125, 0) to (75, 100), cut to y 25..75.
    const auto records = pageRecords(*page);
    EXPECT_EQ(withPrefix(records, "move"), (std::vector<std::string>{"move 1800 1440"}));
    EXPECT_EQ(withPrefix(records, "line"), (std::vector<std::string>{"line 1080 0"}));
    EXPECT_NE(withPrefix(records, "text")[0].find("Rotation:90\xC2\xB0"), std::string::npos);

    const TDrawing &d = panel().Drawing();
    ASSERT_EQ(d.Count(), 4);
    const auto &back = dynamic_cast<const TLine &>(d.Item(3));
    EXPECT_GT(back.Handle, handle);
    EXPECT_NEAR(back.X, 50, 1e-9);
    EXPECT_NEAR(back.Y, 25, 1e-9);
    EXPECT_NEAR(back.X2, 150, 1e-9);
    EXPECT_NEAR(back.Y2, 75, 1e-9);
    EXPECT_EQ(d.CurrentLineStyle, 4); // objects added later still compare with the last style
}

// 1e17 degrees is 280 degrees and a pile of whole turns: the page is turned by 280, and a text's
// own 30 degrees survive the turn back (30 + 1e17 - 1e17 would give 32).
TEST_F(PlotPageTest, WholeTurnsOfTheAngleDoNotChangeTheDrawing) {
    panel().Drawing().AddText("A", 1, 100, 50, 2.0, 30.0, false);
    request.Angle = 1e17;
    const auto huge = pageRecords(*panel().PlotPage(request));
    const auto &text = dynamic_cast<const TText &>(panel().Drawing().Item(4));
    EXPECT_DOUBLE_EQ(text.Angle, 30);

    request.Angle = 280;
    const auto plain = pageRecords(*panel().PlotPage(request));
    EXPECT_EQ(withPrefix(huge, "line"), withPrefix(plain, "line"));
}

TEST_F(PlotPageTest, FailuresLeaveTheViewAndDrawingAsTheyWere) {
    panel().Drawing().Add(std::make_unique<FailingObject>());
    request.Angle = 45;
    EXPECT_EQ(errorOf([&] { panel().PlotPage(request); }), "Error in Object ID=99 element no. 4");
    EXPECT_EQ(panel().Scale, 1);
    EXPECT_EQ(panel().X0, 0);
    EXPECT_EQ(panel().PixBottom, 100);
    // Turned back: the line is where it was (a new copy), the failing object stays last.
    const auto &back = dynamic_cast<const TLine &>(panel().Drawing().Item(3));
    EXPECT_NEAR(back.X, 50, 1e-9);
    EXPECT_NEAR(back.Y2, 75, 1e-9);
    EXPECT_EQ(panel().Drawing().Item(4).ObjectID, 99);

    for (double s : {0.0, -5.0, std::nan("")}) {
        request.Scale = s;
        EXPECT_EQ(errorOf([&] { panel().PlotPage(request); }),
                  "The plotting scale must be a number greater than 0");
    }
}

} // namespace
