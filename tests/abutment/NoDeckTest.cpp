// A part whose chords are left blank has no deck over it: every method takes free-surface flow
// there (the same results as under a chord far above the water), the input echo says "no deck",
// the project file keeps the blank, and what needs a chord refuses a blank one by name.
#include "CulvertFormFixture.h"
#include "ReportFixture.h"

#include "abutment/AbutRip.h"
#include "abutment/ScourFile.h"
#include "abutment/ScourParam.h"
#include "engineering/StringU.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::errorOf;

// Warnings after a run (an overbank faster than the channel) are answered.
class NoDeck : public ::testing::Test {
  protected:
    void SetUp() override { dialogs.autoOk = true; }
    platform::ScriptedDialogs dialogs;
};

// The Mill Creek bridge with the bridge n typed (the cohesive method asks for it otherwise) and
// the right overbank's chords at both faces set to the given texts.
ScourFormTexts millCreek(const char *lowDown, const char *lowUp, const char *highUp) {
    ScourFormTexts f = validScourFormWithBridgeN();
    f.setText("HdREd", lowDown);
    f.setText("HcREd", lowUp);
    f.setText("HhREd", highUp);
    return f;
}

// The results a run hands on: flow, pressure, contraction and abutment scour.
struct RunNumbers {
    Triple ApproachQ, Submergence, FlowSeparation, WettedDeck, BridgeVelocity, ContractionDepth,
        PressureDepth, ContractionScour, ContractionScourElevation, AbutmentFlowDepth, AbutmentScourUsed,
        AbutmentScourElevation;
    BoolTriple PressureFlow, OvertopFlow;
    double TotalApproachQNet;
    bool operator==(const RunNumbers &) const = default;
};

RunNumbers numbers() {
    const ScourData &d = Scour();
    const ScourResults &r = ScourRun();
    return {d.ApproachQ,         d.Submergence,       r.FlowSeparation,
            r.WettedDeck,        r.BridgeVelocity,    r.ContractionDepth,
            r.PressureDepth,     r.ContractionScour,  r.ContractionScourElevation,
            r.AbutmentFlowDepth, r.AbutmentScourUsed, r.AbutmentScourElevation,
            r.PressureFlow,      r.OvertopFlow,       r.TotalApproachQNet};
}

RunNumbers run(const ScourFormTexts &f, int mode, bool culvert = false) {
    windowReport(f, mode, culvert);
    EXPECT_TRUE(ScourRun().ResultsValid) << mode;
    return numbers();
}

// The report line whose text (after the line number) starts with Label.
std::string reportLine(const ReportSink &report, const std::string &label) {
    for (const std::string &line : report.Lines)
        if (line.size() > 5 && line.compare(5, label.size(), label) == 0)
            return line.substr(5);
    return "no line " + label;
}

std::string rowT(const std::string &label, const char *l, const char *c, const char *r) {
    return PadRight(label, 62) + PadLeft(l, 10) + PadLeft(c, 15) + PadLeft(r, 15);
}

} // namespace

TEST_F(NoDeck, EveryMethodTakesFreeSurfaceFlowUnderAPartWithoutDeck) {
    // Water at 100 downstream and 101 upstream: a chord at 1000 lies far above it, one at 99.5
    // downstream and 100.5 / 104 upstream submerges the right overbank's deck.
    for (int mode = 1; mode <= 4; ++mode) {
        const RunNumbers blank = run(millCreek("", "", ""), mode);
        EXPECT_EQ(decks(Scour().LowChordDown), (std::array<bool, 4>{false, true, true, false}));
        EXPECT_EQ(decks(Scour().LowChordUp), (std::array<bool, 4>{false, true, true, false}));
        EXPECT_FALSE(blank.PressureFlow[3]) << mode;
        EXPECT_EQ(blank.Submergence[3], 0.0) << mode;
        EXPECT_EQ(ScourRun().OpeningHeight[3], 0.0) << mode;
        EXPECT_EQ(blank, run(millCreek("1000", "1000", "1010"), mode)) << mode;

        const RunNumbers submerged = run(millCreek("99.5", "100.5", "104"), mode);
        EXPECT_TRUE(submerged.PressureFlow[3]) << mode;
        EXPECT_EQ(submerged.Submergence[3], 0.5) << mode;
        EXPECT_GT(submerged.FlowSeparation[3], 0.0) << mode;
        EXPECT_NE(blank.ContractionScourElevation[3], submerged.ContractionScourElevation[3]) << mode;
    }
}

TEST_F(NoDeck, CulvertPartWithoutRoofRunsBothMethodsAsUnderAHighRoof) {
    // The culvert runs full only when every part's crown is under the water (6 upstream).
    auto culvert = [](const char *type, const char *crown, const char *high) {
        ScourFormTexts f = validCulvertForm();
        f.setText("ComboBox4", type);
        f.setText("HdREd", crown);
        f.setText("HcREd", crown);
        f.setText("HhREd", high);
        return f;
    };
    for (const char *type : {"Rectangular no wingwall", "Arched no wingwall"})
        for (int mode = 1; mode <= 2; ++mode) {
            const RunNumbers blank = run(culvert(type, "", ""), mode, true);
            EXPECT_EQ(blank, run(culvert(type, "1000", "1010"), mode, true)) << type << mode;
            EXPECT_EQ(blank.PressureFlow, (BoolTriple{false, false, false, false})) << type << mode;
        }
    // The arched culvert's equations take the channel's crown: a blank one is refused by name.
    ScourFormTexts arched = validCulvertForm();
    arched.setText("HcCEd", "");
    arched.setText("HhCEd", "");
    EXPECT_EQ(
        errorOf([&] { culvertReport(arched, 1); }),
        "Error in input: Channel elevation of culvert crown (may not be blank: an arched culvert's scour "
        "equations take the crown of the channel)");
    // A rectangular culvert needs no crown to compute.
    arched.setText("ComboBox4", "Rectangular with wingwall");
    EXPECT_EQ(errorOf([&] { culvertReport(arched, 2); }), "");
}

TEST_F(NoDeck, InputEchoSaysNoDeckInPlaceOfTheChords) {
    const ReportSink report = runReport(millCreek("", "", ""), 1);
    EXPECT_EQ(reportLine(report, "Low chord elevation downstream side"),
              rowT("Low chord elevation downstream side of bridge (ft):", "102", "99", "no deck"));
    EXPECT_EQ(reportLine(report, "High chord elevation upstream side"),
              rowT("High chord elevation upstream side of bridge (ft):", "105", "105", "no deck"));
    EXPECT_EQ(reportLine(report, "Low chord elevation upstream side"),
              rowT("Low chord elevation upstream side of bridge (ft):", "102", "102", "no deck"));
    const std::string height = reportLine(report, "Low chord height");
    EXPECT_EQ(height.substr(62), PadLeft("6.00", 10) + PadLeft("12.00", 15) + PadLeft("no deck", 15));
    EXPECT_EQ(reportLine(report, "Vertical blockage"),
              rowT("Vertical blockage of flow by superstructure (ft):", "0.00", "0.00", "no deck"));
    // Nothing submerges a part without a deck; the channel's chord at 99 lies 1 under the water.
    EXPECT_EQ(reportLine(report, "Correction factor for low chord submergence").substr(62),
              PadLeft("0.00", 10) + PadLeft("1.00", 15) + PadLeft("0.00", 15));
    EXPECT_EQ(reportLine(report, "Pressure flow, Yes or NO").substr(62),
              PadLeft("No", 10) + PadLeft("No", 15) + PadLeft("No", 15));

    // The culvert's echo names its roof.
    ScourFormTexts culvert = validCulvertForm();
    for (const char *name : {"HdLEd", "HcLEd", "HhLEd"})
        culvert.setText(name, "");
    EXPECT_EQ(reportLine(culvertReport(culvert, 1), "Low chord elevation upstream side"),
              rowT("Low chord elevation upstream side of culvert (ft):", "no roof", "8", "8"));
}

TEST_F(NoDeck, BlankChordsAreReadAsNoDeckAndMixedOrImpossibleChordsRefusedByName) {
    struct Case {
        const char *name, *lowDown, *lowUp, *highUp, *error;
    };
    const Case cases[] = {
        {"downstream face only", "", "102", "105", ""},
        {"upstream face only", "102", "", "", ""},
        {"low chord blank under a typed high chord", "102", "", "105",
         "Error in input: Right overbank low chord elevation at upstream side (may be blank only where the "
         "high "
         "chord is blank too: both blank mean no deck over the part)"},
        {"high chord blank over a typed low chord", "102", "102", "",
         "Error in input: Right overbank high chord elevation at upstream side (may be blank only where the "
         "low "
         "chord is blank too: both blank mean no deck over the part)"},
        {"high chord not above the low chord", "102", "102", "102",
         "Error in input: Right overbank high chord elevation at upstream side (must be above the low chord "
         "at upstream side)"},
        // The marker of a blank chord in the project file is no chord the engineer can type.
        {"the project file's blank word", "-", "102", "105",
         "Error in input: Right overbank low chord elevation at downstream side"},
    };
    for (const Case &c : cases) {
        ResetScourData();
        EXPECT_EQ(errorOf([&] { scour::readInput(millCreek(c.lowDown, c.lowUp, c.highUp), {}); }), c.error)
            << c.name;
    }

    // A chord typed 0 stays a chord: 100 of submergence downstream, and upstream pressure flow under
    // a low chord 97 below the bed, which leaves no opening, is refused naming the part.
    EXPECT_EQ(run(millCreek("0", "102", "105"), 1).Submergence[3], 100.0);
    EXPECT_EQ(
        errorOf([&] { runReport(millCreek("102", "0", "105"), 1); }),
        "The right overbank has pressure flow under a low chord below its bed at the upstream side: the "
        "pressure flow separation thickness needs the low chord above the bed");
}

TEST_F(NoDeck, ProjectFileKeepsTheBlankChords) {
    ScourFormTexts f = millCreek("", "", "");
    f.setText("HdLEd", "");
    ResetScourData();
    scour::readInput(f, {});
    const std::string text = scour::writeProjectText(f, Scour(), false);
    EXPECT_NE(text.find("\n102 102 - 105 105 - 96 90 97\n- 99 - 2 5 2\n"), std::string::npos) << text;
    const ScourFormTexts back = scour::readProjectText(text, false, "blank.asc");
    // Every field comes back as typed (the scour types, left to the program, are not stored).
    for (const std::string &name : scour::inputControlNames()) {
        if (name != "ComboBox1" && name != "ComboBox2" && name != "ComboBox3") {
            EXPECT_EQ(back.text(name), f.text(name)) << name;
        }
    }
    EXPECT_EQ(back.text("HdLEd"), "");
    EXPECT_EQ(back.text("HcREd"), "");
    EXPECT_EQ(back.text("HhREd"), "");
    EXPECT_EQ(back.text("HdREd"), "");
    // The riprap importer reads the file alike: the same texts as from the project with its chords.
    ScourFormTexts typed = millCreek("102", "102", "105");
    typed.setText("HdLEd", "102");
    const std::string withChords = scour::writeProjectText(typed, Scour(), false);
    EXPECT_EQ(scour::importRiprapProject(text, true, "blank.asc").Texts,
              scour::importRiprapProject(withChords, true, "chords.asc").Texts);
}

TEST_F(NoDeck, ScourParameterTableTakesTheBlankChordsAsTheRun) {
    // Water at 106 upstream overtops the 105 high chords of the left overbank and the channel; the
    // right overbank, without deck, keeps its whole discharge, as under a high chord at 1010.
    auto table = [](const char *low, const char *high) {
        ScourFormTexts f = millCreek(low, low, high);
        f.setText("WSELUEd", "106");
        return ComputeScourParameters(
            f, 1, [] {}, [] { ScourEngine().ComputeApproachHydraulics(); }, false);
    };
    const ScourParameterTable blank = table("", ""), high = table("1000", "1010");
    EXPECT_EQ(blank.Velocity, high.Velocity);
    EXPECT_EQ(blank.Froude, high.Froude);
    EXPECT_EQ(
        errorOf([&] { table("", "105"); }),
        "Error in input: Right overbank low chord elevation at upstream side (may be blank only where the "
        "high chord is blank too: both blank mean no deck over the part)");
}

TEST_F(NoDeck, APartPartlyUnderTheSubmergedDeckIsNamedWithTheShareTheDeckCovers) {
    // The bridge section flat at 95 between banks 30 and 60 under a deck whose low chord is 102
    // up to station 75 and 99 beyond: at the water level 100 the deck covers half of the right
    // overbank's water and none of the other parts'.
    auto withGrids = [](ScourFormTexts f) {
        const std::vector<std::array<const char *, 2>> ground = {{"0", "95"}, {"90", "95"}};
        const std::vector<std::array<const char *, 3>> deck = {
            {"0", "105", "102"}, {"75", "105", "102"}, {"75", "105", "99"}, {"90", "105", "99"}};
        for (size_t r = 0; r < ground.size(); ++r)
            for (int c = 0; c < 2; ++c)
                f.StringGrid3.setCell(c + 1, static_cast<int>(r + 1), ground[r][static_cast<size_t>(c)]);
        for (size_t r = 0; r < deck.size(); ++r)
            for (int c = 0; c < 3; ++c)
                f.StringGrid4.setCell(c + 1, static_cast<int>(r + 1), deck[r][static_cast<size_t>(c)]);
        f.setText("LeftBPtEd", "30");
        f.setText("RightBPtEd", "60");
        return f;
    };
    auto notes = [](const ReportSink &report) { return linesWith(report, "% of the"); };
    // The chords typed as the flow-geometry dialog gives them at this level.
    const ReportSink pressure = runReport(withGrids(millCreek("99", "99", "104")), 1);
    EXPECT_EQ(ScourRun().DeckCoverShare, (Triple{0, 0, 0, 0.5}));
    // The middle of its water (74.988) lies 0.012 short of the covered half (4 ft of water under
    // the chord beside 5 ft free, so 44.4 % of the flow): its pressure flow is weighted 0.999.
    EXPECT_EQ(notes(pressure),
              (std::vector<std::string>{
                  "Deck over 50% of the right overbank's water, 44.4% of its flow: pressure flow weighted 0.999"}));
    // Chords typed otherwise (by hand) are the method's own reading: pressure flow in full.
    EXPECT_EQ(
        notes(runReport(withGrids(millCreek("99.5", "100.5", "104")), 1)),
        (std::vector<std::string>{"Deck over 50% of the right overbank's water, 44.4% of its flow: the typed "
                                  "low chords differ from the deck grid's at this water level: pressure flow "
                                  "taken in full (safe side)"}));
    // Upstream chords typed above the water leave the part free: the report says so.
    EXPECT_EQ(notes(runReport(withGrids(millCreek("99.5", "102", "105")), 1)),
              (std::vector<std::string>{"Deck over 50% of the right overbank's water, 44.4% of its flow: its low "
                                        "chords give it no pressure flow"}));
    // Without the grids there is nothing to say.
    EXPECT_TRUE(notes(runReport(millCreek("99.5", "100.5", "104"), 1)).empty());
}

TEST_F(NoDeck, CulvertRoofedPartsRunFullWhateverTheRooflessOnesHave) {
    // A rectangular culvert roofed over the channel alone (crown 5 at both faces, water 5.5
    // downstream and 6 upstream), beside the same culvert with the overbanks roofed alike.
    auto culvert = [](const char *overbankCrown, const char *overbankHigh) {
        ScourFormTexts f = validCulvertForm();
        f.setText("ComboBox4", "Rectangular no wingwall");
        for (const char *side : {"L", "R"}) {
            f.setText(std::string("Hd") + side + "Ed", overbankCrown);
            f.setText(std::string("Hc") + side + "Ed", overbankCrown);
            f.setText(std::string("Hh") + side + "Ed", overbankHigh);
        }
        f.setText("HdCEd", "5");
        f.setText("HcCEd", "5");
        return f;
    };
    for (int mode = 1; mode <= 2; ++mode) {
        const RunNumbers channelOnly = run(culvert("", ""), mode, true);
        EXPECT_EQ(channelOnly.PressureFlow, (BoolTriple{false, false, true, false})) << mode;
        // A part without a roof has nothing to correct for: its submergence is 0.
        EXPECT_EQ(channelOnly.Submergence, (Triple{0, 0, 0.5, 0})) << mode;
        EXPECT_GT(channelOnly.FlowSeparation[2], 0.0) << mode;

        const RunNumbers allRoofed = run(culvert("5", "11"), mode, true);
        EXPECT_EQ(allRoofed.PressureFlow, (BoolTriple{false, true, true, true})) << mode;
        EXPECT_EQ(allRoofed.Submergence, (Triple{0, 0.5, 0.5, 0.5})) << mode;
        // The roofed channel runs full in both: the same pressure flow scour.
        EXPECT_EQ(channelOnly.FlowSeparation[2], allRoofed.FlowSeparation[2]) << mode;
        EXPECT_EQ(channelOnly.ContractionScour[2], allRoofed.ContractionScour[2]) << mode;
        EXPECT_EQ(channelOnly.ContractionScourElevation[2], allRoofed.ContractionScourElevation[2]) << mode;
    }
    // A roof over one overbank above the water keeps the whole culvert free, as before.
    ScourFormTexts high = culvert("", "");
    high.setText("HcLEd", "7");
    high.setText("HhLEd", "11");
    EXPECT_EQ(run(high, 1, true).PressureFlow, (BoolTriple{false, false, false, false}));

    // The report's correction row shows 0 under the parts without a roof.
    EXPECT_EQ(reportLine(culvertReport(culvert("", ""), 1), "Correction factor for low chord submergence")
                  .substr(62),
              PadLeft("0.00", 10) + PadLeft("0.50", 15) + PadLeft("0.00", 15));
}

TEST_F(NoDeck, CulvertRoofUnderTheWaterOverOnePartIsNamedWhenTheCulvertRunsFree) {
    // The left overbank's roof at 5 lies under the water (6 upstream); the channel's and the right
    // overbank's at 8 stand above it. The culvert runs full only when the water is above every
    // roof, so no part takes pressure flow, and the report says which roof is under the water.
    ScourFormTexts f = validCulvertForm();
    f.setText("ComboBox4", "Rectangular no wingwall");
    f.setText("HdLEd", "5");
    f.setText("HcLEd", "5");
    const ReportSink report = culvertReport(f, 1);
    EXPECT_EQ(ScourRun().PressureFlow, (BoolTriple{false, false, false, false}));
    EXPECT_EQ(linesWith(report, "under the water"),
              (std::vector<std::string>{
                  "Roof under the water at the left overbank, not over every part: the culvert runs "
                  "full only when the water is above every roof, so no pressure flow is taken"}));
    // With every roof under the water, the culvert runs full and nothing more is said.
    for (const char *name : {"HdCEd", "HcCEd", "HdREd", "HcREd"})
        f.setText(name, "5");
    for (const std::string &line : culvertReport(f, 1).Lines)
        EXPECT_EQ(line.find("under the water"), std::string::npos) << line;
}
