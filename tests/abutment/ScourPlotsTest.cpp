// The cross-section plots' drawing objects for small sections worked out by hand: positions with
// the length factor, the vertical exaggeration and the shifts, pens and their order, labels and
// dimension texts, the deck chords cut at the ground, the bridge structure with abutments, spill-
// through slopes and piers, the scoured bed with its holes and labels, the suggested scales and
// the refusal of results that are not this window's or not complete.
#include "abutment/ScourPlots.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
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

std::string hex(platform::Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

// One line per object of layer 1 that a plot draws itself (pens, lines, polylines, triangle
// markers, texts, arrow heads); the parts of annotation dimensions and leaders on layers 60 and
// 61 and the justification objects of texts are left out.
Lines shapes(const TDrawing &D) {
    Lines out;
    for (const auto &o : D.Items()) {
        if (o->Layer != 1)
            continue;
        if (auto *c = dynamic_cast<const TColorObj *>(o.get()))
            out.push_back("color " + hex(c->Color));
        else if (auto *s = dynamic_cast<const TLineStyle *>(o.get()))
            out.push_back("style " + std::to_string(s->Style) + " " + std::to_string(s->PenWidth));
        else if (auto *l = dynamic_cast<const TLine *>(o.get()))
            out.push_back("line " + num(l->X) + " " + num(l->Y) + " " + num(l->X2) + " " + num(l->Y2) + " f" +
                          std::to_string(l->Flags));
        else if (auto *p = dynamic_cast<const TPolyLine *>(o.get())) {
            std::string t = "poly f" + std::to_string(p->Flags) + ":";
            for (const TVertix &v : p->Vertices.Vertices())
                t += " " + num(v.X) + " " + num(v.Y) + ",";
            out.push_back(t);
        } else if (auto *tr = dynamic_cast<const TTriangle *>(o.get()))
            out.push_back("tri " + num(tr->X3) + " " + num(tr->Y1 + 0.866 * (tr->X2 - tr->X1) / 3.0) + " " +
                          num(tr->X2 - tr->X1) + " f" + std::to_string(tr->Flags));
        else if (auto *tx = dynamic_cast<const TText *>(o.get()))
            out.push_back("text " + tx->Text + " " + num(tx->X) + " " + num(tx->Y));
        else if (auto *a = dynamic_cast<const TArrow *>(o.get()))
            out.push_back("arrow " + num(a->X) + " " + num(a->Y));
    }
    return out;
}

// Texts on every layer, in drawing order.
Lines texts(const TDrawing &D) {
    Lines out;
    for (const auto &o : D.Items())
        if (auto *t = dynamic_cast<const TText *>(o.get()))
            out.push_back(t->Text);
    return out;
}

// Arrow heads with their layer: the dimension lines' ends and the leaders' targets.
Lines arrows(const TDrawing &D) {
    Lines out;
    for (const auto &o : D.Items())
        if (auto *a = dynamic_cast<const TArrow *>(o.get()))
            out.push_back(std::to_string(a->Layer) + ": " + num(a->X) + " " + num(a->Y));
    return out;
}

// The connected lines of a line string through the points.
Lines lineString(const std::vector<std::pair<double, double>> &pts, int flags = 3) {
    Lines out;
    for (std::size_t i = 1; i < pts.size(); ++i)
        out.push_back("line " + num(pts[i - 1].first) + " " + num(pts[i - 1].second) + " " +
                      num(pts[i].first) + " " + num(pts[i].second) + " f" + std::to_string(flags));
    return out;
}

// Where Run starts as a contiguous stretch of All at or after From; -1 when it does not.
int find(const Lines &All, const Lines &Run, int From = 0) {
    for (int i = From; i + static_cast<int>(Run.size()) <= static_cast<int>(All.size()); ++i)
        if (std::equal(Run.begin(), Run.end(), All.begin() + i))
            return i;
    return -1;
}

bool has(const Lines &All, const std::string &Item) {
    return std::find(All.begin(), All.end(), Item) != All.end();
}

using testsupport::errorOf;

Lines concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class ScourPlots : public drawtest::DrawFixture {
  protected:
    void SetUp() override {
        DrawFixture::SetUp();
        ResetScourData();
        ResetScourRun();
        ResetScourPlot();
        Scour().UnitsOption = 1;
    }
    platform::ScriptedDialogs dialogs;
    TDrawing D;
};

// ---- approach section

// Approach 20 / 40 / 30 wide, 2 / 6 / 3 deep, water at 100.
void approachFixture() {
    ScourData &s = Scour();
    s.ApproachWidth = {0, 20, 40, 30};
    s.ApproachDepth = {0, 2, 6, 3};
    s.ApproachWSEL = 100;
}

TEST_F(ScourPlots, ApproachSectionAboutTheCentreLine) {
    approachFixture();
    scour::DrawApproachSection(D, 2, 2);

    EXPECT_EQ(ScourPlot().PlotExaggeration, 2);
    // Water line, then the section (white, 3 wide) at y = 100 x 2 and part edges -40, -20, 20, 50.
    const Lines expected = concat(
        {{"color ffff00", "line -40 200 50 200 f3", "color ffffff", "style 0 3"},
         lineString(
             {{-40, 200}, {-40, 196}, {-20, 196}, {-20, 188}, {20, 188}, {20, 194}, {50, 194}, {50, 200}}),
         {"style 0 1", "color c0c0c0"}});
    const Lines all = shapes(D);
    EXPECT_EQ(Lines(all.begin(), all.begin() + static_cast<long>(expected.size())), expected);
    // No actual section: no dashed red ground line.
    EXPECT_FALSE(has(all, "style 1 1"));

    // Widths in plot units, depths: total, left, channel, right, then left, right, channel depth.
    EXPECT_EQ(texts(D), (Lines{"90.00", "20.00", "40.00", "30.00", "2.00", "3.00", "6.00"}));
    // Dimension lines: the total 0.5 H above the water, the overbanks 0.25 H above and the
    // channel 0.25 H below their beds; depth lines 0.25 H left, the right one 0.375 H right.
    EXPECT_EQ(arrows(D),
              (Lines{"60: -40 201", "60: 50 201", "60: -40 196.5", "60: -20 196.5", "60: -20 187.5",
                     "60: 20 187.5", "60: 20 194.5", "60: 50 194.5", "60: -40.5 196", "60: -40.5 200",
                     "60: 50.75 194", "60: 50.75 200", "60: -20.5 188", "60: -20.5 200"}));
}

TEST_F(ScourPlots, MetricApproachWithPointsIsShiftedToTheBankMiddle) {
    approachFixture();
    ScourData &s = Scour();
    s.UnitsOption = 2;
    s.ApproachPointCount = 3;
    s.ApproachStation = {0, 0, 100, 200};
    s.ApproachElevation = {0, 100, 94, 100};
    s.ApproachLeftBank = 60; // stored in feet
    s.ApproachRightBank = 140;
    scour::DrawApproachSection(D, 2, 10);

    // XO = 100 x 0.3048 = 30.48; y = 100 x 0.3048 x 2 = 60.96.
    const Lines all = shapes(D);
    EXPECT_EQ(all[1], "line 18.288 60.96 45.72 60.96 f3");
    // The ground line last, dashed and red, at its own stations.
    const Lines ground =
        concat({{"style 1 1", "color 0000ff"}, lineString({{0, 60.96}, {30.48, 57.302}, {60.96, 60.96}})});
    EXPECT_EQ(Lines(all.end() - static_cast<long>(ground.size()), all.end()), ground);
    // Widths in plot units; depths are the stored depths times 0.3048.
    EXPECT_EQ(texts(D), (Lines{"27.43", "6.10", "12.19", "9.14", "0.61", "0.91", "1.83"}));
}

// ---- actual sections and the bridge deck

// Ground (0, 10), (10, 0), (20, 0), (30, 10); deck stations 0, 10, 20, 30.
void bridgeGroundFixture(double Low, double High) {
    ScourData &s = Scour();
    s.BridgePointCount = 4;
    s.BridgeStation = {0, 0, 10, 20, 30};
    s.BridgeElevation = {0, 10, 0, 0, 10};
    s.DeckPointCount = 4;
    for (int i = 1; i <= 4; ++i) {
        s.DeckStation[i] = (i - 1) * 10.0;
        s.DeckLowChord[i] = Low;
        s.DeckHighChord[i] = High;
    }
}

TEST_F(ScourPlots, DeckChordsAreCutWhereTheyGoIntoTheGround) {
    struct Case {
        const char *name;
        double low, high;
        std::string hi, lo;
        double start, end;
    };
    const Case cases[] = {
        // Wholly above the ground: one vertex per deck point.
        {"above", 12, 14, "poly f2: 0 28, 10 28, 20 28, 30 28,", "poly f2: 0 24, 10 24, 20 24, 30 24,", 0,
         30},
        // The low chord comes out of the ground at 5 and goes back in at 25.
        {"dips", 5, 14, "poly f2: 0 28, 10 28, 20 28, 30 28,", "poly f2: 5 10, 10 10, 20 10, 25 10,", 5, 25},
        // Wholly in the ground: nothing left, and no deck ends.
        {"buried", -1, 14, "poly f2: 0 28, 10 28, 20 28, 30 28,", "poly f2:", 0, 0},
    };
    for (const Case &c : cases) {
        TDrawing d;
        bridgeGroundFixture(c.low, c.high);
        ScourPlot().DeckStartX = ScourPlot().DeckEndX = -99;
        scour::DrawBridgeGroundAndDeck(d, 1, 2);
        EXPECT_EQ(shapes(d), (Lines{"style 1 1", "color 3033ff", "poly f2: 0 20, 10 0, 20 0, 30 20,",
                                    "style 4 1", "color 80c0ff", c.hi, c.lo}))
            << c.name;
        EXPECT_EQ(ScourPlot().DeckStartX, c.start) << c.name;
        EXPECT_EQ(ScourPlot().DeckEndX, c.end) << c.name;
    }
}

TEST_F(ScourPlots, DeckWithoutGroundStandsWholeInMetricUnits) {
    bridgeGroundFixture(5, 14);
    Scour().BridgePointCount = 0;
    scour::DrawBridgeGroundAndDeck(D, 2, 1);
    EXPECT_EQ(shapes(D),
              (Lines{"style 4 1", "color 80c0ff", "poly f2: 0 4.267, 3.048 4.267, 6.096 4.267, 9.144 4.267,",
                     "poly f2: 0 1.524, 3.048 1.524, 6.096 1.524, 9.144 1.524,"}));
    EXPECT_DOUBLE_EQ(ScourPlot().DeckEndX, 30 * 0.3048);
}

TEST_F(ScourPlots, ActualSectionsCarryTheirManningNOverTheParts) {
    bridgeGroundFixture(12, 14);
    ScourData &s = Scour();
    s.BridgeLeftBank = 5;
    s.BridgeRightBank = 25;
    s.BridgeN = {0, 0.06, 0.035, 0.045};
    scour::DrawActualBridgeSection(D, 2, 2);
    EXPECT_EQ(ScourPlot().PlotExaggeration, 2);
    // The bridge ground is the red polyline of the deck routine only.
    const Lines all = shapes(D);
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const std::string &l) { return l.rfind("poly", 0) == 0; }),
        3);
    EXPECT_EQ(texts(D), (Lines{"0.06", "0.035", "0.045"}));
    // Banks at x 5 and 25 on the ground (height 10 with VE 2); lines 0.25 H over the first point.
    EXPECT_EQ(arrows(D),
              (Lines{"60: 0 20.5", "60: 5 20.5", "60: 5 20.5", "60: 25 20.5", "60: 25 20.5", "60: 30 20.5"}));

    TDrawing approach;
    s.ApproachPointCount = 3;
    s.ApproachStation = {0, 0, 10, 20};
    s.ApproachElevation = {0, 4, 0, 4};
    s.ApproachLeftBank = 5;
    s.ApproachRightBank = 15;
    s.ApproachN = {0, 0.1, 0.03, 0.1};
    scour::DrawActualApproachSection(approach, 1, 4);
    EXPECT_EQ(shapes(approach),
              (Lines{"style 1 1", "color 0000ff", "poly f3: 0 4, 10 0, 20 4,", "style 0 1"}));
    EXPECT_EQ(texts(approach), (Lines{"0.1", "0.03", "0.1"}));
    EXPECT_EQ(arrows(approach)[0], "60: 0 5");
    EXPECT_EQ(arrows(approach)[1], "60: 5 5");
}

// ---- bridge section

// Under the bridge: overbanks 30 and 30, channel 40; depths 2, 8, 3 below the water at 100
// (water upstream 101, upstream channel depth 10); chords 105 / 110; vertical abutments 30 back
// from the channel; bank slopes 2.
void bridgeFixture() {
    ScourData &s = Scour();
    s.BridgeWidth = {0, 30, 40, 30};
    s.BridgeDepth = {0, 2, 8, 3};
    s.DownstreamWSEL = 100;
    s.UpstreamWSEL = 101;
    s.UpstreamDepth = {0, 3, 10, 3};
    s.LowChordDown = {0, 105, 106, 105};
    s.LowChordUp = {0, 105, 105, 105};
    s.HighChordUp = {0, 110, 110, 110};
    s.BankSlope = {0, 2, 0, 2};
    s.AbutmentType = {0, 1, 0, 1};
    s.Setback = {0, 30, 0, 30};
}

// The deck and abutment outline for abutment faces xl and xr, deck allowance E and offset LAO
// (VE 2, fitted low chord at 10 and deck depth 5 above the water at 200, footing tops at 174).
Lines deckOutline(double xLA, double xRA, double E, double LAO) {
    const double y = 200, top = y + 20, low = y + 10, s3 = 200 - 20 - 6, s6 = 200 - 20 - 12;
    return lineString({{xLA - (LAO + 3), top},
                       {xRA + E + 3, top},
                       {xRA + E + 3, s3},
                       {xRA + E + 6, s3},
                       {xRA + E + 6, s6},
                       {xRA + E - 1, s6},
                       {xRA + E - 1, s3},
                       {xRA + E, s3},
                       {xRA + E, low},
                       {xLA - LAO, low},
                       {xLA - LAO, s3},
                       {xLA + 1 - LAO, s3},
                       {xLA + 1 - LAO, s6},
                       {xLA - (6 + LAO), s6},
                       {xLA - (6 + LAO), s3},
                       {xLA - (3 + LAO), s3},
                       {xLA - (LAO + 3), top}});
}

TEST_F(ScourPlots, BridgeSectionWithVerticalAbutments) {
    bridgeFixture();
    scour::DrawBridgeSection(D, 2, 2, nullptr);
    const Lines all = shapes(D);
    EXPECT_EQ(ScourPlot().PlotExaggeration, 2);

    // The structure first: chord markers (downstream low chords magenta, upstream low and high
    // chords yellow) at the part middles -35, 0, 35, then the deck and abutments in grey.
    const Lines structure =
        concat({{"style 0 2", "color ff00ff", "tri -35 210 0.2 f3", "tri 0 212 0.2 f3", "tri 35 210 0.2 f3",
                 "color 00ffff", "tri -35 210 0.2 f3", "tri 0 210 0.2 f3", "tri 35 210 0.2 f3",
                 "tri -35 220 0.2 f3", "tri 0 220 0.2 f3", "tri 35 220 0.2 f3", "color 808080"},
                deckOutline(-50, 50, 0, 0),
                {"style 0 1", "color ffffff"}});
    EXPECT_EQ(find(all, structure), 0);

    // Water surfaces (upstream dotted, 2 above), the outline with beds -4, -16, -6 (times VE),
    // the bank slopes up to the overbank beds (runs 12 and 10).
    const Lines section = concat(
        {{"style 0 2", "color 808080", "style 2 1", "color ffff00", "line -50 202 50 202 f2", "style 0 2",
          "color ffff00", "line -50 200 50 200 f3", "color ffffff"},
         lineString(
             {{-50, 200}, {-50, 196}, {-20, 196}, {-20, 184}, {20, 184}, {20, 194}, {50, 194}, {50, 200}}),
         {"style 2 1", "color 00ff00", "line -20 184 -32 196 f2", "line 20 184 30 194 f2", "style 0 1"}});
    EXPECT_GT(find(all, section), 0);
    // "ADJUSTED GROUND" on layer 1 at the middle of the longer (left) slope.
    EXPECT_TRUE(has(all, "arrow -26 190"));
    EXPECT_TRUE(has(all, "line -26 190 -26 189 f2"));
    EXPECT_TRUE(has(all, "line -26 189 -25.6 189 f2"));

    EXPECT_EQ(texts(D), (Lines{"U/S LOW CHORD", "U/S HIGH CHORD", "ADJUSTED GROUND", "100.00", "30.00",
                               "30.00", "40.00", "2.00", "3.00", "8.00", "D/S WATER EL.100.00",
                               "KORVANE X-SECTION", "U/S WATER"}));
    const Lines a = arrows(D);
    // Chord labels at x = 50 - 30 / 3 on the fitted chord and the deck top.
    EXPECT_EQ(a[0], "60: 40 210");
    EXPECT_EQ(a[1], "60: 40 220");
    // Width dimensions: the whole 0.5 H over the upstream water, the parts 0.5 H under the
    // channel bed; depths up to the water line.
    const Lines dims(a.begin() + 3, a.begin() + 17);
    EXPECT_EQ(dims, (Lines{"60: -50 203", "60: 50 203", "60: -50 183", "60: -20 183", "60: 20 183",
                           "60: 50 183", "60: -20 183", "60: 20 183", "60: -50.5 196", "60: -50.5 200",
                           "60: 50.7 194", "60: 50.7 200", "60: -20.5 184", "60: -20.5 200"}));
    EXPECT_EQ(Lines(a.begin() + 17, a.end()), (Lines{"60: -6.667 200", "60: -35 196", "60: -40 202"}));
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(ScourPlots, PressureFlowAndAMissingOverbankChangeTheSection) {
    bridgeFixture();
    ScourData &s = Scour();
    s.BridgeWidth[1] = 0;
    s.Setback[1] = 0;
    s.DownstreamWSEL = 105.5; // above the overbank low chords (105), under the channel's (106)
    s.UpstreamWSEL = 106;
    scour::DrawBridgeSection(D, 1, 2, nullptr);
    const Lines all = shapes(D);
    // Beds: left (105 - 105.5 - 2) = -2.5, channel -8 (free surface), right -3.5; the left side
    // collapses on the channel edge.
    EXPECT_GE(find(all, lineString({{-20, 105.5},
                                    {-20, 103},
                                    {-20, 103},
                                    {-20, 97.5},
                                    {20, 97.5},
                                    {20, 102},
                                    {50, 102},
                                    {50, 105.5}})),
              0);
    // Only the right bank slope.
    EXPECT_TRUE(has(all, "line 20 97.5 30 102.5 f2"));
    EXPECT_FALSE(has(all, "line -20 97.5 -32 103.5 f2"));
    // No left width or depth dimension; the right depth ends at the low chord in the part middle.
    EXPECT_EQ(texts(D),
              (Lines{"U/S LOW CHORD", "U/S HIGH CHORD", "ADJUSTED GROUND", "70.00", "30.00", "40.00", "3.00",
                     "8.00", "D/S WATER EL.105.50", "KORVANE X-SECTION", "U/S WATER"}));
    const Lines a = arrows(D);
    EXPECT_TRUE(has(a, "60: 50.7 102"));
    EXPECT_TRUE(has(a, "60: 50.7 105")); // the low chord 105, in the middle of the part
    // Section name at the channel bed centre, upstream water over the middle of the left channel half.
    EXPECT_TRUE(has(a, "60: 0 97.5"));
    EXPECT_TRUE(has(a, "60: -10 106"));

    // The right overbank only partly under the deck, its pressure flow weighted 0.4 by the run: its
    // bed is the one the results give, 0.4 x 0.5 below the water surface and then its depth of 3.
    ScourRun().PressureWeight[3] = 0.4;
    TDrawing partly;
    scour::DrawBridgeSection(partly, 1, 2, nullptr);
    const Lines b = arrows(partly);
    EXPECT_TRUE(has(b, "60: 50.7 102.3"));
    EXPECT_TRUE(has(b, "60: 50.7 105.3"));
}

TEST_F(ScourPlots, APartWithoutDeckHasNoChordsNoSlabAndAFreeSurface) {
    bridgeFixture();
    ScourData &s = Scour();
    s.DownstreamWSEL = 105.5; // above the left overbank's low chord (105), under the channel's (106)
    s.UpstreamWSEL = 106;
    s.LowChordDown[3] = s.LowChordUp[3] = s.HighChordUp[3] = std::nullopt;
    scour::DrawBridgeSection(D, 1, 2, nullptr);
    const Lines all = shapes(D);

    // Chord markers over the left overbank and the channel only; the low chord fitted level at 105
    // through those two; each abutment wall on its footing up to it (footing tops 10 + 3 under the
    // water at 105.5), and the deck slab, 5 deep, from the left end of the deck (-53) to the right
    // edge of the channel (20): nothing over the right overbank.
    const Lines structure = concat(
        {{"style 0 2", "color ff00ff", "tri -35 105 0.2 f3", "tri 0 106 0.2 f3", "color 00ffff",
          "tri -35 105 0.2 f3", "tri 0 105 0.2 f3", "tri -35 110 0.2 f3", "tri 0 110 0.2 f3", "color 808080"},
         lineString({{53, 105},
                     {53, 92.5},
                     {56, 92.5},
                     {56, 89.5},
                     {49, 89.5},
                     {49, 92.5},
                     {50, 92.5},
                     {50, 105},
                     {53, 105}}),
         lineString({{-50, 105},
                     {-50, 92.5},
                     {-49, 92.5},
                     {-49, 89.5},
                     {-56, 89.5},
                     {-56, 92.5},
                     {-53, 92.5},
                     {-53, 105},
                     {-50, 105}}),
         lineString({{-53, 105}, {20, 105}, {20, 110}, {-53, 110}, {-53, 105}}),
         {"style 0 1", "color ffffff"}});
    EXPECT_EQ(find(all, structure), 0);
    // Beds: the left overbank under pressure (105 - 105.5 - 2), the channel and the right overbank
    // free (-8 and -3 below the water), although the water stands above the left's chord.
    EXPECT_GE(find(all, lineString({{-50, 105.5},
                                    {-50, 103},
                                    {-20, 103},
                                    {-20, 97.5},
                                    {20, 97.5},
                                    {20, 102.5},
                                    {50, 102.5},
                                    {50, 105.5}})),
              0);
    // The chord labels over the channel's deck (20 - 40 / 3), the right depth up to the water.
    const Lines a = arrows(D);
    EXPECT_EQ(a[0], "60: 6.667 105");
    EXPECT_EQ(a[1], "60: 6.667 110");
    EXPECT_TRUE(has(a, "60: 50.7 105.5"));
    for (const std::string &item : all)
        EXPECT_EQ(item.find("nan"), std::string::npos) << item;

    // No deck anywhere: the walls stand up to the upstream water surface (106), no slab, no labels.
    for (int i = 1; i <= 3; ++i)
        s.LowChordDown[i] = s.LowChordUp[i] = s.HighChordUp[i] = std::nullopt;
    TDrawing bare;
    scour::DrawBridgeSection(bare, 1, 2, nullptr);
    const Lines walls = shapes(bare);
    EXPECT_EQ(find(walls, concat({{"style 0 2", "color ff00ff", "color 00ffff", "color 808080"},
                                  lineString({{53, 106}, {53, 92.5}})})),
              0);
    EXPECT_EQ(texts(bare), (Lines{"ADJUSTED GROUND", "100.00", "30.00", "30.00", "40.00", "2.00", "3.00",
                                  "8.00", "D/S WATER EL.105.50", "KORVANE X-SECTION", "U/S WATER"}));
}

TEST_F(ScourPlots, SpillThroughAbutmentsPiersAndDeckAllowance) {
    bridgeFixture();
    ScourData &s = Scour();
    s.AbutmentType = {0, 3, 0, 3};
    s.Setback = {0, 20, 0, 30}; // the right one at the overbank's end: no room for a slope
    s.LeftAbutmentOffset = 2;
    s.HasPiers = true;
    s.PierCount = 2;
    s.PierId = {"", "P1", " "};
    s.PierDistance = {0, 32, 102};
    // A deck 120 long on the ground: E = 120 - 100 - 2 = 18 to the right.
    bridgeGroundFixture(12, 14);
    s.DeckStation = {0, -62, -20, 20, 58};
    s.BridgeStation = {0, -70, -30, 30, 70};
    s.BridgeLeftBank = -20;
    s.BridgeRightBank = 20;
    s.BridgeElevation = {0, 100, 90, 90, 100};
    s.DeckLowChord = {0, 105, 105, 105, 105};
    s.DeckHighChord = {0, 110, 110, 110, 110};
    scour::DrawBridgeSection(D, 2, 2, nullptr);
    EXPECT_EQ(ScourPlot().DeckStartX, -62);
    EXPECT_EQ(ScourPlot().DeckEndX, 58);

    const Lines all = shapes(D);
    // Spill-through: the abutments stand at the overbank ends -50 and 50, the deck runs from
    // -50 - 2 - 3 to 50 + 18 + 3.
    EXPECT_GE(find(all, deckOutline(-50, 50, 18, 2)), 0);
    // Left slope: toe wall at -40 from t = (8 - 10 - 2) x 2 = -8, then a slab through (-50, 0) to
    // the abutment end -52: g = 0.8.
    EXPECT_GE(find(all, concat({{"style 0 2", "color 808080"},
                                lineString({{-40, 192},
                                            {-40, 182},
                                            {-41, 182},
                                            {-41, 190},
                                            {-52, 190 + 0.8 * 11},
                                            {-52, 192 + 0.8 * 12},
                                            {-40, 192}})})),
              0);
    // Right: only the toe wall, and the warning.
    EXPECT_GE(find(all, lineString({{50, 190}, {50, 180}, {51, 180}, {51, 188}})), 0);
    // The message names both inputs with their values.
    EXPECT_EQ(dialogs.messages(),
              (Lines{"The right abutment setback data does not match that for spill-through abutment:\n"
                     "Bridge right abutment setback from edge of channel = 30.00 ft\n"
                     "Under bridge right overbank top flow width = 30.00 ft\n"
                     "The toe of a spill-through abutment that the water reaches stands inside the waterway "
                     "and its slope rises to the water's edge, so the setback must be less than the top flow "
                     "width."}));
    // Piers from the left abutment end: x = -50 + (32 - 2) = -20 and 50; columns to the footings
    // 174 and 168, the named one labelled at mid-height, centred.
    EXPECT_GE(find(all, lineString({{-21, 210},
                                    {-21, 174},
                                    {-25, 174},
                                    {-25, 168},
                                    {-15, 168},
                                    {-15, 174},
                                    {-19, 174},
                                    {-19, 210},
                                    {-21, 210}})),
              0);
    EXPECT_GE(find(all, lineString({{49, 210}, {49, 174}})), 0);
    std::vector<const TText *> pierTexts;
    for (const auto &o : D.Items())
        if (auto *t = dynamic_cast<const TText *>(o.get()); t && (t->Text == "P1" || t->Text == " "))
            pierTexts.push_back(t);
    ASSERT_EQ(pierTexts.size(), 1u);
    const TText &pierText = *pierTexts[0];
    EXPECT_EQ(num(pierText.X) + " " + num(pierText.Y), "-20 195"); // between -20 and 10 (x VE)
    EXPECT_EQ(pierText.Layer, 61);
    EXPECT_EQ(pierText.Height, 0.25);
    EXPECT_EQ(pierText.HorzJustify, 1);
    EXPECT_EQ(pierText.VertJustify, 2);
}

TEST_F(ScourPlots, DeckAllowanceBeyondTheRightAbutment) {
    bridgeFixture();
    Scour().LeftAbutmentOffset = 2;
    // The deck top runs from the left abutment less the offset and 3 to the right abutment plus
    // E and 3; the waterway is 100 long.
    const struct {
        const char *name;
        int deckPoints;
        double start, end;
        double E;
    } cases[] = {
        {"no deck: the offset", 0, 0, 0, 2}, {"short deck", 2, -25, 25, 0}, {"long deck", 4, -62, 58, 18}};
    for (const auto &c : cases) {
        TDrawing d;
        Scour().DeckPointCount = c.deckPoints;
        ScourPlot().DeckStartX = c.start;
        ScourPlot().DeckEndX = c.end;
        double a = 0, b = 0, r2 = 0;
        scour::BuildAbutmentSectionGeometry(d, 1, 2, 2, 0, 200, a, b, r2);
        EXPECT_TRUE(has(shapes(d), "line -55 220 " + num(53 + c.E) + " 220 f3")) << c.name;
        EXPECT_EQ(a, 10) << c.name; // the fitted low chord, level at 5 x VE above the water
        EXPECT_EQ(b, 0) << c.name;
    }
    EXPECT_TRUE(dialogs.messages().empty());

    Scour().Setback[1] = -80; // the left abutment 60 right of the centre line
    TDrawing d;
    double a = 0, b = 0, r2 = 0;
    scour::BuildAbutmentSectionGeometry(d, 1, 2, 2, 0, 200, a, b, r2);
    EXPECT_EQ(
        dialogs.messages(),
        (Lines{"Setback data error! Left abutment cannot be on the right side of the right abutment!"}));

    // An opening without width: the deck is level at the mean low chord rather than a failed fit.
    Scour().BridgeWidth = {0, 0, 0, 0};
    Scour().Setback = {0, 0, 0, 0};
    Scour().LowChordUp = {0, 104, 105, 109};
    TDrawing level;
    scour::BuildAbutmentSectionGeometry(level, 1, 2, 2, 0, 200, a, b, r2);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 0);
}

TEST_F(ScourPlots, MetricBridgeScalesEveryConstant) {
    bridgeFixture();
    Scour().UnitsOption = 2;
    scour::DrawBridgeSection(D, 1, 2, nullptr);
    const double f = 0.3048;
    // The outline of the English section at VE 1, every length times 0.3048.
    Lines outline;
    const double y = 100 * f, top = y + 10 * f, low = y + 5 * f, s3 = y - 13 * f, s6 = y - 16 * f;
    outline = lineString({{-53 * f, top},
                          {53 * f, top},
                          {53 * f, s3},
                          {56 * f, s3},
                          {56 * f, s6},
                          {49 * f, s6},
                          {49 * f, s3},
                          {50 * f, s3},
                          {50 * f, low},
                          {-50 * f, low},
                          {-50 * f, s3},
                          {-49 * f, s3},
                          {-49 * f, s6},
                          {-56 * f, s6},
                          {-56 * f, s3},
                          {-53 * f, s3},
                          {-53 * f, top}});
    EXPECT_GE(find(shapes(D), outline), 0);
    EXPECT_EQ(texts(D)[3], "30.48"); // 100 x 0.3048
    EXPECT_EQ(texts(D)[7], "0.61");  // depth 2 x 0.3048
}

// A spill-through toe beyond the water's edge (the setback longer than the overbank's top flow
// width) stands dry, the water never reaching the abutment: only its toe wall, and no message. A
// toe at the water's edge warns, in the project's units.
TEST_F(ScourPlots, SpillThroughToeBeyondTheWatersEdgeStandsDryAndAtItWarnsInTheProjectsUnits) {
    bridgeFixture();
    ScourData &s = Scour();
    s.UnitsOption = 2;
    s.AbutmentType = {0, 3, 0, 3};
    s.Setback = {0, 40, 0, 30};
    scour::DrawBridgeSection(D, 1, 2, nullptr);
    EXPECT_EQ(dialogs.messages(),
              (Lines{"The right abutment setback data does not match that for spill-through abutment:\n"
                     "Bridge right abutment setback from edge of channel = 9.14 m\n"
                     "Under bridge right overbank top flow width = 9.14 m\n"
                     "The toe of a spill-through abutment that the water reaches stands inside the waterway "
                     "and its slope rises to the water's edge, so the setback must be less than the top flow "
                     "width."}));
    // The left toe wall at -60 x 0.3048, 2 deep below its top, and nothing beyond it.
    const double f = 0.3048, x = -60 * f, t = 100 * f + (8 - 10 - 2) * f;
    const Lines wall = lineString({{x, t}, {x, t - 5 * f}, {x - f, t - 5 * f}, {x - f, t - f}});
    const Lines all = shapes(D);
    const int at = find(all, wall);
    ASSERT_GE(at, 0);
    ASSERT_LT(at + wall.size(), all.size());
    // No slab after the wall: what follows does not go on from the wall's last point.
    const std::string fromWallEnd = "line " + num(x - f) + " " + num(t - f) + " ";
    EXPECT_NE(all[at + wall.size()].rfind(fromWallEnd, 0), 0u) << all[at + wall.size()];
}

TEST_F(ScourPlots, StructureHookDrawsInsteadOfTheAbutments) {
    bridgeFixture();
    int calls = 0;
    scour::DrawBridgeSection(
        D, 2, 10,
        [&](int units, double ve, double h, double xo, double yw, double &a, double &b, double &r2) {
            ++calls;
            EXPECT_EQ(units, 1);
            EXPECT_EQ(ve, 2);
            EXPECT_EQ(h, 10);
            EXPECT_EQ(xo, 0);
            EXPECT_EQ(yw, 200);
            a = b = r2 = 0;
        });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(has(texts(D), "U/S LOW CHORD"));
    EXPECT_EQ(shapes(D)[0], "style 2 1");
}

// ---- scour results

class ScourResultsPlot : public ScourPlots {
  protected:
    // The bridge fixture with contraction-scour beds 97, 90, 96 and abutment holes to 92 and 93.
    void SetUp() override {
        ScourPlots::SetUp();
        bridgeFixture();
        ScourResults &r = ScourRun();
        r.ResultsValid = true;
        r.RunMode = 1; // a method that gives abutment scour
        r.ContractionScourElevation = {0, 97, 90, 96};
        r.AbutmentScourElevation = {0, 92, 0, 93};
        r.SetbackWithinOverbank = {false, true, false, true};
    }
    std::string profile() {
        for (const std::string &l : shapes(D))
            if (l.rfind("poly f2:", 0) == 0)
                return l;
        return {};
    }
};

TEST_F(ScourResultsPlot, HolesAtBothAbutmentsWithThirtyDegreeSides) {
    scour::DrawScourResults(D, 2, 10, nullptr);
    // Beds -6, -20, -8 and hole bottoms -16, -14 (x VE 2); the holes reach the overbank beds at
    // -50 + 10 / 2 / tan 30 and 50 - 6 / 2 / tan 30; the two vertical steps at the channel edges
    // become 30-degree slopes (-20 - 14 / 2 / tan 30 and 20 + 12 / 2 / tan 30).
    EXPECT_EQ(profile(), "poly f2: -53 194, -50 184, -41.34 194, -32.124 194, -20 180, 20 180, 30.392 192, "
                         "44.804 192, 50 186, 53 192,");
    const Lines all = shapes(D);
    EXPECT_GE(find(all, {"style 0 3", "color 0000ff", profile(), "style 0 1"}), 0);
    // Labels 0.5 H below the holes and the channel bed, above the overbank beds, with ticks.
    const std::string t = "EL. ";
    const Lines all_texts = texts(D);
    const Lines labels(all_texts.end() - 5, all_texts.end());
    EXPECT_EQ(labels, (Lines{t + "92.00", t + "90.00", t + "93.00", t + "97.00", t + "96.00"}));
    EXPECT_TRUE(has(all, "line -7.667 180 -5.667 180 f2"));
    EXPECT_TRUE(has(all, "arrow -50 184"));
    EXPECT_TRUE(has(all, "arrow -6.667 180"));
    EXPECT_TRUE(has(all, "arrow 50 186"));
    EXPECT_TRUE(has(all, "arrow -27.113 194"));
    EXPECT_TRUE(has(all, "line -27.113 194 -27.113 199 f2")); // above the bed
    EXPECT_TRUE(has(all, "arrow 36.536 192"));
    EXPECT_EQ(ScourPlot().PlotExaggeration, 2);
}

TEST_F(ScourResultsPlot, AbutmentTheWaterDoesNotReachKeepsTheContractionBed) {
    ScourRun().SetbackWithinOverbank[3] = false;
    Scour().LongTermChange = {0, 0, -1, 0};
    scour::DrawScourResults(D, 1, 10, nullptr);
    // Right side: no hole, the bed stays at the right part's 96 up to the end; the channel bed is
    // 1 lower for the degradation, and the step up to the right bed is a 30-degree slope
    // (20 + 7 / tan 30), as on the left.
    EXPECT_NE(profile().find(", 20 89, 32.124 96, 53 96,"), std::string::npos);
    const Lines all = shapes(D);
    EXPECT_TRUE(has(all, "arrow 50 96"));     // right abutment label, the contraction bed's elevation
    EXPECT_TRUE(has(all, "arrow 40 96"));     // right overbank label
    EXPECT_TRUE(has(all, "arrow -6.667 89")); // channel
    const Lines t = texts(D);
    EXPECT_EQ(std::count(t.begin(), t.end(), "EL. 96.00"), 2);
    EXPECT_TRUE(has(t, "EL. 89.00"));
}

// The contraction-scour methods report no abutment scour: the drawing has no hole and no label of
// the abutment values the run worked out along the way; the overbank beds run to the ends, and
// the suggested scale reaches down only to what is drawn.
TEST_F(ScourResultsPlot, ContractionOnlyRunsDrawNoAbutmentScour) {
    for (int mode : {3, 4}) {
        SCOPED_TRACE("method " + std::to_string(mode));
        ScourRun().RunMode = mode;
        ScourRun().AbutmentScourElevation = {0, 80, 0, 81};
        D.Clear();
        scour::DrawScourResults(D, 2, 10, nullptr);
        // Both channel edges slope at 30 degrees: -20 - 14 / 2 / tan 30 and 20 + 12 / 2 / tan 30.
        EXPECT_EQ(profile(), "poly f2: -53 194, -32.124 194, -20 180, 20 180, 30.392 192, 53 192,");
        const Lines t = texts(D);
        for (const char *unreported : {"EL. 80.00", "EL. 81.00", "EL. 92.00", "EL. 93.00"})
            EXPECT_FALSE(has(t, unreported)) << unreported;
        EXPECT_TRUE(has(t, "EL. 90.00"));
        EXPECT_TRUE(has(shapes(D), "arrow -50 194")); // at the left toe, the overbank's bed
        EXPECT_TRUE(has(shapes(D), "arrow 50 192"));
        // Top 40 / 30 + 5 over the water; bottom: the channel bed 10 below it (not the holes 20 and
        // 19 below).
        EXPECT_DOUBLE_EQ(scour::ResultsScaleRange().Ry, 40.0 / 30.0 + 5 + 16);
    }
    ScourRun().RunMode = 2;
    EXPECT_DOUBLE_EQ(scour::ResultsScaleRange().Ry, 40.0 / 30.0 + 5 + 20);
}

TEST_F(ScourResultsPlot, HolesMeetingUnderTheChannelBedGiveOneVertex) {
    ScourData &s = Scour();
    s.BridgeWidth = {0, 10, 40, 10};
    s.Setback = {0, 5, 0, 5}; // the toes at -25 and 25, inside the overbanks
    ScourRun().AbutmentScourElevation = {0, 75, 0, 75};
    scour::DrawScourResults(D, 2, 10, nullptr);
    // The hole sides from (-25, -50) and (25, -50) at 30 degrees cross at x 0, 25 tan 30 x 2 up.
    const double y = -50 + 25 * std::tan(30 * M_PI / 180) * 2;
    EXPECT_EQ(profile(), "poly f2: -28 194, -25 150, 0 " + num(200 + y) + ", 25 150, 28 192,");
    // The crossing is no result of the run: it has no label, and the channel bed the holes took has
    // none either; the holes keep theirs.
    const Lines t = texts(D);
    EXPECT_FALSE(has(t, "EL. " + FloatToText(10, 2, y / 2 + 100)));
    EXPECT_FALSE(has(t, "EL. 90.00"));
    EXPECT_FALSE(has(shapes(D), "arrow 0 " + num(200 + y)));
    EXPECT_EQ(std::count(t.begin(), t.end(), "EL. 75.00"), 2);
}

TEST_F(ScourResultsPlot, PierHolesAndPiersBeyondTheToes) {
    ScourData &s = Scour();
    s.HasPiers = true;
    s.PierCount = 2;
    s.PierId = {"", "A", "B"};
    s.PierDistance = {0, 50, -10}; // x = -50 + 50 = 0 and -60
    s.PierScourElevation = {0, 88, 85};
    scour::DrawScourResults(D, 2, 10, nullptr);
    EXPECT_EQ(dialogs.messages(), (Lines{"Pier B at left side of the left abutment toe"}));
    // Pier A: bottom -24, sides up to the channel bed -20 at 4 / 2 / tan 30 either side.
    const double d = 2 / std::tan(30 * M_PI / 180);
    EXPECT_NE(profile().find("-20 180, " + num(-d) + " 180, 0 176, " + num(d) + " 180, 20 180,"),
              std::string::npos);
    const Lines t = texts(D);
    EXPECT_EQ(Lines(t.end() - 2, t.end()), (Lines{"EL. 88.00", "EL. 85.00"}));
    EXPECT_TRUE(has(shapes(D), "arrow 0 176"));
    EXPECT_TRUE(has(shapes(D), "arrow -60 170"));
}

TEST(PierScourHole, VHoleInAFlatBedAndNothingAboveIt) {
    TVertList flat;
    flat.AddPoint(0, 0);
    flat.AddPoint(100, 0);
    TVertList p = flat;
    scour::InsertPierScourHole(p, 50, -10, 2);
    ASSERT_EQ(p.Count(), 5);
    const double d = 20 / 2 / std::tan(30 * M_PI / 180);
    EXPECT_NEAR(p.GetVertix(1).X, 50 - d, 1e-9);
    EXPECT_NEAR(p.GetVertix(1).Y, 0, 1e-9);
    EXPECT_EQ(p.GetVertix(2).X, 50);
    EXPECT_EQ(p.GetVertix(2).Y, -20);
    EXPECT_NEAR(p.GetVertix(3).X, 50 + d, 1e-9);

    TVertList above = flat;
    scour::InsertPierScourHole(above, 50, 5, 2);
    EXPECT_EQ(above.Count(), 2);
    TVertList beyond = flat;
    scour::InsertPierScourHole(beyond, 500, -10, 2);
    EXPECT_EQ(beyond.Count(), 2);
}

TEST_F(ScourResultsPlot, OnlyCompleteResultsOfThisWindowAreDrawn) {
    EXPECT_EQ(scour::ScourResultsRefusal(true), "");
    EXPECT_EQ(scour::ScourResultsRefusal(false), "The scour data is overriden, Please run again");
    ScourRun().ResultsValid = false;
    EXPECT_EQ(scour::ScourResultsRefusal(false), "The scour data is overriden, Please run again");
    EXPECT_EQ(scour::ScourResultsRefusal(true),
              "There are no scour results of a completed run to draw, Please run again");
}

// ---- scales

TEST_F(ScourPlots, SuggestedScalesFillThePanel) {
    bridgeFixture();
    approachFixture();
    ScourRun().RunMode = 1; // a method that gives abutment scour
    ScourRun().ContractionScourElevation = {0, 0, 80, 0};
    ScourRun().AbutmentScourElevation = {0, 90, 0, 85};
    // Approach: 90 wide, 6 deep. Bridge: 100 + 12 wide; top 40 / 30 + 5, bottom -10 - 6.
    // Results: the deepest of -10, -20, -15 and -16.
    const struct {
        scour::PlotRange range;
        double rx, ry;
    } cases[] = {{scour::ApproachScaleRange(), 90, 6},
                 {scour::BridgeScaleRange(), 112, 40.0 / 30 + 5 + 16},
                 {scour::ResultsScaleRange(), 112, 40.0 / 30 + 5 + 20}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(c.range.Rx, c.rx);
        EXPECT_DOUBLE_EQ(c.range.Ry, c.ry);
    }
    // 520 x 260 pixels at 96 per inch count as 6.25 x 3.125 inches.
    const scour::PlotScales s = scour::SuggestPlotScales({90, 6}, 520, 260, 96, 1);
    EXPECT_DOUBLE_EQ(s.Horizontal, 14.4);
    EXPECT_DOUBLE_EQ(s.Vertical, 1.92);
    const scour::PlotScales m = scour::SuggestPlotScales({90, 6}, 520, 260, 96, 0.3048);
    EXPECT_DOUBLE_EQ(m.Horizontal, 14.4 * 0.3048);

    ScourData &d = Scour();
    d.BridgePointCount = 2;
    d.BridgeStation = {0, 10, 50};
    d.BridgeElevation = {0, 95, 90};
    d.DeckPointCount = 2;
    d.DeckStation = {0, 0, 40};
    d.DeckLowChord = {0, 98, 99};
    d.DeckHighChord = {0, 101, 103};
    EXPECT_DOUBLE_EQ(scour::ActualBridgeScaleRange().Rx, 50);
    EXPECT_DOUBLE_EQ(scour::ActualBridgeScaleRange().Ry, 13);
    // A low chord written 0 over an embankment lies in the ground: drawn cut at the ground, it does
    // not stretch the range down to 0.
    d.DeckLowChord = {0, 0, 99};
    EXPECT_DOUBLE_EQ(scour::ActualBridgeScaleRange().Ry, 13);
    d.DeckPointCount = 0;
    EXPECT_DOUBLE_EQ(scour::ActualBridgeScaleRange().Rx, 40);
    EXPECT_DOUBLE_EQ(scour::ActualBridgeScaleRange().Ry, 5);
}

TEST(PlotExaggeration, ScalesMustBePositive) {
    EXPECT_EQ(scour::PlotExaggerationOf(20, 2), 10);
    for (const auto &[h, v] :
         {std::pair{20.0, 0.0}, {0.0, 2.0}, {-5.0, 1.0}, {1e300, 1e-300}, {1e-200, 1e200}})
        EXPECT_EQ(errorOf([&] { scour::PlotExaggerationOf(h, v); }),
                  "The horizontal and vertical scales must be greater than 0")
            << h << " " << v;
}

} // namespace

namespace {

// The highest and lowest, leftmost and rightmost text box of a drawing.
struct TextBounds {
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
};
TextBounds textBounds(const TDrawing &D) {
    TextBounds b;
    for (const auto &o : D.Items())
        if (dynamic_cast<const TText *>(o.get())) {
            b.minX = std::min(b.minX, o->XMin);
            b.minY = std::min(b.minY, o->YMin);
            b.maxX = std::max(b.maxX, o->XMax);
            b.maxY = std::max(b.maxY, o->YMax);
        }
    return b;
}

// The y of the elbow of the leader whose arrow is at (x, y): the end of its first line.
double elbowOf(const Lines &all, const std::string &arrowAt) {
    const std::string start = "line " + arrowAt + " ";
    for (const std::string &l : all)
        if (l.rfind(start, 0) == 0) {
            double x2 = 0, y2 = 0;
            if (std::sscanf(l.c_str() + start.size(), "%lf %lf", &x2, &y2) == 2)
                return y2;
        }
    return 1e10;
}

} // namespace

// A fitted view shows the drawing's extents; the plots leave two text heights beyond every
// label, whose drawn text stands taller than its box, so that no label touches the panel's edge.
TEST_F(ScourResultsPlot, EveryPlotLeavesRoomAroundItsLabels) {
    const std::pair<const char *, std::function<void(TDrawing &)>> plots[] = {
        {"approach", [](TDrawing &d) { scour::DrawApproachSection(d, 2, 10); }},
        {"bridge", [](TDrawing &d) { scour::DrawBridgeSection(d, 2, 10, nullptr); }},
        {"results", [](TDrawing &d) { scour::DrawScourResults(d, 2, 10, nullptr); }},
    };
    for (const auto &[name, draw] : plots) {
        TDrawing d;
        draw(d);
        const TextBounds t = textBounds(d);
        ASSERT_LT(t.minY, t.maxY) << name;
        const double pad = 2 * 0.125 * 10 - 1e-9;
        EXPECT_LE(d.MinX, t.minX - pad) << name;
        EXPECT_LE(d.MinY, t.minY - pad) << name;
        EXPECT_GE(d.MaxX, t.maxX + pad) << name;
        EXPECT_GE(d.MaxY, t.maxY + pad) << name;
    }
}

// The labels under the scoured bed have their text below the row of bottom dimensions (whose
// line lies 0.5 H under the channel bed), where they crossed the dimension line and its text; an
// overbank label whose text would sit on the water lines goes above them.
TEST_F(ScourResultsPlot, LabelsKeepClearOfTheDimensionsAndTheWaterLines) {
    // Labels deep enough under the row stay 0.5 H under their point: the channel bed scoured to
    // 90 (180, water at 200), the row's line at the channel bed 184 less 0.5 H.
    scour::DrawScourResults(D, 2, 10, nullptr);
    EXPECT_DOUBLE_EQ(elbowOf(shapes(D), "-6.667 180"), 175);

    // A channel scoured to only 92 (its bed, 184): 0.5 H below, the label would sit on the
    // dimension line at 179; it goes 0.25 H under it, as do the abutment labels (at 184 and 186).
    ScourRun().ContractionScourElevation[2] = 92;
    TDrawing shallow;
    scour::DrawScourResults(shallow, 2, 10, nullptr);
    const Lines all = shapes(shallow);
    EXPECT_DOUBLE_EQ(elbowOf(all, "-6.667 184"), 176.5);
    EXPECT_DOUBLE_EQ(elbowOf(all, "-50 184"), 176.5);
    EXPECT_DOUBLE_EQ(elbowOf(all, "50 186"), 176.5);

    // At a larger scale the left overbank label (bed 194) would reach the water line at 200: it
    // goes above the water lines.
    ScourRun().ContractionScourElevation[2] = 90;
    TDrawing big;
    scour::DrawScourResults(big, 2, 12, nullptr);
    const double elbow = elbowOf(shapes(big), "-27.113 194");
    ASSERT_LT(elbow, 1e9);
    EXPECT_GE(elbow, 202 + 0.75 * 0.125 * 12 - 1e-9); // the upstream water line at 202

    // "ADJUSTED GROUND" from the middle of the left bank slope (-26, 190): at H 22 its text,
    // 0.5 H lower at 179, would lie on the overbank's dimension text just above the line at 173;
    // it stays 0.3 H above that line, between the dimension text and the bed.
    TDrawing section;
    scour::DrawBridgeSection(section, 2, 22, nullptr);
    EXPECT_NEAR(elbowOf(shapes(section), "-26 190"), 173 + 0.3 * 22, 1e-9);
}
