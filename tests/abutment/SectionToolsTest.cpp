// The section tools' computations, against values worked out by hand: the grid readers with their
// field-named errors and metric division, the approach section's flow depths, the bridge
// waterway areas under a sloped deck, ground and chord elevations, the upstream-section
// dialog's elevations and the import texts.
#include "abutment/SectionTools.h"

#include "abutment/ScourData.h"
#include "abutment/ScourInput.h"
#include "engineering/StringU.h"
#include "hydraulics/ChannelU.h"
#include "hydraulics/HecRasU.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using scour::FlowGeometryTexts;

namespace {

using testsupport::errorOf;

void setRows(GridTexts &grid, const std::vector<std::vector<std::string>> &rows) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.setCell(static_cast<int>(c + 1), static_cast<int>(r + 1), rows[r][c]);
}

// The V-shaped section (0, 10), (5, 5), (10, 0), (15, 5), (20, 10) with banks at 5 and 15.
ScourFormTexts vSection(bool metric = false) {
    ScourFormTexts f;
    scour::setGridHeadings(f);
    f.MetricUnits = metric;
    setRows(f.StringGrid2, {{"0", "10"}, {"5", "5"}, {"10", "0"}, {"15", "5"}, {"20", "10"}});
    f.setText("LeftAPtEd", "5");
    f.setText("RightAPtEd", "15");
    f.setText("nLAEd", "0.08");
    f.setText("nCAEd", "0.035");
    f.setText("nRAEd", "0.08");
    return f;
}

// The bridge section (0, 10), (10, 0), (30, 0), (40, 10), banks 10 and 30, under a deck whose
// low chord runs 6 to 8 over the channel and is 0 (on the ground) at both ends; high chord 12.
ScourFormTexts bridgeSection() {
    ScourFormTexts f;
    scour::setGridHeadings(f);
    setRows(f.StringGrid3, {{"0", "10"}, {"10", "0"}, {"30", "0"}, {"40", "10"}});
    setRows(f.StringGrid4, {{"0", "12", "0"}, {"10", "12", "6"}, {"30", "12", "8"}, {"40", "12", "0"}});
    f.setText("LeftBPtEd", "10");
    f.setText("RightBPtEd", "30");
    f.setText("nLBEd", "0.05");
    f.setText("nCBEd", "0.03");
    f.setText("nRBEd", "0.05");
    return f;
}

struct Expected {
    std::array<const char *, 3> width, value, chord;
};

void expectTexts(const FlowGeometryTexts &t, const Expected &e, const std::string &what) {
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(t.Width[i], e.width[i - 1]) << what << " part " << i;
        EXPECT_EQ(t.Value[i], e.value[i - 1]) << what << " part " << i;
        EXPECT_EQ(t.Chord[i], e.chord[i - 1]) << what << " part " << i;
    }
}

} // namespace

TEST(SectionGridReaders, StopAtTheFirstBlankStationAndDivideMetricLengths) {
    ResetScourData();
    ScourFormTexts f = vSection();
    f.StringGrid2.setCell(1, 3, " ");
    f.StringGrid2.setCell(2, 4, "not read");
    ASSERT_TRUE(scour::readApproachGrid(f));
    const ScourData &s = Scour();
    EXPECT_EQ(s.ApproachPointCount, 2);
    EXPECT_EQ(s.ApproachStation[2], 5);
    EXPECT_EQ(s.ApproachElevation[2], 5);
    EXPECT_EQ(s.ApproachLeftBank, 5);
    EXPECT_EQ(s.ApproachN[2], 0.035);

    // Metric: points and banks in metres are stored in feet; n as typed.
    ScourFormTexts m = vSection(true);
    m.setText("RightAPtEd", "4.572");
    ASSERT_TRUE(scour::readApproachGrid(m));
    EXPECT_EQ(s.UnitsOption, 2);
    EXPECT_EQ(s.ApproachPointCount, 5);
    EXPECT_DOUBLE_EQ(s.ApproachStation[4], 15 / 0.3048);
    EXPECT_DOUBLE_EQ(s.ApproachRightBank, 15.0);
    EXPECT_EQ(s.ApproachN[3], 0.08);

    ASSERT_TRUE(scour::readBridgeGrid(bridgeSection()));
    EXPECT_EQ(s.BridgePointCount, 4);
    EXPECT_EQ(s.BridgeRightBank, 30);
    EXPECT_EQ(s.BridgeN[3], 0.05);
    EXPECT_EQ(s.DeckPointCount, 4);
    EXPECT_EQ(s.DeckHighChord[3], 12);
    EXPECT_EQ(s.DeckLowChord[3], 8);
}

TEST(SectionGridReaders, EmptyGridLeavesBanksAndNUnread) {
    ResetScourData();
    ScourFormTexts f;
    scour::setGridHeadings(f);
    f.setText("LeftAPtEd", "left");
    f.setText("nLBEd", "?");
    EXPECT_TRUE(scour::readApproachGrid(f));
    EXPECT_TRUE(scour::readBridgeGrid(f));
    EXPECT_EQ(Scour().ApproachPointCount, 0);
    EXPECT_EQ(Scour().BridgePointCount, 0);
    EXPECT_EQ(Scour().DeckPointCount, 0);
}

TEST(SectionGridReaders, BadTextsNameTheirField) {
    struct Case {
        const char *what;
        std::function<void(ScourFormTexts &)> spoil;
        bool bridge;
        const char *field;
    };
    const Case cases[] = {
        {"approach station", [](ScourFormTexts &f) { f.StringGrid2.setCell(1, 2, "5a"); }, false,
         "Actual approach section point station"},
        {"approach elevation", [](ScourFormTexts &f) { f.StringGrid2.setCell(2, 5, ""); }, false,
         "Actual approach section point elevation"},
        {"approach left bank", [](ScourFormTexts &f) { f.setText("LeftAPtEd", ""); }, false,
         "Actual approach section left bank pt#"},
        {"approach right bank", [](ScourFormTexts &f) { f.setText("RightAPtEd", "x"); }, false,
         "Actual approach section right pt#"},
        {"approach channel n", [](ScourFormTexts &f) { f.setText("nCAEd", "n"); }, false,
         "Manning n approach channel"},
        {"bridge elevation", [](ScourFormTexts &f) { f.StringGrid3.setCell(2, 1, "-"); }, true,
         "Actual bridge section point elevation"},
        {"bridge right n", [](ScourFormTexts &f) { f.setText("nRBEd", ""); }, true,
         "Manning n bridge right overbank"},
        {"deck station", [](ScourFormTexts &f) { f.StringGrid4.setCell(1, 2, "1O"); }, true,
         "Actual bridge deck point station"},
        {"deck high chord", [](ScourFormTexts &f) { f.StringGrid4.setCell(2, 4, "12,5"); }, true,
         "Actual bridge deck high chord elevation"},
        {"deck low chord", [](ScourFormTexts &f) { f.StringGrid4.setCell(3, 1, "low"); }, true,
         "Actual bridge deck low chord elevation"},
        // The arrays hold 500 points; a point pushed beyond them by an inserted row is refused.
        {"501st approach point",
         [](ScourFormTexts &f) {
             for (int r = 1; r <= 501; ++r) {
                 f.StringGrid2.setCell(1, r, std::to_string(r));
                 f.StringGrid2.setCell(2, r, "1");
             }
         },
         false, "Actual approach section point station"},
    };
    for (const Case &c : cases) {
        ResetScourData();
        ScourFormTexts f = c.bridge ? bridgeSection() : vSection();
        c.spoil(f);
        const std::string error =
            errorOf([&] { c.bridge ? scour::readBridgeGrid(f) : scour::readApproachGrid(f); });
        EXPECT_EQ(error, std::string("Error in input: ") + c.field) << c.what;
    }
    // Points read before the failing field keep their new values.
    ResetScourData();
    ScourFormTexts f = bridgeSection();
    f.StringGrid4.setCell(3, 2, "?");
    EXPECT_FALSE(errorOf([&] { scour::readBridgeGrid(f); }).empty());
    EXPECT_EQ(Scour().BridgePointCount, 4);
    EXPECT_EQ(Scour().DeckStation[1], 0);
    EXPECT_EQ(Scour().DeckLowChord[1], 0);
    EXPECT_EQ(Scour().DeckHighChord[2], 12);
}

TEST(ApproachFlowDepths, WidthsAndAverageDepthsOfThreeParts) {
    struct Case {
        const char *wse;
        int units;
        const char *banks[2];
        Expected expected;
    };
    const Case cases[] = {
        // All water in the channel: area 25 over width 10.
        {"5", 1, {"5", "15"}, {{"0.00", "10.00", "0.00"}, {"0.0", "2.50", "0.0"}, {"", "", ""}}},
        // Edges at 2 and 18: overbanks 4.5 over 3, channel 55 over 10.
        {"8", 1, {"5", "15"}, {{"3.00", "10.00", "3.00"}, {"1.50", "5.50", "1.50"}, {"", "", ""}}},
        // Banks between points: overbanks 3.125 over 2.5, channel 18.75 over 5.
        {"5", 1, {"7.5", "12.5"}, {{"2.50", "5.00", "2.50"}, {"1.25", "3.75", "1.25"}, {"", "", ""}}},
        // Water at or below the thalweg: nothing flows.
        {"0", 1, {"5", "15"}, {{"0.00", "0.00", "0.00"}, {"0.0", "0.0", "0.0"}, {"", "", ""}}},
        {"-2", 1, {"5", "15"}, {{"0.00", "0.00", "0.00"}, {"0.0", "0.0", "0.0"}, {"", "", ""}}},
        // Metric: the section typed in metres (the WSE 8 case); 8 ft is 2.4384 m. 3 decimals.
        {"2.4384",
         2,
         {"1.524", "4.572"},
         {{"0.914", "3.048", "0.914"}, {"0.457", "1.676", "0.457"}, {"", "", ""}}},
    };
    for (const Case &c : cases) {
        ResetScourData();
        ScourFormTexts f = vSection(c.units == 2);
        if (c.units == 2)
            setRows(
                f.StringGrid2,
                {{"0", "3.048"}, {"1.524", "1.524"}, {"3.048", "0"}, {"4.572", "1.524"}, {"6.096", "3.048"}});
        f.setText("LeftAPtEd", c.banks[0]);
        f.setText("RightAPtEd", c.banks[1]);
        scour::readApproachGrid(f);
        expectTexts(scour::flowGeometryTexts(1, c.wse, c.units), c.expected, std::string("WSE ") + c.wse);
    }
}

TEST(ApproachFlowDepths, RefusedInputs) {
    ResetScourData();
    scour::readApproachGrid(vSection());
    for (const char *wse : {"", "eight", "8 ft", "1e400"})
        EXPECT_EQ(errorOf([&] { scour::flowGeometryTexts(1, wse, 1); }),
                  "Input error in water surface elevation")
            << wse;
    ScourFormTexts f = vSection();
    f.setText("RightAPtEd", "25");
    scour::readApproachGrid(f);
    EXPECT_NE(
        errorOf([&] { scour::flowGeometryTexts(1, "8", 1); }).find("right bank station 25 lies outside"),
        std::string::npos);
    ResetScourData();
    EXPECT_FALSE(errorOf([&] { scour::flowGeometryTexts(1, "8", 1); }).empty()); // no points at all
}

TEST(BridgeWaterwayAreas, OpenAreaBetweenGroundAndDeckPerPart) {
    struct Case {
        const char *what;
        const char *wse;
        int units;
        std::vector<std::vector<std::string>> deck;
        Expected expected;
        std::vector<std::vector<std::string>> ground = {}; // the bridge section's when empty
    };
    const std::vector<std::vector<std::string>> deck = {
        {"0", "12", "0"}, {"10", "12", "6"}, {"30", "12", "8"}, {"40", "12", "0"}};
    const Case cases[] = {
        // Pressure flow at 9. Left overbank: the ground (10 - x) and the low chord (0.6 x) cross at
        // 6.25, the opening is the triangle from there to the bank, 3.75 wide and 6 high at the
        // bank: 11.25. Channel: under the chord, 6 to 8 over 20: 140. Right overbank: the ground
        // (x - 30) and the chord (8 - 0.8 (x - 30)) cross at 30 + 8/1.8: 8 x 4.444 / 2 = 17.78.
        // Low chords read at 8.137 (0.6 x 8.137), 20 and 32.210 (8 - 0.8 x 2.210).
        {"under the deck",
         "9",
         1,
         deck,
         {{"3.75", "20.00", "4.44"}, {"11.25", "140.00", "17.78"}, {"4.88", "7.00", "6.23"}}},
        // At 5 the chord rises above the water at 8.333 on the left and 33.75 on the right. Left:
        // 3.333 x 2.083 / 2 under the chord, then (3.333 + 5) / 2 x 1.667 under the water: 10.42.
        // Channel 5 x 20. Right: (5 + 1.25) / 2 x 3.75 under the water, then 1.25 x 0.694 / 2
        // under the chord: 12.15. Its middle (32.210) lies under the deck above the water, but
        // its last 0.694 lie under the submerged deck: it takes the chord where that water comes
        // nearest its middle, at 33.75 where the chord meets the water surface, 5 (a pressure flow
        // of nothing, weighted besides by the small share of its flow under the deck).
        {"free surface",
         "5",
         1,
         deck,
         {{"3.75", "20.00", "4.44"}, {"10.42", "100.00", "12.15"}, {"4.88", "7.00", "5.00"}}},
        // Metric: 9 ft is 2.7432 m; areas times 0.0929, lengths times 0.3048, 3 decimals.
        {"metric",
         "2.7432",
         2,
         deck,
         {{"1.143", "6.096", "1.355"}, {"1.045", "13.006", "1.652"}, {"1.488", "2.134", "1.899"}}},
        // A deck that rests on the ground over its whole length leaves no waterway, and no part
        // has a low chord.
        {"deck on the ground",
         "9",
         1,
         {{"0", "12", "0"}, {"10", "12", "0"}, {"30", "12", "0"}, {"40", "12", "0"}},
         {{"0.00", "0.00", "0.00"}, {"0.00", "0.00", "0.00"}, {"", "", ""}}},
        // A deck that ends at 25, short of the right bank (30): the channel holds 101.25 under the
        // deck (10 to 25, low chord 6 to 7.5) and 45 of open water from 25 to 30 (0 to 9); the
        // right overbank is open water, 9 x 9 / 2 = 40.5, and has no deck over it, so no low chord.
        {"deck short of the right bank",
         "9",
         1,
         {{"0", "12", "0"}, {"10", "12", "6"}, {"25", "12", "7.5"}},
         {{"3.75", "20.00", "9.00"}, {"11.25", "146.25", "40.50"}, {"4.88", "7.00", ""}}},
        // A deck over the channel only (15 to 25): open water over both overbanks and over the
        // channel's ends, 45 + 70 + 45 in the channel.
        {"deck over the channel only",
         "9",
         1,
         {{"15", "12", "6.5"}, {"25", "12", "7.5"}},
         {{"9.00", "20.00", "9.00"}, {"40.50", "160.00", "40.50"}, {"", "7.00", ""}}},
        // No deck at all: the open section, with no low chord anywhere.
        {"no deck", "9", 1, {}, {{"9.00", "20.00", "9.00"}, {"40.50", "180.00", "40.50"}, {"", "", ""}}},
        // A channel walled at its banks under a deck at 8 between the wall tops (10): the opening is
        // the channel under the chord, 8 x 20; outside it the chord runs below the ground, which
        // leaves no waterway (not a negative area). The dry overbanks have no chord.
        {"deck below a wall top",
         "9",
         1,
         {{"0", "12", "0"}, {"10", "12", "8"}, {"30", "12", "8"}, {"40", "12", "0"}},
         {{"0.00", "20.00", "0.00"}, {"0.00", "160.00", "0.00"}, {"", "8.00", ""}},
         {{"0", "10"}, {"10", "10"}, {"10", "0"}, {"30", "0"}, {"30", "10"}, {"40", "10"}}},
    };
    for (const Case &c : cases) {
        ResetScourData();
        ScourFormTexts f = bridgeSection();
        if (!c.ground.empty()) {
            f.StringGrid3 = GridTexts{};
            setRows(f.StringGrid3, c.ground);
        }
        f.StringGrid4 = GridTexts{};
        setRows(f.StringGrid4, c.deck);
        scour::readBridgeGrid(f); // lengths typed in feet: stored as typed in English projects
        if (c.units == 2)
            Scour().UnitsOption = 2;
        expectTexts(scour::flowGeometryTexts(2, c.wse, c.units), c.expected, c.what);
    }
}

TEST(BridgeWaterwayAreas, RefusedSections) {
    ResetScourData();
    ScourFormTexts f = bridgeSection();
    f.setText("RightBPtEd", "45");
    scour::readBridgeGrid(f);
    EXPECT_EQ(errorOf([&] { scour::flowGeometryTexts(2, "9", 1); }),
              "The right bank station 45 lies outside the section (stations 0 to 40)");
    f = bridgeSection();
    f.StringGrid3 = GridTexts{};
    setRows(f.StringGrid3, {{"0", "10"}});
    scour::readBridgeGrid(f);
    EXPECT_EQ(errorOf([&] { scour::flowGeometryTexts(2, "9", 1); }),
              "The bridge section needs at least two points");
    EXPECT_EQ(errorOf([&] { scour::flowGeometryTexts(2, "nine", 1); }),
              "Input error in water surface elevation");
}

TEST(GroundElevation, GroundHighChordAndTheLowChordTheWaterwayTakesAtAStation) {
    struct Case {
        const char *station;
        int units;
        std::array<std::string, 3> expected;
    };
    const Case cases[] = {
        {"20", 1, {"0.00", "12.00", "7.00"}},
        // The low chord, 3 at station 5, lies below the ground (5) there: the deck rests on the
        // ground, and the line the waterway takes is the ground.
        {"5", 1, {"5.00", "12.00", "5.00"}},
        // At 8 the chord (4.8) lies above the ground (2): the chord itself.
        {"8", 1, {"2.00", "12.00", "4.80"}},
        {"40", 1, {"10.00", "12.00", "10.00"}},
        {"50", 1, {"", "", ""}}, // outside every list: no ground, no deck (not elevation 0)
        {"6.096", 2, {"0.000", "3.658", "2.134"}},
    };
    for (const Case &c : cases) {
        ResetScourData();
        scour::readBridgeGrid(bridgeSection());
        EXPECT_EQ(scour::groundElevationTexts(c.station, c.units), c.expected) << c.station;
    }
    // Past the end of a deck shorter than the section there is ground but no deck.
    ResetScourData();
    ScourFormTexts shortDeck = bridgeSection();
    shortDeck.StringGrid4 = GridTexts{};
    setRows(shortDeck.StringGrid4, {{"0", "12", "0"}, {"10", "12", "6"}, {"25", "12", "7.5"}});
    scour::readBridgeGrid(shortDeck);
    EXPECT_EQ(scour::groundElevationTexts("35", 1), (std::array<std::string, 3>{"5.00", "", ""}));
    EXPECT_EQ(scour::groundElevationTexts("25", 1), (std::array<std::string, 3>{"0.00", "12.00", "7.50"}));
    EXPECT_EQ(scour::groundElevationTexts("7.62", 2),
              (std::array<std::string, 3>{"0.000", "3.658", "2.286"}));
    EXPECT_EQ(scour::groundElevationTexts("7.63", 2), (std::array<std::string, 3>{"0.000", "", ""}));
    EXPECT_EQ(errorOf([] { scour::groundElevationTexts("20m", 1); }),
              "Input error in station of ground point");
    // Elevations far beyond the earth's are refused when the grid is read, naming the field.
    ResetScourData();
    ScourFormTexts f = bridgeSection();
    f.StringGrid3.setCell(2, 1, "1e308");
    f.StringGrid3.setCell(2, 2, "-1e308");
    EXPECT_EQ(errorOf([&] { scour::readBridgeGrid(f); }),
              "Error in input: Actual bridge section point elevation (may not be above 100000 ft)");
    f.StringGrid3.setCell(2, 1, "10");
    f.StringGrid3.setCell(2, 2, "-1e6");
    EXPECT_EQ(errorOf([&] { scour::readBridgeGrid(f); }),
              "Error in input: Actual bridge section point elevation (may not be below -100000 ft)");
    // Read for the culvert window, the fields are the culvert's.
    EXPECT_EQ(errorOf([&] { scour::readBridgeGrid(f, true); }),
              "Error in input: Actual culvert section point elevation (may not be below -100000 ft)");
    f.StringGrid3 = GridTexts{};
    setRows(f.StringGrid3, {{"0", "10"}});
    scour::readBridgeGrid(f, true);
    EXPECT_EQ(errorOf([&] { scour::flowGeometryTexts(2, "9", 1, true); }),
              "The culvert section needs at least two points");
}

TEST(UpstreamSection, TheDeckAsTheOpeningSeesIt) {
    GridTexts section, deck;
    setRows(section, {{"0", "10"}, {"10", "0"}, {"30", "0"}, {"40", "10"}, {" ", "junk"}, {"50", "junk"}});
    setRows(deck, {{"0", "12", "0"}, {"40", "14", "8"}, {"", ""}, {"x", "y", "z"}});
    // At 5 the low chord (1) lies below the ground (5): the deck rests on the ground there. At 20
    // the chord (4) stands over the channel's bed (0) and is shown as typed.
    EXPECT_EQ(scour::upstreamSectionTexts("5", section, deck),
              (std::array<std::string, 3>{"5.00", "12.25", "5.00"}));
    EXPECT_EQ(scour::upstreamSectionTexts("20", section, deck),
              (std::array<std::string, 3>{"0.00", "13.00", "4.00"}));
    // An embankment over the bank, its low chord written 0 as HEC-RAS writes it, reads as the
    // ground; with no section at that station the chord is shown as it stands.
    GridTexts embankment;
    setRows(embankment, {{"0", "12", "0"},
                         {"10", "12", "0"},
                         {"10", "12", "8"},
                         {"30", "12", "8"},
                         {"30", "12", "0"},
                         {"40", "12", "0"}});
    for (const char *station : {"0", "5", "35", "40"})
        EXPECT_EQ(scour::upstreamSectionTexts(station, section, embankment)[2],
                  scour::upstreamSectionTexts(station, section, embankment)[0])
            << station;
    EXPECT_EQ(scour::upstreamSectionTexts("20", section, embankment)[2], "8.00");
    EXPECT_EQ(scour::upstreamSectionTexts("20", GridTexts{}, embankment)[2], "8.00");
    EXPECT_EQ(scour::upstreamSectionTexts("35", GridTexts{}, embankment)[2], "0.00");
    EXPECT_EQ(scour::upstreamSectionTexts("45", section, deck), (std::array<std::string, 3>{"", "", ""}));
    EXPECT_EQ(scour::upstreamSectionTexts("5", GridTexts{}, GridTexts{}), (std::array<std::string, 3>{"", "", ""}));

    EXPECT_EQ(errorOf([&] { scour::upstreamSectionTexts("", section, deck); }), "Input station error");
    GridTexts badSection = section;
    badSection.setCell(2, 2, "");
    EXPECT_EQ(errorOf([&] { scour::upstreamSectionTexts("5", badSection, deck); }),
              "Input upstream section data error");
    GridTexts badDeck = deck;
    badDeck.setCell(3, 2, "8..");
    EXPECT_EQ(errorOf([&] { scour::upstreamSectionTexts("5", section, badDeck); }), "Input Deck Data error");
    GridTexts hugeSection = section;
    hugeSection.setCell(2, 1, "1e308");
    hugeSection.setCell(2, 2, "-1e308");
    EXPECT_EQ(errorOf([&] { scour::upstreamSectionTexts("0", hugeSection, deck); }),
              "Input upstream section data error");
}

TEST(ImportTexts, BanksAtThePrecisionOfThePointsAndOnTheirEndPoints) {
    TVertList points;
    points.AddPoint(376.889, 101.234);
    points.AddPoint(500.555, 95.125);
    points.AddPoint(979.724, 101.995);
    struct Case {
        double left, right;
        const char *leftText, *rightText;
    };
    const Case cases[] = {
        {376.889, 979.724, "376.89", "979.72"},   // on the end points
        {376.885, 979.7285, "376.89", "979.72"},  // within 0.005 outside them: the end points
        {376.8935, 979.7195, "376.89", "979.72"}, // within 0.005 inside them
        {500.555, 600.004, "500.56", "600"},      // inside: rounded as the points are
        {376.883, 979.7305, "376.88", "979.73"},  // farther out: left for the dialogs to refuse
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.leftText);
        const scour::SectionImportTexts t =
            scour::sectionImportTexts(points, c.left, c.right, 0.035, 0.035, 0.035);
        EXPECT_EQ(t.Rows.front()[0], "376.89");
        EXPECT_EQ(t.Rows.back()[0], "979.72");
        EXPECT_EQ(t.LeftBank, c.leftText);
        EXPECT_EQ(t.RightBank, c.rightText);
    }
}

TEST(ImportTexts, PointsWithTwoDecimalsBanksAndNTrimmed) {
    TVertList points, high, low;
    points.AddPoint(1100, 14.06);
    points.AddPoint(1515.4, 10.555);
    const scour::SectionImportTexts t = scour::sectionImportTexts(points, 1100, 1515.4, 0.042, 0.032, 0.1);
    ASSERT_EQ(t.Rows.size(), 2u);
    EXPECT_EQ(t.Rows[0], (std::array<std::string, 2>{"1100.00", "14.06"}));
    EXPECT_EQ(t.Rows[1][0], "1515.40");
    EXPECT_EQ(t.LeftBank, "1100");
    EXPECT_EQ(t.RightBank, "1515.4");
    EXPECT_EQ(t.nL, "0.042");
    EXPECT_EQ(t.nR, "0.1");
    high.AddPoint(865.4, 22);
    low.AddPoint(865.4, 18);
    EXPECT_EQ(scour::deckImportTexts(high, low),
              (std::vector<std::array<std::string, 3>>{{"865.40", "22.00", "18.00"}}));
}

namespace {
// The grids of a bridge face as the import fills them, read into the module data.
void importFace(const TVertList &points, const TVertList &high, const TVertList &low, double left,
                double right, double nL = 0.05, double nC = 0.04, double nR = 0.05, bool metric = false) {
    const scour::SectionImportTexts section = scour::sectionImportTexts(points, left, right, nL, nC, nR);
    ScourFormTexts f;
    scour::setGridHeadings(f);
    f.MetricUnits = metric;
    for (size_t r = 0; r < section.Rows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            f.StringGrid3.setCell(c + 1, static_cast<int>(r + 1), section.Rows[r][static_cast<size_t>(c)]);
    const auto deck = scour::deckImportTexts(high, low);
    for (size_t r = 0; r < deck.size(); ++r)
        for (int c = 0; c < 3; ++c)
            f.StringGrid4.setCell(c + 1, static_cast<int>(r + 1), deck[r][static_cast<size_t>(c)]);
    f.setText("LeftBPtEd", section.LeftBank);
    f.setText("RightBPtEd", section.RightBank);
    f.setText("nLBEd", section.nL);
    f.setText("nCBEd", section.nC);
    f.setText("nRBEd", section.nR);
    ResetScourData();
    scour::readBridgeGrid(f);
}

// Every bridge and culvert of a model, both faces, as the import puts them in the grids: each
// gives its waterway areas at a water level over its lowest ground and at one over its deck.
void expectWaterwayAreasOfEveryBridge(const std::string &project, int units) {
    THECRasGeometry model(project);
    model.SetTargetUnits(units);
    ASSERT_GT(model.BridgeStations.Count(), 0) << project;
    for (int bridge = 1; bridge <= model.BridgeStations.Count(); ++bridge)
        for (const bool upstream : {false, true}) {
            TVertList high, low, points;
            double left = 0, right = 0, nL = 0, nC = 0, nR = 0;
            if (upstream)
                model.ReadBridgeUpstream(bridge, high, low, points, left, right, nL, nC, nR);
            else
                model.ReadBridge(bridge, high, low, points, left, right, nL, nC, nR);
            importFace(points, high, low, left, right, nL, nC, nR, units == 2);
            double lowest = 1e20, top = -1e20;
            for (const TVertix &p : points.Vertices())
                lowest = std::min(lowest, p.Y);
            for (const TVertix &p : high.Vertices())
                top = std::max(top, p.Y);
            for (const double wse : {lowest + 2, std::max(top, lowest) + 1}) {
                const std::string what = project + " bridge " + std::to_string(bridge) +
                                         (upstream ? " upstream" : " downstream") + " at " + std::to_string(wse);
                const std::string message = errorOf([&] {
                    const FlowGeometryTexts t = scour::flowGeometryTexts(2, FloatToTextTrim(12, 4, wse), units);
                    double area = 0;
                    for (int i = 1; i <= 3; ++i)
                        area += std::stod(t.Value[i]);
                    EXPECT_GT(area, 0) << what;
                });
                EXPECT_EQ(message, "") << what;
            }
        }
}
} // namespace

TEST(BridgeWaterwayAreas, EveryBridgeOfTheRealModelGivesItsAreas) {
    SKIP_WITHOUT_SHARED_DATA();
    expectWaterwayAreasOfEveryBridge(testsupport::sharedData("hecras/bridge-scour-example/SCOUR.PRJ"), 1);
    expectWaterwayAreasOfEveryBridge(testsupport::sharedData("hecras/bridge-scour-example/SCOUR.PRJ"), 2);
}

TEST(ApproachFlowDepths, MetricRoundingKeepsTheWaterInTheChannel) {
    // An English section whose overbank hollow (100.01 ft at station 10) lies 0.02 ft above the
    // channel bed (99.99 ft, stations 35 to 45), banks at 30 and 50. In a metric project both
    // round to 30.48 m; the water must still rise from the channel bed, as in the exact section.
    const std::vector<std::pair<double, double>> feet = {{0, 110},  {10, 100.01}, {20, 106}, {30, 106},
                                                         {35, 99.99}, {45, 99.99},  {50, 106}, {60, 110}};
    const double wse = 31.39 / 0.3048;

    ResetScourData();
    ScourFormTexts exact;
    scour::setGridHeadings(exact);
    for (size_t i = 0; i < feet.size(); ++i) {
        exact.StringGrid2.setCell(1, static_cast<int>(i + 1), FloatToTextTrim(12, 4, feet[i].first));
        exact.StringGrid2.setCell(2, static_cast<int>(i + 1), FloatToTextTrim(12, 4, feet[i].second));
    }
    exact.setText("LeftAPtEd", "30");
    exact.setText("RightAPtEd", "50");
    for (const char *n : {"nLAEd", "nCAEd", "nRAEd"})
        exact.setText(n, "0.05");
    scour::readApproachGrid(exact);
    const scour::SectionParts expected = scour::approachFlowGeometry(wse);
    ASSERT_GT(expected.Area[2], 20);
    ASSERT_EQ(expected.Area[1], 0);

    // The import into a metric project: points and banks in metres, 2 decimals.
    TVertList metres;
    for (const auto &[x, y] : feet)
        metres.AddPoint(x * 0.3048, y * 0.3048);
    const scour::SectionImportTexts texts = scour::sectionImportTexts(metres, 30 * 0.3048, 50 * 0.3048, 0.05, 0.05, 0.05);
    EXPECT_EQ(texts.Rows[1][1], "30.48");
    EXPECT_EQ(texts.Rows[4][1], "30.48");
    ResetScourData();
    ScourFormTexts rounded = vSection(true);
    rounded.StringGrid2 = GridTexts{};
    for (size_t r = 0; r < texts.Rows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            rounded.StringGrid2.setCell(c + 1, static_cast<int>(r + 1), texts.Rows[r][static_cast<size_t>(c)]);
    rounded.setText("LeftAPtEd", texts.LeftBank);
    rounded.setText("RightAPtEd", texts.RightBank);
    scour::readApproachGrid(rounded);
    const scour::SectionParts got = scour::approachFlowGeometry(wse);
    for (int i = 1; i <= 3; ++i) {
        // Elevations move by at most 0.005 m (0.0164 ft) over a water surface some 10 ft wide.
        EXPECT_NEAR(got.Area[i], expected.Area[i], 0.3) << "part " << i;
        EXPECT_NEAR(got.TopWidth[i], expected.TopWidth[i], 0.1) << "part " << i;
    }
    // The discharge split sees the same pool.
    const DischargeSplit split = distributeDischarge(scour::approachSectionPoints(), Scour().ApproachLeftBank,
                                                     Scour().ApproachRightBank, 0.05, 0.05, 0.05, wse, 100);
    EXPECT_EQ(split.QL, 0);
    EXPECT_NEAR(split.QC, 100, 0.01);
}

namespace {
TVertList polyline(const std::vector<std::pair<double, double>> &points) {
    TVertList list;
    for (const auto &[x, y] : points)
        list.AddPoint(x, y);
    return list;
}
} // namespace

TEST(BridgeOpening, EachShapeAgainstItsHandComputation) {
    // One level of a shape: its water surface and, per part, the area, the top width and the low
    // chord (NaN: no deck over the part).
    struct Level {
        double wse;
        std::array<double, 3> area, width, lowChord;
    };
    struct Case {
        const char *what;
        std::vector<std::pair<double, double>> ground, chord;
        double left, right;
        std::vector<Level> levels;
    };
    const double none = std::nan("");
    // The issue's example: ground at 10 from 0 to 100, an embankment (low chord 0, below the
    // ground) from 0 to 40 and from 60 to 100, an opening from 40 to 60 under a low chord of 19.
    // A part without water (top width 0) has no low chord.
    const std::vector<std::pair<double, double>> flat = {{0, 10}, {100, 10}};
    const std::vector<std::pair<double, double>> embankment = {{0, 0},   {40, 0}, {40, 19},
                                                               {60, 19}, {60, 0}, {100, 0}};
    // Abutment tops at 20 (stations 20 and 60) over a channel bed at 10 from 30 to 50; the deck's
    // low chord runs in one segment from one abutment top to the other, its approaches (low
    // chord rising from 0) lie in the embankments.
    const std::vector<std::pair<double, double>> abutments = {{0, 20},  {20, 20}, {30, 10},
                                                              {50, 10}, {60, 20}, {80, 20}};
    const std::vector<std::pair<double, double>> oneSpan = {{0, 0}, {20, 20}, {60, 20}, {80, 0}};
    // A V from 10 down to 0 at 50 and up to 10 at 100 under a straight low chord at 5 from 0 to
    // 100: the chord crosses the ground at 25 and 75, between its two points.
    const std::vector<std::pair<double, double>> vee = {{0, 10}, {50, 0}, {100, 10}};
    const std::vector<std::pair<double, double>> level5 = {{0, 5}, {100, 5}};
    const Case cases[] = {
        // Left bank at 30 under the embankment: at 19.5 the opening holds 20 x (19 - 10) under the
        // chord, all of it in the channel, and at 15 (free surface) 20 x 5; the embankment opens
        // nothing. The middle of the channel's water width (40) falls where the deck rests on the
        // ground: the channel takes the chord over its water (19), not the ground there (10),
        // which would put its free water at 15 under pressure. The dry overbanks have none.
        {"bank under an embankment",
         flat,
         embankment,
         30,
         70,
         {{19.5, {0, 180, 0}, {0, 20, 0}, {none, 19, none}},
          {15, {0, 100, 0}, {0, 20, 0}, {none, 19, none}}}},
        // A bank inside the opening splits it: 10 x 9 on either side. The left overbank's chord is
        // read at 50 - 5 + 0.012, under the opening (19); the channel's at 55.
        {"bank inside the opening",
         flat,
         embankment,
         50,
         70,
         {{19.5, {90, 90, 0}, {10, 10, 0}, {19, 19, none}}}},
        // At 25 the opening is 10 deep over the channel (200) and a triangle of 10 x 10 / 2 on
        // each side slope; at 15 (free surface) 5 x 20 over the channel, 5 x 5 / 2 on each slope.
        // The approaches give nothing.
        {"one deck segment between abutment tops",
         abutments,
         oneSpan,
         30,
         50,
         {{25, {50, 200, 50}, {10, 20, 10}, {20, 20, 20}},
          {15, {12.5, 100, 12.5}, {5, 20, 5}, {20, 20, 20}}}},
        // Above the chord (at 8) the opening is the triangle of the V under 5, 50 wide: 125, all in
        // the channel (banks 20 and 80); the overbanks' ground lies above the chord. Below the
        // chord (at 3): the water's triangle, 30 wide, 45. The dry overbanks have no chord.
        {"low chord crossing the ground between deck points",
         vee,
         level5,
         20,
         80,
         {{8, {0, 125, 0}, {0, 50, 0}, {none, 5, none}}, {3, {0, 45, 0}, {0, 30, 0}, {none, 5, none}}}},
        // Ground at 0 from 0 to 100, a deck from 20 to 60 with its low chord at 5, banks at 30 and
        // 70, water at 8. Left: 8 x 20 open and 5 x 10 under the deck; channel 5 x 30 under the
        // deck and 8 x 10 open; right 8 x 30 open, no deck over it. The left overbank's chord
        // station (15.012, over the middle of its water) lies beyond the deck, but a third of its
        // water is under the submerged deck: it takes the chord over that water (5).
        {"deck shorter than the section",
         {{0, 0}, {100, 0}},
         {{20, 5}, {60, 5}},
         30,
         70,
         {{8, {210, 230, 240}, {30, 40, 30}, {5, 5, none}}}},
        // A channel between vertical walls at its banks (ground 20 down to 10 at 30 and back up at
        // 50) under a level low chord at 15: 20 x 5 under the chord at 18 and 20 x 2 at 12; the
        // overbanks' ground stands above the water: they have no chord.
        {"vertical walls at the banks",
         {{0, 20}, {30, 20}, {30, 10}, {50, 10}, {50, 20}, {80, 20}},
         {{0, 15}, {80, 15}},
         30,
         50,
         {{18, {0, 100, 0}, {0, 20, 0}, {none, 15, none}}, {12, {0, 40, 0}, {0, 20, 0}, {none, 15, none}}}},
        // A deck that lies on the ground over its whole length gives nothing, and no chord.
        {"deck on the ground", vee, vee, 20, 80, {{8, {0, 0, 0}, {0, 0, 0}, {none, none, none}}}},
    };
    for (const Case &c : cases)
        for (const Level &l : c.levels) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(l.wse));
            const TVertList ground = polyline(c.ground), chord = polyline(c.chord);
            const scour::SectionParts parts = scour::openingUnderDeck(ground, chord, c.left, c.right, l.wse);
            for (int i = 1; i <= 3; ++i) {
                const size_t k = static_cast<size_t>(i - 1);
                EXPECT_NEAR(parts.Area[i], l.area[k], 1e-9) << "part " << i;
                EXPECT_NEAR(parts.TopWidth[i], l.width[k], 1e-9) << "part " << i;
                EXPECT_EQ(parts.DeckOver[static_cast<size_t>(i)], !std::isnan(l.lowChord[k])) << "part " << i;
                if (!std::isnan(l.lowChord[k])) {
                    EXPECT_NEAR(parts.LowChord[i], l.lowChord[k], 1e-9) << "part " << i;
                }
            }
        }
}

TEST(BridgeOpening, TheDialogsShowTheLinesTheAreasUse) {
    // The issue's example through the grids: the flow-geometry dialog's areas, and the
    // ground-elevation dialog's low chord, which is the ground where the embankment lies below it
    // and the deck's low chord over the opening.
    ResetScourData();
    ScourFormTexts f = bridgeSection();
    f.StringGrid3 = GridTexts{};
    setRows(f.StringGrid3, {{"0", "10"}, {"100", "10"}});
    f.StringGrid4 = GridTexts{};
    setRows(f.StringGrid4, {{"0", "25", "0"},
                            {"40", "25", "0"},
                            {"40", "25", "19"},
                            {"60", "25", "19"},
                            {"60", "25", "0"},
                            {"100", "25", "0"}});
    f.setText("LeftBPtEd", "30");
    f.setText("RightBPtEd", "70");
    scour::readBridgeGrid(f);
    // The overbanks hold no water under the embankment: they have no low chord.
    expectTexts(scour::flowGeometryTexts(2, "19.5", 1),
                {{"0.00", "20.00", "0.00"}, {"0.00", "180.00", "0.00"}, {"", "19.00", ""}}, "19.5");
    EXPECT_EQ(scour::groundElevationTexts("30", 1), (std::array<std::string, 3>{"10.00", "25.00", "10.00"}));
    EXPECT_EQ(scour::groundElevationTexts("50", 1), (std::array<std::string, 3>{"10.00", "25.00", "19.00"}));
    // Stations that go back are refused, naming the line.
    setRows(f.StringGrid4, {{"0", "25", "0"}, {"40", "25", "0"}, {"30", "25", "19"}});
    scour::readBridgeGrid(f);
    EXPECT_EQ(errorOf([] { scour::flowGeometryTexts(2, "19.5", 1); }),
              "The stations of the deck decrease at point 3");
}

namespace {
using Points = std::vector<std::pair<double, double>>;

Points pointsOf(const TVertList &list) {
    Points out;
    for (const TVertix &v : list.Vertices())
        out.emplace_back(v.X, v.Y);
    return out;
}

// The reference: the opening the model draws, sampled (not the program's routine). The stations
// between neighbouring vertices of either line or a bank are sampled at the middles of
// PerStretch equal steps; at each sample the water between the ground and the lower of the water
// surface and the low chord (the water surface beyond the deck), when positive, counts in the
// part the sample lies in. A vertical step of a line lies between two stretches and is met
// exactly; only where the lines cross each other or the water surface inside a step is the
// sample off, by a fraction of that step.
struct Opening {
    std::array<double, 3> area{}, width{};
};
Opening sampledOpening(const Points &ground, const Points &chord, double left, double right, double wse,
                       int perStretch = 2000) {
    Opening out;
    std::vector<double> ends = {left, right};
    for (const auto &p : ground)
        ends.push_back(p.first);
    for (const auto &p : chord)
        ends.push_back(p.first);
    std::sort(ends.begin(), ends.end());
    // The height of a line at x, strictly inside one of its segments (x growing from call to
    // call: K follows it).
    auto heightAt = [](const Points &p, size_t &k, double x) {
        while (k + 2 < p.size() && !(x < p[k + 1].first))
            ++k;
        return p[k].second +
               (p[k + 1].second - p[k].second) * (x - p[k].first) / (p[k + 1].first - p[k].first);
    };
    size_t g = 0, c = 0;
    for (size_t e = 0; e + 1 < ends.size(); ++e) {
        const double a = std::max(ends[e], ground.front().first),
                     b = std::min(ends[e + 1], ground.back().first);
        if (!(b > a))
            continue;
        const double step = (b - a) / perStretch;
        for (int i = 0; i < perStretch; ++i) {
            const double x = a + (i + 0.5) * step;
            double top = wse;
            if (chord.size() > 1 && x > chord.front().first && x < chord.back().first)
                top = std::min(top, heightAt(chord, c, x));
            const double open = top - heightAt(ground, g, x);
            if (!(open > 0))
                continue;
            const size_t part = x < left ? 0 : (x > right ? 2 : 1);
            out.area[part] += open * step;
            out.width[part] += step;
        }
    }
    return out;
}


// Every face of every bridge of a model, at five levels from near its lowest ground to over its
// deck, against the sampled reference: the opening of the model's own lines (openingUnderDeck),
// and the waterway areas and top widths of the three parts as the flow-geometry dialog gives
// them from the imported grids, each within 1 % (0.01 ft^2 and 0.01 ft for the smallest parts,
// where the samples' steps matter). The grids (2 decimals) may move a line of the model by
// 0.005 ft: against the model's own lines, the dialog's areas are also allowed 0.01 ft of height
// over the part's width, and its widths 0.02 ft. Gives the number of faces checked.
int expectFacesAsDrawn(const std::string &project) {
    THECRasGeometry model(project);
    int faces = 0;
    for (int bridge = 1; bridge <= model.BridgeStations.Count(); ++bridge)
        for (const bool upstream : {false, true}) {
            TVertList high, low, points;
            double left = 0, right = 0, nL = 0, nC = 0, nR = 0;
            if (upstream)
                model.ReadBridgeUpstream(bridge, high, low, points, left, right, nL, nC, nR);
            else
                model.ReadBridge(bridge, high, low, points, left, right, nL, nC, nR);
            importFace(points, high, low, left, right);
            const TVertList grid = scour::bridgeGroundPoints(), gridChord = scour::deckLowChordPoints();
            ++faces;
            double lowest = 1e20, top = -1e20;
            for (const TVertix &p : points.Vertices())
                lowest = std::min(lowest, p.Y);
            for (const TVertix &p : high.Vertices())
                top = std::max(top, p.Y);
            top = std::max(top, lowest + 1);
            for (const double level : {0.1, 0.3, 0.6, 0.9, 1.1}) {
                const double wse = lowest + level * (top - lowest) + (level > 1 ? 1 : 0);
                const std::string what = project.substr(project.rfind('/') + 1) + " bridge " +
                                         std::to_string(bridge) + (upstream ? " upstream" : " downstream") +
                                         " at " + std::to_string(wse);
                auto expectNear = [&](const scour::SectionParts &got, const Opening &want, double areaSlack,
                                      double widthSlack, const char *which) {
                    for (int i = 1; i <= 3; ++i) {
                        const size_t k = static_cast<size_t>(i - 1);
                        EXPECT_NEAR(got.Area[i], want.area[k],
                                    std::max(0.01 * want.area[k], 0.01 + areaSlack * want.width[k]))
                            << which << ": " << what << " part " << i;
                        EXPECT_NEAR(got.TopWidth[i], want.width[k],
                                    std::max(0.01 * want.width[k], 0.01 + widthSlack))
                            << which << ": " << what << " part " << i;
                    }
                };
                const Opening drawn = sampledOpening(pointsOf(points), pointsOf(low), left, right, wse);
                expectNear(scour::openingUnderDeck(points, low, left, right, wse), drawn, 0, 0,
                           "model's lines");
                const scour::SectionParts dialog = scour::bridgeWaterwayAreas(wse);
                expectNear(dialog,
                           sampledOpening(pointsOf(grid), pointsOf(gridChord), Scour().BridgeLeftBank,
                                          Scour().BridgeRightBank, wse),
                           0, 0, "grids");
                expectNear(dialog, drawn, 0.01, 0.02, "grids against the model");
            }
        }
    return faces;
}
} // namespace

TEST(BridgeOpening, EveryFaceOfTheRealModelsAsTheModelDrawsIt) {
    SKIP_WITHOUT_SHARED_DATA();
    EXPECT_EQ(expectFacesAsDrawn(testsupport::sharedData("hecras/patuxent-river/PatuxentRiver.prj")), 32);
    EXPECT_EQ(expectFacesAsDrawn(testsupport::sharedData("hecras/bridge-scour-example/SCOUR.PRJ")), 2);
}

namespace {
// A model of one cross section, in English or SI units, written as HEC-RAS writes it (pairs of
// 8-column fields, five a line); the project file's name.
std::string oneSectionModel(const std::vector<std::pair<double, double>> &points, double left, double right,
                            bool metric) {
    const std::string dir = testsupport::tempFolder();
    testsupport::writeFile(dir + "pools.prj",
                           std::string("Current Plan=p01\n") + (metric ? "SI Units\n" : ""));
    testsupport::writeFile(dir + "pools.p01", "Geom File=g01\n");
    std::string g = "River Reach=Pools,Main\nType RM Length L Ch R = 1 ,7 ,0,0,0\n#Sta/Elev= " +
                    std::to_string(points.size()) + "\n";
    char field[32];
    for (size_t i = 0; i < points.size(); ++i) {
        for (const double v : {points[i].first, points[i].second}) {
            std::snprintf(field, sizeof field, metric ? "%8.4f" : "%8.2f", v);
            g += field;
        }
        if (i % 5 == 4 || i + 1 == points.size())
            g += "\n";
    }
    std::snprintf(field, sizeof field, "%8.4g", left);
    g += "#Mann= 3 , 0 , 0 \n       0     .05       0";
    g += field;
    g += "    .035       0";
    std::snprintf(field, sizeof field, "%8.4g", right);
    g += field;
    g += "     .05       0\nBank Sta=" + FloatToTextTrim(12, 4, left) + "," + FloatToTextTrim(12, 4, right) +
         "\n";
    testsupport::writeFile(dir + "pools.g01", g);
    return dir + "pools.prj";
}

// The section of Project imported into a project of Units (the grid texts as the import writes
// them, read back), and its flow geometry at WSE (feet).
scour::SectionParts importedFlowGeometry(const std::string &project, int units, double wseFeet,
                                         scour::SectionImportTexts *shown = nullptr) {
    THECRasGeometry model(project);
    model.SetTargetUnits(units);
    TVertList points;
    double left = 0, right = 0, nL = 0, nC = 0, nR = 0;
    model.ReadSectionAt(0, points, left, right, nL, nC, nR);
    const scour::SectionImportTexts texts = scour::sectionImportTexts(points, left, right, nL, nC, nR, units);
    if (shown)
        *shown = texts;
    ResetScourData();
    ScourFormTexts f = vSection(units == 2);
    f.StringGrid2 = GridTexts{};
    for (size_t r = 0; r < texts.Rows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            f.StringGrid2.setCell(c + 1, static_cast<int>(r + 1), texts.Rows[r][static_cast<size_t>(c)]);
    f.setText("LeftAPtEd", texts.LeftBank);
    f.setText("RightAPtEd", texts.RightBank);
    scour::readApproachGrid(f);
    return scour::approachFlowGeometry(wseFeet);
}
} // namespace

TEST(MetricImport, TwoPoolsOfOneChannelKeepTheirWaterInBothUnits) {
    // A channel (banks 20 and 100) with a narrow pool at 100.00 ft (25 to 35) and a wide one
    // 0.01 ft lower, at 99.99 ft (55 to 95), a hump at 104 ft between them. Water at 101 ft
    // stands in the wide pool, the deepest. At 0.01 m both pools would read 30.48 m and the water
    // would fill the narrow one; at 0.001 m they stay 30.480 and 30.477 m.
    const std::vector<std::pair<double, double>> feet = {{0, 110},    {20, 106}, {25, 103},  {30, 100},
                                                         {35, 103},   {45, 104}, {55, 103},  {60, 99.99},
                                                         {90, 99.99}, {95, 103}, {100, 106}, {120, 110}};
    std::vector<std::pair<double, double>> metres;
    for (const auto &[x, y] : feet)
        metres.emplace_back(x * 0.3048, y * 0.3048);
    const std::string english = oneSectionModel(feet, 20, 100, false);
    const std::string metric = oneSectionModel(metres, 20 * 0.3048, 100 * 0.3048, true);
    const double wse = 101;

    const scour::SectionParts reference = importedFlowGeometry(english, 1, wse);
    // By hand: the water meets the slopes of the wide pool 2/3.01 x 5 from 55 and from 95, and
    // fills 30 ft of bed 1.01 ft deep and two triangles 3.322 ft wide.
    const double edge = 2.0 / 3.01 * 5;
    EXPECT_NEAR(reference.TopWidth[2], 40 - 2 * edge, 1e-9);
    EXPECT_NEAR(reference.Area[2], 30 * 1.01 + (5 - edge) * 1.01, 1e-9);
    EXPECT_EQ(reference.Area[1], 0);
    EXPECT_EQ(reference.Area[3], 0);

    scour::SectionImportTexts shown;
    struct Import {
        const char *what;
        const std::string &project;
        int units;
    };
    for (const Import &i : {Import{"English model, metric project", english, 2},
                            Import{"metric model, metric project", metric, 2},
                            Import{"metric model, English project", metric, 1}}) {
        SCOPED_TRACE(i.what);
        const scour::SectionParts got = importedFlowGeometry(i.project, i.units, wse, &shown);
        for (int part = 1; part <= 3; ++part) {
            EXPECT_NEAR(got.Area[part], reference.Area[part], 0.01 * reference.Area[part]) << part;
            EXPECT_NEAR(got.TopWidth[part], reference.TopWidth[part], 0.01 * reference.TopWidth[part])
                << part;
        }
        if (i.units == 2) {
            EXPECT_EQ(shown.Rows[3][1], "30.480");
            EXPECT_EQ(shown.Rows[7][1], "30.477");
        }
    }
}

TEST(BridgeOpening, ADryPartHasNoChordAndAPartlyCoveredPartKeepsItsPressureFlow) {
    ResetScourData();
    ScourFormTexts f = bridgeSection();
    struct Case {
        const char *what;
        std::vector<std::vector<std::string>> ground, deck;
        const char *left, *right, *wse;
        Expected expected;
        Triple share;
        Triple weight{0, 1, 1, 1}; // of the part's pressure flow
    };
    const Case cases[] = {
        // A channel 15.4 wide between walls; the deck's low chord 14.98 over the left overbank lies
        // below its ground (15): no water there, and no chord read 0.012 past the bank in the channel.
        {"dry left overbank",
         {{"0", "15"}, {"30", "15"}, {"30", "0"}, {"45.4", "0"}, {"45.4", "15"}, {"80", "15"}},
         {{"0", "30", "14.98"}, {"30", "30", "14.98"}, {"45.4", "30", "20"}, {"80", "30", "20"}},
         "30",
         "45.4",
         "24",
         {{"0.00", "15.40", "34.60"}, {"0.00", "269.35", "173.00"}, {"", "17.49", "20.00"}},
         {0, 0, 1, 1}},
        // Flat ground at 10, water at 20; the deck's low chord is 25 over stations 0 to 20 and 18
        // beyond: a third of the left overbank's water lies under the submerged deck. Its middle
        // (station 15.012) is under the high part of the deck: the part takes the chord where its
        // covered water comes nearest (18 at 20), its pressure flow weighted by the covered share of
        // its flow (80 of 280 sq ft) over that share with the water up to its middle added.
        {"a third of the left overbank covered",
         {{"0", "10"}, {"90", "10"}},
         {{"0", "30", "25"}, {"20", "30", "25"}, {"20", "30", "18"}, {"90", "30", "18"}},
         "30",
         "60",
         "20",
         {{"30.00", "30.00", "30.00"}, {"280.00", "240.00", "240.00"}, {"18.00", "18.00", "18.00"}},
         {0, 1.0 / 3.0, 1, 1},
         {0, (80.0 / 280) / (80.0 / 280 + 49.88 / 280), 1, 1}},
        // The same ground under a deck at 25 that steps down to 18 over the last 48 % and 51 % of
        // the right overbank's water: the same chord either way; at 51 % the middle (74.988) is
        // covered and the pressure flow is the reading's own, at 48 % it is weighted by the covered
        // share of the flow (115.2 of 271.2 sq ft) over that share with the water up to the middle.
        {"48 % of the right overbank covered",
         {{"0", "10"}, {"90", "10"}},
         {{"0", "30", "25"}, {"75.6", "30", "25"}, {"75.6", "30", "18"}, {"90", "30", "18"}},
         "30",
         "60",
         "20",
         {{"30.00", "30.00", "30.00"}, {"300.00", "300.00", "271.20"}, {"25.00", "25.00", "18.00"}},
         {0, 0, 0, 0.48},
         {0, 1, 1, (115.2 / 271.2) / (115.2 / 271.2 + 6.12 / 271.2)}},
        {"51 % of the right overbank covered",
         {{"0", "10"}, {"90", "10"}},
         {{"0", "30", "25"}, {"74.7", "30", "25"}, {"74.7", "30", "18"}, {"90", "30", "18"}},
         "30",
         "60",
         "20",
         {{"30.00", "30.00", "30.00"}, {"300.00", "300.00", "269.40"}, {"25.00", "25.00", "18.00"}},
         {0, 0, 0, 0.51}},
        // A deck sloping from 22 to 16 over the channel under water at 20: the middle reading
        // (19) is under the water and stands.
        {"sloping deck",
         {{"0", "10"}, {"90", "10"}},
         {{"0", "30", "22"}, {"30", "30", "22"}, {"60", "30", "16"}, {"90", "30", "16"}},
         "30",
         "60",
         "20",
         {{"30.00", "30.00", "30.00"}, {"300.00", "260.00", "180.00"}, {"22.00", "19.00", "16.00"}},
         {0, 0, 2.0 / 3.0, 1}},
    };
    for (const Case &c : cases) {
        f.StringGrid3 = GridTexts{};
        f.StringGrid4 = GridTexts{};
        setRows(f.StringGrid3, c.ground);
        setRows(f.StringGrid4, c.deck);
        f.setText("LeftBPtEd", c.left);
        f.setText("RightBPtEd", c.right);
        scour::readBridgeGrid(f);
        expectTexts(scour::flowGeometryTexts(2, c.wse, 1), c.expected, c.what);
        const scour::SectionParts parts = scour::bridgeWaterwayAreas(std::stod(c.wse));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(parts.CoveredShare[i], c.share[i], 1e-12) << c.what << " part " << i;
            EXPECT_NEAR(parts.PressureWeight[i], c.weight[i], 1e-9) << c.what << " part " << i;
        }
    }
}

TEST(BridgeOpening, ASliverOfOverbankWaterTakesItsChordInsideTheOverbank) {
    // Overbanks at 16 that dip to 15.9 at the banks (30 and 45.4) over a channel floored at 0; the
    // deck's low chord is 15.95 over the overbanks and steps down to 15 over the channel. At the
    // water level 24 each overbank holds a sliver of water (about 0.005 wide) under the chord at
    // 15.95: its chord is that one, never the channel's 15 read past the bank, which lies below the
    // overbank's ground and would leave its pressure flow without an opening.
    ResetScourData();
    ScourFormTexts f = bridgeSection();
    f.StringGrid3 = GridTexts{};
    f.StringGrid4 = GridTexts{};
    setRows(f.StringGrid3, {{"0", "16"},
                            {"29.99", "16"},
                            {"30", "15.9"},
                            {"30", "0"},
                            {"45.4", "0"},
                            {"45.4", "15.9"},
                            {"45.41", "16"},
                            {"80", "16"}});
    setRows(f.StringGrid4, {{"0", "30", "15.95"},
                            {"30", "30", "15.95"},
                            {"30", "30", "15"},
                            {"45.4", "30", "15"},
                            {"45.4", "30", "15.95"},
                            {"80", "30", "15.95"}});
    f.setText("LeftBPtEd", "30");
    f.setText("RightBPtEd", "45.4");
    scour::readBridgeGrid(f);
    const scour::SectionParts parts = scour::bridgeWaterwayAreas(24);
    for (int i : {1, 3}) {
        EXPECT_GT(parts.TopWidth[i], 0.0) << i;
        EXPECT_LT(parts.TopWidth[i], 0.024) << i;
        EXPECT_TRUE(parts.DeckOver[static_cast<size_t>(i)]) << i;
        EXPECT_NEAR(parts.LowChord[i], 15.95, 1e-9) << i;
    }
    EXPECT_EQ(parts.LowChord[2], 15.0);
}

TEST(BridgeOpening, AnOverbankWhoseWaterIsNotUnderTheDeckHasNoChord) {
    // The left overbank's water (ground 10, water 15) stands from station 0 to the deck's start at
    // 50; from there to the bank at 100 the road embankment (low chord written 0) rests on ground
    // at 12. The middle of the overbank's water width (75) falls on the embankment: the ground
    // there is no low chord over the overbank's water, whose surface is free.
    ResetScourData();
    ScourFormTexts f = bridgeSection();
    f.StringGrid3 = GridTexts{};
    f.StringGrid4 = GridTexts{};
    setRows(f.StringGrid3, {{"0", "10"},
                            {"55", "10"},
                            {"60", "12"},
                            {"100", "12"},
                            {"100", "0"},
                            {"130", "0"},
                            {"130", "12"},
                            {"200", "12"}});
    setRows(f.StringGrid4, {{"50", "20", "0"},
                            {"100", "20", "0"},
                            {"100", "20", "14"},
                            {"130", "20", "14"},
                            {"130", "20", "0"},
                            {"200", "20", "0"}});
    f.setText("LeftBPtEd", "100");
    f.setText("RightBPtEd", "130");
    scour::readBridgeGrid(f);
    const scour::SectionParts parts = scour::bridgeWaterwayAreas(15);
    EXPECT_DOUBLE_EQ(parts.TopWidth[1], 50);
    EXPECT_FALSE(parts.DeckOver[1]);
    EXPECT_EQ(parts.CoveredShare[1], 0.0);
    EXPECT_TRUE(parts.DeckOver[2]);
    EXPECT_EQ(parts.LowChord[2], 14.0);
    EXPECT_EQ(parts.TopWidth[3], 0.0);
    EXPECT_EQ(scour::flowGeometryTexts(2, "15", 1).Chord[1], "");
}
