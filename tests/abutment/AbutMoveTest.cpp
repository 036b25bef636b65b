// Abutment scour with future channel movement: computations worked out by hand (with the 6 ft
// minimum in feet and in metres), field-named input errors, the side chosen by the answer, the
// import from the last run (refused without valid results, the chosen side, metric lengths) and
// the report text.
#include "abutment/AbutMove.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourReport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::errorOf;

// SF, y0, y2, WS, k2, aggradation, Kv, Kf, Kp, Kt, Ke, CF.
scour::MovementTexts inputs(const std::vector<const char *> &v) {
    // The names follow the index order listed above inputs; the ranges test below uses these
    // positions (for example, 6 is KvEd). A shorter vector leaves the later fields out of the map.
    const char *names[] = {"SFEd", "y0Ed", "y2Ed", "WSEd", "K2Ed", "DegradeEd",
                           "KvEd", "KfEd", "KpEd", "KtEd", "KeEd", "CFEd"};
    scour::MovementTexts t;
    for (size_t i = 0; i < v.size(); ++i)
        t[names[i]] = v[i];
    return t;
}

} // namespace

// Each case runs the computation and its formatting, then compares only the four result boxes.
TEST(AbutMove, ComputationsWorkedByHand) {
    const struct {
        const char *name;
        std::vector<const char *> in;
        double lengthFactor;
        std::vector<std::string> expected; // y2a, ysa, ysa_adj, elevation
    } cases[] = {
        // y2a = 1.5^0.59 x 1.2 x 14 = 21.3404; ysa_adj = 11.3404 x 1.2; 100 - 10 - 13.6085 - 0.5 - 1.
        {"above the minimum",
         {"1.2", "10", "14", "100", "0.59", "-1", "1.5", "1.2", "1", "1", "1", "0.5"},
         1.0,
         {"21.34", "11.34", "13.609", "74.891"}},
        {"final depth 2 shows 6",
         {"1", "10", "12", "100", "0.5", "0", "1", "1", "1", "1", "1", "0"},
         1.0,
         {"12", "2", "6", "84"}},
        {"y2a below y0",
         {"1", "10", "8", "100", "0.5", "0", "1", "1", "1", "1", "1", "0"},
         1.0,
         {"8", "0", "6", "84"}},
        // Metres: the minimum is 6 ft = 1.8288 m; y2a = 1.5^0.59 x 1.2 x 2.5.
        {"metric minimum",
         {"1", "3", "2.5", "30", "0.59", "0", "1.5", "1.2", "1", "1", "1", "0"},
         0.3048,
         {"3.811", "0.811", "1.829", "25.171"}},
    };
    // For the metric case, lengthFactor 0.3048 scales the minimum: 0.811 is below 6 x 0.3048 =
    // 1.8288, which shows as 1.829, so the elevation is 30 - 3 - 1.8288 = 25.171.
    for (const auto &c : cases) {
        const scour::MovementTexts got =
            scour::movementResultTexts(scour::computeMovement(inputs(c.in), c.lengthFactor));
        const scour::MovementTexts expected = {{"y2aEd", c.expected[0]},
                                               {"ysaEd", c.expected[1]},
                                               {"ysaaEd", c.expected[2]},
                                               {"AbscELEd", c.expected[3]}};
        EXPECT_EQ(got, expected) << c.name;
    }
}

TEST(AbutMove, InputErrorsNameTheField) {
    // A field named otherwise than its box is labelled is followed by the box's caption; one named
    // as labelled (its unit or symbol aside) is not.
    const struct {
        const char *edit, *message;
    } cases[] = {
        {"SFEd", "Input error: Calibration/safety factor"},
        {"y0Ed", "Input error: Adjutment to hydraulic depth (y0)adj (the box \"Adjustment to hydraulic depth (y0)adj (ft/m)\")"},
        {"DegradeEd", "Input error: Aggradation (+) or degradation (-)"},
        {"KtEd", "Input error: coefficient for abutment shape factor(Kt) (the box \"Coefficient for abutment shape factor (Kt)\")"},
        {"K2Ed", "Input error: Sediment transportation factor (k2) (the box \"Sediment transportation parameter (k2)\")"},
        {"CFEd", "Input error: Correction factor for low chord submergence"},
    };
    // Each case starts from inputs that compute without error and spoils only one field with a
    // comma decimal, so the message can come only from that field. Messages are compared character
    // for character.
    for (const auto &c : cases) {
        scour::MovementTexts t = inputs({"1", "10", "12", "100", "0.5", "0", "1", "1", "1", "1", "1", "0"});
        t[c.edit] = "1,5";
        EXPECT_EQ(errorOf([&] { scour::computeMovement(t, 1.0); }), c.message);
    }
    // Values no river gives are refused naming the field; elevations and aggradation may be
    // negative.
    const struct {
        int index;
        const char *text, *message;
    } ranges[] = {
        {6, "-1", "Input error: Abutment local velocity factor (Kv) (may not be negative)"},
        {0, "0", "Input error: Calibration/safety factor (must be above 0)"},
        {2, "-12", "Input error: Interpolated scour flow depth (y2) (may not be negative)"},
        {4, "-0.5", "Input error: Sediment transportation factor (k2) (the box \"Sediment transportation parameter (k2)\") (may not be negative)"},
        {11, "-2", "Input error: Correction factor for low chord submergence (may not be negative)"},
        {1, "1e300", "Input error: Adjutment to hydraulic depth (y0)adj (the box \"Adjustment to hydraulic depth (y0)adj (ft/m)\") (may not be above 10000)"},
        {3, "-100", ""},
        {5, "-3", ""},
    };
    for (const auto &c : ranges) {
        std::vector<const char *> in = {"1", "10", "12", "100", "0.5", "0", "1", "1", "1", "1", "1", "0"};
        in[static_cast<size_t>(c.index)] = c.text;
        const scour::MovementTexts t = inputs(in);
        EXPECT_EQ(errorOf([&] { scour::computeMovement(t, 1.0); }), c.message) << c.index << " " << c.text;
    }
}

TEST(AbutMove, AnswerChoosesTheSide) {
    const struct {
        const char *answer;
        int side;
    } cases[] = {{"r", 3}, {"R", 3}, {" right ", 3}, {"L", 1}, {"l", 1}, {"", 1}, {"left", 1}, {"x", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(scour::movementSideFromAnswer(c.answer), c.side) << '"' << c.answer << '"';
}

namespace {

// Module data and results of a completed run, with different left and right values.
void fillLastRun(int unitsOption) {
    // Both stores are reset first, so values left by earlier tests cannot leak into the
    // expectations.
    ResetScourData();
    ResetScourRun();
    ScourData &d = Scour();
    d.UnitsOption = unitsOption;
    d.ReportProjectName = "Bridge over Mill Creek";
    d.SafetyFactor = 1.15;
    d.DownstreamWSEL = 100;
    // Element 1 holds the left side and element 3 the right. Element 2 holds the values the import
    // takes for depths, k2 and aggradation whichever side is chosen, as the expectations below
    // show (10.5, 13.25, 0.59, -1).
    d.SedimentParameter = {0, 0.25, 0.59, 0.64};
    d.LongTermChange = {0, 0, -1, 0};
    d.Submergence = {0, 0.5, 0.75, 0};
    ScourResults &r = ScourRun();
    r.AdjustedDepth = {0, 3, 10.5, 2.5};
    r.ContractionDepth = {0, 4, 13.25, 3};
    r.VelocityFactorKv = {0, 1.1, 0, 1.4567};
    r.SpiralFlowFactor = {0, 1.05, 0, 1.2};
    r.PressureFactor = {0, 1, 1, 1.25};
    r.ShapeFactorK1 = {0, 1, 0, 0.82};
    r.SkewFactorK2 = {0, 1, 0, 0.95};
    // Marks the run as completed; the refusal test clears this flag.
    r.ResultsValid = true;
}

} // namespace

TEST(AbutMove, ImportTakesTheChosenSideOfTheLastRun) {
    fillLastRun(1);
    const scour::MovementImport right = scour::importMovementFromLastRun(3);
    const scour::MovementTexts expected = {
        {"ProjectEd", "Bridge over Mill Creek"},
        {"SFEd", "1.15"},
        {"y0Ed", "10.5"},
        {"y2Ed", "13.25"},
        {"WSEd", "100"},
        {"K2Ed", "0.59"},
        {"DegradeEd", "-1"},
        {"KvEd", "1.457"},
        {"KfEd", "1.2"},
        {"KpEd", "1.25"},
        {"KtEd", "0.82"},
        {"KeEd", "0.95"},
        {"CFEd", "0"},
    };
    EXPECT_EQ(right.Texts, expected);
    EXPECT_FALSE(right.Metric);
    const scour::MovementImport left = scour::importMovementFromLastRun(1);
    EXPECT_EQ(left.Texts.at("KvEd"), "1.1");
    EXPECT_EQ(left.Texts.at("CFEd"), "0.5");
}

TEST(AbutMove, ImportShowsAMetricProjectInMetres) {
    // UnitsOption 2 sets Metric and converts lengths by 0.3048: 10.5 ft gives 3.2004, which shows
    // as 3.2, and -1 ft gives -0.3048, which shows as -0.305. Factors stay unchanged.
    fillLastRun(2);
    const scour::MovementImport got = scour::importMovementFromLastRun(1);
    EXPECT_TRUE(got.Metric);
    EXPECT_EQ(got.Texts.at("y0Ed"), "3.2");   // 10.5 ft
    EXPECT_EQ(got.Texts.at("y2Ed"), "4.039"); // 13.25 ft
    EXPECT_EQ(got.Texts.at("WSEd"), "30.48"); // 100 ft
    EXPECT_EQ(got.Texts.at("DegradeEd"), "-0.305");
    EXPECT_EQ(got.Texts.at("CFEd"), "0.152"); // 0.5 ft
    EXPECT_EQ(got.Texts.at("KvEd"), "1.1");   // factors have no units
}

TEST(AbutMove, ImportRefusesResultsThatAreNotValid) {
    fillLastRun(1);
    ScourRun().ResultsValid = false; // a run that failed part way
    EXPECT_EQ(errorOf([] { scour::importMovementFromLastRun(1); }),
              "There are no results of a completed abutment or culvert run to import: run a method in the "
              "abutment or culvert window first");
}

TEST(AbutMove, ReportText) {
    // Starts from the box captions, then sets the side heading for side 3, which makes the report
    // read RIGHT.
    scour::MovementTexts t = scour::movementCaptions();
    t["Label6"] = scour::movementSideHeading(3);
    const std::pair<const char *, const char *> edits[] = {{"ProjectEd", "Mill Creek"},
                                                           {"SFEd", "1.2"},
                                                           {"y0Ed", "10"},
                                                           {"y2Ed", "14"},
                                                           {"WSEd", "100"},
                                                           {"K2Ed", "0.59"},
                                                           {"DegradeEd", "-1"},
                                                           {"KvEd", "1.5"},
                                                           {"KfEd", "1.2"},
                                                           {"KpEd", "1"},
                                                           {"KtEd", "1"},
                                                           {"KeEd", "1"},
                                                           {"CFEd", "0.5"},
                                                           {"y2aEd", "21.34"},
                                                           {"ysaEd", "11.34"},
                                                           {"ysaaEd", "13.609"},
                                                           {"AbscELEd", "74.891"}};
    for (auto [name, text] : edits)
        t[name] = text;

    // The shared title lines come first, and the body is appended after them.
    std::vector<std::string> expected = ReportTitleLines("Velmoria Scour Program - Scour Utilities",
                                                         "Abutment Scour With Future Channel Movement");
    // Units option 2 gives "Metric SI Units" and a " m" suffix on lengths. The project line
    // appears twice, and the double spaces after some colons are part of the expected text.
    const std::vector<std::string> body = {
        "",
        "Project: Mill Creek",
        "",
        "Input Data: ",
        "",
        "Project: Mill Creek",
        "Unit used: Metric SI Units",
        "Calibration/safety factor (SF): 1.2",
        "",
        "Main channel data:",
        "",
        "Adjustment to hydraulic depth (y0)adj (ft/m): 10 m",
        "Interpolated scour flow depth (y2) (ft/m): 14 m",
        "Downstream water surface elevation (ft/m): 100 m",
        "Sediment transportation parameter (k2): 0.59",
        "Aggradation (+) or degradation (-) (ft/m):  -1 m",
        "",
        "Data of the RIGHT abutment from KORVANE output:",
        "",
        "Abutment local velocity factor (Kv):  1.5",
        "Abutment spiral flow factor (Kf): 1.2",
        "Pressure flow coefficient (Kp): 1",
        "Coefficient for abutment shape factor (Kt): 1",
        "Coefficient of embankment angle (Ke):  1",
        "Correction factor for low chord submergence (ft/m): 0.5 m",
        "",
        "Results: ",
        "",
        "Abutment scour flow depth (y2a) (ft/m): 21.34 m",
        "Initial abutment scour depth (ysa) (ft/m): 11.34 m",
        "Final abutment scour flow depth (ysa)adj (ft/m): 13.609 m",
        "Abutment scour elevation (ft/m): 74.891 m",
    };
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(scour::movementReportLines(t, 2), expected);
}
