// Pier scour in erodible rock: the erodibility index, stream powers and scour depth against
// values worked out by hand, the bisection converging and giving up, the boundaries between the
// formulas, the input messages, the report, and the pick-list tables.
#include "pier/RockScour.h"

#include "engineering/StringU.h"
#include "platform/Exception.h"
#include "tests/pier/PierFormFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using testsupport::errorOf;

std::vector<std::string> results(const RockFormTexts &form) {
    std::vector<std::string> lines;
    RunRock(form, lines);
    return std::vector<std::string>(lines.end() - 7, lines.end());
}

} // namespace

TEST(RockScour, MetricWorkedExampleWholeReport) {
    std::vector<std::string> lines;
    RunRock(rockMetricExampleForm(), lines);
    const std::vector<std::string> expected = {
        std::string(60, '*'),
        "*                         Norvask                          *",
        "*                         Quillet                          *",
        "*         Velmoria Scour Program - Scour Utilities         *",
        "*      Pier Scour In Rock - Erodability Index Method       *",
        "*           Version 10 Build 1.20.4, March 2017            *",
        std::string(60, '*'),
        "",
        "Project: Bridge 12 pier 3",
        "",
        "Input Data: ",
        "",
        "Pier Shape: Circular",
        "Unit option: Metric SI Units",
        "",
        "Flow depth upstream of pier: 3 (m)",
        "Energy slope: 0.002",
        "Flow velocity: 3 (mps)",
        "Pier width: 1 (m)",
        "",
        "Rock mass strength number Ms: 0.870",
        "Rock RQD(%): 5",
        "Rock joint set number Jn: 5.00",
        "Rock joint roughness number Jr: 0.500",
        "Rock joint alternation number Ja: 18",
        "Rock relative ground structure number Js: 0.49",
        "",
        "Output Results: ",
        "",
        // Kb = 5/5, Kd = 0.5/18, K = 0.87 x 1 x 0.02778 x 0.49 = 0.01184: below 1, to three
        // significant digits, so that Pc below can be recomputed from the page (0.48 x 0.0118^0.44
        // = 0.0681; K once printed as 0.01, which gives 0.063)
        "Block size factor (Kb): 1.00",
        "Inter-particle bond shear stress number (Kd): 0.0278",
        // K is a pure number: no unit
        "Erodability Index based on rock properties(K): 0.0118",
        // Pa = 3 x 9.8 x 0.002 x 3; Pc = 0.48 K^0.44 = 0.06816
        "Stream power of the approaching flow (Pa): 0.176 (kW/m²)",
        "Critical stream power required to initiate scour (Pc): 0.0682 (kW/m²)",
        // Ys/b = ln(8.42 Pa / Pc) / 0.712 = 4.3279; 10 halvings of [0, 10] give 4.32617
        "Estimated rock scour depth (Ys): 4.33 (m)",
        "Stream power at bottom of scour hole (P): 0.0682 (kW/m²)",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Rock.Cycles, 10);
    EXPECT_NEAR(Rock.Ys, 4.326171875, 1e-12);
    EXPECT_NEAR(Rock.Pc, 0.068162, 1e-6);
}

TEST(RockScour, EnglishPowersShownInPoundUnits) {
    RockFormTexts f = rockMetricExampleForm();
    f.UnitsOption = 1;
    f.PierShape = 3;
    f.setText("REd", "10");
    f.setText("SEd", "0.005");
    f.setText("VEd", "10");
    f.setText("WEd", "4");
    f.setText("RQDEd", "10");
    f.setText("JrCB", "1.0: Tight or closing smooth planar joint");
    f.setText("JaEd", "13");
    f.setText("JsEd", "0.5");
    // Kb = 2, Kd = 1/13, K = 0.0669 (a pure number, not scaled by the stream-power factor);
    // Pa = 10 x 62.4 x 0.005 x 10 lb/ft/sec;
    // Pc = 0.48 K^0.44 = 0.14606 kW/m^2 = 10.010 lb/ft/sec; Ys/b = ln(8.42 Pa / Pc) / 0.712 = 4.59
    EXPECT_EQ(results(f), std::vector<std::string>({
                              "Block size factor (Kb): 2.00",
                              "Inter-particle bond shear stress number (Kd): 0.0769",
                              "Erodability Index based on rock properties(K): 0.0669",
                              "Stream power of the approaching flow (Pa): 31.200 (lb/ft/sec)",
                              "Critical stream power required to initiate scour (Pc): 10.010 (lb/ft/sec)",
                              "Estimated rock scour depth (Ys): 18.36 (ft)",
                              "Stream power at bottom of scour hole (P): 10.005 (lb/ft/sec)",
                          }));
    // a stream power of 0.01459 kW/m^2 is shown as 1.000 lb/ft/sec
    f.setText("REd", "1");
    f.setText("VEd", "1");
    f.setText("SEd", "0.0160256410256410");
    EXPECT_EQ(results(f)[3], "Stream power of the approaching flow (Pa): 1.000 (lb/ft/sec)");

    // An erodibility index of 2.39 prints as 2.39 in both unit systems (it once printed as 163.63
    // in English units): Ms 2.39, Kb = 10 / 1, Kd = 1 / 10, Js 1.
    for (int units : {1, 2}) {
        RockFormTexts k = f;
        k.UnitsOption = units;
        k.setText("MsCB", "2.39: typed");
        k.setText("RQDEd", "10");
        k.setText("JnCB", "1.00: Intact, no or few joints/fissures");
        k.setText("JaEd", "10");
        k.setText("JsEd", "1");
        EXPECT_EQ(results(k)[2], "Erodability Index based on rock properties(K): 2.39") << units;
    }
}

TEST(RockScour, NoScourAndTheBoundaryOfTheCriticalPowerFormula) {
    // K = 1 x 10 x 0.1 x 0.1 = 0.1 exactly: Pc = 0.48 x 0.1^0.44 = 0.174 (the formula for K above
    // 0.1 gives 0.178); 8.42 x Pa = 0.0825 stays below it
    RockFormTexts f = rockMetricExampleForm();
    f.setText("REd", "1");
    f.setText("SEd", "0.001");
    f.setText("VEd", "1");
    f.setText("MsCB", "1.0: typed");
    f.setText("RQDEd", "10");
    f.setText("JnCB", "1");
    f.setText("JrCB", "1");
    f.setText("JaEd", "10");
    f.setText("JsEd", "0.1");
    const std::vector<std::string> r = results(f);
    EXPECT_EQ(r[4], "Critical stream power required to initiate scour (Pc): 0.174 (kW/m²)");
    EXPECT_EQ(r[5], "Estimated rock scour depth (Ys): 0.00 (m)");
    EXPECT_EQ(r[6],
              "Stream power at the streambed at pier (P): 0.0825 (kW/m²) is less than (Pc), No scour.");
    EXPECT_FALSE(Rock.Scour);

    // The threshold is continuous at K = 0.1: just below, at and just above it the critical
    // stream power stays within 3 % of K^0.75 at 0.1 (0.1778), and never falls as K grows.
    double previous = 0;
    for (const char *js : {"0.0999", "0.1", "0.1001"}) {
        f.setText("JsEd", js);
        results(f);
        EXPECT_NEAR(Rock.Pc, 0.177828, 0.03 * 0.177828) << "K = " << Rock.K;
        EXPECT_GE(Rock.Pc, previous) << "K = " << Rock.K;
        previous = Rock.Pc;
    }
}

// No column cuts a text value: with every entry of the three pick lists (the longest included)
// the report prints the entry's number whole (three significant digits below 1), and the shape,
// units and typed texts stand whole.
TEST(RockScour, TextValuesPrintedWhole) {
    struct List {
        const char *control, *label;
        const std::vector<std::string> &entries;
    } lists[] = {{"MsCB", "Rock mass strength number Ms: ", RockMsEntries()},
                 {"JnCB", "Rock joint set number Jn: ", RockJnEntries()},
                 {"JrCB", "Rock joint roughness number Jr: ", RockJrEntries()}};
    for (const List &list : lists) {
        for (const std::string &entry : list.entries) {
            RockFormTexts f = rockMetricExampleForm();
            f.PierShape = 3;
            f.setText("ProjectEd", std::string(150, 'P'));
            f.setText(list.control, entry);
            f.setText("JaEd", "13.000");
            f.setText("JsEd", "0.4900");
            std::vector<std::string> lines;
            RunRock(f, lines);
            const std::string number = entry.substr(0, entry.find(':'));
            const std::string value = FactorToText(10, 2, std::stod(number));
            for (const std::string &whole :
                 {list.label + value, "Project: " + std::string(150, 'P'), std::string("Pier Shape: Rectangular"),
                  std::string("Unit option: Metric SI Units"), std::string("Rock joint alternation number Ja: 13.000"),
                  std::string("Rock relative ground structure number Js: 0.4900")})
                EXPECT_NE(std::find(lines.begin(), lines.end(), whole), lines.end()) << entry << ": " << whole;
        }
    }
}

TEST(RockScour, Bisection) {
    double P = 0;
    int cycles = 0;
    // 8.42 Pa equal to Pc goes to the search, which closes in on a ratio of 0: |P - Pc| is about
    // 6.0 r, below 0.0001 first at r = 10 / 2^20
    const double r = RockScourRatio(1.0, 8.42, P, cycles);
    EXPECT_DOUBLE_EQ(r, 10.0 / (1 << 20));
    EXPECT_LT(std::fabs(P - 8.42), 1e-4);
    EXPECT_EQ(cycles, 20);
    // a root at Ys/b = 5 exactly is hit on the first halving
    EXPECT_DOUBLE_EQ(RockScourRatio(1.0, 8.42 * std::exp(-0.712 * 5), P, cycles), 5.0);
    EXPECT_EQ(cycles, 1);
    // a root beyond Ys/b = 10 cannot be reached
    EXPECT_EQ(errorOf([&] { RockScourRatio(1.0, 8.42 * std::exp(-7.2), P, cycles); }),
              "Error in pier rock scour, after 100 cycles not converged");
    EXPECT_EQ(cycles, 100);
}

TEST(RockScour, NotConvergingLeavesTheReportHead) {
    // Pa = 20 x 9.8 x 0.05 x 10 = 98: 8.42 Pa exp(-7.12) = 0.67 is still above Pc = 0.068
    RockFormTexts f = rockMetricExampleForm();
    f.setText("REd", "20");
    f.setText("SEd", "0.05");
    f.setText("VEd", "10");
    std::vector<std::string> lines;
    EXPECT_EQ(errorOf([&] { RunRock(f, lines); }),
              "Error in pier rock scour, after 100 cycles not converged");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "Output Results: ");
}

TEST(RockScour, InputMessagesNameTheField) {
    struct Case {
        const char *control, *text, *message;
    } cases[] = {
        {"SEd", "", "Input Error: Enegergy slope (the box \"Average Energy Slope\")"},
        {"REd", "deep", "Input Error: Flow Depth (the box \"Flow Depth Upstream of Pier (ft/m)\")"},
        {"VEd", "3 mps", "Input Error: Flow velocity (the box \"Average Flow Velocity (fps/mps)\")"},
        {"WEd", "", "Input Error: Pier Width"},
        {"MsCB", "", "Input Error: Rock mass stength number (the box \"Rock Mass Strength Number (Ms)\")"},
        {"MsCB", "soft: 0.87", "Input Error: Rock mass stength number (the box \"Rock Mass Strength Number (Ms)\")"},
        {"RQDEd", "5%", "Input Error: Rock RQD"},
        {"JnCB", "x: y", "Input Error: Rock joint set number"},
        {"JrCB", " ", "Input Error: Rock joint roughness number"},
        {"JaEd", "", "Input Error: Rock alternation number (the box \"Rock Joint Alternation Number (Ja)\")"},
        {"JsEd", "0,49", "Input Error: Relative ground structure number"},
        {"JnCB", "0: none", "Error in input: Rock Joint Set Number (Jn) must be greater than 0"},
        {"JaEd", "0", "Error in input: Rock Joint Alternation Number (Ja) must be greater than 0"},
        // a negative width gave a negative scour depth
        {"WEd", "-1", "Error in input: Pier Width (ft/m) must be greater than 0"},
        {"WEd", "0", "Error in input: Pier Width (ft/m) must be greater than 0"},
        {"REd", "0", "Error in input: Flow Depth Upstream of Pier (ft/m) must be greater than 0"},
        {"SEd", "-0.002", "Error in input: Average Energy Slope can not be negative"},
        {"VEd", "-3", "Error in input: Average Flow Velocity (fps/mps) can not be negative"},
        {"MsCB", "-0.87: typed", "Error in input: Rock Mass Strength Number (Ms) must be greater than 0"},
        {"RQDEd", "-5", "Error in input: Rock RQD (%) must be greater than 0"},
        {"JrCB", "0: typed", "Error in input: Rock Joint Roughness Number (Jr) must be greater than 0"},
        {"JsEd", "-0.49", "Error in input: Relative Ground Structure Number (Js) must be greater than 0"},
    };
    for (const Case &c : cases) {
        RockFormTexts f = rockMetricExampleForm();
        f.setText(c.control, c.text);
        std::vector<std::string> lines = {"old"};
        EXPECT_EQ(errorOf([&] { RunRock(f, lines); }), c.message) << c.control << " " << c.text;
        EXPECT_TRUE(lines.empty()) << c.control;
    }
}

TEST(RockPickLists, TableValues) {
    EXPECT_EQ(GougeJa(GougeTypeEntries()[3], GougeSeparationEntries()[2]), 10.0);
    EXPECT_EQ(GougeJa(GougeTypeEntries()[0], GougeSeparationEntries()[1]), 0.75);
    EXPECT_EQ(GougeJa(GougeTypeEntries()[7], GougeSeparationEntries()[2]), 18.0);
    EXPECT_EQ(JointJs(JsAngleEntries()[10], JsRatioEntries()[3]), 0.90);
    EXPECT_EQ(JointJs(JsAngleEntries()[0], JsRatioEntries()[0]), 1.14);
    EXPECT_EQ(JointJs(JsAngleEntries()[25], JsRatioEntries()[3]), 1.91);
    EXPECT_EQ(JointJs(JsAngleEntries()[26], JsRatioEntries()[1]), 1.20);

    ASSERT_EQ(JsAngleEntries().size(), 28u);
    EXPECT_EQ(JsAngleEntries()[0], "1: 90\u00b0");
    EXPECT_EQ(JsAngleEntries()[1], "2: 89\u00b0 in flow direction");
    EXPECT_EQ(JsAngleEntries()[12], "13: 1\u00b0 in flow direction");
    EXPECT_EQ(JsAngleEntries()[13], "14: 0\u00b0");
    EXPECT_EQ(JsAngleEntries()[14], "15: -1\u00b0 against flow direction");
    EXPECT_EQ(JsAngleEntries()[25], "26: -89\u00b0 against flow direction");
    EXPECT_EQ(JsAngleEntries()[26], "27: -90");
    EXPECT_EQ(JsAngleEntries()[27], " ");
}

TEST(RockPickLists, EntriesOutsideTheTablesAreRefused) {
    const std::string message = "Error in input gouge data";
    EXPECT_EQ(errorOf([] { JointJs(" ", "1: 1 to 1"); }), message);
    EXPECT_EQ(errorOf([] { JointJs("28: typed", "1: 1 to 1"); }), message);
    EXPECT_EQ(errorOf([] { JointJs("3: 85", "5: 1 to 16"); }), message);
    EXPECT_EQ(errorOf([] { GougeJa("9: typed", "1: x"); }), message);
    EXPECT_EQ(errorOf([] { GougeJa("four: x", "1: x"); }), message);
    EXPECT_EQ(errorOf([] { GougeJa("", ""); }), message);
}

// Over every input and the awkward values: no crash, no NaN or infinity in any report line, and
// every message names a field or the quantity that could not be computed.
TEST(RockScour, AwkwardValuesInEveryInput) {
    for (const char *control :
         {"SEd", "REd", "VEd", "WEd", "MsCB", "RQDEd", "JnCB", "JrCB", "JaEd", "JsEd"}) {
        for (const char *value : {"", "abc", "-1", "0", "1e300", "1e-300", "10000", "1e-8"}) {
            RockFormTexts f = rockMetricExampleForm();
            f.setText(control, value);
            std::vector<std::string> lines;
            try {
                RunRock(f, lines);
            } catch (const platform::Exception &e) {
                const std::string m = e.message();
                const bool named = m.rfind("Input Error: ", 0) == 0 || m.rfind("Error in input: ", 0) == 0 ||
                                   m.find(" in ") != std::string::npos ||
                                   m.find(" is out of range") != std::string::npos;
                EXPECT_TRUE(named) << control << " " << value << ": " << m;
            }
            for (const std::string &l : lines)
                for (const char *bad : {"nan", "NaN", "inf", "INF"})
                    EXPECT_EQ(l.find(bad), std::string::npos) << control << " " << value << ": " << l;
        }
    }
}
