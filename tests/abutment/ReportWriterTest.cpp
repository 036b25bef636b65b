// The abutment report of whole runs compared with reviewed texts (one per method, one metric
// project with every override), and the rows that depend on the run: override discharges, soil
// layers, long texts, the culvert words, abutments the water does not reach, missing critical
// velocities, overtopping, warnings and notes.
#include "CulvertFormFixture.h"
#include "ReportFixture.h"

#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The line that starts with the given text after its prefix, or "" when there is none.
std::string lineWith(const ReportSink &out, const std::string &start) {
    for (const std::string &line : out.Lines)
        if (line.size() >= 5 && line.compare(5, start.size(), start) == 0)
            return line;
    return "";
}

int indexWith(const ReportSink &out, const std::string &start) {
    for (int i = 0; i < out.lineCount(); ++i)
        if (out.Lines[i].size() >= 5 && out.Lines[i].compare(5, start.size(), start) == 0)
            return i;
    return -1;
}

bool hasLineWith(const ReportSink &out, const std::string &start) {
    return indexWith(out, start) >= 0;
}

// The report written again from the module data and results as they now stand.
ReportSink rewrite(const ScourFormTexts &form) {
    ReportSink out;
    WriteScourReport(out, form, "now");
    return out;
}

std::vector<std::string> markedTexts(const ReportSink &out) {
    std::vector<std::string> texts;
    for (int m : out.MarkedLines)
        texts.push_back(out.Lines[m].substr(5));
    return texts;
}

ScourFormTexts cohesiveForm() {
    return validScourFormWithBridgeN();
}

// Every option ticked, with the override values, in metric units.
ScourFormTexts metricOverridesForm() {
    ScourFormTexts f = validScourForm();
    f.MetricUnits = true;
    for (int i = 1; i <= 7; ++i)
        f.Checked[i] = true;
    const std::pair<const char *, const char *> values[] = {
        {"TcLEd", "2"},       {"TcCEd", "3"},     {"TcREd", "2"},       {"T1LEd", "5"},
        {"T1CEd", "9"},       {"T1REd", "4"},     {"ThetaLEd", "0.64"}, {"ThetaCEd", "0.69"},
        {"ThetaREd", "0.64"}, {"Q2LEd", "1.2"},   {"Q2CEd", "5"},       {"Q2REd", "1.1"},
        {"VCLEd", "0.5"},     {"VCCEd", "0.9"},   {"VCREd", "0.5"},     {"VfaceLEd", "1.5"},
        {"VFaceREd", "1.4"},  {"VaveLEd", "1.0"}, {"VaveREd", "1.2"},   {"KfLEd", "1.5"},
        {"KfREd", "1.6"},     {"Q2oLEd", "900"}};
    for (auto [name, text] : values)
        f.setText(name, text);
    return f;
}

struct WholeReport {
    const char *file;
    int mode;
    ScourFormTexts (*form)();
    std::vector<int> marks;
};

class ReportWhole : public ::testing::TestWithParam<WholeReport> {
  protected:
    platform::ScriptedDialogs dialogs; // the run's warnings are answered OK
};

} // namespace

TEST_P(ReportWhole, MatchesTheReviewedText) {
    const WholeReport &c = GetParam();
    const ReportSink report = runReport(c.form(), c.mode);
    const std::string actual = reportText(report);
    const std::string expected =
        testsupport::readFile(testsupport::testData(std::string("abutment/") + c.file));
    if (actual != expected) {
        // Left beside the test binary for review.
        std::ofstream(std::string(c.file) + ".actual", std::ios::binary) << actual;
    }
    EXPECT_EQ(actual, expected) << "new text written to " << c.file << ".actual";
    EXPECT_EQ(report.MarkedLines, c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    ReportFixtures, ReportWhole,
    ::testing::Values(
        WholeReport{"report-mode1.txt", 1, validScourForm, {125, 129, 137, 141, 146, 147, 148, 151}},
        WholeReport{"report-mode2.txt", 2, validScourForm, {125, 129, 137, 140, 144, 145, 146, 149}},
        WholeReport{"report-mode3.txt", 3, cohesiveForm, {126, 130, 134, 136, 138}},
        WholeReport{"report-mode4.txt", 4, validScourForm, {126, 130, 134}},
        WholeReport{
            "report-metric-overrides.txt", 1, metricOverridesForm, {120, 124, 132, 136, 141, 142, 143}}),
    [](const ::testing::TestParamInfo<WholeReport> &info) {
        std::string name = info.param.file;
        name = name.substr(7, name.size() - 11);
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

TEST(ReportEcho, OverrideDischargeRowOnlyWhenAnEditIsFilled) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    EXPECT_FALSE(hasLineWith(runReport(f, 1), "Override discharge under Bridge"));
    f.setText("Q2oREd", "800");
    EXPECT_EQ(lineWith(runReport(f, 1), "Override discharge under Bridge"),
              "60:  " + PadRight("Override discharge under Bridge (cfs):", 62) + std::string(10, ' ') +
                  std::string(15, ' ') + PadLeft("800", 15));
}

TEST(ReportEcho, SoilLayersAsTypedWithBlankColumnsBelowShallowParts) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    f.setText("D50BCEd", "1*0.3+2*0.02+0.001");
    const ReportSink out = runReport(f, 1);
    const int first = indexWith(out, "Median particle size under bridge, D50(ft): Layer 1");
    ASSERT_GT(first, 0);
    const std::string label = "Median particle size under bridge, D50(ft): Layer ";
    EXPECT_EQ(out.Lines[first].substr(5),
              PadRight(label + "1", 62) + PadLeft("0.002", 10) + PadLeft("1*0.3", 15) + PadLeft("0.001", 15));
    EXPECT_EQ(out.Lines[first + 1].substr(5), PadRight(label + "2", 62) + std::string(10, ' ') +
                                                  PadLeft("2*0.02", 15) + std::string(15, ' '));
    EXPECT_EQ(out.Lines[first + 2].substr(5),
              PadRight(label + "3", 62) + std::string(10, ' ') + PadLeft("0.001", 15) + std::string(15, ' '));
    EXPECT_FALSE(hasLineWith(out, label + "4"));
}

TEST(ReportEcho, LongNumbersKeepEveryDigitAndABlankBeforeThem) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    f.setText("QLEd", "1000.000000000");      // 14 characters in a column of 10
    f.setText("QCEd", "5000.00000000000000"); // 19 in 15
    f.setText("QREd", "800.00000000000");     // 15 in 15
    const std::string line = lineWith(runReport(f, 1), "Approach section discharge (cfs):");
    EXPECT_EQ(line.substr(5), PadRight("Approach section discharge (cfs):", 62) +
                                  " 1000.000000000 5000.00000000000000 800.00000000000");
}

TEST(ReportEcho, CulvertWordsTypeLineAndEnteredSafetyFactor) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    f.setText("SFEd", "1.3");
    const ReportSink out = runReport(f, 2, true);
    EXPECT_EQ(out.Lines[3].substr(5), StarCenter(60, "Velmoria Scour Program - Bottomless Culvert Scour"));
    EXPECT_EQ(out.Lines[4].substr(5), StarCenter(60, "HEC-18 Clear-Water Scour Method"));
    // The culvert computation keeps the entered factor in every method, and the echo says so.
    EXPECT_TRUE(hasLineWith(out, "Calibration/safety factor (See F-1): 1.3"));
    EXPECT_FALSE(hasLineWith(out, "Calibration/safety factor for NCHRP"));
    EXPECT_TRUE(hasLineWith(out, "Downstream Culvert Data:"));
    EXPECT_TRUE(hasLineWith(out, "Reserved for override 2-D velocity at side wall"));
    EXPECT_TRUE(hasLineWith(out, "Culvert flow width (W) measured normal to flow (ft):"));
    EXPECT_TRUE(hasLineWith(out, "Hydraulic depth (A/W) (ft):"));
    EXPECT_EQ(lineWith(out, "Culvert type:").substr(5),
              PadRight("Culvert type:", 57) + std::string(15, ' ') + PadLeft("Spill-through", 15));
    EXPECT_TRUE(hasLineWith(out, "Pressure flow, Yes or NO: (Yes if #81>#83 at channel)"));
    EXPECT_FALSE(hasLineWith(out, "X1: "));
    EXPECT_FALSE(hasLineWith(out, "Ratio (X1/X2):"));
    EXPECT_TRUE(hasLineWith(out, "Upstream Culvert Data"));
    // Culvert words of the results; no ratio or amplification lines in the second method.
    EXPECT_TRUE(hasLineWith(out, "Total Culvert Scour At Side wall:"));
    EXPECT_FALSE(hasLineWith(out, "Side wall unit discharge ratio"));
    EXPECT_TRUE(hasLineWith(out, "Wall scour flow depth (y2a)adj(HEC-18 6.9.2+#122)(ft):"));
    EXPECT_TRUE(hasLineWith(out, "Final side wall scour depth (ysa)adj(#135*#136*#71)(ft):"));
    EXPECT_TRUE(hasLineWith(out, "Aggr/Degr + Side wall scour EL.("));
}

TEST(ReportEcho, TypeNamesArePrintedWholeInTheirColumns) {
    platform::ScriptedDialogs dialogs;
    // The end of the last place of a text in its line, after the line's number prefix.
    auto endOf = [](const std::string &line, const std::string &text) {
        const std::size_t at = line.rfind(text);
        return at == std::string::npos ? std::string::npos : at + text.size() - 5;
    };
    // Every culvert type, the longest included, ends where the channel column ends.
    for (const char *type :
         {"Rectangular with wingwall", "Arched with wingwall", "Rectangular no wingwall", "Arched no wingwall"}) {
        ScourFormTexts f = validCulvertForm();
        f.setText("ComboBox4", type);
        const std::string line = lineWith(culvertReport(f, 1), "Culvert type:");
        EXPECT_EQ(endOf(line, type), 87u) << line;
    }
    // Abutment and scour types longer than their columns, as older files may hold them: whole, and
    // each ends where its column ends, so the columns beside them stay in line.
    ScourFormTexts f = validScourForm();
    f.Checked[2] = true;
    f.setText("ComboBox4", "Spill-through abutment with wingwalls");
    f.setText("ComboBox5", "Vertical wall abutment");
    f.setText("ComboBox1", "Clear water (user decided)");
    f.setText("ComboBox2", "Live bed");
    f.setText("ComboBox3", "Clear water");
    const ReportSink out = runReport(f, 1);
    const std::string types = lineWith(out, "Abutment type:");
    EXPECT_EQ(endOf(types, "Spill-through abutment with wingwalls"), 72u) << types;
    EXPECT_EQ(endOf(types, "Vertical wall abutment"), 102u) << types;
    const std::string scourTypes = lineWith(out, "Scour type override:");
    EXPECT_EQ(endOf(scourTypes, "Clear water (user decided)"), 72u) << scourTypes;
    EXPECT_EQ(endOf(scourTypes, "Live bed"), 87u) << scourTypes;
    EXPECT_EQ(endOf(scourTypes, "Clear water"), 102u) << scourTypes;
    // Where the columns before it leave no room, a text follows them after one blank, whole.
    f.setText("ComboBox3", "Clear water scour as the engineer decided");
    const std::string crowded = lineWith(runReport(f, 1), "Scour type override:");
    EXPECT_EQ(crowded.substr(crowded.size() - 50), "Live bed Clear water scour as the engineer decided") << crowded;
}

TEST(ReportEcho, AbutmentWindowNchrpEchoesItsFixedFactor) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    f.setText("SFEd", "1.3");
    EXPECT_TRUE(hasLineWith(runReport(f, 2), "Calibration/safety factor for NCHRP 24-20 method: 1.0"));
    EXPECT_TRUE(hasLineWith(runReport(f, 4), "Calibration/safety factor (See F-1): 1.3"));
    EXPECT_EQ(Scour().ReportProjectName, "Bridge over Mill Creek");
}

// The k2 option line says who gave k2: the engineer (the agency method with an override), the
// program (the agency method without one), or the method itself, with its value (the HEC-18
// methods, which set aside a k2 the engineer gave). The same in the culvert window.
TEST(ReportEcho, K2OptionLineSaysWhoGaveK2) {
    platform::ScriptedDialogs dialogs;
    const std::string user = "User gives the sediment transport parameter k2";
    const std::string program = "Program calculates sediment transport parameter k2";
    const std::string method = "Method sets the sediment transport parameter k2 = 0.857";
    const std::string setAside = method + " (the k2 given is not used)";
    const std::string reserved = "Reserved for override sediment transport parameter";
    struct Case {
        bool culvert;
        int mode;
        bool given; // the engineer gave k2
        std::string option;
        std::vector<std::string> overrideRow; // its values, or the reserved line alone
    };
    const std::vector<std::string> fixed = {"0.857", "0.857", "0.857"};
    const Case cases[] = {
        {false, 1, false, program, {reserved}},
        {false, 1, true, user, {"0.7", "0.75", "0.8"}},
        {false, 2, false, method, fixed},
        {false, 2, true, setAside, fixed},
        {false, 3, false, method, fixed},
        {false, 3, true, setAside, fixed},
        {false, 4, false, method, fixed},
        {false, 4, true, setAside, fixed},
        {true, 1, false, program, {reserved}},
        {true, 1, true, user, {"0.7", "0.75", "0.8"}},
        {true, 2, false, method, fixed},
        {true, 2, true, setAside, fixed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.culvert ? "culvert, method " : "abutment, method ") + std::to_string(c.mode) +
                     (c.given ? ", k2 given" : ", no k2 given"));
        ScourFormTexts f = c.culvert ? validCulvertForm() : c.mode == 3 ? cohesiveForm() : validScourForm();
        f.Checked[5] = c.given;
        f.setText("ThetaLEd", "0.7");
        f.setText("ThetaCEd", "0.75");
        f.setText("ThetaREd", "0.8");
        const ReportSink report = windowReport(f, c.mode, c.culvert);
        const int options = indexWith(report, "Project options: ");
        ASSERT_GE(options, 0);
        EXPECT_EQ(report.Lines[options + 5].substr(5), "  " + c.option);
        if (c.overrideRow.size() == 1) {
            EXPECT_TRUE(hasLineWith(report, c.overrideRow[0]));
            EXPECT_FALSE(hasLineWith(report, "Sediment transport parameter override:"));
        } else {
            const std::string row = lineWith(report, "Sediment transport parameter override:");
            std::vector<std::string> values;
            std::istringstream words(row.substr(5 + 57));
            for (std::string w; words >> w;)
                values.push_back(w);
            EXPECT_EQ(values, c.overrideRow) << row;
        }
        // The k2 in force is the one the line names.
        if (c.mode != 1 || c.given) {
            EXPECT_DOUBLE_EQ(Scour().SedimentParameter[2], c.mode == 1 ? 0.75 : 0.857);
        }
    }
}

TEST(ReportResults, WaterReachingNeitherAbutmentLeavesOnlyTheFloodLine) {
    platform::ScriptedDialogs dialogs;
    const ScourFormTexts f = validScourForm();
    runReport(f, 1);
    ScourRun().SetbackWithinOverbank[1] = ScourRun().SetbackWithinOverbank[3] = false;
    const ReportSink out = rewrite(f);
    const int head = indexWith(out, "Total Bridge Scour At Abutment:");
    ASSERT_GT(head, 0);
    EXPECT_EQ(out.Lines[head + 2].substr(5),
              "Flood water never reach the abutment, no abutment scour is expected");
    EXPECT_FALSE(hasLineWith(out, "Interpolated contraction scour flow depth"));
    EXPECT_FALSE(hasLineWith(out, "Note: N/A"));
    // Only the two contraction marks and the overbank warning are left.
    EXPECT_EQ(
        markedTexts(out),
        (std::vector<std::string>{
            lineWith(out, "Interpolated scour flow depth").substr(5),
            lineWith(out, "Final contraction scour depth").substr(5),
            "WARNING: V overbank > V channel! See Help for Contraction Scour, Medium Abutment Setback"}));
}

TEST(ReportResults, WaterReachingOnlyTheRightAbutmentShowsNotApplicableOnTheLeft) {
    platform::ScriptedDialogs dialogs;
    const ScourFormTexts f = validScourForm();
    runReport(f, 1);
    ScourRun().SetbackWithinOverbank[1] = false;
    const ReportSink out = rewrite(f);
    for (const char *row : {"Abut. scour flow depth (y2a)adj", "Initial abutment scour depth (ysa)",
                            "Final abutment scour depth (ysa)adj", "Aggr/Degr + Abutment scour EL."}) {
        const std::string line = lineWith(out, row);
        ASSERT_EQ(line.size(), 107u) << row;
        EXPECT_EQ(line.substr(67, 10), "       N/A") << row;
        EXPECT_NE(line.substr(92, 15), PadLeft("N/A", 15)) << row;
    }
    // Rows without the rule keep the left value.
    EXPECT_EQ(lineWith(out, "Interpolated contraction scour flow depth").substr(67, 10), "     5.637");
    const int note = indexWith(out, "Note: N/A (Not Applicable)");
    ASSERT_GT(note, 0);
    EXPECT_EQ(out.Lines[note].substr(5),
              "Note: N/A (Not Applicable) is due to abutment setback is larger than flow "
              "width at bridge section.");
    EXPECT_EQ(out.Lines[note + 1].substr(5),
              "      Since flood water never reaches the abutment, program can not "
              "determine the abutment scour!");
    EXPECT_EQ(out.Lines[note - 1].substr(5), "");
}

TEST(ReportResults, MissingCriticalVelocitiesPrintNotApplicable) {
    platform::ScriptedDialogs dialogs;
    const ScourFormTexts f = validScourForm();
    runReport(f, 1);
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    d.BridgeCriticalVelocity = {0, -99.0, 0.0, 2.4115};
    // An abutment loop that went a layer deeper shows its own critical velocity row.
    r.AbutControlLayer[1] = 2;
    r.AbutCriticalVelocity = {0, -99.0, 0, 3.25};
    const ReportSink out = rewrite(f);
    EXPECT_EQ(lineWith(out, "Critical velocity (fps):").substr(5),
              PadRight("Critical velocity (fps):", 62) + PadLeft("N/A", 10) + PadLeft("N/A", 15) +
                  PadLeft("2.412", 15));
    EXPECT_EQ(lineWith(out, "Critical Velocity (fps):").substr(5),
              PadRight("Critical Velocity (fps):", 62) + PadLeft("N/A", 10) + std::string(15, ' ') +
                  PadLeft("3.25", 15));
    EXPECT_TRUE(hasLineWith(out, "Clear water contraction scour flow depth (y2)ft:"));
}

TEST(ReportResults, OvertoppingRowsWarningsAndNotes) {
    platform::ScriptedDialogs dialogs;
    const ScourFormTexts f = validScourForm();
    runReport(f, 4);
    ScourResults &r = ScourRun();
    r.OvertopFlow[2] = true;
    r.TotalApproachQNet = 6543.219;
    r.VeryFineBridgeSoil = true;
    r.RockAtContraction = true;
    r.OverbankFaster = false;
    ReportSink out = rewrite(f);
    EXPECT_EQ(lineWith(out, "Total contribution"),
              "96:  Total contribution to flow under bridge (cfs): 6543.22");
    EXPECT_TRUE(hasLineWith(out, "Adjusted discharge for overtopping flow (Que) (cfs):"));
    EXPECT_EQ(markedTexts(out).back(), "Note: Large critical velocity is consistent with rock");
    EXPECT_EQ(markedTexts(out)[2],
              "Warning: grain size smaller than fine sand (0.0007 ft); cohesive soil method may apply");

    // The cohesive method has no fine-sand warning and no abutment section.
    runReport(cohesiveForm(), 3);
    ScourRun().VeryFineBridgeSoil = true;
    out = rewrite(cohesiveForm());
    EXPECT_FALSE(hasLineWith(out, "Warning: grain size smaller than fine sand"));
    EXPECT_FALSE(hasLineWith(out, "Total Bridge Scour At Abutment:"));

    // Metric projects name the metric size.
    ScourFormTexts metric = validScourForm();
    metric.MetricUnits = true;
    runReport(metric, 1);
    ScourRun().VeryFineBridgeSoil = true;
    EXPECT_TRUE(
        hasLineWith(rewrite(metric),
                    "Warning: grain size smaller than fine sand (0.0002 m); cohesive soil method may apply"));
}

TEST(ReportResults, MetricProjectShowsEveryResultInItsOwnUnit) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts metric = validScourForm();
    metric.MetricUnits = true;
    runReport(metric, 2); // the NCHRP defaults bring the approach critical-velocity row
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    // English values chosen so that each factor shows plainly.
    r.TotalApproachQ = 1000.1;
    r.TotalBridgeQ = 4.4;
    r.ApproachVelocity = {0, 10, 10, 10};
    r.ApproachUnitQ = {0, 10, 10, 10};
    d.CriticalShear = {0, 1, 1, 1};
    d.BoundaryShear = {0, 2, 2, 2};
    r.ApproachCriticalVelocity = {0, 10, 10, 10};
    d.BridgeUnitQ = {0, 10, 10, 10};
    d.BridgeCriticalVelocity = {0, 10, 10, 10};
    r.ClearWaterDepth = {0, 10, 10, 10};
    r.ControlLayer = {0, 1, 1, 1};
    r.AbutControlLayer = {0, 2, 0, 2};
    r.AbutCriticalVelocity = {0, 10, 0, 10};
    r.AbutClearWaterDepth = {0, 10, 0, 10};
    r.AbutContractionDepth = {0, 10, 0, 10};
    const ReportSink out = rewrite(metric);

    // Discharges to 0.001 m3/s, as the parts are typed and the discharge dialog hands them over
    // (1000.1 cfs = 28.3228 cms, 4.4 cfs = 0.1246 cms); 1 psf = 47.88 N/m^2; 10 fps = 3.048 mps;
    // 10 cfs/ft = 0.929 cms/m; 10 ft = 3.048 m.
    EXPECT_EQ(lineWith(out, "Total approach discharge").substr(5), "Total approach discharge (cms): 28.323");
    EXPECT_EQ(lineWith(out, "Total discharge under").substr(5), "Total discharge under Bridge (cms): 0.125");
    struct Row {
        const char *label;
        const char *value;
        bool abutment; // P row of the two abutments
    } rows[] = {
        {"Approach average flow velocity (mps):", "3.048", false},
        {"Approach unit width discharge (cms/m):", "0.929", false},
        {"Approach section critical shear stress(N/m^2):", "47.88", false},
        {"Approach boundary shear stress(N/m^2):", "95.76", false},
        {"Approach section critical velocity (mps):", "3.048", false},
        {"Unit width discharge (#", "0.929", false},
        {"Critical velocity (mps):", "3.048", false},
        {"Clear water scour flow depth (y2)(m):", "3.048", false},
        {"Critical Velocity (mps):", "3.048", true},
        {"Clear water contraction scour flow depth (y2)m:", "3.048", true},
        {"Interpolated contraction scour flow depth (y2)m:", "3.048", true},
    };
    for (const Row &row : rows) {
        const std::string line = lineWith(out, row.label);
        ASSERT_EQ(line.size(), 107u) << row.label;
        EXPECT_EQ(line.substr(67),
                  row.abutment ? PadLeft(row.value, 10) + std::string(15, ' ') + PadLeft(row.value, 15)
                               : PadLeft(row.value, 10) + PadLeft(row.value, 15) + PadLeft(row.value, 15))
            << row.label;
    }
}

namespace {

// A metric project whose right overbank carries approach flow but has no opening under the
// bridge (no width, area or discharge there, the abutment at the channel's edge), over coarse
// approach soil with live bed forced everywhere: its live-bed depth, (q2/q1)^k2 with k2 near 21,
// lies beyond any river.
ScourFormTexts rightOverbankWithoutOpening() {
    ScourFormTexts f = validScourForm();
    f.MetricUnits = true;
    f.Checked[2] = true; // the engineer decides the scour type
    for (const char *combo : {"ComboBox1", "ComboBox2", "ComboBox3"})
        f.setText(combo, "Live Bed");
    f.setText("D50REd", "0.45");
    f.setText("WBREd", "0");
    f.setText("ArEd", "0");
    f.setText("Q2hREd", "0");
    f.setText("SetbackREd", "0");
    return f;
}

} // namespace

TEST(ReportResults, ValuesNoResultTakesPrintNotApplicable) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = rightOverbankWithoutOpening();
    const ReportSink out = runReport(f, 1);
    ASSERT_TRUE(ScourRun().ResultsValid);
    const std::string label = "Live bed scour flow depth (y2)(m):";
    EXPECT_EQ(lineWith(out, label).substr(5), PadRight(label, 62) + PadLeft("5.693", 10) + PadLeft("9.4", 15) +
                                                  PadLeft("N/A", 15));
    // Told once, though each cycle of the soil layers computes the depth again.
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"Warning! The partical size D50 is too big to be live bed scour. Result is "
                                        "unreasonable. Do not override the scour type (live bed or clear water)"}));

    // Set back from the channel, the right overbank's own depth is its contraction depth: refused,
    // naming the part and why.
    f.setText("SetbackREd", "30");
    EXPECT_EQ(testsupport::errorOf([&] { runReport(f, 1); }),
              "The live bed scour flow depth of the right overbank is out of range (the unit discharge ratio "
              "q2/q1 = 8.5096 raised to the sediment transport parameter k2 = 26.3672): live bed scour does not "
              "apply to this part");
    EXPECT_FALSE(ScourRun().ResultsValid);
}

TEST(ReportResults, APartWithoutApproachDischargeSaysItsLiveBedScourDoesNotApply) {
    // The approach channel carries no discharge (all of it in the left overbank) yet stands deep
    // enough for live bed: under the bridge the channel takes its clear water depth, and says why.
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true;
    ScourFormTexts f = validScourForm();
    f.setText("QCEd", "0");
    f.setText("QLEd", "6000");
    const ReportSink out = runReport(f, 1);
    ASSERT_TRUE(ScourRun().ResultsValid);
    EXPECT_EQ(
        lineWith(out, "Note: live bed").substr(5),
        "Note: live bed scour does not apply to the channel (the approach channel carries no discharge at "
        "this water surface): its clear water scour flow depth is taken");
    EXPECT_EQ(ScourRun().ContractionDepth[2], ScourRun().ClearWaterDepth[2]);
}

TEST(ReportResults, ResultOutOfRangeNamesItsPart) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validScourForm();
    f.Checked[2] = true; // the engineer's scour types: clear water on the right overbank
    f.Checked[4] = true; // the engineer's critical velocities under the bridge
    f.setText("VCLEd", "3");
    f.setText("VCCEd", "3");
    f.setText("VCREd", "1e-9");
    // A clear-water depth of q2 / 1e-9 ft/s: beyond any river, in a part whose depth the results take.
    EXPECT_EQ(testsupport::errorOf([&] { runReport(f, 1); }),
              "The computation of the clear water scour flow depth of the right overbank gave a number out of "
              "range");
}

TEST(ReportResults, PartWithoutAnOpeningMayHaveNoGrainSize) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = rightOverbankWithoutOpening();
    f.Checked[2] = false; // the program decides the scour types
    f.setText("D50REd", "0.001");
    f.setText("D50BREd", "0");
    const ReportSink out = runReport(f, 1);
    ASSERT_TRUE(ScourRun().ResultsValid);
    // No grain size, no clear-water depth: its critical velocity and depth are not applicable.
    const std::string velocity = lineWith(out, "Critical velocity (mps):");
    const std::string depth = lineWith(out, "Clear water scour flow depth (y2)(m):");
    EXPECT_EQ(velocity.substr(velocity.size() - 15), PadLeft("N/A", 15));
    EXPECT_EQ(depth.substr(depth.size() - 15), PadLeft("N/A", 15));
    EXPECT_FALSE(hasLineWith(out, "Warning: grain size smaller than fine sand"));
    // Set back from the channel under clear water, the part's own depth would be taken: refused,
    // in every method that takes it.
    ScourFormTexts setBack = f;
    setBack.Checked[2] = true;
    setBack.setText("ComboBox3", "Clear water");
    setBack.setText("SetbackREd", "60");
    for (const char *n : {"nLBEd", "nCBEd", "nRBEd"})
        setBack.setText(n, "0.035");
    for (int mode : {1, 3})
        EXPECT_EQ(testsupport::errorOf([&] { runReport(setBack, mode); }),
                  "The clear water scour flow depth of the right overbank needs a median particle size under the "
                  "bridge above 0")
            << mode;
    // With the engineer's critical velocities the clear-water depth q2 / Vc needs no grain size.
    setBack.Checked[4] = true;
    for (const char *vc : {"VCLEd", "VCCEd", "VCREd"})
        setBack.setText(vc, "3");
    EXPECT_EQ(testsupport::errorOf([&] { runReport(setBack, 1); }), "");

    // A part with a flow width or a discharge under the bridge needs its grain size, in the words of
    // the window that reads it.
    for (bool culvert : {false, true}) {
        const std::string refused = "Error in input: " + InputFieldName(49, culvert) +
                                    " (must be above 0 where the flow width or the discharge under the " +
                                    (culvert ? "culvert" : "bridge") + " is above 0)";
        ScourFormTexts opening = f;
        opening.setText("WBREd", "5");
        opening.setText("ArEd", "10");
        EXPECT_EQ(testsupport::errorOf([&] { runReport(opening, 1, culvert); }), refused);
        ScourFormTexts discharge = f;
        discharge.setText("ArEd", "10");
        discharge.setText("Q2hREd", "1");
        discharge.setText("Q2hCEd", "4999");
        EXPECT_EQ(testsupport::errorOf([&] { runReport(discharge, 1, culvert); }), refused);
    }
}
