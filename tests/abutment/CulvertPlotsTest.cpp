// The culvert's structure in the section plot: an arched culvert's crown markers, roof, walls,
// footings and low-chord label worked out by hand (order, layers, colours, the length factor and
// the vertical exaggeration), level roofs where the crown gives no curve or the walls no span,
// and a rectangular culvert drawn exactly as the bridge's structure.
#include "abutment/CulvertPlots.h"

#include "abutment/ScourData.h"
#include "abutment/ScourPlots.h"
#include "drawing/GDrawingU.h"
#include "engineering/StringU.h"
#include "platform/ScriptedDialogs.h"
#include "tests/drawing/DrawTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string num(double v) {
    double r = std::round(v * 1000.0) / 1000.0;
    if (r == 0)
        r = 0; // no "-0"
    return FloatToTextTrim(12, 3, r);
}

// One line per object, with its layer: pens, lines with their flags, triangle markers by their
// centre and side, arrow heads and texts. Justification objects are left out.
Lines objects(const TDrawing &D) {
    Lines out;
    for (const auto &o : D.Items()) {
        const std::string at = " @" + std::to_string(o->Layer);
        if (auto *c = dynamic_cast<const TColorObj *>(o.get())) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(c->Color & 0xFFFFFF));
            out.push_back(std::string("color ") + buf + at);
        } else if (auto *s = dynamic_cast<const TLineStyle *>(o.get()))
            out.push_back("style " + std::to_string(s->Style) + " " + std::to_string(s->PenWidth) + at);
        else if (auto *l = dynamic_cast<const TLine *>(o.get()))
            out.push_back("line " + num(l->X) + " " + num(l->Y) + " " + num(l->X2) + " " + num(l->Y2) + " f" +
                          std::to_string(l->Flags) + at);
        else if (auto *t = dynamic_cast<const TTriangle *>(o.get()))
            out.push_back("tri " + num((t->X1 + t->X2 + t->X3) / 3) + " " + num((t->Y1 + t->Y2 + t->Y3) / 3) +
                          " " + num(t->X2 - t->X1) + " f" + std::to_string(t->Flags) + at);
        else if (auto *a = dynamic_cast<const TArrow *>(o.get()))
            out.push_back("arrow " + num(a->X) + " " + num(a->Y) + at);
        else if (auto *tx = dynamic_cast<const TText *>(o.get()))
            out.push_back("text " + tx->Text + " " + num(tx->X) + " " + num(tx->Y) + " h" + num(tx->Height) +
                          at);
        else if (!dynamic_cast<const TTextJustify *>(o.get()))
            out.push_back("other" + at);
    }
    return out;
}

// Connected lines through the points on layer 1 with both flags set.
Lines lineString(const std::vector<std::pair<double, double>> &pts) {
    Lines out;
    for (std::size_t i = 1; i < pts.size(); ++i)
        out.push_back("line " + num(pts[i - 1].first) + " " + num(pts[i - 1].second) + " " +
                      num(pts[i].first) + " " + num(pts[i].second) + " f3 @1");
    return out;
}

class CulvertPlots : public drawtest::DrawFixture {
  protected:
    // An arched culvert 30 wide over the channel, side walls 6 left and 24 right of it (x -21
    // and 39 about the channel centre, middle 9); crowns 104, 109.5 and 106 over a downstream
    // water surface at 100 and an upstream channel 10 deep.
    void SetUp() override {
        DrawFixture::SetUp();
        ResetScourData();
        ResetScourPlot();
        ScourData &s = Scour();
        s.UnitsOption = 1;
        s.AbutmentType = {0, 2, 0, 2};
        s.BridgeWidth = {0, 30, 30, 30};
        s.Setback = {0, 6, 0, 24};
        s.DownstreamWSEL = 100;
        s.UpstreamWSEL = 101;
        s.LowChordUp = {0, 104, 109.5, 106};
        s.LowChordDown = {0, 104, 109.5, 106};
        s.HighChordUp = {0, 110, 112, 110};
        s.UpstreamDepth = {0, 3, 10, 3};
        s.BridgeDepth = {0, 2, 8, 3};
    }
    Lines draw(int Units, double VE, double H, double XO, double YW) {
        TDrawing d;
        scour::BuildCulvertSectionGeometry(d, Units, VE, H, XO, YW, A, B, C);
        return objects(d);
    }
    platform::ScriptedDialogs dialogs;
    double A = 0, B = 0, C = 0;
};

TEST_F(CulvertPlots, ArchedCulvertRoofWallsFootingsAndLabel) {
    for (int type : {2, -2}) { // with and without wingwall
        Scour().AbutmentType = {0, type, 0, 2};
        // VE 2, H 8, shifted by (5, 200).
        const Lines all = draw(1, 2, 8, 5, 200);

        // Crown heights 8, 19, 12 (x VE); the fit runs through (-21, 10), (9, 19), (39, 10):
        // y = 19 - 0.01 (x - 9)^2 = 18.19 + 0.18 x - 0.01 x^2.
        EXPECT_NEAR(A, 18.19, 1e-9) << type;
        EXPECT_NEAR(B, 0.18, 1e-9) << type;
        EXPECT_NEAR(C, -0.01, 1e-9) << type;

        // Roof top 18.19 + 2 x 30 / 30; footing tops at -10 x 2 - 6, bottoms 6 lower; the arch
        // from the right wall to the left one in 20 steps of 3.
        const double top = 20.19, s3 = -26, s6 = -32;
        std::vector<std::pair<double, double>> outline{{-24, top}, {42, top}, {42, s3}, {45, s3}, {45, s6},
                                                       {38, s6},   {38, s3},  {39, s3}, {39, 10}};
        for (int k = 1; k <= 20; ++k) {
            const double x = 39 - 3 * k;
            outline.push_back({x, 19 - 0.01 * (x - 9) * (x - 9)});
        }
        for (auto p : std::vector<std::pair<double, double>>{
                 {-21, s3}, {-20, s3}, {-20, s6}, {-27, s6}, {-27, s3}, {-24, s3}, {-24, top}})
            outline.push_back(p);
        for (auto &p : outline)
            p = {p.first + 5, p.second + 200};

        Lines expected{"style 0 2 @1",         "color 00ffff @1",      "tri -16 208 0.8 f3 @1",
                       "tri 14 219 0.8 f3 @1", "tri 44 212 0.8 f3 @1", "color 808080 @1"};
        const Lines roof = lineString(outline);
        expected.insert(expected.end(), roof.begin(), roof.end());
        // The label a third of the right setback in from the wall: x = 31, on the arch at 14.16;
        // elbow 0.25 H up, text point 0.1 H right, on the annotation layers.
        expected.insert(expected.end(),
                        {"line 36 214.16 36 216.16 f3 @60", "line 36 216.16 36.8 216.16 f3 @60",
                         "arrow 36 214.16 @60", "text CULVERT LOW CHORD 37.05 216.16 h1 @61"});
        EXPECT_EQ(all, expected) << type;
    }
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(CulvertPlots, MetricCulvertScalesEveryWallAndFootingConstant) {
    Scour().UnitsOption = 2;
    const double f = 0.3048;
    const Lines all = draw(2, 1, 8, 0, 0);
    // At VE 1: crowns 4, 9.5, 6 and the fit y = 9.5 - 0.005 (x - 9)^2, in feet times 0.3048.
    EXPECT_EQ(all[2], "tri " + num(-21 * f) + " " + num(4 * f) + " 0.8 f3 @1");
    EXPECT_NEAR(A, (9.5 - 0.005 * 81) * f, 1e-9);
    EXPECT_NEAR(B, 0.09, 1e-9);       // 0.01 x 9 (the length factor cancels in a slope)
    EXPECT_NEAR(C, -0.005 / f, 1e-9); // y/f = a2 (x/f)^2
    // Roof top A + 1 x 30 / 30 x 0.3048; footing tops 13 below the water, bottoms 16.
    const double top = A + f;
    const Lines head = lineString({{-24 * f, top},
                                   {42 * f, top},
                                   {42 * f, -13 * f},
                                   {45 * f, -13 * f},
                                   {45 * f, -16 * f},
                                   {38 * f, -16 * f},
                                   {38 * f, -13 * f},
                                   {39 * f, -13 * f},
                                   {39 * f, 5 * f}});
    EXPECT_EQ(Lines(all.begin() + 6, all.begin() + 6 + static_cast<long>(head.size())), head);
}

TEST_F(CulvertPlots, RoofIsLevelWhereTheCrownGivesNoCurveOrTheWallsNoSpan) {
    // Each draws without an error; the label's target is on the roof.
    const struct {
        const char *name;
        Triple crown;
        double setbackL, setbackR;
        double level;  // roof height (x VE 2)
        double labelX; // plot x of the label's target
    } cases[] = {
        // Fitting heights (mean wall crown, middle crown, mean wall crown) all 12.
        {"equal crowns", {0, 106, 106, 106}, 6, 24, 12, 31},
        {"middle crown at the mean of the walls", {0, 104, 106, 108}, 6, 24, 12, 31},
        // Without a right setback the label sits a third of the channel in from its right edge.
        {"no right setback", {0, 106, 106, 106}, 6, 0, 12, 5},
        // Both walls at x = 0: the mean of the three fitting heights 10, 19, 10.
        {"walls at one station", {0, 104, 109.5, 106}, -15, -15, 13, 5},
    };
    for (const auto &c : cases) {
        for (int i = 1; i <= 3; ++i)
            Scour().LowChordUp[static_cast<size_t>(i)] = c.crown[static_cast<size_t>(i)];
        Scour().Setback = {0, c.setbackL, 0, c.setbackR};
        Lines all;
        EXPECT_NO_THROW(all = draw(1, 2, 8, 0, 0)) << c.name;
        EXPECT_EQ(A, c.level) << c.name;
        EXPECT_EQ(B, 0) << c.name;
        EXPECT_EQ(C, 0) << c.name;
        // The wall tops and the arch are level at the roof height.
        const double xR = 15 + c.setbackR;
        EXPECT_NE(std::find(all.begin(), all.end(),
                            "line " + num(xR) + " -26 " + num(xR) + " " + num(c.level) + " f3 @1"),
                  all.end())
            << c.name;
        EXPECT_NE(std::find(all.begin(), all.end(), "arrow " + num(c.labelX) + " " + num(c.level) + " @60"),
                  all.end())
            << c.name;
    }
}

TEST_F(CulvertPlots, ArchedRoofNeedsTheCrownOfEveryPart) {
    Scour().LowChordUp[3].reset();
    Scour().HighChordUp[3].reset();
    EXPECT_EQ(
        testsupport::errorOf([&] { draw(1, 2, 8, 5, 200); }),
        "The right overbank of the arched culvert has no crown (its upstream low chord is blank): the arched "
        "roof is drawn through the crowns of all three parts");
}

TEST_F(CulvertPlots, RectangularCulvertIsDrawnAsTheBridgeStructure) {
    for (int type : {1, -1}) {
        Scour().AbutmentType = {0, type, 0, type};
        const Lines culvert = draw(1, 2, 8, 5, 200);
        const double a = A, b = B, r2 = C;

        TDrawing bridge;
        double ba = 0, bb = 0, br2 = 0;
        scour::BuildAbutmentSectionGeometry(bridge, 1, 2, 8, 5, 200, ba, bb, br2);
        EXPECT_EQ(culvert, objects(bridge)) << type;
        EXPECT_EQ(a, ba) << type;
        EXPECT_EQ(b, bb) << type;
        EXPECT_EQ(r2, br2) << type;
        // The bridge's chord labels, at x = 31 on the low-chord line fitted through (-18, 8),
        // (0, 19), (27, 12): 13 + 63 / 1026 x (31 - 3), 0.25 H up.
        EXPECT_NE(std::find(culvert.begin(), culvert.end(), "text U/S LOW CHORD 37.05 216.719 h1 @61"),
                  culvert.end())
            << type;
    }
}

} // namespace
