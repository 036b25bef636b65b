// A deck over only part of a part's water: each part's results move without a jump from the free
// surface (no cover) to the method's own pressure flow (the chord at mid-water under the deck),
// never below the method's reading, alike in English and metric projects; the report names the
// shares and the weight. And an abutment at the channel bank keeps the pressure term of the flow
// that reaches it.
#include "CulvertFormFixture.h"
#include "ReportFixture.h"

#include "abutment/SectionTools.h"
#include "engineering/StringU.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double Ft = 0.3048; // m per ft

std::string number(double v) {
    return FloatToTextTrim(14, 6, v);
}

// The factor (English to metric) of a numeric field of the abutment and culvert forms.
double metricFactor(const std::string &name) {
    if (name == "QLEd" || name == "QCEd" || name == "QREd" || name.rfind("Q2h", 0) == 0)
        return Ft * Ft * Ft;
    if (name == "ALEd" || name == "AcEd" || name == "ArEd")
        return Ft * Ft;
    if (name == "SFEd" || name == "SEd" || name.rfind("Skew", 0) == 0 || name == "ZLEd" || name == "ZREd")
        return 1.0;
    return Ft; // lengths, elevations, grain sizes and velocities
}

// A deck's low chord along the stations, and how far the deck reaches.
struct DeckShape {
    const char *what;
    std::function<double(double)> chord; // English, ft
    double end;                          // the deck's last station
};

// The bridge of the sweeps, in feet: flat overbanks at 95 on either side of a channel at 90
// between vertical banks at 100 and 200 (top widths 100 each at the water level, 100 unless Level
// is given, with the water upstream 0.5 higher). The grids
// and the chords, widths and areas that the flow-geometry dialog gives at the water level, and the
// upstream chords the same, in the units of the project. Chords are blank where the dialog leaves
// them blank, the high chords 20 above the low ones (no water over the deck).
struct Bridge {
    ScourFormTexts form;
    Triple area{}; // of the opening, ft^2
};

void useOpening(ScourFormTexts &f, bool metric, double level) {
    const double lf = metric ? Ft : 1.0;
    scour::readBridgeGrid(f, false);
    const scour::FlowGeometryTexts t = scour::flowGeometryTexts(2, number(level * lf), metric ? 2 : 1);
    const char *parts[4] = {nullptr, "L", "C", "R"};
    const char *areas[4] = {nullptr, "ALEd", "AcEd", "ArEd"};
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<size_t>(i);
        const std::string p = parts[i];
        f.setText("WB" + p + "Ed", t.Width[k]);
        f.setText(areas[i], t.Value[k]);
        f.setText("Hd" + p + "Ed", t.Chord[k]);
        f.setText("Hc" + p + "Ed", t.Chord[k]);
        f.setText("Hh" + p + "Ed", t.Chord[k].empty() ? "" : number(std::stod(t.Chord[k]) + 20 * lf));
    }
}

ScourFormTexts sweepBridge(const DeckShape &deck, bool metric, bool culvert = false, double level = 100) {
    ScourFormTexts f = culvert ? validCulvertForm() : validScourForm();
    if (culvert)
        f.setText("ComboBox4", "Rectangular no wingwall"); // an arched one needs the channel's crown
    const std::vector<std::pair<const char *, double>> english = {{"QLEd", 1000},
                                                                  {"QCEd", 5000},
                                                                  {"QREd", 800},
                                                                  {"WLEd", 100},
                                                                  {"WCEd", 100},
                                                                  {"WREd", 100},
                                                                  {"d1LEd", 5},
                                                                  {"d1CEd", 10},
                                                                  {"d1REd", 5},
                                                                  {"WSELEd", level},
                                                                  {"WSELUEd", level + 0.5},
                                                                  {"Q2hLEd", 1000},
                                                                  {"Q2hCEd", 5000},
                                                                  {"Q2hREd", 800},
                                                                  {"UbLEd", 95},
                                                                  {"UbCEd", 90},
                                                                  {"UbREd", 95},
                                                                  {"SetbackLEd", 60},
                                                                  {"SetbackREd", 60},
                                                                  {"D50BLEd", 0.002},
                                                                  {"D50BCEd", 0.002},
                                                                  {"D50BREd", 0.002},
                                                                  {"DegradeCEd", 0}};
    for (auto [name, value] : english)
        f.setText(name, number(value * (metric ? metricFactor(name) : 1.0)));
    if (metric) {
        f.MetricUnits = true;
        for (const char *name : {"D50LEd", "D50CEd", "D50REd", "SFEd", "SEd", "X1LEd", "X1REd", "X2LEd",
                                 "X2REd", "VuLEd", "VuCEd", "VuREd", "DegradeLEd", "DegradeREd"}) {
            const std::string text = f.text(name);
            if (!text.empty())
                f.setText(name, number(std::stod(text) * metricFactor(name)));
        }
    }
    const double lf = metric ? Ft : 1.0;
    const std::vector<std::array<double, 2>> ground = {{0, 95},   {100, 95}, {100, 90},
                                                       {200, 90}, {200, 95}, {300, 95}};
    for (int r = 0; r < static_cast<int>(ground.size()); ++r) {
        f.StringGrid3.setCell(1, r + 1, number(ground[static_cast<size_t>(r)][0] * lf));
        f.StringGrid3.setCell(2, r + 1, number(ground[static_cast<size_t>(r)][1] * lf));
    }
    f.setText("LeftBPtEd", number(100 * lf));
    f.setText("RightBPtEd", number(200 * lf));
    for (const char *n : {"nLBEd", "nCBEd", "nRBEd"})
        f.setText(n, "0.035");
    // The deck from station 0 to its end, a vertex at each bank and at its end.
    std::vector<double> stations = {0};
    for (double x : {100.0, 200.0, deck.end - 1})
        if (x < deck.end && x > stations.back())
            stations.push_back(x);
    stations.push_back(deck.end);
    for (int r = 0; r < static_cast<int>(stations.size()); ++r) {
        const double x = stations[static_cast<size_t>(r)];
        f.StringGrid4.setCell(1, r + 1, number(x * lf));
        f.StringGrid4.setCell(2, r + 1, number((deck.chord(x) + 8) * lf));
        f.StringGrid4.setCell(3, r + 1, number(deck.chord(x) * lf));
    }
    useOpening(f, metric, level);
    return f;
}

// The same bridge as the method reads it: no deck grid (so no share is weighed), and each part's
// chords those at the middle of its water (stations 50, 150 and 250), blank where the deck does
// not reach there or its chord there is above the water.
ScourFormTexts methodReading(ScourFormTexts f, const DeckShape &deck, bool metric, double level = 100) {
    const double lf = metric ? Ft : 1.0;
    const char *parts[4] = {nullptr, "L", "C", "R"};
    for (int i = 1; i <= 3; ++i) {
        const double x = 100.0 * i - 50.0;
        const std::string p = parts[i];
        const bool covered = x <= deck.end + 1e-9 && deck.chord(x) < level;
        // Written as the dialog writes a chord, to the precision of the units.
        const std::string chord =
            covered ? FloatToText(10, scour::lengthDecimals(metric ? 2 : 1), deck.chord(x) * lf) : "";
        f.setText("Hd" + p + "Ed", chord);
        f.setText("Hc" + p + "Ed", chord);
        f.setText("Hh" + p + "Ed", covered ? number(std::stod(chord) + 20 * lf) : "");
    }
    for (int r = 1; r < f.StringGrid4.rowCount(); ++r)
        for (int c = 1; c <= 3; ++c)
            f.StringGrid4.setCell(c, r, "");
    return f;
}

// What the sweeps follow for a part: its contraction scour, the elevation it reaches, and the
// flow depth at its abutment (overbanks) (ft).
struct PartResult {
    double scour = 0, elevation = 0, abutment = 0;
};

PartResult runPart(const ScourFormTexts &f, int mode, bool culvert, int part = ChannelPart) {
    windowReport(f, mode, culvert);
    const ScourResults &r = ScourRun();
    EXPECT_TRUE(r.ResultsValid);
    return {r.ContractionScour[part], r.ContractionScourElevation[part],
            part == ChannelPart ? 0.0 : r.AbutmentFlowDepth[part]};
}

// The decks of the sweeps over a part whose water starts at station X0: low chords falling,
// flat and rising across it (all at 98 at its middle, below the water at 100, and at 99 or 97
// before it), and one 10 ft above the water whose end drops to 0.01 ft above the channel's bed
// within the last foot.
std::function<double(double)> falling(double x0) {
    return [x0](double x) { return x <= x0 ? 99.0 : 99.0 - 2.0 * (x - x0) / 100; };
}
double flat(double) {
    return 98.0;
}
std::function<double(double)> rising(double x0) {
    return [x0](double x) { return x <= x0 ? 97.0 : 97.0 + 2.0 * (x - x0) / 100; };
}

// A series of results over equal steps of a sweep moves without a jump: no step changes it by
// more than three times the larger of its neighbours' changes (a smooth curve changes alike from
// one step to the next, a jump stands out of them), plus 0.005 ft.
void expectNoJump(const std::vector<double> &series, const std::vector<std::string> &what) {
    for (size_t k = 1; k < series.size(); ++k) {
        const double before = k >= 2 ? std::fabs(series[k - 1] - series[k - 2]) : 0.0;
        const double after = k + 1 < series.size() ? std::fabs(series[k + 1] - series[k]) : 0.0;
        EXPECT_LE(std::fabs(series[k] - series[k - 1]), 3 * std::max(before, after) + 0.005)
            << what[k] << " (from " << series[k - 1] << " to " << series[k] << ")";
    }
}

class PartlyCoveredDeck : public ::testing::Test {
  protected:
    void SetUp() override { dialogs.autoOk = true; } // warnings after a run
    platform::ScriptedDialogs dialogs;
};

// The deck's end moved across a part's water (the channel, 100 to 200, or the right overbank,
// 200 to 300) in steps of 0.5 ft, every method: no step moves the part's scour, its elevation or
// its abutment's flow depth by more than the step explains, never below (scour, depth) or above
// (elevation) the method's own reading, the method's pressure flow once the deck covers the middle
// of the water, and the same bridge in a metric project within 1 % of the English one.
void sweepDeckEnd(bool culvert, int part) {
    const int modes = culvert ? 2 : 4;
    const double x0 = part == ChannelPart ? 100.0 : 200.0, middle = x0 + 50.0;
    const std::pair<const char *, std::function<double(double)>> shapes[] = {
        {"falling", falling(x0)}, {"flat", flat}, {"rising", rising(x0)}};
    for (const auto &[name, chord] : shapes) {
        for (int mode = 1; mode <= modes; ++mode) {
            std::vector<double> scour, elevation, abutment;
            std::vector<std::string> steps;
            double freeScour = 0;
            for (double end = x0 - 1; end <= x0 + 55 + 1e-9; end += 0.5) {
                const std::string what = std::string(name) + " deck ending at " + number(end) + " over the " +
                                         PartName(part) + ", method " + std::to_string(mode) +
                                         (culvert ? ", culvert" : "");
                PartResult unit[2];
                for (const bool metric : {false, true}) {
                    const DeckShape deck{name, chord, end};
                    const ScourFormTexts f = sweepBridge(deck, metric, culvert);
                    const PartResult r = runPart(f, mode, culvert, part);
                    unit[metric ? 1 : 0] = r;
                    if (metric)
                        continue; // within 1 % of the English results, below
                    const PartResult m = runPart(methodReading(f, deck, metric), mode, culvert, part);
                    EXPECT_GE(r.scour, m.scour - 1e-9) << what;
                    EXPECT_LE(r.elevation, m.elevation + 1e-9) << what;
                    EXPECT_GE(r.abutment, m.abutment - 1e-9) << what;
                    if (end >= middle) { // the middle of the water is under the deck: the method itself
                        EXPECT_NEAR(r.scour, m.scour, 1e-9) << what;
                        EXPECT_NEAR(r.elevation, m.elevation, 1e-9) << what;
                        EXPECT_NEAR(r.abutment, m.abutment, 1e-9) << what;
                    }
                }
                EXPECT_NEAR(unit[1].scour, unit[0].scour, 0.01 * unit[0].scour + 0.005) << what;
                EXPECT_NEAR(unit[1].elevation, unit[0].elevation, 0.01 * std::fabs(unit[0].elevation))
                    << what;
                EXPECT_NEAR(unit[1].abutment, unit[0].abutment, 0.01 * unit[0].abutment + 0.005) << what;
                if (end <= x0)
                    freeScour = unit[0].scour;
                // A sliver covered at the deck's end (0.5 % of the flow) adds next to nothing.
                if (end == x0 + 0.5) {
                    EXPECT_LE(unit[0].scour - freeScour, 0.05) << what;
                }
                scour.push_back(unit[0].scour);
                elevation.push_back(unit[0].elevation);
                abutment.push_back(unit[0].abutment);
                steps.push_back(what);
            }
            expectNoJump(scour, steps);
            expectNoJump(elevation, steps);
            expectNoJump(abutment, steps);
        }
    }
}

TEST_F(PartlyCoveredDeck, DeckEndMovedAcrossAPartMovesEveryMethodWithoutAJump) {
    sweepDeckEnd(false, ChannelPart);
    sweepDeckEnd(false, RightPart);
}

// The culvert window reads its roofs' chords and weighs a part only partly under a roof alike.
TEST_F(PartlyCoveredDeck, RoofEndMovedAcrossTheCulvertsChannelMovesWithoutAJump) {
    sweepDeckEnd(true, ChannelPart);
    // A roof flat at 98 ending at 125: a quarter of the channel's water under it, 200 of its 950
    // sq ft; 250 more up to the middle of its water.
    const ReportSink report = culvertReport(sweepBridge({"flat", flat, 125}, false, true), 1);
    std::vector<std::string> notes;
    for (const std::string &line : report.Lines)
        if (line.find("the channel's water") != std::string::npos ||
            line.find("roof reaches") != std::string::npos ||
            line.find("under the water, taken at the weight") != std::string::npos)
            notes.push_back(line.substr(5));
    EXPECT_EQ(notes,
              (std::vector<std::string>{
                  "  channel: 2.00 under the water, taken at the weight 0.444 of its pressure flow (see below); "
                  "the roofed parts share it",
                  "Roof over 25% of the channel's water, 21.1% of its flow: pressure flow weighted 0.444",
                  "  (21.1% / 47.4%, the share of its flow covered once the roof reaches the middle of its "
                  "water):"}));
}

// The deck 10 ft above the water, ending at station 131 short of the channel's middle, its low
// chord at the end lowered in steps of 0.25 ft from 102 to 0.01 ft above the bed: the part's water
// under it grows from nothing, and the channel's results move without a jump and never below the
// free surface the method reads there.
TEST_F(PartlyCoveredDeck, DeckChordLoweredTowardTheGroundAtItsEndMovesWithoutAJump) {
    for (int mode = 1; mode <= 4; ++mode) {
        std::vector<double> scour, elevation;
        std::vector<std::string> steps;
        PartResult freeSurface{};
        for (double low = 102.0; low >= 90.01 - 1e-9; low -= 0.25) {
            const double z = std::max(low, 90.01);
            auto chord = [z](double x) { return x <= 130 ? 110.0 : 110.0 + (z - 110.0) * (x - 130); };
            const DeckShape deck{"dropping", chord, 131};
            PartResult unit[2];
            for (const bool metric : {false, true})
                unit[metric ? 1 : 0] = runPart(sweepBridge(deck, metric), mode, false);
            const std::string what = "end chord " + number(z) + ", method " + std::to_string(mode);
            if (low == 102.0)
                freeSurface = unit[0];
            EXPECT_GE(unit[0].scour, freeSurface.scour - 1e-9) << what;
            EXPECT_LE(unit[0].elevation, freeSurface.elevation + 1e-9) << what;
            EXPECT_NEAR(unit[1].scour, unit[0].scour, 0.01 * unit[0].scour + 0.005) << what;
            EXPECT_NEAR(unit[1].elevation, unit[0].elevation, 0.01 * std::fabs(unit[0].elevation)) << what;
            scour.push_back(unit[0].scour);
            elevation.push_back(unit[0].elevation);
            steps.push_back(what);
        }
        expectNoJump(scour, steps);
        expectNoJump(elevation, steps);
        // A deck end that meets the ground is not a submerged deck: next to nothing is added.
        EXPECT_LE(scour.back() - freeSurface.scour, 0.05) << mode;
        EXPECT_GE(elevation.back() - freeSurface.elevation, -0.5) << mode;
    }
}

// The share of a part's water a deck covers, as the report gives it: a part only partly covered
// never reads 0.0% nor 100%, and the weight of its pressure flow never 0.000 nor 1.000.
TEST_F(PartlyCoveredDeck, ReportNamesTheSharesOfAPartOnlyPartlyCovered) {
    // Flat ground at 95 between stations 0 and 90, banks at 30 and 60: the right overbank's water
    // (60 to 90 at the level 100) lies under a low chord of 102 up to the station Step, of 99 beyond
    // (4 ft of water under it beside 5 ft free, so its share of the flow is smaller).
    auto report = [](double step) {
        ScourFormTexts f = validScourForm();
        const std::vector<std::array<std::string, 2>> ground = {{"0", "95"}, {"90", "95"}};
        const std::vector<std::array<std::string, 3>> deck = {{"0", "105", "102"},
                                                              {number(step), "105", "102"},
                                                              {number(step), "105", "99"},
                                                              {"90", "105", "99"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                f.StringGrid3.setCell(c + 1, r + 1, ground[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                f.StringGrid4.setCell(c + 1, r + 1, deck[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        f.setText("LeftBPtEd", "30");
        f.setText("RightBPtEd", "60");
        for (const char *n : {"nLBEd", "nCBEd", "nRBEd"})
            f.setText(n, "0.035");
        f.setText("HdREd", "99"); // the chord the flow-geometry dialog gives
        f.setText("HcREd", "99");
        f.setText("HhREd", "104");
        std::vector<std::string> notes;
        bool after = false;
        for (const std::string &line : runReport(f, 1).Lines) {
            after = after && line.size() > 7 && line.compare(5, 2, "  ") == 0;
            if (after || line.find("% of the") != std::string::npos)
                notes.push_back(line.substr(5));
            after = after || line.find("% of the") != std::string::npos;
        }
        return notes;
    };
    const std::string weightNote =
        "  the separation thickness (t) and the low chord submergence are taken at that weight";
    struct Case {
        double step;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {89.988, // 0.04 %: its mid-water reading is free
         {"Deck over 0.1% of the right overbank's water, 0.1% of its flow: pressure flow weighted 0.001",
          "  (0.1% / 50%, the share of its flow covered once the deck reaches the middle of its water):",
          weightNote}},
        {89.9999, // 0.0003 %: the weight rounds to 0.000, and reads 0.001
         {"Deck over 0.1% of the right overbank's water, 0.1% of its flow: pressure flow weighted 0.001",
          "  (0.1% / 50%, the share of its flow covered once the deck reaches the middle of its water):",
          weightNote}},
        {75, // the deck ends at the middle of the water: there the reading itself turns to pressure flow
         {"Deck over 50% of the right overbank's water, 44.4% of its flow: pressure flow weighted 0.999",
          "  (44.4% / 44.5%, the share of its flow covered once the deck reaches the middle of its water):",
          weightNote}},
        {60.012, // 99.96 %
         {"Deck over 99.9% of the right overbank's water, 99.9% of its flow: pressure flow in full "
          "(mid-water "
          "chord)"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(report(c.step), c.notes) << c.step;
}

// An abutment standing at the channel bank (setback 0) of an overbank with no water under the
// deck: the flow that reaches it is the channel's, under the deck, so its abutment flow depth
// keeps the channel's pressure-flow term, as with a deck typed over the overbank on the channel's
// bed; and within five channel depths of the bank the term blends toward the side's own.
TEST_F(PartlyCoveredDeck, AbutmentAtTheChannelBankKeepsTheDeckOverIt) {
    auto bridge = [](bool deckOverLeft, const char *setback) {
        ScourFormTexts f = validScourForm();
        for (auto [name, text] : {std::pair<const char *, const char *>{"WBLEd", "0"},
                                  {"ALEd", "0"},
                                  {"Q2hLEd", "0"},
                                  {"SetbackLEd", setback},
                                  {"HdCEd", "99"},
                                  {"HcCEd", "100.5"},
                                  {"HhCEd", "105"}})
            f.setText(name, text);
        f.setText("HdLEd", deckOverLeft ? "99" : "");
        f.setText("HcLEd", deckOverLeft ? "100.5" : "");
        f.setText("HhLEd", deckOverLeft ? "105" : "");
        f.setText("UbLEd", deckOverLeft ? "90" : "96");
        for (const char *n : {"nLBEd", "nCBEd", "nRBEd"})
            f.setText(n, "0.035");
        return f;
    };
    for (int mode = 1; mode <= 4; ++mode) {
        runReport(bridge(true, "0"), mode);
        const ScourResults typed = ScourRun();
        const ReportSink report = runReport(bridge(false, "0"), mode);
        const ScourResults &r = ScourRun();
        ASSERT_TRUE(r.ResultsValid) << mode;
        EXPECT_FALSE(r.PressureFlow[1]) << mode;
        EXPECT_GT(r.FlowSeparation[2], 0.1) << mode;
        EXPECT_DOUBLE_EQ(r.FlowSeparation[1], r.FlowSeparation[2]) << mode;
        EXPECT_DOUBLE_EQ(r.AbutmentFlowDepth[1], typed.AbutmentFlowDepth[1]) << mode;
        EXPECT_DOUBLE_EQ(r.ContractionScour[1], typed.ContractionScour[1]) << mode;
        bool named = false;
        for (const std::string &line : report.Lines)
            named = named || line.find("t of the left overbank: the channel's pressure flow reaching the "
                                       "abutment at the channel bank") != std::string::npos;
        EXPECT_TRUE(named) << mode;
        // Setbacks from the bank out: the term falls without a jump from the channel's to none
        // beyond five channel depths (50 ft).
        double previous = r.FlowSeparation[2];
        for (double b = 0.5; b <= 60.0; b += 0.5) {
            runReport(bridge(false, number(b).c_str()), mode);
            const double t = ScourRun().FlowSeparation[1];
            EXPECT_LE(t, previous + 1e-12) << mode << " setback " << b;
            EXPECT_LE(previous - t, 0.1) << mode << " setback " << b;
            if (b > 50.0) {
                EXPECT_EQ(t, 0.0) << mode << " setback " << b;
            }
            previous = t;
        }
    }
}

// The water rising in steps of 0.05 ft through the low chord at the middle of the channel's water
// (98), under decks falling and rising across it: the channel's water is first free, then partly
// under the deck (the low end of the chord under the water), then under the deck at its middle.
// The channel's and the right overbank's results move without a jump, the channel's never below
// the method's reading at that level, and the same in a metric project within 1 %. (The left
// overbank lies under a flat chord at 99 or 97, which the water upstream crosses in full at once:
// there the method's own separation thickness rises with the height of water over the chord to
// the power 0.2, by 0.8 ft within the first 0.05 ft, a curve of the method and no rule of ours.)
TEST_F(PartlyCoveredDeck, WaterRisingThroughTheChordAtMidWaterMovesWithoutAJump) {
    const std::pair<const char *, std::function<double(double)>> shapes[] = {{"falling", falling(100)},
                                                                             {"rising", rising(100)}};
    for (const auto &[name, chord] : shapes)
        for (int mode = 1; mode <= 4; ++mode) {
            std::array<std::vector<double>, 4> scour;
            std::vector<double> elevation;
            std::vector<std::string> steps;
            for (int k = 0; k <= 56; ++k) {
                const double level = 96.6 + 0.05 * k;
                const std::string what = std::string(name) + " deck, water at " + number(level) +
                                         ", method " + std::to_string(mode);
                const DeckShape deck{name, chord, 300};
                const ScourFormTexts f = sweepBridge(deck, false, false, level);
                runPart(f, mode, false);
                const ScourResults r = ScourRun();
                const PartResult m = runPart(methodReading(f, deck, false, level), mode, false);
                EXPECT_GE(r.ContractionScour[2], m.scour - 1e-9) << what;
                EXPECT_LE(r.ContractionScourElevation[2], m.elevation + 1e-9) << what;
                runPart(sweepBridge(deck, true, false, level), mode, false);
                for (int i = 2; i <= 3; ++i) {
                    EXPECT_NEAR(ScourRun().ContractionScour[i], r.ContractionScour[i],
                                0.01 * r.ContractionScour[i] + 0.005)
                        << what << ", metric, part " << i;
                    scour[static_cast<size_t>(i)].push_back(r.ContractionScour[i]);
                }
                elevation.push_back(r.ContractionScourElevation[2]);
                steps.push_back(what);
            }
            for (int i = 2; i <= 3; ++i)
                expectNoJump(scour[static_cast<size_t>(i)], steps);
            expectNoJump(elevation, steps);
        }
}

// The deck's end moved in steps of 0.25 ft across each bank station (100 and 200), so that one
// part's water becomes wholly covered as the next one's begins to be: every part's contraction
// scour and each abutment's flow depth move without a jump, in both units.
TEST_F(PartlyCoveredDeck, DeckEndCrossingABankStationMovesEveryPartWithoutAJump) {
    const std::pair<const char *, std::function<double(double)>> shapes[] = {{"flat", flat},
                                                                             {"falling", falling(100)}};
    for (const auto &[name, chord] : shapes)
        for (const double bank : {100.0, 200.0})
            for (int mode = 1; mode <= 4; ++mode) {
                std::array<std::vector<double>, 4> scour, abutment;
                std::vector<std::string> steps;
                for (int k = 0; k <= 32; ++k) {
                    const double end = bank - 4 + 0.25 * k;
                    const std::string what = std::string(name) + " deck ending at " + number(end) +
                                             ", method " + std::to_string(mode);
                    const DeckShape deck{name, chord, end};
                    runPart(sweepBridge(deck, false), mode, false);
                    const ScourResults r = ScourRun();
                    runPart(sweepBridge(deck, true), mode, false);
                    const ScourResults &m = ScourRun();
                    for (int i = 1; i <= 3; ++i) {
                        EXPECT_NEAR(m.ContractionScour[i], r.ContractionScour[i],
                                    0.01 * r.ContractionScour[i] + 0.005)
                            << what << ", metric, part " << i;
                        EXPECT_NEAR(m.AbutmentFlowDepth[i], r.AbutmentFlowDepth[i],
                                    0.01 * r.AbutmentFlowDepth[i] + 0.005)
                            << what << ", metric, part " << i;
                        scour[static_cast<size_t>(i)].push_back(r.ContractionScour[i]);
                        abutment[static_cast<size_t>(i)].push_back(r.AbutmentFlowDepth[i]);
                    }
                    steps.push_back(what);
                }
                for (int i = 1; i <= 3; ++i) {
                    expectNoJump(scour[static_cast<size_t>(i)], steps);
                    expectNoJump(abutment[static_cast<size_t>(i)], steps);
                }
            }
}

// The culvert's channel a quarter under a roof at 98 (ending at 125), its right overbank without
// flow under the culvert and its crown lowered in steps of 0.25 ft from 99 to its bed (95) and
// below: the right overbank stays a roof the water is above until it has no opening, then is no
// roof, and the channel's weighted pressure flow moves without a jump all the way, in both units;
// the report never names the closed overbank as a roof under the water.
TEST_F(PartlyCoveredDeck, CulvertSideCrownLoweredToItsBedBesideAPartlyRoofedChannel) {
    for (int mode = 1; mode <= 2; ++mode) {
        std::vector<double> scour, elevation;
        std::vector<std::string> steps;
        for (int k = 0; k <= 18; ++k) {
            const double crown = 99.0 - 0.25 * k;
            const std::string what = "right crown " + number(crown) + ", method " + std::to_string(mode);
            double english = 0;
            for (const bool metric : {false, true}) {
                const double lf = metric ? Ft : 1.0;
                ScourFormTexts f = sweepBridge({"flat", flat, 125}, metric, true);
                for (const char *name : {"WBREd", "ArEd", "Q2hREd"})
                    f.setText(name, "0");
                f.setText("Q2hCEd", number(5800 * Ft * Ft * Ft / (metric ? 1.0 : Ft * Ft * Ft)));
                f.setText("HdREd", number(crown * lf));
                f.setText("HcREd", number(crown * lf));
                f.setText("HhREd", number((crown + 20) * lf));
                const ReportSink report = culvertReport(f, mode);
                const ScourResults &r = ScourRun();
                ASSERT_TRUE(r.ResultsValid) << what;
                EXPECT_TRUE(r.PressureFlow[2]) << what;
                EXPECT_LT(r.PressureWeight[2], 1.0) << what;
                bool roofUnderWater = false, closedNamed = false;
                for (const std::string &line : report.Lines) {
                    roofUnderWater = roofUnderWater || line.find("Roof under the water") != std::string::npos;
                    closedNamed = closedNamed ||
                                  line.find("No pressure flow at the right overbank") != std::string::npos;
                }
                EXPECT_FALSE(roofUnderWater) << what;
                EXPECT_EQ(closedNamed, crown <= 95.0) << what;
                if (!metric) {
                    english = r.ContractionScour[2];
                    scour.push_back(r.ContractionScour[2]);
                    elevation.push_back(r.ContractionScourElevation[2]);
                    steps.push_back(what);
                } else {
                    EXPECT_NEAR(r.ContractionScour[2], english, 0.01 * english + 0.005) << what;
                }
            }
        }
        expectNoJump(scour, steps);
        expectNoJump(elevation, steps);
    }
}

// The submergence row of a part only partly under the deck shows its low chord submergence at
// the weight of its pressure flow, not the water surface less its chord: the line under it says so.
TEST_F(PartlyCoveredDeck, SubmergenceRowOfAPartlyCoveredPartSaysItIsWeighted) {
    // A deck flat at 98 ending at 225: a quarter of the right overbank's water under it, its
    // pressure flow weighted 0.375, its submergence 0.75 of the 2 ft under the water.
    const ReportSink report = runReport(sweepBridge({"flat", flat, 225}, false), 1);
    for (size_t k = 0; k + 1 < report.Lines.size(); ++k)
        if (report.Lines[k].find("Correction factor for low chord submergence") != std::string::npos) {
            const std::string &row = report.Lines[k];
            EXPECT_EQ(row.substr(row.size() - 40),
                      PadLeft("2.00", 10) + PadLeft("2.00", 15) + PadLeft("0.75", 15));
            EXPECT_EQ(
                report.Lines[k + 1].substr(5),
                "  right overbank: 2.00 under the water, taken at the weight 0.375 of its pressure flow "
                "(see below)");
            return;
        }
    ADD_FAILURE() << "no submergence row";
}

} // namespace

// The grids' weight holds only for the chord it was found for. A channel partly under a deck
// (a flat one at 98 ending at 125, weight 0.444 as handed over; a sloping one whose covered water
// ends where its chord meets the water): low chords typed otherwise (by hand from a survey, a
// rounding step of the hand-over off, handed over at another water level) are the method's own
// reading and take its pressure flow in full, exactly as without grids; the hand-over, and a
// chord within its rounding, keep the weight; a face typed otherwise alone takes its own term in
// full. Both windows, both unit systems.
TEST_F(PartlyCoveredDeck, TypedChordThatIsNotTheGridsTakesPressureFlowInFull) {
    auto sloping = [](double x) { return x <= 100 ? 96.0 : 96.0 + 0.2 * (x - 100); };
    struct Case {
        const char *what;
        DeckShape deck;
        double handedAt; // the water level the dialog was run at (the run's is 100)
        double down, up; // chords typed, ft (0: as handed over), in rounding steps off when Steps
        bool steps, weighDown, weighUp;
    };
    const Case cases[] = {
        {"as handed over", {"flat", flat, 125}, 100, 0, 0, false, true, true},
        {"within the rounding", {"flat", flat, 125}, 100, 0.45, -0.45, true, true, true},
        {"one rounding step off", {"flat", flat, 125}, 100, 1, -1, true, false, false},
        {"by hand from a survey", {"flat", flat, 125}, 100, 97.5, 97.5, false, false, false},
        {"upstream by hand", {"flat", flat, 125}, 100, 0, 97.5, false, true, false},
        {"downstream by hand", {"flat", flat, 125}, 100, 97.5, 0, false, false, true},
        {"handed over at the grids' level", {"sloping", sloping, 140}, 100, 0, 0, false, true, true},
        {"handed over at 99", {"sloping", sloping, 140}, 99, 0, 0, false, false, false},
    };
    for (const bool culvert : {false, true})
        for (const bool metric : {false, true})
            for (const Case &c : cases) {
                const double lf = metric ? Ft : 1.0;
                const double step = metric ? 0.001 / Ft : 0.01; // the last decimal handed over, ft
                const std::string what =
                    std::string(c.what) + (metric ? ", metric" : ", English") + (culvert ? ", culvert" : "");
                ScourFormTexts f = sweepBridge(c.deck, metric, culvert, c.handedAt);
                f.setText("WSELEd", number(100 * lf));
                f.setText("WSELUEd", number(100.5 * lf));
                for (const auto &[name, typed] : {std::pair{"HdCEd", c.down}, std::pair{"HcCEd", c.up}})
                    if (c.steps || typed != 0) // steps off the grids' chord, 98
                        f.setText(name, number((c.steps ? 98 + typed * step : typed) * lf));
                ScourFormTexts noGrids = f;
                for (int r = 1; r < noGrids.StringGrid4.rowCount(); ++r)
                    for (int col = 1; col <= 3; ++col)
                        noGrids.StringGrid4.setCell(col, r, "");
                const int mode = 1;
                const PartResult full = runPart(noGrids, mode, culvert);
                const PartResult run = runPart(f, mode, culvert);
                const ScourResults &r = ScourRun();
                ASSERT_LT(r.DeckGridWeight[ChannelPart], 0.99) << what;
                EXPECT_EQ(r.PressureWeight[ChannelPart] < 1.0, c.weighDown) << what;
                EXPECT_EQ(r.SeparationWeight[ChannelPart] < 1.0, c.weighUp) << what;
                EXPECT_EQ(r.TypedChordDiffersDown[ChannelPart], !c.weighDown) << what;
                EXPECT_EQ(r.TypedChordDiffersUp[ChannelPart], !c.weighUp) << what;
                EXPECT_GE(run.scour, 0.0) << what;
                if (!c.weighDown && !c.weighUp) {
                    EXPECT_NEAR(run.scour, full.scour, 1e-9) << what;
                    EXPECT_NEAR(run.elevation, full.elevation, 1e-9) << what;
                } else {
                    EXPECT_LE(run.scour, full.scour + 1e-9) << what;
                }
            }
}

// The report says in one line which face took its typed chord in full.
TEST_F(PartlyCoveredDeck, ReportSaysATypedChordNotTheGridsIsTakenInFull) {
    auto notes = [](const char *down, const char *up) {
        ScourFormTexts f = sweepBridge({"flat", flat, 125}, false);
        f.setText("HdCEd", down);
        f.setText("HcCEd", up);
        std::vector<std::string> lines;
        for (const std::string &line : runReport(f, 1).Lines)
            if (line.find("the channel's water") != std::string::npos ||
                line.find("grid's") != std::string::npos ||
                line.find("taken at that weight") != std::string::npos)
                lines.push_back(line.substr(5));
        return lines;
    };
    const std::string head = "Deck over 25% of the channel's water, 21.1% of its flow: ";
    EXPECT_EQ(
        notes("97.5", "97.5"),
        (std::vector<std::string>{head + "the typed low chords differ from the deck grid's at this water "
                                         "level: pressure flow taken in full (safe side)"}));
    EXPECT_EQ(
        notes("98.00", "97.5"),
        (std::vector<std::string>{
            head + "pressure flow weighted 0.444", "  the low chord submergence is taken at that weight",
            "  the typed upstream low chord differs from the deck grid's at this water level: the "
            "separation thickness (t) taken in full (safe side)"}));
}

// A rising deck (98 over the middle of the channel's water) with the downstream water below that
// chord and the upstream water, 0.5 ft higher, over it: the method reads pressure flow at that
// chord at the upstream face, and the weighted run (its separation thickness) never falls below
// it as the water rises through it; a metric project within 1 %.
TEST_F(PartlyCoveredDeck, UpstreamWaterOverTheMiddleChordKeepsTheMethodsSeparation) {
    const DeckShape deck{"rising", rising(100), 300};
    for (int mode : {1, 3})
        for (int k = 0; k <= 14; ++k) {
            const double level = 97.3 + 0.05 * k;
            const std::string what = "water at " + number(level) + ", method " + std::to_string(mode);
            const ScourFormTexts f = sweepBridge(deck, false, false, level);
            const PartResult run = runPart(f, mode, false);
            const bool floor = ScourRun().SeparationAtMidChord[ChannelPart];
            ScourFormTexts m = methodReading(f, deck, false, level);
            if (98.0 < level + 0.5) { // the upstream water over the middle chord
                m.setText("HcCEd", "98.00");
                m.setText("HhCEd", "118.00");
            }
            const PartResult method = runPart(m, mode, false);
            EXPECT_GE(run.scour, method.scour - 1e-9) << what;
            EXPECT_LE(run.elevation, method.elevation + 1e-9) << what;
            if (level > 97.55 && level < 97.75) { // the weighted t alone would fall below the method's
                EXPECT_TRUE(floor) << what;
            }
            const PartResult metric = runPart(sweepBridge(deck, true, false, level), mode, false);
            EXPECT_NEAR(metric.scour, run.scour, 0.01 * run.scour + 0.005) << what;
            EXPECT_EQ(ScourRun().SeparationAtMidChord[ChannelPart], floor) << what;
        }
    const ReportSink report = runReport(sweepBridge(deck, false, false, 97.65), 1);
    EXPECT_NE(std::find_if(report.Lines.begin(), report.Lines.end(),
                           [](const std::string &line) {
                               return line.find(
                                          "  t no less than the method's at the chord over the middle of "
                                          "its water, 98.00, under the water upstream") != std::string::npos;
                           }),
              report.Lines.end());
}
