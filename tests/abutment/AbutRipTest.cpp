// Riprap at abutments and culverts: the adjusted depth across the setback range, the rock size on
// both sides of the Froude limit, whole computations worked out by hand (whole-section, one-side
// and alternate velocities, metric input), refusals, and the import from project files of the
// current and an older layout.
#include "abutment/AbutRip.h"

#include "abutment/ScourData.h"
#include "abutment/ScourFile.h"
#include "tests/abutment/RiprapFixture.h"
#include "tests/abutment/ScourFormFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using Texts = std::map<std::string, std::string>;

using testsupport::errorOf;

scour::RiprapTexts form(const Texts &texts, bool metric = false) {
    scour::RiprapTexts in;
    in.Texts = texts;
    in.Metric = metric;
    if (!in.Texts.count("SsEd"))
        in.setText("SsEd", "2.65");
    return in;
}

} // namespace

TEST(AbutRip, AdjustedDepthAcrossTheSetbackRange) {
    // Overbank 4 ft, channel 10 ft: 5 yC = 50 ft.
    const struct {
        double S, expected;
    } cases[] = {
        {-3, 10},     // projected into the channel
        {0, 10},      // at the channel edge
        {0.0001, 10}, // still counts as at the edge
        {25, 5.5},    // halfway: yL + (yC - yL) / 4
        {40, 4.24},   // 4 + 6 * 10^2 / 2500
        {50, 4},      // 5 yC: the overbank's own depth
        {80, 4},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(scour::riprapAdjustedDepth(4, 10, c.S), c.expected, 1e-12) << "S = " << c.S;
}

TEST(AbutRip, SizeOnBothSidesOfTheFroudeLimit) {
    // ya = 10 ft, Ss = 2.65. At Fr = 0.8 the low branch: K ya / 1.65 * 0.64; just above it
    // K ya / 1.65 * (Fr^2)^0.14 with the smaller K.
    const double atLimit = 0.8 * std::sqrt(32.2 * 10);
    const double above = 0.8001 * std::sqrt(32.2 * 10);
    const struct {
        double V;
        bool vertical;
        double K, D50;
    } cases[] = {
        {atLimit, true, 1.02, 3.9563636363636},
        {atLimit, false, 0.89, 3.4521212121212},
        {above, true, 0.69, 3.9286699250563},
        {above, false, 0.61, 3.4731719627309},
    };
    for (const auto &c : cases) {
        const scour::RiprapSize r = scour::riprapSize(c.V, 10, 2.65, c.vertical);
        EXPECT_EQ(r.K, c.K);
        EXPECT_NEAR(r.D50, c.D50, 1e-9);
    }
    EXPECT_EQ(scour::riprapSize(atLimit, 10, 2.65, true).Froude, 0.8);
}

TEST(AbutRip, ComputationsWorkedByHand) {
    struct Case {
        const char *name;
        Texts in;
        bool metric;
        Texts expected;
    };
    Texts overrides = riprapThreeParts();
    overrides["QOLEd"] = "800";
    overrides["QoCEd"] = "6500";
    overrides["WBLEd"] = "200"; // 200 / 10 > 5: the left side on its own
    overrides["SetbackLEd"] = "60";
    overrides["SetbackREd"] = "10";
    overrides["ComboBox4"] = "Wingwall"; // only "VERT" makes a vertical abutment
    overrides["ComboBox5"] = "vertical wall";
    Texts wingwall = riprapThreeParts();
    wingwall["ComboBox4"] = "Wingwall";
    const Case cases[] = {
        // Both setback ratios at or below 5: both sides take 7500 / 1250 = 6 fps.
        {"whole section",
         riprapThreeParts(),
         false,
         {{"DLEd", "5.500"},
          {"VLEd", "6.00"},
          {"FrLEd", "0.4509"},
          {"LRipDEd", "0.691"},
          {"DREd", "10.000"},
          {"VREd", "6.00"},
          {"FrREd", "0.3344"},
          {"RRipDed", "0.603"}}},
        {"wingwall is spill-through",
         wingwall,
         false,
         {{"DLEd", "5.500"},
          {"VLEd", "6.00"},
          {"FrLEd", "0.4509"},
          {"LRipDEd", "0.603"},
          {"DREd", "10.000"},
          {"VREd", "6.00"},
          {"FrREd", "0.3344"},
          {"RRipDed", "0.603"}}},
        // Left: 800 / (200 x 4) = 1 fps; right: (6500 + 500) / (30 x 3 + 100 x 10); the right
        // override is blank and takes its HEC-RAS discharge.
        {"overrides and a long left setback",
         overrides,
         false,
         {{"DLEd", "4.000"},
          {"VLEd", "1.00"},
          {"FrLEd", "0.0881"},
          {"LRipDEd", "0.017"},
          {"DREd", "7.480"},
          {"VREd", "6.42"},
          {"FrREd", "0.4138"},
          {"RRipDed", "0.792"}}},
        // Left from the alternate velocity 12 fps (Fr > 0.8), no channel: unadjusted depths,
        // the right side on its own 300 / (20 x 2.5).
        {"alternate velocity, no channel",
         {{"d0DSLEd", "3"},
          {"ComboBox4", "Spill-through"},
          {"VLEd", "12"},
          {"WBLEd", "not read"},
          {"d0DSREd", "2.5"},
          {"ComboBox5", "Vertical"},
          {"QREd", "300"},
          {"WBREd", "20"},
          {"SetbackREd", "1"}},
         false,
         {{"DLEd", "3.000"},
          {"FrLEd", "1.2209"},
          {"LRipDEd", "1.173"},
          {"DREd", "2.500"},
          {"VREd", "6.00"},
          {"FrREd", "0.6687"},
          {"RRipDed", "0.691"}}},
        // One side on the alternate velocity: the channel's discharge is not read, yet its depth
        // still adjusts the other side (3 + 7 x 30^2 / 2500 = 7.48 ft; 500 / 90 fps).
        {"alternate velocity beside a channel",
         {{"d0DSLEd", "3"},
          {"ComboBox4", "Spill-through"},
          {"VLEd", "5"},
          {"d0DSCEd", "10"},
          {"QCEd", "x"},
          {"d0DSREd", "3"},
          {"ComboBox5", "Vertical"},
          {"QREd", "500"},
          {"WBREd", "30"},
          {"SetbackREd", "10"}},
         false,
         {{"DLEd", "3.000"},
          {"FrLEd", "0.5087"},
          {"LRipDEd", "0.419"},
          {"DREd", "7.480"},
          {"VREd", "5.56"},
          {"FrREd", "0.3580"},
          {"RRipDed", "0.593"}}},
        // Metric: 1.2 + 1.8 x 9^2 / 225 = 1.848 m; 30 cms / (12 m x 1.2 m); no right side.
        {"metric left side with channel",
         {{"d0DSLEd", "1.2"},
          {"ComboBox4", "Vertical"},
          {"QLEd", "30"},
          {"WBLEd", "12"},
          {"SetbackLEd", "6"},
          {"d0DSCEd", "3"},
          {"QCEd", "150"},
          {"WBCEd", "30"}},
         true,
         {{"DLEd", "1.848"},
          {"VLEd", "2.08"},
          {"FrLEd", "0.4891"},
          {"LRipDEd", "0.273"},
          {"DREd", ""},
          {"FrREd", ""},
          {"RRipDed", ""}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scour::computeRiprap(form(c.in, c.metric)), c.expected) << c.name;
}

TEST(AbutRip, RefusalsNameWhatIsWrong) {
    const struct {
        const char *edit, *text, *message;
    } cases[] = {
        {"WBLEd", "4O", "Error in input: Top flow width under the bridge, left overbank"},
        {"WBLEd", "", "Error in input: Top flow width under the bridge, left overbank"},
        {"SetbackREd", "", "Error in input: Abutment setback from edge of channel, right"},
        {"SsEd", "two", "Error in input: Specific gravity of the riprap rock"},
        {"SsEd", "1", "Error in input: Specific gravity of the riprap rock (must be above 1)"},
        {"d0DSCEd", "0", "Error in input: Average flow depth D/S face of bridge, channel (must be above 0)"},
        {"d0DSLEd", "0",
         "Error in input: Average flow depth D/S face of bridge, left overbank (must be above 0)"},
        {"d0DSLEd", "-3",
         "Error in input: Average flow depth D/S face of bridge, left overbank (must be above 0)"},
        {"WBREd", "-110",
         "Error in input: Top flow width under the bridge, right overbank (may not be negative)"},
        {"QCEd", "-500", "Error in input: HEC-RAS discharge under bridge, channel (may not be negative)"},
        {"QoREd", "1e300",
         "Error in input: Override discharge under bridge, right overbank (may not be above "
         "100000000 cfs)"},
        {"d0DSREd", "20000",
         "Error in input: Average flow depth D/S face of bridge, right overbank (may not be "
         "above 10000 ft)"},
        {"SetbackLEd", "-20", ""}, // an abutment projecting into the channel
    };
    for (const auto &c : cases) {
        Texts t = riprapThreeParts();
        t[c.edit] = c.text;
        if (std::string(c.edit) == "d0DSLEd")
            t["SetbackLEd"] = "60"; // beyond 5 yC: the side keeps its own depth of 0
        EXPECT_EQ(errorOf([&] { scour::computeRiprap(form(t)); }), c.message) << c.edit << " = " << c.text;
    }
    // A side on its own with no flow area would divide by zero.
    const Texts noWidth = {{"d0DSREd", "3"}, {"QREd", "300"}, {"WBREd", "0"}, {"SetbackREd", "0"}};
    EXPECT_EQ(
        errorOf([&] { scour::computeRiprap(form(noWidth)); }),
        "The flow area (width x depth) for the characteristic velocity of the right side must be greater "
        "than 0");
}

namespace {

std::string saveProject(ScourFormTexts f, bool culvert) {
    ResetScourData();
    scour::ReadInputContext context;
    context.IsCulvert = culvert;
    if (culvert)
        context.ParseAbutmentType = [](const std::string &) { return 1; };
    scour::readInput(f, context);
    return scour::writeProjectText(f, Scour(), culvert);
}

} // namespace

TEST(AbutRip, ImportsAnAbutmentProject) {
    ScourFormTexts f = validScourForm();
    f.setText("AcEd", "1300");
    f.setText("WBCEd", "120");
    f.setText("Q2oLEd", "950");
    f.setText("Q2oCEd", "4950");
    f.setText("Q2oREd", "800");
    f.Checked[1] = true; // shear stresses given: two more lines before the abutment types
    f.setText("TcLEd", "0.1");
    f.setText("TcCEd", "0.2");
    f.setText("TcREd", "0.3");
    f.setText("T1LEd", "0.4");
    f.setText("T1CEd", "0.5");
    f.setText("T1REd", "0.6");
    const scour::RiprapTexts got = scour::importRiprapProject(saveProject(f, false), true, "p.asc");
    const Texts expected = {{"QLEd", "900"},
                            {"QCEd", "5000"},
                            {"QREd", "800"},
                            {"QOLEd", "950"},
                            {"QoCEd", "4950"},
                            {"QoREd", "800"},
                            {"ComboBox4", "Spill-through"},
                            {"ComboBox5", "Vertical wall"},
                            {"SetbackLEd", "50"},
                            {"SetbackREd", "60"},
                            {"WBLEd", "100"},
                            {"WBCEd", "120"},
                            {"WBREd", "80"},
                            {"d0DSLEd", "3"},
                            {"d0DSCEd", "10.8333"},
                            {"d0DSREd", "3"}};
    EXPECT_EQ(got.Texts, expected);
    EXPECT_FALSE(got.Metric);
}

TEST(AbutRip, ImportsACulvertProjectAsVerticalWalls) {
    ScourFormTexts f = validScourForm();
    f.MetricUnits = true;
    f.setText("WBREd", "0"); // no width: depth "0" rather than a division by zero
    const scour::RiprapTexts got = scour::importRiprapProject(saveProject(f, true), false, "p.asc");
    EXPECT_TRUE(got.Metric);
    EXPECT_EQ(got.text("ComboBox4"), "Vertical");
    EXPECT_EQ(got.text("ComboBox5"), "Vertical");
    EXPECT_EQ(got.text("SetbackLEd"), "50");
    EXPECT_EQ(got.text("d0DSLEd"), "3");
    EXPECT_EQ(got.text("d0DSREd"), "0");
}

TEST(AbutRip, ImportsAnOlderLayout) {
    // Shear, scour type and sediment given and Kf typed: the depths are on the 23rd line. The
    // discharges under the bridge are the approach discharges less the stored differences, and
    // there are no overrides to import.
    const std::string text = "ABUTSCOUR:V052001\r\n"
                             "Older\r\n\r\n\r\n\r\n"
                             "1 1 2 2 1 1 2 1\r\n"
                             "100 100.5 0 20 1.5\r\n"
                             "1000 5000 800 1\r\n"
                             "200 100 150 0.04 0.03 0.04\r\n"
                             "3 10 2.5\r\n"
                             "0.001 0.002 0.001\r\n"
                             "0.1 0.2 0.3\r\n"
                             "0.4 0.5 0.6\r\n"
                             "Live bed\r\nLive bed\r\nClear water\r\n"
                             "0.5 0.6 0.7\r\n"
                             "Vertical wall\r\n"
                             "Wingwall\r\n"
                             "50 60 0.5 0.6 70 75\r\n"
                             "4 12 3\r\n"
                             "1.1 1.2\r\n"
                             "3.25 11 2.75\r\n"
                             "100 100 80\r\n"
                             "5 5.5 6\r\n"
                             "0.002 0.003 0.001\r\n"
                             "0\r\n";
    const scour::RiprapTexts got = scour::importRiprapProject(text, true, "p.asc");
    const Texts expected = {
        {"QLEd", "899.5"},         {"QCEd", "5000"},     {"QREd", "780"},      {"ComboBox4", "Vertical wall"},
        {"ComboBox5", "Wingwall"}, {"SetbackLEd", "50"}, {"SetbackREd", "60"}, {"WBLEd", "100"},
        {"WBCEd", "100"},          {"WBREd", "80"},      {"d0DSLEd", "3.25"},  {"d0DSCEd", "11"},
        {"d0DSREd", "2.75"}};
    EXPECT_EQ(got.Texts, expected);
    EXPECT_TRUE(got.Metric);
}

TEST(AbutRip, ImportRefusesOtherFiles) {
    EXPECT_EQ(errorOf([] { scour::importRiprapProject("PIERSCOUR:V031902\n", true, "p.asc"); }),
              "Not a ABUTMENT/CULVERT SCOUR file");
    EXPECT_EQ(errorOf([] { scour::importRiprapProject("", false, "p.asc"); }),
              "Not a ABUTMENT/CULVERT SCOUR file");
}
