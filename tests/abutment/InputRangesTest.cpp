// Impossible and extreme inputs of the abutment and culvert windows: each is refused naming its
// field before anything is computed, or gives a sound result; over every numeric field and every
// method no NaN, infinity or internal marker reaches a report or a message, every message names a
// field or a quantity, and no report line runs two numbers together.
#include "CulvertFormFixture.h"
#include "ReportFixture.h"

#include "abutment/CulvertScour.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourInput.h"
#include "abutment/ScourParam.h"
#include "engineering/StringU.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testsupport::errorOf;

std::string readError(const ScourFormTexts &f, bool culvert = false) {
    ResetScourData();
    return errorOf([&] {
        if (culvert)
            scour::readCulvertInput(f);
        else
            scour::readInput(f, scour::ReadInputContext{});
    });
}

// The row of the field a message names, 0 when it names none.
int namedRow(const std::string &message) {
    const std::string prefix = "Error in input: ";
    if (message.rfind(prefix, 0) != 0)
        return 0;
    const std::string rest = message.substr(prefix.size());
    for (int row = 1; row <= 128; ++row)
        for (bool culvert : {false, true}) {
            const std::string &name = InputFieldName(row, culvert);
            if (rest == name || rest.rfind(name + " (", 0) == 0)
                return row;
        }
    return 0;
}

bool namesFieldOrQuantity(const std::string &message) {
    if (namedRow(message) != 0)
        return true;
    if (message == ContractionNotConvergedText || message == AbutmentNotConvergedText)
        return true;
    for (const char *naming : {"Division by zero in ", " in the ", " of the ", " at the ", "Equation "})
        if (message.find(naming) != std::string::npos)
            return true;
    return false;
}

std::string lower(std::string s) {
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// No NaN or infinity as a word, and no number of 1e20 or more (the internal markers and the
// products of values far beyond any river).
bool holdsNoNumberOfNoMeaning(const std::string &text) {
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-') {
            word += c;
            continue;
        }
        const std::string w = lower(word);
        word.clear();
        if (w == "nan" || w == "-nan" || w == "inf" || w == "-inf" || w == "infinity")
            return false;
        const std::size_t e = w.find("e+");
        if (e != std::string::npos && e > 0 && std::isdigit(static_cast<unsigned char>(w[e - 1])) &&
            std::atoi(w.c_str() + e + 2) >= 20)
            return false;
    }
    return true;
}

// A typed or computed value: a number, or a soil-layer text of numbers joined by "*" and "+".
bool oneValue(std::string word) {
    for (std::size_t e = word.find("E+"); e != std::string::npos; e = word.find("E+", e))
        word[e + 1] = '^'; // the sign of an exponent is no layer separator
    for (int k = 1; k <= CharCount(word, "+") + 1; ++k) {
        const std::string layer = GetField(word, "+", k);
        for (int j = 1; j <= CharCount(layer, "*") + 1; ++j) {
            std::string part = GetField(layer, "*", j);
            std::replace(part.begin(), part.end(), '^', '+');
            double v = 0;
            if (!TryStrToFloat(part, v))
                return false;
        }
    }
    return true;
}

// The values of a report line (after the numbering and the 62-character label) that look like
// numbers must each be one value: two run together are not.
std::vector<std::string> mergedValues(const std::string &line) {
    std::vector<std::string> bad;
    if (line.size() <= 67)
        return bad;
    const std::string values = line.substr(67);
    for (int k = 1;; ++k) {
        const std::string word = GetWord(values, k);
        if (word.empty())
            break;
        const bool numeric =
            std::isdigit(static_cast<unsigned char>(word[0])) ||
            (word.size() > 1 && word[0] == '-' && std::isdigit(static_cast<unsigned char>(word[1])));
        if (numeric && word.find_first_of("#():") == std::string::npos && !oneValue(word))
            bad.push_back(word);
    }
    return bad;
}

// The override values of every option, so that a form with every option ticked is complete.
void tickEveryOption(ScourFormTexts &f) {
    for (int i = 1; i <= 7; ++i)
        f.Checked[i] = true;
    const std::pair<const char *, const char *> values[] = {{"TcLEd", "2"},
                                                            {"TcCEd", "3"},
                                                            {"TcREd", "2"},
                                                            {"T1LEd", "5"},
                                                            {"T1CEd", "9"},
                                                            {"T1REd", "4"},
                                                            {"ThetaLEd", "0.64"},
                                                            {"ThetaCEd", "0.69"},
                                                            {"ThetaREd", "0.64"},
                                                            {"Q2LEd", "4"},
                                                            {"Q2CEd", "16"},
                                                            {"Q2REd", "4"},
                                                            {"VCLEd", "2"},
                                                            {"VCCEd", "3"},
                                                            {"VCREd", "2"},
                                                            {"VfaceLEd", "1.5"},
                                                            {"VFaceREd", "1.4"},
                                                            {"VaveLEd", "1.0"},
                                                            {"VaveREd", "1.2"},
                                                            {"KfLEd", "1.5"},
                                                            {"KfREd", "1.6"},
                                                            {"ComboBox1", "Clear water"},
                                                            {"ComboBox2", "Live bed"},
                                                            {"ComboBox3", "Clear water"}};
    for (auto [name, text] : values)
        f.setText(name, text);
}

ScourFormTexts abutmentForm() {
    return validScourFormWithBridgeN();
}

// Numeric edits of a window: every edit of the field list but the texts and the type boxes.
std::vector<std::string> numericEdits(bool culvert) {
    std::vector<std::string> names;
    for (const std::string &name : scour::inputControlNames()) {
        if (name == "PRNameEd" || name == "PRNOEd" || name == "Desc1Ed" || name == "Desc2Ed" ||
            name == "MigrateEd" || name.rfind("ComboBox", 0) == 0)
            continue;
        if (culvert && name.rfind("X", 0) == 0 && name.size() == 5)
            continue; // the culvert window has no shape factors
        names.push_back(name);
    }
    return names;
}

} // namespace

// ---- Refusals naming the field ----

struct RangeCase {
    const char *name;
    std::vector<std::pair<const char *, const char *>> texts;
    int row; // the field the message names
};

class RefusedInput : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RefusedInput, NamesTheFieldInBothWindows) {
    for (bool culvert : {false, true}) {
        ScourFormTexts f = culvert ? validCulvertForm() : validScourForm();
        if (GetParam().row == 17 || GetParam().row == 55) // fields of options the user takes over
            tickEveryOption(f);
        for (auto [name, text] : GetParam().texts)
            f.setText(name, text);
        const std::string error = readError(f, culvert);
        EXPECT_EQ(namedRow(error), GetParam().row) << (culvert ? "culvert: " : "abutment: ") << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FieldValues, RefusedInput,
    ::testing::Values(RangeCase{"NegativeBridgeWidth", {{"WBLEd", "-110"}}, 38},
                      RangeCase{"NegativeApproachWidth", {{"WREd", "-250"}}, 6},
                      RangeCase{"ZeroDepthCarryingFlow", {{"d1LEd", "0"}}, 7},
                      RangeCase{"ZeroWidthCarryingFlow", {{"WCEd", "0"}}, 5},
                      RangeCase{"NegativeDischarge", {{"QCEd", "-5000"}}, 2},
                      RangeCase{"HugeDischarge", {{"QCEd", "1e300"}}, 2},
                      RangeCase{"UnitDischargeBeyondAnyRiver", {{"QCEd", "2e7"}, {"Q2hCEd", "1"}}, 2},
                      RangeCase{"DepthBeyondAnyRiver", {{"d1CEd", "20000"}}, 8},
                      RangeCase{"VelocityOfATinyDepth", {{"d1CEd", "1e-300"}}, 8},
                      RangeCase{"BridgeDepthBeyondAnyRiver", {{"AcEd", "1e7"}}, 72},
                      RangeCase{"NoWaterwayForTheDischarge", {{"ArEd", "0"}}, 73},
                      RangeCase{"NegativeHecRasDischarge", {{"Q2hREd", "-1"}}, 90},
                      RangeCase{"ZeroApproachD50", {{"D50CEd", "0"}}, 14},
                      RangeCase{"NegativeLayerD50", {{"D50BCEd", "-0.2"}}, 48},
                      RangeCase{"ZeroLayerThickness", {{"D50BLEd", "0*0.3+0.002"}}, 47},
                      RangeCase{"ZeroSafetyFactor", {{"SFEd", "0"}}, 60},
                      RangeCase{"NegativeEmbankmentAngle", {{"SkewREd", "-45"}}, 67},
                      RangeCase{"NegativeBankSlope", {{"ZLEd", "-2"}}, 84},
                      RangeCase{"NegativeEnergySlope", {{"SEd", "-0.001"}}, 86},
                      RangeCase{"NegativeBridgeN", {{"nCBEd", "-0.03"}}, 116},
                      RangeCase{"ElevationBeyondTheEarth", {{"WSELEd", "1e300"}}, 56},
                      RangeCase{"ZeroCriticalShear", {{"TcCEd", "0"}}, 16 + 1},
                      RangeCase{"ZeroUserCriticalVelocity", {{"VCREd", "0"}}, 53 + 2},
                      RangeCase{"BlankWidth", {{"WBREd", ""}}, 40},
                      RangeCase{"LettersInDepth", {{"d1REd", "deep"}}, 9}),
    [](const ::testing::TestParamInfo<RangeCase> &info) { return std::string(info.param.name); });

TEST(RefusedInput, TheReasonFollowsTheFieldsName) {
    ScourFormTexts f = validScourForm();
    f.setText("WBLEd", "-110");
    EXPECT_EQ(readError(f),
              "Error in input: Under bridge left overbank top flow width (may not be negative)");
    f = validScourForm();
    f.setText("SFEd", "0");
    EXPECT_EQ(readError(f), "Error in input: Abutment scour depth safety factor (must be above 0)");
    f = validScourForm();
    f.setText("d1LEd", "0");
    EXPECT_EQ(readError(f),
              "Error in input: Approach left overbank average flow depth (must be above 0 where "
              "the approach discharge is above 0)");
    // Metric limits are given in metric units.
    f = validScourForm();
    f.MetricUnits = true;
    f.setText("d1CEd", "5000");
    EXPECT_EQ(readError(f), "Error in input: Approach channel average flow depth (may not be above 3048 m)");
    // Negative elevations, setbacks and long-term changes are values of their own.
    f = validScourForm();
    f.setText("SetbackLEd", "-5");
    f.setText("DegradeCEd", "-3");
    f.setText("UbCEd", "-20");
    EXPECT_EQ(readError(f), "");
}

// ---- The findings, with their sound results ----

TEST(Findings, MethodOneRunsWithAnOverbankWithoutApproachFlow) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    f.setText("QLEd", "0");
    f.setText("Q2hLEd", "0");
    // The left setback is medium, so the left abutment's ratio is its own overbank's, which has no
    // approach flow: method 1 does not use the ratio and shows N/A; its scour is computed.
    const ReportSink report = runReport(f, 1);
    ASSERT_TRUE(ScourRun().ResultsValid);
    EXPECT_EQ(ScourRun().SetbackClass[1], 3);
    const std::string label = "Abutment unit discharge ratio (q2/q1): ";
    bool found = false;
    for (const std::string &line : report.Lines)
        if (line.find(label) != std::string::npos) {
            found = true;
            EXPECT_EQ(line.substr(5, 62 + 10), PadRight(label, 62) + PadLeft("N/A", 10));
        }
    EXPECT_TRUE(found);
    // Method 2 uses the ratio for the amplification factor: it says which ratio it cannot form.
    EXPECT_EQ(errorOf([&] { runReport(f, 2); }),
              "The approach left overbank carries no discharge at this water surface, so the unit discharge "
              "ratio q2/q1 of the amplification factor has no value there: check the approach discharge and "
              "top width of the left overbank");
}

// A bridge without a left overbank: the overbank carries no flow and its grain size is typed as 0.
// Nothing divides by that size (nor by its critical shear stress when the shear stresses are
// typed), so the run and the parameter table take it; an overbank that carries flow still needs
// them above 0.
TEST(Findings, AnOverbankWithoutFlowNeedsNoGrainSize) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    for (auto [edit, text] : {std::pair{"QLEd", "0"},
                              {"WLEd", "0"},
                              {"d1LEd", "0"},
                              {"Q2hLEd", "0"},
                              {"QCEd", "5900"},
                              {"D50LEd", "0"}})
        f.setText(edit, text);
    EXPECT_EQ(readError(f), "");
    ResetScourData();
    ReadOptions(f);
    EXPECT_EQ(errorOf([&] { ReadScourParameterInput(f); }), "");
    for (int mode : {1, 4}) {
        const ReportSink report = runReport(f, mode);
        EXPECT_TRUE(ScourRun().ResultsValid) << mode;
        for (const std::string &line : report.Lines)
            EXPECT_TRUE(holdsNoNumberOfNoMeaning(line)) << line;
    }
    // The same with the shear stresses typed: the overbank's critical shear stress may be 0 too.
    ScourFormTexts typed = f;
    typed.Checked[1] = true;
    for (auto [edit, text] : {std::pair{"TcLEd", "0"},
                              {"TcCEd", "0.1"},
                              {"TcREd", "0.1"},
                              {"T1LEd", "0"},
                              {"T1CEd", "0.5"},
                              {"T1REd", "0.5"}})
        typed.setText(edit, text);
    EXPECT_EQ(readError(typed), "");
    runReport(typed, 1);
    EXPECT_TRUE(ScourRun().ResultsValid);
    typed.setText("TcREd", "0");
    EXPECT_EQ(readError(typed),
              "Error in input: Approach right overbank critical shear stress (must be above 0 "
              "where the approach discharge is above 0)");
    f.setText("D50LEd", "-0.001");
    EXPECT_EQ(readError(f),
              "Error in input: Approach left overbank median soil particle size (may not be negative)");
    f = validScourForm();
    f.setText("D50LEd", "0");
    const std::string needed =
        "Error in input: Approach left overbank median soil particle size (must be above 0 "
        "where the approach discharge is above 0)";
    EXPECT_EQ(readError(f), needed);
    ResetScourData();
    ReadOptions(f);
    EXPECT_EQ(errorOf([&] { ReadScourParameterInput(f); }), needed);
}

TEST(Findings, CohesiveRunOfADryOverbankHasNoMarkerValue) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = abutmentForm();
    f.setText("QLEd", "0");
    f.setText("Q2hLEd", "0");
    f.setText("d1LEd", "0");
    f.setText("SetbackLEd", "10"); // a short setback: the abutment takes the channel's ratio
    const ReportSink report = runReport(f, 3);
    ASSERT_TRUE(ScourRun().ResultsValid);
    // Beside a short setback the overbank flows with the channel under the bridge: a dry approach
    // takes the scour of that flow, as the other methods give it, not 0.
    EXPECT_GT(ScourRun().UltimateScour[1], 0.0);
    EXPECT_DOUBLE_EQ(ScourRun().CohesiveBridgeDepthWeight[1], 1.0);
    for (const std::string &line : report.Lines)
        EXPECT_TRUE(holdsNoNumberOfNoMeaning(line)) << line;
    // The same overbank with flow but no depth is refused.
    f.setText("QLEd", "1000");
    f.setText("Q2hLEd", "900");
    EXPECT_EQ(namedRow(errorOf([&] { runReport(f, 3); })), 7);
}

TEST(Findings, VerticalAbutmentTypedAsZeros) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    f.setText("X1LEd", "0");
    f.setText("X2LEd", "0");
    runReport(f, 1);
    ASSERT_TRUE(ScourRun().ResultsValid);
    EXPECT_DOUBLE_EQ(Scour().X1X2Ratio[1], 0.0);
    EXPECT_DOUBLE_EQ(ScourRun().ShapeFactorK1[1], 1.0); // spill-through with a ratio of 0
    f.setText("X1LEd", "0.5");
    EXPECT_EQ(readError(f),
              "Error in input: Abutment shape factor X2 at left (X2 may not be 0 when X1 is not 0)");
}

TEST(Findings, CohesiveGrainWarningOncePerRun) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = abutmentForm();
    // A deep contraction scour reaches the channel's second layer, so the contraction loop runs
    // more than once over soil coarser than a cohesive soil.
    f.setText("D50BCEd", "0.5*0.002+0.001");
    runReport(f, 3);
    ASSERT_TRUE(ScourRun().ResultsValid);
    ASSERT_TRUE(ScourRun().CoarseGrainWarned);
    const std::vector<std::string> shown = dialogs.messages();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(CoarseGrainText)), 1);
}

// ---- Every numeric field against impossible values ----

namespace {

struct Sweep {
    int runs = 0;
    int refused = 0;
};

void sweepWindow(bool culvert, const ScourFormTexts &base, const std::vector<int> &modes, Sweep &sweep) {
    const char *values[] = {"", "letters", "-1", "0", "1e300", "1e-300"};
    for (const std::string &name : numericEdits(culvert)) {
        for (const char *value : values) {
            ScourFormTexts f = base;
            f.setText(name, value);
            for (int mode : modes) {
                platform::ScriptedDialogs dialogs;
                for (int k = 0; k < 3; ++k)
                    dialogs.answerInput("0.06,0.025,0.06");
                ReportSink report;
                const std::string error = errorOf([&] { report = windowReport(f, mode, culvert); });
                const std::string where = std::string(culvert ? "culvert" : "abutment") + " mode " +
                                          std::to_string(mode) + " " + name + " = '" + value + "': ";
                ++sweep.runs;
                if (!error.empty()) {
                    ++sweep.refused;
                    EXPECT_TRUE(namesFieldOrQuantity(error)) << where << error;
                    EXPECT_TRUE(holdsNoNumberOfNoMeaning(error)) << where << error;
                    // The culvert window's refusals speak of the culvert, its walls and crown.
                    if (culvert && error.rfind("Error in input: ", 0) == 0) {
                        EXPECT_EQ(lower(error).find("bridge"), std::string::npos) << where << error;
                        EXPECT_EQ(lower(error).find("abutment"), std::string::npos) << where << error;
                    }
                    EXPECT_FALSE(ScourRun().ResultsValid) << where;
                    continue;
                }
                for (const std::string &line : report.Lines) {
                    EXPECT_TRUE(holdsNoNumberOfNoMeaning(line)) << where << line;
                    EXPECT_EQ(mergedValues(line), std::vector<std::string>{}) << where << line;
                }
                for (const std::string &message : dialogs.messages())
                    EXPECT_TRUE(holdsNoNumberOfNoMeaning(message)) << where << message;
            }
        }
    }
}

} // namespace

TEST(EveryField, AbutmentWindowNeverReportsANumberOfNoMeaning) {
    Sweep sweep;
    sweepWindow(false, abutmentForm(), {1, 2, 3, 4}, sweep);
    ScourFormTexts ticked = abutmentForm();
    tickEveryOption(ticked);
    sweepWindow(false, ticked, {1, 2, 3, 4}, sweep);
    ScourFormTexts metric = ticked;
    metric.MetricUnits = true;
    sweepWindow(false, metric, {1}, sweep);
    EXPECT_GT(sweep.refused, 0);
    EXPECT_LT(sweep.refused, sweep.runs);
}

TEST(EveryField, CulvertWindowNeverReportsANumberOfNoMeaning) {
    Sweep sweep;
    ScourFormTexts coastal = validCulvertForm();
    coastal.ClearWaterItem = 1; // Coastal Zone: equation 4 for the finest beds
    coastal.setText("D50BREd", "0.0001");
    for (const ScourFormTexts &base : {validCulvertForm(), coastal})
        sweepWindow(true, base, {1, 2}, sweep);
    ScourFormTexts ticked = validCulvertForm();
    tickEveryOption(ticked);
    sweepWindow(true, ticked, {1, 2}, sweep);
    EXPECT_GT(sweep.refused, 0);
    EXPECT_LT(sweep.refused, sweep.runs);
}

// ---- The widest numbers the inputs allow ----

TEST(WidestNumbers, EveryColumnKeepsABlankBeforeItsValue) {
    platform::ScriptedDialogs dialogs;
    // Discharges, widths and depths at the limits of the input (a unit discharge of 1e5 ft2/s
    // over 1000 ft; a depth of 1e4 ft), elevations near the limit, long typed numbers.
    ScourFormTexts f = abutmentForm();
    const std::pair<const char *, const char *> values[] = {{"QLEd", "99999999.99"},
                                                            {"QCEd", "99999999.99"},
                                                            {"QREd", "99999999.99"},
                                                            {"WLEd", "1000"},
                                                            {"WCEd", "1000"},
                                                            {"WREd", "1000"},
                                                            {"d1LEd", "9999.99999"},
                                                            {"d1CEd", "9999.99999"},
                                                            {"d1REd", "9999.99999"},
                                                            {"Q2hLEd", "99999999.99"},
                                                            {"Q2hCEd", "99999999.99"},
                                                            {"Q2hREd", "99999999.99"},
                                                            {"WBLEd", "1000"},
                                                            {"WBCEd", "1000"},
                                                            {"WBREd", "1000"},
                                                            {"ALEd", "9999999.999"},
                                                            {"AcEd", "9999999.999"},
                                                            {"ArEd", "9999999.999"},
                                                            {"WSELEd", "-99999.99999"},
                                                            {"WSELUEd", "99999.99999"},
                                                            {"HdLEd", "99999.99999"},
                                                            {"HdCEd", "99999.99999"},
                                                            {"HdREd", "99999.99999"},
                                                            {"HcLEd", "99999.0001"},
                                                            {"HcCEd", "99999.0001"},
                                                            {"HcREd", "99999.0001"},
                                                            {"HhLEd", "99999.99999"},
                                                            {"HhCEd", "99999.99999"},
                                                            {"HhREd", "99999.99999"},
                                                            {"UbLEd", "-99999.9999"},
                                                            {"UbCEd", "-99999.9999"},
                                                            {"UbREd", "-99999.9999"},
                                                            {"SetbackLEd", "-999999.999"},
                                                            {"SetbackREd", "999999.9999"},
                                                            {"DegradeLEd", "-999999.999"},
                                                            {"D50LEd", "9999.99999"},
                                                            {"D50CEd", "9999.99999"},
                                                            {"D50REd", "9999.99999"},
                                                            {"D50BLEd", "9999.99999"},
                                                            {"D50BCEd", "9999.99999*9999.99999+0.0000000001"},
                                                            {"D50BREd", "0.0000000001"}};
    for (auto [name, text] : values)
        f.setText(name, text);
    int reports = 0;
    for (int mode : {1, 2, 3, 4}) {
        for (int k = 0; k < 3; ++k)
            dialogs.answerInput("0.06,0.025,0.06");
        ReportSink report;
        const std::string error = errorOf([&] { report = runReport(f, mode); });
        if (!error.empty()) {
            EXPECT_TRUE(namesFieldOrQuantity(error)) << "mode " << mode << ": " << error;
            continue;
        }
        ++reports;
        for (const std::string &line : report.Lines) {
            EXPECT_TRUE(holdsNoNumberOfNoMeaning(line)) << "mode " << mode << ": " << line;
            EXPECT_EQ(mergedValues(line), std::vector<std::string>{}) << "mode " << mode << ": " << line;
        }
    }
    EXPECT_GT(reports, 0);
}

// ---- The scour-parameter table reads the approach fields with the same ranges ----

TEST(ScourParameterTable, RefusesImpossibleApproachFieldsNamingThem) {
    const struct {
        const char *edit, *text;
        int row;
    } cases[] = {{"WLEd", "-250", 4}, {"d1CEd", "0", 8},    {"QREd", "-1", 3},
                 {"D50CEd", "0", 14}, {"SEd", "-0.01", 86}, {"d1REd", "1e300", 9}};
    for (auto c : cases) {
        ScourFormTexts f = validScourForm();
        f.setText(c.edit, c.text);
        ResetScourData();
        ReadOptions(f);
        EXPECT_EQ(namedRow(errorOf([&] { ReadScourParameterInput(f); })), c.row) << c.edit << " " << c.text;
    }
    // Flows far beyond any river, refused by the run, are refused by the table as well.
    const struct {
        const char *edit, *text;
        int row;
        const char *why;
    } flows[] = {{"WLEd", "0.001", 1, "the unit discharge Q/W may not be above 100000 cfs/ft"},
                 {"d1CEd", "1e-6", 8, "the velocity Q/(W y) may not be above 1000 fps"}};
    for (auto c : flows) {
        ScourFormTexts f = validScourForm();
        f.setText(c.edit, c.text);
        ResetScourData();
        ReadOptions(f);
        const std::string error = errorOf([&] { ReadScourParameterInput(f); });
        EXPECT_EQ(namedRow(error), c.row) << c.edit << " " << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // Asked for by the culvert window, the table names the culvert's fields.
    ScourFormTexts f = validCulvertForm();
    f.setText("HcCEd", "1e300");
    ResetScourData();
    ReadOptions(f);
    EXPECT_EQ(errorOf([&] { ReadScourParameterInput(f, true); }),
              "Error in input: Channel elevation of culvert crown (may not be above 100000 ft)");
}
