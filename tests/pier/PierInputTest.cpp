// Reading the pier window's texts into the pier module data: which fields each option reads, the
// field-named input errors, the optional inputs, layered soil and the metric conversion.
#include "pier/PierInput.h"
#include "pier/PierData.h"
#include "tests/pier/PierFormFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

// ReadPierInput must return true whenever it throws nothing, so a false return without an
// exception fails the test where it happens. The returned string is the exception's message, or
// empty when there is none.
std::string readError(const PierFormTexts &f) {
    try {
        EXPECT_TRUE(ReadPierInput(f));
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

// The refusal of field Field (1..32) read from Edit under Option: its name, with its box's caption
// where the two differ.
std::string fieldError(int field, const std::string &edit = {}, int option = 1) {
    // The expected refusal is built from pier::refusedFieldName, so the tests follow the field
    // numbering and never hard-code a caption.
    return "Input data error: " + pier::refusedFieldName(field, edit, option);
}

class PierInput : public ::testing::Test {
  protected:
    // Pier() is module-wide state, so each test starts from reset data rather than from what the
    // previous test read.
    void SetUp() override { ResetPierData(); }
};

} // namespace

// Option 4 reads every stem, footing and pile field. K4 is 1.0 although K4Ed is blank, and K1p
// comes from KaEd. The layer tables are indexed from 1: PierLayerCount[1] counts the D50 layers,
// and PierLayerValue[1][1] is the first D50 layer.
TEST_F(PierInput, PileGroupReadsEveryFieldInFeet) {
    ASSERT_EQ(readError(validPierForm(4)), "");
    const PierData &p = Pier();
    EXPECT_EQ(p.Option, 4);
    EXPECT_EQ(p.Units, 1);
    EXPECT_EQ(p.K2Flag, 0);
    EXPECT_EQ(p.K4Flag, 0);
    EXPECT_DOUBLE_EQ(p.y1, 10);
    EXPECT_DOUBLE_EQ(p.V1, 5);
    EXPECT_DOUBLE_EQ(p.a, 3);
    EXPECT_DOUBLE_EQ(p.L, 30);
    EXPECT_DOUBLE_EQ(p.K1, 1.1);
    EXPECT_DOUBLE_EQ(p.K3, 1.1);
    EXPECT_DOUBLE_EQ(p.K4, 1.0);
    EXPECT_DOUBLE_EQ(p.yf, 2);
    EXPECT_DOUBLE_EQ(p.bf, 10);
    EXPECT_DOUBLE_EQ(p.Lf, 40);
    EXPECT_DOUBLE_EQ(p.T, 4);
    EXPECT_DOUBLE_EQ(p.f, 2);
    EXPECT_DOUBLE_EQ(p.K1f, 1.1);
    EXPECT_EQ(p.Na, 3);
    EXPECT_EQ(p.NL, 4);
    EXPECT_DOUBLE_EQ(p.Sa, 3.5);
    EXPECT_DOUBLE_EQ(p.SL, 9);
    EXPECT_DOUBLE_EQ(p.Pa, 1.5);
    EXPECT_DOUBLE_EQ(p.PL, 1.25);
    EXPECT_DOUBLE_EQ(p.K1p, 1);
    EXPECT_DOUBLE_EQ(p.ysc, 2);
    EXPECT_DOUBLE_EQ(p.WSEL, 100);
    EXPECT_DOUBLE_EQ(p.dz, -1);
    EXPECT_TRUE(p.OptionalGiven[1] && p.OptionalGiven[2] && p.OptionalGiven[3]);
    EXPECT_EQ(p.PierLayerCount[1], 1);
    EXPECT_DOUBLE_EQ(p.PierLayerValue[1][1], 0.002);
    EXPECT_EQ(p.PierLayerCount[3], 0) << "option 4 does not read the grain roughness";
}

// In units 2, lengths and velocities are both divided by 0.3048. For example, a depth of 3 m
// becomes about 9.84 ft, and 1.524 m/s becomes 5 ft/s. The layer values follow the same rule: D50
// is at [1][1] and Ks at [1][3].
TEST_F(PierInput, MetricLengthsAndVelocitiesAreDividedByTheirFactors) {
    PierFormTexts f = validPierForm(6);
    f.Units = 2;
    f.setText("Y1Ed", "3");
    f.setText("V1Ed", "1.524");
    f.setText("ThetaEd", "10");
    f.setText("K2Ed", "1.2");
    f.setText("CSEd", "0.6096");
    f.setText("WSELpEd", "30.48");
    f.setText("pDegradeEd", "-0.3048");
    ASSERT_EQ(readError(f), "");
    const PierData &p = Pier();
    EXPECT_EQ(p.Units, 2);
    EXPECT_DOUBLE_EQ(p.y1, 3 / 0.3048);
    EXPECT_DOUBLE_EQ(p.V1, 1.524 / 0.3048);
    EXPECT_DOUBLE_EQ(p.a, 3 / 0.3048);
    EXPECT_DOUBLE_EQ(p.Pa, 1.5 / 0.3048);
    EXPECT_DOUBLE_EQ(p.ysc, 0.6096 / 0.3048);
    EXPECT_DOUBLE_EQ(p.WSEL, 30.48 / 0.3048);
    EXPECT_DOUBLE_EQ(p.dz, -0.3048 / 0.3048);
    EXPECT_DOUBLE_EQ(p.PierLayerValue[1][1], 0.002 / 0.3048);
    EXPECT_DOUBLE_EQ(p.PierLayerValue[1][3], 0.005 / 0.3048);
    // Angles, factors and counts are taken as typed.
    EXPECT_DOUBLE_EQ(p.theta, 10);
    EXPECT_DOUBLE_EQ(p.K2, 1.2);
    EXPECT_DOUBLE_EQ(p.K1f, 1.1);
    EXPECT_EQ(p.Na, 3);
}

// Option 3 never parses aEd or LEd, so a blank width and the text "wide" both pass, and a stays 0
// from the reset. Blank NaEd, SaEd and KsEd also pass.
TEST_F(PierInput, ColumnsNeverReadTheStemSize) {
    PierFormTexts f = validPierForm(3);
    f.setText("aEd", "");
    f.setText("LEd", "wide");
    f.setText("NaEd", "");
    f.setText("SaEd", "");
    f.setText("KsEd", "");
    ASSERT_EQ(readError(f), "");
    EXPECT_EQ(Pier().NL, 4);
    EXPECT_DOUBLE_EQ(Pier().PL, 1.25);
    EXPECT_DOUBLE_EQ(Pier().a, 0);
}

// With one column of piles, Sa becomes 7 times the pile size, 7 × 1.5 = 10.5, whatever was typed.
// A blank SaEd is still refused as field 13, so the spacing text is parsed before it is replaced.
TEST_F(PierInput, OneColumnOfPilesTakesSevenPileSizesAsItsSpacing) {
    for (int option : {4, 6}) {
        PierFormTexts f = validPierForm(option);
        f.setText("NaEd", "1");
        f.setText("SaEd", "99");
        ASSERT_EQ(readError(f), "") << option;
        EXPECT_DOUBLE_EQ(Pier().Sa, 7 * 1.5) << option;
        f.setText("SaEd", "");
        EXPECT_EQ(readError(f), fieldError(13, "SaEd", option)) << option;
    }
}

// The K2 flag and value are stored before the range check, so a refused 0 leaves flag 1 and K2 0.
// Whitespace alone counts as blank, which clears the flag and leaves K2 at 7. Unparsable text gets
// the field error, while the range refusal uses an "Error in input:" message instead.
TEST_F(PierInput, K2OverrideFollowsBlanknessNotValue) {
    PierFormTexts f = validPierForm(1);
    // 0 is an override (the flag follows blankness), refused for its range: it would cancel the scour
    f.setText("K2Ed", "0");
    EXPECT_EQ(
        readError(f),
        "Error in input: Override angle of attack correction factor (Leave blank for default)(K2) must be "
        "greater than 0");
    EXPECT_EQ(Pier().K2Flag, 1);
    EXPECT_DOUBLE_EQ(Pier().K2, 0);
    f.setText("K2Ed", "  ");
    Pier().K2 = 7;
    ASSERT_EQ(readError(f), "");
    EXPECT_EQ(Pier().K2Flag, 0);
    EXPECT_DOUBLE_EQ(Pier().K2, 7) << "not read without an override";
    f.setText("K2Ed", "x");
    EXPECT_EQ(readError(f), fieldError(23, "K2Ed"));
}

// -30 is stored as 30.
TEST_F(PierInput, AttackAngleIsStoredAsItsAbsoluteValue) {
    PierFormTexts f = validPierForm(1);
    f.setText("ThetaEd", "-30");
    ASSERT_EQ(readError(f), "");
    EXPECT_DOUBLE_EQ(Pier().theta, 30);
}

TEST_F(PierInput, OptionalInputsClearTheirFlagWhenBlankExceptForTheComplexPier) {
    PierFormTexts f = validPierForm(1);
    ASSERT_EQ(readError(f), "");
    for (const char *edit : {"CSEd", "WSELpEd", "pDegradeEd"})
        f.setText(edit, "");
    ASSERT_EQ(readError(f), "");
    const PierData &p = Pier();
    EXPECT_FALSE(p.OptionalGiven[1] || p.OptionalGiven[2] || p.OptionalGiven[3]);
    EXPECT_DOUBLE_EQ(p.ysc, 2) << "a blank edit keeps the value";
    EXPECT_DOUBLE_EQ(p.WSEL, 100);
    EXPECT_DOUBLE_EQ(p.dz, -1);

    // The complex pier reads the three as required values and leaves their flags alone.
    PierFormTexts complex = validPierForm(6);
    // Reading option 6 leaves the three flags false from the earlier read, because the complex
    // pier does not touch them.
    complex.setText("CSEd", "3");
    ASSERT_EQ(readError(complex), "");
    EXPECT_FALSE(p.OptionalGiven[1] || p.OptionalGiven[2] || p.OptionalGiven[3]);
    EXPECT_DOUBLE_EQ(p.ysc, 3);

    complex = validPierForm(6);
    complex.setText("CSEd", "");
    EXPECT_EQ(readError(complex), fieldError(30, "CSEd", 6));
    complex = validPierForm(6);
    complex.setText("pDegradeEd", "");
    EXPECT_EQ(readError(complex), fieldError(32, "pDegradeEd", 6));
}

// Every case is tried with an empty text, a malformed number, and "1e999", which is beyond the
// range of a double. The same edit can carry the same field number under different options, such
// as yfEd as field 9 in options 2 and 4.
TEST_F(PierInput, EachOptionNamesTheFieldThatFailed) {
    struct Case {
        int option;
        const char *edit;
        int field;
    };
    const Case cases[] = {
        {1, "Y1Ed", 1},        {1, "V1Ed", 2},  {1, "aEd", 3},    {1, "LEd", 4},     {1, "ThetaEd", 5},
        {1, "K1Ed", 6},        {1, "K3Ed", 7},  {1, "D50Ed", 24}, {5, "CSEd", 30},   {5, "WSELpEd", 31},
        {5, "pDegradeEd", 32}, {2, "yfEd", 9},  {2, "KsEd", 10},  {2, "CapWEd", 16}, {2, "CapLEd", 27},
        {2, "CapTEd", 17},     {2, "FEd", 26},  {2, "K1fEd", 28}, {3, "Y1Ed", 1},    {3, "NLEd", 12},
        {3, "SLEd", 14},       {3, "PaEd", 20}, {3, "PLEd", 21},  {4, "yfEd", 9},    {4, "NaEd", 11},
        {4, "NLEd", 12},       {4, "SLEd", 14}, {4, "KaEd", 19},  {6, "KsEd", 10},   {6, "WSELpEd", 31},
        {6, "CapTEd", 17},     {6, "PLEd", 21},
    };
    for (const Case &c : cases) {
        for (const char *bad : {"", "1.5.2", "1e999"}) {
            PierFormTexts f = validPierForm(c.option);
            f.setText(c.edit, bad);
            const std::string edit = c.edit;
            const bool optional = edit == "CSEd" || edit == "WSELpEd" || edit == "pDegradeEd";
            if (c.option != 6 && optional && *bad == '\0')
                continue; // a blank optional input is allowed

            EXPECT_EQ(readError(f), fieldError(c.field, c.edit, c.option)) << c.option << " " << c.edit << " '" << bad << "'";
        }
    }
}

// A count given as 2.5 is refused as field 12 rather than rounded.
TEST_F(PierInput, CountsMustBeWholeNumbers) {
    PierFormTexts f = validPierForm(4);
    f.setText("NLEd", "2.5");
    EXPECT_EQ(readError(f), fieldError(12, "NLEd", 4));
}

// Fields are read in order and the read stops at the first failure. y1 (12) and K1 are already
// stored, while K3 keeps the 9 set before the read.
TEST_F(PierInput, ValuesReadBeforeTheFailingFieldKeepTheirNewValues) {
    PierFormTexts f = validPierForm(1);
    f.setText("Y1Ed", "12");
    f.setText("K3Ed", "?");
    Pier().K3 = 9;
    EXPECT_EQ(readError(f), fieldError(7, "K3Ed"));
    EXPECT_DOUBLE_EQ(Pier().y1, 12);
    EXPECT_DOUBLE_EQ(Pier().K1, 1.1);
    EXPECT_DOUBLE_EQ(Pier().K3, 9);
}

// A layered text is "thickness*value+" for each upper layer, then the bottom layer's value. Three
// '+' signs make four layers, which is refused as more than 3. "0.001+0.002" lacks the thickness
// of the upper layer. Field 29 appears only for options 2 and 6, when the layer thicknesses of D50
// and Ks differ, for example 2 against none, or 2 against 3. "2*0.004+0.005" matches
// "2*0.001+0.002" and passes.
TEST_F(PierInput, LayerErrorsNameTheEditBeingRead) {
    struct Case {
        int option;
        const char *d50, *ks;
        int field;
    };
    const Case cases[] = {
        {1, "1*0.1+1*0.2+1*0.3+0.4", "0.005", 24},
        {1, "0.001+0.002", "0.005", 24},
        {2, "0.002", "0.001+0.002", 10},
        {6, "0.002", "1*1+2*2+3*3+4", 10},
        // Layered D50 over a single grain-roughness layer: only the footing options compare them.
        {2, "2*0.001+0.002", "0.005", 29},
        {6, "2*0.001+0.002", "0.005", 29},
        {2, "2*0.001+0.002", "3*0.004+0.005", 29},
        {1, "2*0.001+0.002", "0.005", 0},
        {4, "2*0.001+0.002", "0.005", 0},
        {2, "2*0.001+0.002", "2*0.004+0.005", 0},
    };
    for (const Case &c : cases) {
        // The fixture resets once per test, so each case resets the module data again and starts
        // alike.
        ResetPierData();
        PierFormTexts f = validPierForm(c.option);
        f.setText("D50Ed", c.d50);
        f.setText("KsEd", c.ks);
        // A text that breaks the notation also says how.
        std::string why;
        const std::string text = c.field == 24 ? c.d50 : c.ks;
        if (c.field == 24 || c.field == 10)
            why = std::count(text.begin(), text.end(), '+') > 2
                      ? ": Maximum soil layer can not exceed 3"
                      : ": The soil layer requires Thickness*D50 of the upper layers";
        // Field 29 names no edit and adds no reason, while fields 24 and 10 name D50Ed or KsEd and
        // append the notation reason.
        EXPECT_EQ(readError(f), c.field ? fieldError(c.field, c.field == 24 ? "D50Ed" : c.field == 10 ? "KsEd" : "", c.option) + why : "")
            << c.option << " " << c.d50 << " " << c.ks;
    }
}

// The option tables are indexed by option code. Entry 6 holds the text "Option 4 …" and
// "RadioButton3", and the field names keep their spelling as stored. labelCaption words the same
// label differently for options 3 and 4, and option 0 gives the caption with its trailing colon.
TEST(PierOptionTables, HoldTheTextsAsWritten) {
    EXPECT_EQ(PierOptionNames[2], "Option 2 Pier with exposed footing or pile cap");
    EXPECT_EQ(PierOptionNames[6],
              "Option 4 Pier with pile group auto solve options 1 thru 3 and contraction conditions");
    EXPECT_EQ(PierOptionRadioButtons[3], "RadioButton4");
    EXPECT_EQ(PierOptionRadioButtons[6], "RadioButton3");
    EXPECT_EQ(PierFieldNames[5], "Flow attach angle");
    EXPECT_EQ(PierFieldNames[29], "Soil layer thickness were different between D50 and D84");
    EXPECT_EQ(PierFieldNames[32], "Aggrdation/Degradation at pier");
    EXPECT_EQ(pier::labelCaption("Label15", 3), "Number of piles (in pier length direction)");
    EXPECT_EQ(pier::labelCaption("Label15", 4), "Number of pile rows (in pier length direction)");
    EXPECT_EQ(pier::labelCaption("Label15", 0), "Number of pile rows (in pier length direction):");
    EXPECT_EQ(pier::labelOf("pDegradeEd"), "Label36");
}
