// Reading the abutment inputs into the module data: the checks and their field-named errors, the
// blank override discharges, soil layers, type texts, grids, derived values and metric
// conversion.
#include "abutment/ScourInput.h"
#include "abutment/ScourData.h"
#include "tests/abutment/ScourFormFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Clears the module data first so that nothing from an earlier read can satisfy a later check,
// then runs the reader with the given culvert flag. The result is the message of any
// std::exception it throws, or an empty string when the project is read without error.
std::string readError(const ScourFormTexts &f, bool culvert = false) {
    ResetScourData();
    scour::ReadInputContext context;
    context.IsCulvert = culvert;
    try {
        scour::readInput(f, context);
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

// The expected message for a field is this prefix plus the field's name. Tests compare it exactly,
// or against the part of the message before " (" when a range check appends its reason.
std::string field(int row) {
    return "Error in input: " + InputFieldNames[row];
}

} // namespace

// The names are compared character for character, spelling included, because the error messages
// the other tests expect are built from these same texts.
TEST(InputFieldNames, HoldTheTextsAsWritten) {
    EXPECT_EQ(InputFieldNames[1], "Approach left overbank discharge");
    EXPECT_EQ(InputFieldNames[11], "Approach channle average flow velocity");
    EXPECT_EQ(InputFieldNames[87], "x1/x2 larger than 1");
    // The right-hand box names its own side (the table's slip, which named it left, is mended).
    EXPECT_EQ(InputFieldNames[98], "Average velocity at left side in portion of bridge section");
    EXPECT_EQ(InputFieldNames[99], "Average velocity at right side in portion of bridge section");
    EXPECT_EQ(InputFieldNames[125], "Right overbank flow velocity at upstream face of beidge");
    EXPECT_EQ(InputFieldNames[128], "Right overbank bed elevation at upstream side of bridge");
    // Every row from 1 to 128 must hold a name, or field(row) would give a bare prefix that
    // matches many unrelated messages.
    for (int row = 1; row <= 128; ++row)
        EXPECT_FALSE(InputFieldNames[row].empty()) << row;
}

// Reads the fixture project. The indices 1, 2 and 3 follow the left, channel and right edits, so
// ApproachQ[3] is QREd's 800.
TEST(ReadInput, ValidProjectFillsTheModuleData) {
    ScourFormTexts f = validScourForm();
    // ASSERT stops the test here, so the checks below never read data from a failed read.
    ASSERT_EQ(readError(f), "");
    const ScourData &s = Scour();
    EXPECT_EQ(s.ShearOption, 2);
    EXPECT_EQ(s.ClearWaterMethod, 1);
    EXPECT_EQ(s.UnitsOption, 1);
    EXPECT_EQ(s.InterpolationOption, 1);
    EXPECT_DOUBLE_EQ(s.ApproachQ[3], 800);
    // No Q2o override edit is typed in the fixture, so the bridge discharges are the HEC-RAS ones.
    EXPECT_EQ(s.BridgeQ, s.HecRasBridgeQ);
    // The left type comes from ComboBox4 "Spill-through" (3) and the right from ComboBox5
    // "Vertical wall" (1), matching ParseAbutmentTypeText below.
    EXPECT_EQ(s.AbutmentType[1], 3);
    EXPECT_EQ(s.AbutmentType[3], 1);
    // 0.5 / 1 from X1LEd over X2LEd.
    EXPECT_DOUBLE_EQ(s.X1X2Ratio[1], 0.5);
    // Derived: depth = area / width; upstream depth = WSEL - bed; submergence only where the chord
    // lies at or below the downstream water surface.
    EXPECT_DOUBLE_EQ(s.BridgeDepth[1], 3.0);
    // Right side: ArEd 240 / WBREd 80 = 3; the left is 300 / 100.
    EXPECT_DOUBLE_EQ(s.BridgeDepth[3], 3.0);
    // WSELUEd 101 minus the channel bed UbCEd 90.
    EXPECT_DOUBLE_EQ(s.UpstreamDepth[2], 11.0);
    // The left chord HdLEd 102 is above the water surface WSELEd 100, so there is no submergence.
    // The channel chord, lowered to 99 by the fixture, is below it, giving 1.
    EXPECT_DOUBLE_EQ(s.Submergence[1], 0.0);
    EXPECT_DOUBLE_EQ(s.Submergence[2], 1.0);
    // Soil layers: 2 ft of 0.5 ft over an unbounded layer of 0.002 ft.
    EXPECT_EQ(s.LayerCount[2], 2);
    EXPECT_DOUBLE_EQ(s.LayerThickness[1][2], 2.0);
    EXPECT_DOUBLE_EQ(s.LayerD50[1][2], 0.5);
    EXPECT_DOUBLE_EQ(s.LayerD50[2][2], 0.002);
    EXPECT_DOUBLE_EQ(s.LayerThickness[2][2], 1e10);
    // The left text "0.002" is a single layer, so that layer is the unbounded one.
    EXPECT_EQ(s.LayerCount[1], 1);
    EXPECT_DOUBLE_EQ(s.LayerThickness[1][1], 1e10);
    // Scour types are read only when the user decides them.
    EXPECT_FALSE(s.ScourTypeLive[1]);
}

// One edge case: its test-name suffix, an edit applied to the valid project, and the
// InputFieldNames row the error must name.
struct InputCase {
    const char *name;
    std::function<void(ScourFormTexts &)> change;
    int failingRow; // 0: passes
};

class ReadInputCases : public ::testing::TestWithParam<InputCase> {};

TEST_P(ReadInputCases, FailWithTheFieldOrPass) {
    ScourFormTexts f = validScourForm();
    GetParam().change(f);
    const std::string error = readError(f);
    if (GetParam().failingRow == 0)
        EXPECT_EQ(error, "");
    else // the field's name, and for a value out of range why
        EXPECT_EQ(error.substr(0, error.find(" (")), field(GetParam().failingRow));
}

// The pairs are copied into strings so the returned lambda still owns them after the initializer
// list is gone.
auto set(std::initializer_list<std::pair<const char *, const char *>> texts) {
    std::vector<std::pair<std::string, std::string>> v(texts.begin(), texts.end());
    return [v](ScourFormTexts &f) {
        for (auto &[n, t] : v)
            f.setText(n, t);
    };
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ReadInputCases,
    ::testing::Values(
        // Override discharges against the HEC-RAS total.
        InputCase{"OverrideOneMore", set({{"Q2oLEd", "901"}}), 94},
        InputCase{"OverrideNineTenthsMore", set({{"Q2oLEd", "900.9"}}), 0},
        InputCase{"OverrideMovedBetweenParts", set({{"Q2oLEd", "1000"}, {"Q2oCEd", "4900"}, {"Q2oREd", ""}}),
                  0},
        // Discharge under the bridge against the approach total (6800).
        InputCase{"BridgeOverApproachBy09999", set({{"Q2hCEd", "5100.9999"}}), 0},
        InputCase{"BridgeOverApproachBy1", set({{"Q2hCEd", "5101"}}), 95},
        InputCase{"BlankApproachD50", set({{"D50LEd", ""}}), 13},
        InputCase{"TextInDischarge", set({{"QCEd", "5000 cfs"}}), 2},
        InputCase{"BlankDownstreamWsel", set({{"WSELEd", " "}}), 56},
        // Values and totals beyond the range of reals.
        InputCase{"MetricDischargeBeyondTheReals",
                  [](ScourFormTexts &f) {
                      // Converting metric input divides the discharge by 0.02832, so 1e308 becomes
                      // about 3.5e309, which no double holds. The error names the field itself.
                      f.MetricUnits = true;
                      f.setText("QLEd", "1e308");
                  },
                  1},
        InputCase{"MetricPierElevationBeyondTheReals",
                  [](ScourFormTexts &f) {
                      // Column 2 is the pier elevation. 1e308 / 0.3048 overflows, and the error
                      // names the pier grid's row 82.
                      f.MetricUnits = true;
                      f.StringGrid1.setCell(2, 1, "1e308");
                      // Column 3 gets a valid value, so the failure can only come from the
                      // elevation.
                      f.StringGrid1.setCell(3, 1, "10");
                  },
                  82},
        InputCase{
            "DischargeTotalsBeyondTheReals",
            set({{"QLEd", "1.7e308"}, {"QCEd", "1.7e308"}, {"Q2hLEd", "1.7e308"}, {"Q2hCEd", "1.7e308"}}), 1},
        // Embankment angles: above 0 and up to 180 degrees.
        InputCase{"LeftAngleZero", set({{"SkewLEd", "0"}}), 66},
        InputCase{"RightAngleTiny", set({{"SkewREd", "0.00001"}}), 0},
        InputCase{"NegativeAngle", set({{"SkewLEd", "-30"}}), 66},
        InputCase{"AngleAbove180", set({{"SkewREd", "180.5"}}), 67},
        InputCase{"Angle180", set({{"SkewREd", "180"}}), 0},
        // High chord must clear the low chord by more than 0.0001.
        InputCase{"ChannelHighChordTooLow", set({{"HhCEd", "102.00005"}}), 121},
        InputCase{"RightHighChordBelow", set({{"HhREd", "101"}}), 122},
        // Shape factors.
        InputCase{"RatioAboveOne", set({{"X1REd", "1.5"}}), 87},
        // X2 = 0 is refused naming X2 unless X1 is 0 too (a vertical abutment typed as zeros).
        InputCase{"X2Zero", set({{"X2LEd", "0"}}), 68},
        InputCase{"X1ZeroX2Zero", set({{"X1LEd", "0"}, {"X2LEd", "0"}}), 0},
        InputCase{"RatioBeyondTheReals", set({{"X1LEd", "1"}, {"X2LEd", "1e-310"}}), 87},
        InputCase{"NegativeX1", set({{"X1LEd", "-1"}, {"X2LEd", "1e-310"}}), 64},
        InputCase{"BadX2", set({{"X2REd", "one"}}), 69},
        // Widths: a zero overbank width takes the channel depth; a zero channel width fails.
        InputCase{"ZeroOverbankWidth", set({{"WBLEd", "0"}}), 0},
        InputCase{"ZeroChannelWidth", set({{"WBCEd", "0.0001"}}), 39},
        // Soil layers.
        InputCase{"ThreeLayers", set({{"D50BLEd", "1*0.3+2*0.02+0.001"}}), 0},
        InputCase{"FourLayers", set({{"D50BCEd", "1*0.3+2*0.02+3*0.01+0.001"}}), 48},
        InputCase{"UpperLayerWithoutThickness", set({{"D50BREd", "0.3+0.001"}}), 49},
        InputCase{"BlankLayerText", set({{"D50BLEd", ""}}), 47},
        // Types.
        InputCase{"UnknownAbutmentType", set({{"ComboBox5", "gabion"}}), 26},
        InputCase{"BlankMigration", set({{"MigrateEd", ""}}), 77},
        InputCase{"BlankOffsetIsZero", set({{"LAbutOffEd", ""}}), 0},
        InputCase{"BadOffset", set({{"LAbutOffEd", "x"}}), 81}),
    [](const ::testing::TestParamInfo<InputCase> &info) { return std::string(info.param.name); });

// Texts tied to an option box are read only when that box is ticked. Unticked, these bad values
// pass.
TEST(ReadInput, OptionalRowsAreReadOnlyWhenTheirOptionIsTicked) {
    ScourFormTexts f = validScourForm();
    // Bad texts in rows of options left to the program do not matter.
    f.setText("TcLEd", "x");
    f.setText("ThetaCEd", "x");
    f.setText("KfLEd", "x");
    f.setText("Q2LEd", "x");
    f.setText("VCREd", "x");
    f.setText("VfaceLEd", "x");
    // The scour type boxes belong to CheckBox2, so "mixed" is not read here.
    f.setText("ComboBox1", "mixed");
    EXPECT_EQ(readError(f), "");

    // For each box, the field row of the first bad text it brings in. For example, CheckBox2
    // brings in ComboBox1 "mixed" as row 22, while ComboBox2 fails as row 23 in the next test.
    const struct {
        int box;
        int row;
    } ticked[] = {{1, 16}, {2, 22}, {5, 61}, {7, 118}, {3, 50}, {4, 53}, {6, 96}};
    for (auto t : ticked) {
        // Each case works on a fresh copy, so only one box is ticked at a time.
        ScourFormTexts g = f;
        g.Checked[t.box] = true;
        EXPECT_EQ(readError(g), field(t.row)) << "CheckBox" << t.box;
    }
}

// Scour type texts are matched regardless of case. Shortened or extended texts such as "Clear" and
// "LIVE BED SCOUR" still parse.
TEST(ReadInput, ScourTypeTexts) {
    ScourFormTexts f = validScourForm();
    f.Checked[2] = true;
    f.setText("ComboBox1", "live bed");
    f.setText("ComboBox2", "Clear");
    f.setText("ComboBox3", "LIVE BED SCOUR");
    ASSERT_EQ(readError(f), "");
    EXPECT_TRUE(Scour().ScourTypeLive[1]);
    EXPECT_FALSE(Scour().ScourTypeLive[2]);
    EXPECT_TRUE(Scour().ScourTypeLive[3]);
    f.setText("ComboBox2", "mixed");
    // Through readInput, the parser's own message is replaced by the field name of the box.
    EXPECT_EQ(readError(f), field(23));
    EXPECT_THROW(ParseScourType("mixed"), std::exception);
    // This checks the parser's own message. If it did not throw, EXPECT_THROW above has already
    // failed.
    try {
        ParseScourType("mixed");
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Error in scour type : mixed");
    }
}

TEST(ReadInput, AbutmentTypeTextsAreTestedInOrder) {
    // "Vertical wall with wingwalls" gives 1 even though it mentions wingwalls, so the vertical
    // wall text is tested before the wingwall one.
    EXPECT_EQ(ParseAbutmentTypeText("vertical wall"), 1);
    EXPECT_EQ(ParseAbutmentTypeText("Vertical wall with wingwalls"), 1);
    EXPECT_EQ(ParseAbutmentTypeText("WingWall"), 2);
    EXPECT_EQ(ParseAbutmentTypeText("spill-through"), 3);
    try {
        ParseAbutmentTypeText("gabion");
        // Reached only when no exception is thrown.
        ADD_FAILURE();
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Error in abutment type: gabion");
    }
}

TEST(ParseSoilLayers, KeepsTheOldLayersWhenTheTextFails) {
    ResetScourData();
    // English units, so the D50 values are stored as typed. In metric they would be divided by
    // 0.3048.
    Scour().UnitsOption = 1;
    // Three layers: 1 ft of 0.3, then 2 ft of 0.02, then an unbounded 0.001.
    ParseSoilLayers("1*0.3+2*0.02+0.001", 2);
    EXPECT_EQ(Scour().LayerCount[2], 3);
    EXPECT_DOUBLE_EQ(Scour().LayerThickness[2][2], 2);
    EXPECT_DOUBLE_EQ(Scour().LayerD50[3][2], 0.001);
    EXPECT_DOUBLE_EQ(Scour().LayerThickness[3][2], 1e10);
    // These fail: four layers, an upper layer without a thickness, a non-number, two products in
    // one term, and an empty text. After each one, part 2 must still hold its three earlier
    // layers.
    for (const char *bad : {"1*0.3+2*0.02+3*0.01+0.001", "0.3+0.001", "1*x+0.01", "1*2*3+0.01", ""}) {
        EXPECT_THROW(ParseSoilLayers(bad, 2), std::exception) << bad;
        EXPECT_EQ(Scour().LayerCount[2], 3) << bad;
        EXPECT_DOUBLE_EQ(Scour().LayerD50[1][2], 0.3) << bad;
    }
    // A last layer given with a thickness is still unbounded.
    ParseSoilLayers("1*0.3+5*0.02", 1);
    EXPECT_EQ(Scour().LayerCount[1], 2);
    EXPECT_DOUBLE_EQ(Scour().LayerD50[2][1], 0.02);
    EXPECT_DOUBLE_EQ(Scour().LayerThickness[2][1], 1e10);
}

TEST(ReadInput, Grids) {
    ScourFormTexts f = validScourForm();
    // Piers stop at the first blank elevation.
    f.StringGrid1.setCell(1, 1, "P 1 north");
    f.StringGrid1.setCell(2, 1, "85");
    f.StringGrid1.setCell(3, 1, "40");
    f.StringGrid1.setCell(1, 2, "P 2");
    f.StringGrid1.setCell(3, 2, "80");
    f.StringGrid1.setCell(2, 3, "84");
    f.StringGrid1.setCell(3, 3, "x");
    // Approach points stop at the first blank station.
    for (int r = 1; r <= 3; ++r) {
        f.StringGrid2.setCell(1, r, std::to_string(r * 10));
        f.StringGrid2.setCell(2, r, "95");
    }
    f.StringGrid2.setCell(1, 3, "");
    f.setText("WSELAEd", "101");
    f.setText("LeftAPtEd", "10");
    f.setText("RightAPtEd", "20");
    f.setText("nLAEd", "0.05");
    f.setText("nCAEd", "0.03");
    f.setText("nRAEd", "0.05");
    // Without bridge points the bridge n are the first word of their edits, blank as 0.
    f.setText("nLBEd", "0.045 (grass)");
    f.setText("nCBEd", "");
    f.setText("nRBEd", "0.04");
    ASSERT_EQ(readError(f), "");
    const ScourData &s = Scour();
    EXPECT_EQ(s.PierCount, 1);
    EXPECT_TRUE(s.HasPiers);
    EXPECT_EQ(s.PierId[1], "P 1 north");
    EXPECT_EQ(s.ApproachPointCount, 2);
    EXPECT_DOUBLE_EQ(s.ApproachStation[2], 20);
    EXPECT_DOUBLE_EQ(s.ApproachWSEL, 101);
    EXPECT_EQ(s.BridgePointCount, 0);
    EXPECT_DOUBLE_EQ(s.BridgeN[1], 0.045);
    EXPECT_DOUBLE_EQ(s.BridgeN[2], 0);
    EXPECT_EQ(s.DeckPointCount, 0);

    // Field rows of the grid values and of the edits read with points present.
    struct {
        std::function<void(ScourFormTexts &)> change;
        int row;
    } bad[] = {{[](ScourFormTexts &g) { g.StringGrid1.setCell(3, 1, "?"); }, 83},
               {[](ScourFormTexts &g) { g.StringGrid2.setCell(2, 2, "?"); }, 103},
               {[](ScourFormTexts &g) { g.setText("RightAPtEd", ""); }, 101},
               {[](ScourFormTexts &g) { g.setText("nCAEd", ""); }, 113},
               {[](ScourFormTexts &g) {
                    // With one bridge point, the bridge n edits are read as values, and the blank
                    // nCBEd set above then fails as row 115.
                    g.StringGrid3.setCell(1, 1, "0");
                    g.StringGrid3.setCell(2, 1, "90");
                    g.setText("LeftBPtEd", "0");
                    g.setText("RightBPtEd", "10");
                },
                115},
               {[](ScourFormTexts &g) {
                    // A deck point with only its first two columns filled fails as row 110.
                    g.StringGrid4.setCell(1, 1, "0");
                    g.StringGrid4.setCell(2, 1, "105");
                },
                110}};
    for (auto &b : bad) {
        // A copy per case, so the edits do not combine.
        ScourFormTexts g = f;
        b.change(g);
        EXPECT_EQ(readError(g), field(b.row));
    }
}

TEST(ReadInput, RowsBeyondTheArraysFailWithTheGridsField) {
    ScourFormTexts f = validScourForm();
    // One pier more than MaxPierRows fails as the grid's field, row 82, rather than overrunning
    // the arrays.
    for (int r = 1; r <= MaxPierRows + 1; ++r) {
        f.StringGrid1.setCell(2, r, "85");
        f.StringGrid1.setCell(3, r, std::to_string(r));
    }
    EXPECT_EQ(readError(f), field(82));
    // Resizing to MaxPierRows + 1 keeps indices 0 through MaxPierRows, so exactly MaxPierRows
    // piers are read.
    f.StringGrid1.Rows.resize(MaxPierRows + 1);
    ASSERT_EQ(readError(f), "");
    EXPECT_EQ(Scour().PierCount, MaxPierRows);

    ScourFormTexts g = validScourForm();
    // The same rule for deck points against MaxSectionPoints, reported as row 108.
    for (int r = 1; r <= MaxSectionPoints + 1; ++r) {
        g.StringGrid4.setCell(1, r, std::to_string(r));
        g.StringGrid4.setCell(2, r, "105");
        g.StringGrid4.setCell(3, r, "102");
    }
    EXPECT_EQ(readError(g), field(108));
}

TEST(ReadInput, MetricInputIsDividedByTheFactorOfItsQuantity) {
    ScourFormTexts f = validScourForm();
    f.MetricUnits = true;
    // Every option box except the scour-type one is ticked, so each option row is read and
    // converted.
    f.Checked[1] = f.Checked[3] = f.Checked[4] = f.Checked[5] = f.Checked[6] = f.Checked[7] = true;
    const std::pair<const char *, const char *> extra[] = {
        {"TcLEd", "47.88"},  {"TcCEd", "1"},         {"TcREd", "1"},      {"T1LEd", "95.76"},
        {"T1CEd", "1"},      {"T1REd", "1"},         {"Q2LEd", "0.9291"}, {"Q2CEd", "1"},
        {"Q2REd", "1"},      {"VCLEd", "0.3048"},    {"VCCEd", "1"},      {"VCREd", "1"},
        {"ThetaLEd", "0.5"}, {"ThetaCEd", "0.6"},    {"ThetaREd", "0.7"}, {"KfLEd", "1.1"},
        {"KfREd", "1.2"},    {"VfaceLEd", "0.6096"}, {"VFaceREd", "1"},   {"VaveLEd", "1"},
        {"VaveREd", "1"},    {"LAbutOffEd", "3.048"}};
    for (auto [n, t] : extra)
        f.setText(n, t);
    // One bridge point at 3.048, 30.48 makes the bank stations and bridge n edits be read.
    f.StringGrid3.setCell(1, 1, "3.048");
    f.StringGrid3.setCell(2, 1, "30.48");
    f.setText("LeftBPtEd", "0.6096");
    f.setText("RightBPtEd", "6.096");
    f.setText("nLBEd", "0.05");
    f.setText("nCBEd", "0.035");
    f.setText("nRBEd", "0.05");
    ASSERT_EQ(readError(f), "");
    const ScourData &s = Scour();
    EXPECT_EQ(s.UnitsOption, 2);
    EXPECT_NEAR(s.ApproachQ[2], 5000 / 0.02832, 1e-9);
    EXPECT_NEAR(s.HecRasBridgeQ[1], 900 / 0.02832, 1e-9);
    EXPECT_NEAR(s.ApproachWidth[1], 200 / 0.3048, 1e-9);
    EXPECT_NEAR(s.ApproachD50[2], 0.002 / 0.3048, 1e-12);
    // TcLEd 47.88 becomes 1.0 and T1LEd 95.76 becomes 2.0. Q2LEd 0.9291 becomes 10, VCLEd 0.3048
    // becomes 1, and VfaceLEd 0.6096 becomes 2.
    EXPECT_NEAR(s.CriticalShear[1], 1.0, 1e-12);
    EXPECT_NEAR(s.BoundaryShear[1], 2.0, 1e-12);
    EXPECT_NEAR(s.BridgeUnitQ[1], 10.0, 1e-12);
    EXPECT_NEAR(s.BridgeCriticalVelocity[1], 1.0, 1e-12);
    EXPECT_NEAR(s.FaceVelocity2D[1], 2.0, 1e-12);
    EXPECT_NEAR(s.BridgeArea[2], 1000 / 0.0929, 1e-9);
    // LAbutOffEd 3.048 / 0.3048 = 10.
    EXPECT_NEAR(s.LeftAbutmentOffset, 10.0, 1e-12);
    EXPECT_NEAR(s.LayerD50[1][2], 0.5 / 0.3048, 1e-12);
    EXPECT_NEAR(s.BridgeStation[1], 10.0, 1e-12);
    EXPECT_NEAR(s.BridgeElevation[1], 100.0, 1e-12);
    // Bank stations in the same units as the points they split.
    EXPECT_NEAR(s.BridgeLeftBank, 2.0, 1e-12);
    EXPECT_NEAR(s.BridgeRightBank, 20.0, 1e-12);
    // Unit-less values as entered.
    EXPECT_DOUBLE_EQ(s.BridgeN[2], 0.035);
    EXPECT_DOUBLE_EQ(s.SedimentParameter[3], 0.7);
    EXPECT_DOUBLE_EQ(s.SpiralFlowKf[3], 1.2);
    EXPECT_DOUBLE_EQ(s.SafetyFactor, 1);
    EXPECT_DOUBLE_EQ(s.BankSlope[3], 2);
    EXPECT_DOUBLE_EQ(s.EnergySlope, 0.001);
    EXPECT_DOUBLE_EQ(s.EmbankmentAngle[1], 90);
    EXPECT_DOUBLE_EQ(s.ShapeX1[1], 0.5);
    EXPECT_DOUBLE_EQ(s.ShapeX2[3], 1);
}

TEST(ReadInput, TheWindowsClassDecidesTheAbutmentOnlyFields) {
    ScourFormTexts f = validScourForm();
    // With the abutment window, blank X1/X2 fails on X1, row 64.
    f.setText("X1LEd", "");
    f.setText("X2LEd", "");
    EXPECT_EQ(readError(f), field(64));
    // The culvert window skips X1/X2, whatever the owner flag says, and copies the channel's
    // submergence to both side walls.
    Scour().OwnerIsAbutment = 1;
    scour::ReadInputContext culvert;
    culvert.IsCulvert = true;
    // The stub accepts any abutment text as type 1, so the combo box texts cannot fail this read.
    culvert.ParseAbutmentType = [](const std::string &) { return 1; };
    ASSERT_NO_THROW(scour::readInput(f, culvert));
    // The left chord at 102 gave 0 in the abutment read, but here both side walls take the
    // channel's 1.0.
    EXPECT_DOUBLE_EQ(Scour().Submergence[1], 1.0);
    EXPECT_DOUBLE_EQ(Scour().Submergence[3], 1.0);
}
