// Tests of the HEC-RAS reader: a real model as HEC-RAS 4 wrote it, a small model written for
// these tests (CRLF, lower-case file names, SI units, two reaches, touching values, an inline
// structure, faulty records), the project-file chain and its messages, files that are no model,
// and the line readers on their own (Manning's n forms, long decks, control bytes).
#include "hydraulics/HecRasU.h"

#include "engineering/StringU.h"
#include "platform/Exception.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <functional>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::sharedData;
using testsupport::testData;

namespace {

// "(no error)" when f raises nothing.
std::string errorOf(const std::function<void()> &f) {
    return testsupport::errorOf(f, "(no error)");
}

std::vector<double> values(const TDoubleList &list) {
    std::vector<double> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list.Get(i));
    return out;
}

std::vector<std::pair<double, double>> points(const TVertList &list) {
    std::vector<std::pair<double, double>> out;
    for (const TVertix &v : list.Vertices())
        out.emplace_back(v.X, v.Y);
    return out;
}

struct Section {
    TVertList points;
    double left = -1, right = -1, nL = -1, nC = -1, nR = -1;
};

struct Bridge {
    TVertList high, low;
    Section section;
};

std::string fileName(const std::string &path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

// ---- The real model: Bridge Scour Example 11, geometry of HEC-RAS 4.01 ----

class RealModel : public ::testing::Test {
  protected:
    void SetUp() override {
        SKIP_WITHOUT_SHARED_DATA();
        model = std::make_unique<THECRasGeometry>(sharedData("hecras/bridge-scour-example/SCOUR.PRJ"));
    }
    std::unique_ptr<THECRasGeometry> model;
    THECRasGeometry &geometry() { return *model; }
};

TEST_F(RealModel, IndexListsEverySectionAndTheBridge) {
    // The project names "p01", the reader asks for "SCOUR.P01", the disk holds "SCOUR.p01".
    EXPECT_EQ(fileName(geometry().PlanFile), "SCOUR.p01");
    EXPECT_EQ(fileName(geometry().GeometryFile), "SCOUR.g01");
    EXPECT_EQ(geometry().Units, hecras::kEnglishUnits);
    EXPECT_EQ(values(geometry().RiverStations),
              (std::vector<double>{10.90, 10.71, 10.55, 10.48, 10.37, 10.35, 10.23, 10.17, 10.00}));
    EXPECT_EQ(values(geometry().ReachLengths),
              (std::vector<double>{1000, 800, 380, 640, 70, 640, 300, 900, 0}));
    EXPECT_EQ(values(geometry().MinElevations),
              (std::vector<double>{10.11, 8.11, 6.51, 5.75, 4.47, 4.33, 3.05, 2.44, 0.64}));
    EXPECT_EQ(values(geometry().BridgeStations), std::vector<double>{10.36});
    EXPECT_FALSE(geometry().HasSeveralReaches());
    EXPECT_EQ(geometry().StationLabels()[0], "10.9");
    EXPECT_EQ(geometry().BridgeLabels(), std::vector<std::string>{"10.36   bridge"});
}

TEST_F(RealModel, ApproachSectionAsTheFileHoldsIt) {
    Section s;
    geometry().ReadSection(10.48, s.points, s.left, s.right, s.nL, s.nC, s.nR);
    std::vector<std::pair<double, double>> expected = {
        {0, 21.7},    {100, 17.7},   {200, 13.7},  {500, 13.45}, {900, 12.7}, {1100, 11.7},
        {1215, 8.2},  {1250, 7.6},   {1300, 5.75}, {1350, 7.55}, {1385, 7.8}, {1500, 11.7},
        {1700, 12.7}, {2100, 13.45}, {2400, 13.7}, {2500, 17.7}, {2600, 21.7}};
    EXPECT_EQ(points(s.points), expected);
    EXPECT_EQ(s.left, 1100);
    EXPECT_EQ(s.right, 1500);
    EXPECT_EQ(s.nL, 0.042);
    EXPECT_EQ(s.nC, 0.032);
    EXPECT_EQ(s.nR, 0.042);
}

TEST_F(RealModel, BridgeDecksWithTheSectionsOnEitherSide) {
    // Downstream deck and the section that follows the bridge (10.35).
    Bridge b;
    geometry().ReadBridge(1, b.high, b.low, b.section.points, b.section.left, b.section.right, b.section.nL,
                        b.section.nC, b.section.nR);
    std::vector<std::pair<double, double>> high = {{0, 22},      {865.4, 22},  {865.4, 22},
                                                   {1515.4, 22}, {1515.4, 22}, {3000, 22}};
    std::vector<std::pair<double, double>> low = {{0, 0},       {865.4, 0},  {865.4, 18},
                                                  {1515.4, 18}, {1515.4, 0}, {3000, 0}};
    EXPECT_EQ(points(b.high), high);
    EXPECT_EQ(points(b.low), low);
    ASSERT_EQ(b.section.points.Count(), 18);
    EXPECT_EQ(points(b.section.points)[12], (std::pair<double, double>{1515.4, 10.36}));
    EXPECT_EQ(b.section.right, 1515.4);
    EXPECT_EQ(b.section.nR, 0.042);

    // Upstream deck and the section just upstream of the bridge (10.37).
    Bridge u;
    geometry().ReadBridgeUpstream(1, u.high, u.low, u.section.points, u.section.left, u.section.right,
                                u.section.nL, u.section.nC, u.section.nR);
    EXPECT_EQ(points(u.high), high);
    EXPECT_EQ(points(u.low), low);
    ASSERT_EQ(u.section.points.Count(), 18);
    EXPECT_EQ(points(u.section.points).front(), (std::pair<double, double>{0, 20.42}));
    EXPECT_EQ(points(u.section.points)[12], (std::pair<double, double>{1515.4, 10.55}));
    EXPECT_EQ(u.section.left, 1100);
    EXPECT_EQ(u.section.right, 1515.4);
}

TEST_F(RealModel, EveryCutShortCopyIsReadOrRefusedWithAMessage) {
    // A file cut at any line must never crash the reader nor give a number it does not hold.
    const std::string text = testsupport::readFile(geometry().GeometryFile);
    const hecras::Lines all = hecras::splitLines(text);
    for (size_t n = 0; n <= all.size(); ++n) {
        hecras::Lines lines(all.begin(), all.begin() + static_cast<long>(n));
        hecras::GeometryIndex index = hecras::indexGeometry(lines, "cut.g01");
        for (int r : index.sections) {
            try {
                hecras::SectionData s =
                    hecras::readSection(lines, index.records[static_cast<size_t>(r)], "cut.g01");
                EXPECT_FALSE(s.points.empty());
            } catch (const platform::Exception &) {
            }
        }
        for (int r : index.bridges) {
            try {
                hecras::readDeck(lines, index.records[static_cast<size_t>(r)], false, "cut.g01");
            } catch (const platform::Exception &) {
            }
        }
    }
}

// ---- The test model: SI units, two reaches, CRLF, lower-case file names ----

class CreekModel : public ::testing::Test {
  protected:
    THECRasGeometry geometry{testData("hydraulics/Creek.prj")};
    Section read(double station) {
        Section s;
        geometry.ReadSection(station, s.points, s.left, s.right, s.nL, s.nC, s.nR);
        return s;
    }
};

TEST_F(CreekModel, IndexKeepsSectionsBridgesAndTheirReaches) {
    EXPECT_EQ(fileName(geometry.PlanFile), "creek.p03");
    EXPECT_EQ(fileName(geometry.GeometryFile), "creek.g02");
    EXPECT_EQ(geometry.Units, hecras::kMetricUnits);
    // The inline structures (5.3, 40) are not sections, and the header that ends the file
    // (1.0) has no points.
    EXPECT_EQ(values(geometry.RiverStations), (std::vector<double>{100, 5.99, 5.4, 5.2, 100, 30}));
    EXPECT_EQ(values(geometry.ReachLengths), (std::vector<double>{120, 120, 60, 10, 5, 0}));
    EXPECT_EQ(values(geometry.MinElevations), (std::vector<double>{5, 99.87412, 16, 0, 2, 1}));
    EXPECT_EQ(values(geometry.BridgeStations), (std::vector<double>{5.5, 50}));
    EXPECT_TRUE(geometry.HasSeveralReaches());
    EXPECT_EQ(geometry.StationLabels(),
              (std::vector<std::string>{"100   Creek, Upper", "5.99   Creek, Upper", "5.4   Creek, Upper",
                                        "5.2   Creek, Upper", "100   Creek, Lower", "30   Creek, Lower"}));
    EXPECT_EQ(geometry.SectionPlace(4), (hecras::Place{"Creek", "Lower"}));
    EXPECT_EQ(geometry.BridgePlace(1), (hecras::Place{"Creek", "Lower"}));
}

TEST_F(CreekModel, SectionOverTwoLinesWithManningVaryingAcross) {
    Section s = read(100);
    EXPECT_EQ(points(s.points),
              (std::vector<std::pair<double, double>>{
                  {0, 20}, {50, 15}, {100, 12}, {150, 5}, {200, 12}, {250, 15}, {300.5, 20}}));
    EXPECT_EQ(s.left, 100);
    EXPECT_EQ(s.right, 200);
    // n entries at 0, 50, 100, 180 and 200: each part takes the value in force at its start.
    EXPECT_EQ(s.nL, 0.05);
    EXPECT_EQ(s.nC, 0.03);
    EXPECT_EQ(s.nR, 0.06);
}

TEST_F(CreekModel, ValuesThatTouchAreReadByTheirColumns) {
    Section s = read(5.99);
    EXPECT_EQ(points(s.points), (std::vector<std::pair<double, double>>{
                                    {-12.5, 104.2}, {1000.125, 99.87412}, {1200.255, 100.3331}}));
    EXPECT_EQ(s.left, -12.5);
    EXPECT_EQ(s.right, 1200.255);
    // The n entries start at -12.5 (0.04), 1000.125 (0.03) and 1200.255 (0.045), their stations
    // touching the values before them. The left bank lies on the first station: the channel
    // starts there and takes the n in force there, 0.04; the right overbank the n from 1200.255.
    EXPECT_EQ(s.nL, 0.04);
    EXPECT_EQ(s.nC, 0.04);
    EXPECT_EQ(s.nR, 0.045);
}

TEST_F(CreekModel, StationsMatchWithinHalfAThousandth) {
    EXPECT_EQ(read(100.0004).points.Count(), 7);
    EXPECT_EQ(read(99.9996).points.Count(), 7);
    const std::string in = " in : " + geometry.GeometryFile;
    EXPECT_EQ(errorOf([&] { read(100.0006); }), "Can not find the section at river station: 100.001" + in);
    // An inline structure lends no points: its station is not a section.
    EXPECT_EQ(errorOf([&] { read(5.3); }), "Can not find the section at river station: 5.300" + in);
}

TEST_F(CreekModel, EqualStationsOfTwoReachesAreToldApart) {
    Section lower;
    geometry.ReadSectionAt(4, lower.points, lower.left, lower.right, lower.nL, lower.nC, lower.nR);
    EXPECT_EQ(points(lower.points), (std::vector<std::pair<double, double>>{{0, 10}, {10, 2}, {20, 10}}));
    EXPECT_EQ(lower.nC, 0.04);
    EXPECT_EQ(read(100).points.Count(), 7); // by station alone: the first in the file
}

TEST_F(CreekModel, BridgeDeckValuesWithEmptyFields) {
    // "10,,,0, 3, 4,,,": three upstream and four downstream points.
    Bridge b;
    geometry.ReadBridge(1, b.high, b.low, b.section.points, b.section.left, b.section.right, b.section.nL,
                        b.section.nC, b.section.nR);
    EXPECT_EQ(points(b.high), (std::vector<std::pair<double, double>>{
                                  {0, 22.4}, {100.25, 22.4}, {150.75, 22.4}, {300, 22.4}}));
    // The blank low-chord field reads as 0.
    EXPECT_EQ(points(b.low),
              (std::vector<std::pair<double, double>>{{0, 17}, {100.25, 0}, {150.75, 17.5}, {300, 17}}));
    EXPECT_EQ(points(b.section.points),
              (std::vector<std::pair<double, double>>{{0, 21}, {100, 16}, {200, 16}, {300, 21}}));
    EXPECT_EQ(b.section.nC, 0.035);

    Bridge u;
    geometry.ReadBridgeUpstream(1, u.high, u.low, u.section.points, u.section.left, u.section.right,
                                u.section.nL, u.section.nC, u.section.nR);
    EXPECT_EQ(points(u.high),
              (std::vector<std::pair<double, double>>{{0, 22.5}, {150.5, 22.5}, {300, 22.5}}));
    EXPECT_EQ(points(u.low), (std::vector<std::pair<double, double>>{{0, 18}, {150.5, 19}, {300, 18}}));
    EXPECT_EQ(u.section.points.Count(), 3); // 5.99, the section before the bridge
    EXPECT_EQ(u.section.right, 1200.255);
}

TEST_F(CreekModel, FaultyRecordsAreRefusedWithAMessage) {
    const std::string g = geometry.GeometryFile;
    Bridge b;
    auto bridge = [&](int index) {
        geometry.ReadBridge(index, b.high, b.low, b.section.points, b.section.left, b.section.right,
                            b.section.nL, b.section.nC, b.section.nR);
    };
    auto upstream = [&](int index) {
        geometry.ReadBridgeUpstream(index, b.high, b.low, b.section.points, b.section.left, b.section.right,
                                    b.section.nL, b.section.nC, b.section.nR);
    };
    EXPECT_EQ(errorOf([&] { read(5.2); }),
              "The first point of the section at river station 5.2 has no elevation (line 65 of " + g + ")");
    // The bridge at 50 is followed by an inline structure, not by a section.
    const std::string bridge50 = " of the bridge/culvert at river station 50 (line 81 of " + g + ")";
    EXPECT_EQ(errorOf([&] { bridge(2); }), "Can not find the downstream section" + bridge50);
    EXPECT_EQ(errorOf([&] { upstream(2); }), "Can not find the downstream section" + bridge50);
    EXPECT_EQ(errorOf([&] { bridge(3); }), "Can not find the bridge/culvert data in : " + g);
    EXPECT_EQ(errorOf([&] { bridge(0); }), "Can not find the bridge/culvert data in : " + g);
}

TEST_F(CreekModel, MetricModelIntoAnEnglishProject) {
    geometry.SetTargetUnits(hecras::kEnglishUnits);
    Section s = read(5.4);
    EXPECT_DOUBLE_EQ(s.points.GetVertix(1).X, 100 / 0.3048);
    EXPECT_DOUBLE_EQ(s.points.GetVertix(1).Y, 16 / 0.3048);
    EXPECT_DOUBLE_EQ(s.right, 200 / 0.3048);
    EXPECT_EQ(s.nC, 0.035);
    EXPECT_DOUBLE_EQ(geometry.MinElevations.Get(2), 16 / 0.3048);
    EXPECT_DOUBLE_EQ(geometry.ReachLengths.Get(2), 60 / 0.3048);
    EXPECT_EQ(geometry.RiverStations.Get(2), 5.4);
    geometry.SetTargetUnits(hecras::kMetricUnits);
    EXPECT_EQ(read(5.4).right, 200);
}

TEST(HecRasProject, EnglishModelIntoAMetricProject) {
    SKIP_WITHOUT_SHARED_DATA();
    THECRasGeometry geometry(sharedData("hecras/bridge-scour-example/SCOUR.PRJ"));
    geometry.SetTargetUnits(hecras::kMetricUnits);
    Section s;
    geometry.ReadSection(10.48, s.points, s.left, s.right, s.nL, s.nC, s.nR);
    EXPECT_DOUBLE_EQ(s.left, 1100 * 0.3048);
    EXPECT_DOUBLE_EQ(s.points.GetVertix(0).Y, 21.7 * 0.3048);
}

// ---- The project, plan and geometry chain ----

TEST(HecRasProject, FileNamesBesideTheProject) {
    EXPECT_EQ(hecras::siblingFileName("C:\\Rivers\\Creek.prj", "P03"), "C:\\Rivers\\Creek.P03");
    EXPECT_EQ(hecras::siblingFileName("/data/v1.2/creek", "G01"), "/data/v1.2/creek.G01");
    EXPECT_EQ(hecras::readProjectInfo({"Proj Title=X", "current plan= p03 ", "Current Plan=p09"}).planId,
              "P03");
}

TEST(HecRasProject, MissingPiecesNameWhatIsMissing) {
    const std::string dir = testsupport::tempFolder();
    const std::string prj = dir + "m.prj";
    const std::string geometry = "Type RM Length L Ch R = 1 ,7 ,0,0,0\n#Sta/Elev= 1\n       0      10\n";
    struct Case {
        const char *name;
        std::string project, plan; // empty: not written
        bool writeGeometry;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no plan line", "Proj Title=M\n", "", true,
         "Can not find the current plan information in project file: " + prj},
        {"no plan file", "Current Plan=p02\n", "", true,
         "Can not find the current plan file: " + dir + "m.P02"},
        {"plan without geometry", "Current Plan=p01\n", "Plan Title=M\n", true,
         "Can not find the geom file information in plan file: " + dir + "m.p01"},
        {"no geometry file", "Current Plan=p01\n", "Geom File=g01\n", false,
         "Can not find the geometry file: " + dir + "m.G01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        testsupport::writeFile(prj, c.project);
        if (!c.plan.empty())
            testsupport::writeFile(dir + "m.p01", c.plan);
        if (c.writeGeometry)
            testsupport::writeFile(dir + "m.g01", geometry);
        EXPECT_EQ(errorOf([&] { THECRasGeometry g(prj); }), c.message);
    }
    EXPECT_EQ(errorOf([&] { THECRasGeometry g(dir + "none.prj"); }),
              "Can not find the project file: " + dir + "none.prj");
}

TEST(HecRasProject, CurrentGeometryWithoutAPlan) {
    const std::string dir = testsupport::tempFolder();
    testsupport::writeFile(dir + "Only.prj", "Proj Title=Only\r\nCurrent Geom=g04\r\nEnglish Units\r\n");
    testsupport::writeFile(dir + "only.g04",
                           "Type RM Length L Ch R = 1 ,7 ,0,0,0\r\n#Sta/Elev= 1\r\n       0      10\r\n");
    THECRasGeometry geometry(dir + "Only.prj");
    EXPECT_EQ(geometry.PlanFile, "");
    EXPECT_EQ(fileName(geometry.GeometryFile), "only.g04");
    EXPECT_EQ(values(geometry.RiverStations), std::vector<double>{7});
}

// ---- The line readers on their own ----

namespace {
// Views of test lines, as the readers take them.
hecras::Lines views(const std::vector<std::string> &lines) {
    return hecras::Lines(lines.begin(), lines.end());
}

std::vector<std::string> sectionLines(int count) {
    std::vector<std::string> lines = {"Type RM Length L Ch R = 1 ,7 ,0,0,0",
                                      "#Sta/Elev= " + std::to_string(count)};
    for (int i = 0; i < count; i += 5) {
        std::string line;
        for (int k = i; k < std::min(count, i + 5); ++k) {
            std::string x = std::to_string(k), y = "10";
            line += std::string(8 - x.size(), ' ') + x + std::string(8 - y.size(), ' ') + y;
        }
        lines.push_back(line);
    }
    lines.push_back("#Mann= 3 , 0 , 0 ");
    lines.push_back("       0     .05       0       0     .05       0       1     .05       0");
    lines.push_back("Bank Sta=0,1");
    return lines;
}
} // namespace

TEST(HecRasLines, LineEndsAndSectionLimits) {
    EXPECT_EQ(hecras::splitLines("a\r\nb\n\r\nc"), (hecras::Lines{"a", "b", "", "c"}));

    std::vector<std::string> lines = sectionLines(500);
    hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "big.g01");
    EXPECT_EQ(hecras::readSection(views(lines), index.records[0], "big.g01").points.size(), 500u);

    lines = sectionLines(501);
    index = hecras::indexGeometry(views(lines), "big.g01");
    ASSERT_EQ(index.sections.size(), 1u); // listed; refused when read
    EXPECT_EQ(
        errorOf([&] { hecras::readSection(views(lines), index.records[0], "big.g01"); }),
        "The section at river station 7 has 501 points, more than the 500 the program can hold (line 2 of "
        "big.g01)");

    // A value no river model holds, and one that is no number.
    lines = sectionLines(2);
    lines[2] = "       0  1E+300       1      10";
    index = hecras::indexGeometry(views(lines), "odd.g01");
    EXPECT_EQ(errorOf([&] { hecras::readSection(views(lines), index.records[0], "odd.g01"); }),
              "The number 1E+300 is out of range (line 3 of odd.g01)");
    lines[2] = "       0    12.x       1      10";
    index = hecras::indexGeometry(views(lines), "odd.g01");
    EXPECT_EQ(errorOf([&] { hecras::readSection(views(lines), index.records[0], "odd.g01"); }),
              "Can not assign a double from 12.x (line 3 of odd.g01)");

    // Point lines missing at the end of the file.
    lines = {"Type RM Length L Ch R = 1 ,7 ,0,0,0", "#Sta/Elev= 7", "       0      10"};
    index = hecras::indexGeometry(views(lines), "cut.g01");
    EXPECT_EQ(
        errorOf([&] { hecras::readSection(views(lines), index.records[0], "cut.g01"); }),
        "The points of the section at river station 7 end before the 7 its \"#Sta/Elev\" line announces "
        "(line 2 of cut.g01)");
}

namespace {
// A value right-aligned in a field of 8 columns, with 4 decimals.
std::string field8(double v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4).ptr;
    const std::string s(buf, end);
    return std::string(8 - std::min<size_t>(8, s.size()), ' ') + s;
}

// A bridge record whose upstream deck holds Deck (ten values a line) and whose downstream deck
// holds one point.
std::vector<std::string> deckLines(const std::vector<hecras::DeckPoint> &deck) {
    std::vector<std::string> lines = {"Type RM Length L Ch R = 3 ,7 ,,,", "Bridge Culvert-1,0,-1,-1, 0",
                                      "Deck Dist Width WeirC Skew NumUp NumDn",
                                      "10,50,2.6,0, " + std::to_string(deck.size()) + ", 1"};
    for (double hecras::DeckPoint::*value :
         {&hecras::DeckPoint::station, &hecras::DeckPoint::highChord, &hecras::DeckPoint::lowChord})
        for (size_t i = 0; i < deck.size(); i += 10) {
            std::string line;
            for (size_t k = i; k < std::min(deck.size(), i + 10); ++k)
                line += field8(deck[k].*value);
            lines.push_back(line);
        }
    lines.insert(lines.end(), {"       0", "      20", "      15"});
    return lines;
}

// The chords of Deck (stations rising) at a station.
std::pair<double, double> chordsAt(const std::vector<hecras::DeckPoint> &deck, double x) {
    for (size_t k = 0; k + 1 < deck.size(); ++k)
        if (deck[k].station <= x && x <= deck[k + 1].station) {
            const double t = (x - deck[k].station) / (deck[k + 1].station - deck[k].station);
            return {deck[k].highChord + t * (deck[k + 1].highChord - deck[k].highChord),
                    deck[k].lowChord + t * (deck[k + 1].lowChord - deck[k].lowChord)};
        }
    return {1e20, 1e20};
}
} // namespace

TEST(HecRasLines, LongDecksLoseTheirPointsOnStraightLinesFirst) {
    struct Case {
        const char *name;
        int points;
        std::function<double(int)> low; // the low chord at station i; the high chord is 25 + i / 1000
        int units;
        int kept; // -1: refused
    };
    const std::vector<Case> cases = {
        {"two straight runs", 600, [](int i) { return i <= 300 ? 15 + 0.01 * i : 18 - 0.005 * (i - 300); },
         hecras::kEnglishUnits, 3},
        {"as many points as the grids hold, straight", 500, [](int i) { return 15 + 0.01 * i; },
         hecras::kEnglishUnits, 500},
        // Every point lies 0.0045 ft off the line through its neighbours, but a longer chord
        // would leave the curve by more than the grids' 0.005 ft: only about every other point goes.
        {"gentle curve", 600, [](int i) { return 15 + 0.0045 * (i - 300) * (i - 300); },
         hecras::kEnglishUnits, -2},
        {"zigzag of 0.01 ft", 600, [](int i) { return 15 + 0.01 * (i % 2); }, hecras::kEnglishUnits, -1},
        // 0.003 off the line: within 0.005 ft, but 0.003 m is not; 0.0015 m (0.0049 ft) is.
        {"zigzag of 0.003, feet", 600, [](int i) { return 15 + 0.003 * (i % 2); }, hecras::kEnglishUnits, -2},
        {"zigzag of 0.003, metres", 600, [](int i) { return 15 + 0.003 * (i % 2); }, hecras::kMetricUnits,
         -1},
        {"zigzag of 0.0015, metres", 600, [](int i) { return 15 + 0.0015 * (i % 2); }, hecras::kMetricUnits,
         -2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<hecras::DeckPoint> deck;
        for (int i = 0; i < c.points; ++i)
            deck.push_back({static_cast<double>(i), 25 + i / 1000.0, c.low(i)});
        const std::vector<std::string> lines = deckLines(deck);
        const hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "deck.g01");
        ASSERT_EQ(index.bridges.size(), 1u);
        if (c.kept == -1) {
            EXPECT_EQ(
                errorOf([&] { hecras::readDeck(views(lines), index.records[0], true, "deck.g01", c.units); }),
                "The deck of the bridge/culvert at river station 7 has 600 points (600 without those on "
                "straight lines between their neighbours), more than the 500 the program can hold (line 4 "
                "of deck.g01)");
            continue;
        }
        const std::vector<hecras::DeckPoint> read =
            hecras::readDeck(views(lines), index.records[0], true, "deck.g01", c.units);
        if (c.kept >= 0) {
            EXPECT_EQ(read.size(), static_cast<size_t>(c.kept));
        }
        EXPECT_LE(read.size(), 500u);
        EXPECT_EQ(read.front().station, 0);
        EXPECT_EQ(read.back().station, c.points - 1);
        // The same shape: every point of the file lies on the deck read, within 0.005 ft.
        for (const hecras::DeckPoint &p : deck) {
            const auto [high, low] = chordsAt(read, p.station);
            const double tolerance = c.units == hecras::kMetricUnits ? 0.001524 : 0.005;
            ASSERT_NEAR(high, p.highChord, tolerance + 1e-9) << p.station;
            ASSERT_NEAR(low, std::round(p.lowChord * 1e4) / 1e4, tolerance + 1e-9) << p.station;
        }
    }
    // The downstream deck of one point is read as it stands.
    const std::vector<std::string> lines = deckLines({{0, 25, 15}});
    const hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "deck.g01");
    EXPECT_EQ(hecras::readDeck(views(lines), index.records[0], false, "deck.g01").size(), 1u);
}

namespace {
// A cross section at river station Station from 0 to 300, banks at 100 and 200.
std::vector<std::string> sectionLines(const std::string &station) {
    return {"Type RM Length L Ch R = 1 ," + station + " ,0,0,0",
            "#Sta/Elev= 4",
            "       0      20     100      10     200      10     300      20",
            "#Mann= 3 , 0 , 0 ",
            "       0     .05       0     100    .035       0     200     .06       0",
            "Bank Sta=100,200"};
}
} // namespace

TEST(HecRasProject, ADeckReadsAlikeIntoBothUnits) {
    // 520 points, every other one 0.003 ft off the straight line (0.9 mm): in feet it thins to
    // the points at the ends of its straight runs, into an English project and a metric one
    // alike, and so does the same deck written in metres.
    for (int units : {hecras::kEnglishUnits, hecras::kMetricUnits}) {
        std::vector<hecras::DeckPoint> deck;
        const double zigzag = units == hecras::kMetricUnits ? 0.0009 : 0.003;
        for (int i = 0; i < 520; ++i)
            deck.push_back({static_cast<double>(i), 25, (i < 260 ? 15 + 0.01 * i : 17.6) + zigzag * (i % 2)});
        std::vector<std::string> lines = sectionLines("8");
        const std::vector<std::string> bridge = deckLines(deck);
        lines.insert(lines.end(), bridge.begin(), bridge.end());
        const std::vector<std::string> after = sectionLines("6");
        lines.insert(lines.end(), after.begin(), after.end());
        THECRasGeometry model(
            testsupport::writeHecRasModel(testsupport::tempFolder(), lines, units == hecras::kMetricUnits));
        std::vector<size_t> counts;
        for (int target : {hecras::kEnglishUnits, hecras::kMetricUnits}) {
            model.SetTargetUnits(target);
            Bridge b;
            model.ReadBridgeUpstream(1, b.high, b.low, b.section.points, b.section.left, b.section.right,
                                     b.section.nL, b.section.nC, b.section.nR);
            counts.push_back(static_cast<size_t>(b.low.Count()));
        }
        EXPECT_EQ(counts[0], counts[1]) << units;
        EXPECT_LE(counts[0], 500u) << units;
    }
}

TEST(HecRasLines, EveryFormGivesEachPartTheNInForceAtItsStart) {
    // Banks at 100 and 200 (unless a case says otherwise) of a section from 0 to 300.
    struct Case {
        const char *name;
        std::vector<std::string> manning; // the "#Mann=" line and its entries
        double nL, nC, nR;
        const char *banks = "100,200";
    };
    const std::vector<Case> cases = {
        // n 0.05 from 0 and 0.06 from 200, and a change to 0.035 at 150 inside the channel: the
        // channel takes the value in force at its start, 100.
        {"three entries, -1",
         {"#Mann= 3 ,-1 , 0 ", "       0     .05       0     150    .035       0     200     .06       0"},
         0.05,
         0.05,
         0.06},
        {"four entries, -1",
         {"#Mann= 4 ,-1 , 0 ", "       0     .05       0     100     .05       0     150    .035       0",
          "     200     .06       0"},
         0.05,
         0.05,
         0.06},
        // The usual three parts, as values of the overbanks and the channel or by station.
        {"three parts",
         {"#Mann= 3 , 0 , 0 ", "       0     .05       0     100    .035       0     200     .06       0"},
         0.05,
         0.035,
         0.06},
        {"three parts by station, -1",
         {"#Mann= 3 ,-1 , 0 ", "       0     .05       0     100    .035       0     200     .06       0"},
         0.05,
         0.035,
         0.06},
        // Two entries at the first station, n = 0 and then 0.06: the first covers no width, the
        // left overbank takes the second.
        {"two entries at the first station, -1",
         {"#Mann= 4 ,-1 , 0 ", "       0       0       0       0     .06       0     100    .035       0",
          "     200     .06       0"},
         0.06,
         0.035,
         0.06},
        // Three entries of form 0 are read by their stations like any others. Two of them start at
        // the first station (the first covers no width): taken in order they put the overbank's
        // 0.06 in the channel and the channel's 0.035 in the right overbank; by station the
        // channel takes 0.035 from 100, and so does the right overbank, no entry starting at 200.
        {"three entries of form 0, two at the first station",
         {"#Mann= 3 , 0 , 0 ", "       0     .06       0       0     .06       0     100    .035       0"},
         0.06,
         0.035,
         0.035},
        // A left overbank of no width (the left bank on the first station) as HEC-RAS writes it:
        // 0.06 and then 0.04 from the first station, 0.06 from the right bank.
        {"three entries of form 0, left bank on the first station",
         {"#Mann= 3 , 0 , 0 ", "       0     .06       0       0     .04       0     200     .06       0"},
         0.04,
         0.04,
         0.06,
         "0,200"},
        {"five entries, -1",
         {"#Mann= 5 ,-1 , 0 ", "       0     .05       0      50     .05       0     100    .035       0",
          "     180    .035       0     200     .06       0"},
         0.05,
         0.035,
         0.06},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {"Type RM Length L Ch R = 1 ,7 ,0,0,0", "#Sta/Elev= 4",
                                          "       0      20     100      10     200      10     300      20"};
        lines.insert(lines.end(), c.manning.begin(), c.manning.end());
        lines.push_back(std::string("Bank Sta=") + c.banks);
        const hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "n.g01");
        const hecras::SectionData s = hecras::readSection(views(lines), index.records[0], "n.g01");
        EXPECT_EQ(s.nL, c.nL);
        EXPECT_EQ(s.nC, c.nC);
        EXPECT_EQ(s.nR, c.nR);
    }
}

TEST(HecRasLines, BanksMatchTheNEntriesWithinThePrecisionOfTheirFields) {
    // An n station in 8 columns holds 1100 to 0.001 (1100.000 written without its zeros), 25.5
    // to 0.00001: a bank within half that last digit starts the entry's n, one beyond it does not.
    struct Case {
        const char *banks;
        const char *entries;
        double nL, nC, nR;
    };
    const Case cases[] = {
        {"1099.9996,1500", "       0    .042       0    1100    .032       0    1500    .042       0", 0.042,
         0.032, 0.042},
        {"1099.9994,1500", "       0    .042       0    1100    .032       0    1500    .042       0", 0.042,
         0.042, 0.042},
        {"1100.0004,1499.9996", "       0    .042       0    1100    .032       0    1500    .042       0",
         0.042, 0.032, 0.042},
        {"25.499996,1500", "       0    .042       0    25.5    .032       0    1500    .042       0", 0.042,
         0.032, 0.042},
        {"25.49999,1500", "       0    .042       0    25.5    .032       0    1500    .042       0", 0.042,
         0.042, 0.042},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.banks);
        const std::vector<std::string> lines = {
            "Type RM Length L Ch R = 1 ,7 ,0,0,0",
            "#Sta/Elev= 4",
            "       0      20    1100      10    1500      10    2000      20",
            "#Mann= 3 ,-1 , 0 ",
            c.entries,
            std::string("Bank Sta=") + c.banks};
        const hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "n.g01");
        const hecras::SectionData s = hecras::readSection(views(lines), index.records[0], "n.g01");
        EXPECT_EQ((std::vector<double>{s.nL, s.nC, s.nR}), (std::vector<double>{c.nL, c.nC, c.nR}));
        // Each part then holds the one n it takes: nothing to tell.
        if (c.nC == 0.032) {
            EXPECT_TRUE(hecras::severalNNotes(s, index.records[0], 1.0, "ft").empty());
        }
    }
}

TEST(HecRasLines, PartsOfSeveralNValuesAreNamedWithTheirLengths) {
    // The left overbank (0 to 873) holds 0.06 over its first 131 ft and 0.045 over the rest; the
    // channel one n; the right overbank 0.05, 0.07 and 0.05 again (equal values summed).
    const std::vector<std::string> lines = {
        "Type RM Length L Ch R = 1 ,7.25 ,0,0,0",
        "#Sta/Elev= 4",
        "       0      20     873      10    1000      10    1500      20",
        "#Mann= 6 ,-1 , 0 ",
        "       0     .06       0     131    .045       0     873    .035       0",
        "    1000     .05       0    1200     .07       0    1300     .05       0",
        "Bank Sta=873,1000"};
    const hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "n.g01");
    const hecras::SectionData s = hecras::readSection(views(lines), index.records[0], "n.g01");
    EXPECT_EQ((std::vector<double>{s.nL, s.nC, s.nR}), (std::vector<double>{0.06, 0.035, 0.05}));
    EXPECT_EQ(hecras::severalNNotes(s, index.records[0], 1.0, "ft"),
              (std::vector<std::string>{
                  "The left overbank of the section at river station 7.25 holds several Manning n values: "
                  "0.06 over 131 ft, 0.045 over 742 ft. The import takes 0.06, the n at the start of the "
                  "part: type the n that stands for the whole part.",
                  "The right overbank of the section at river station 7.25 holds several Manning n values: "
                  "0.05 over 400 ft, 0.07 over 100 ft. The import takes 0.05, the n at the start of the "
                  "part: type the n that stands for the whole part."}));
    // Into metres, the lengths too.
    EXPECT_NE(hecras::severalNNotes(s, index.records[0], 0.3048, "m")[0].find(
                  "values: 0.06 over 39.93 m, 0.045 over 226.16 m. "),
              std::string::npos);
}

TEST(HecRasFiles, CarriageReturnLineEndsReadAsLineEnds) {
    // The same model with its three files' lines ending at a carriage return alone (an old
    // Macintosh's) reads as with line feeds.
    std::vector<std::string> lines = sectionLines("9");
    std::vector<std::string> record = deckLines({{0, 25, 15}, {300, 25, 15}});
    record[0] = "Type RM Length L Ch R = 3 ,8 ,,,";
    lines.insert(lines.end(), record.begin(), record.end());
    const std::vector<std::string> last = sectionLines("7");
    lines.insert(lines.end(), last.begin(), last.end());
    const std::string folder = testsupport::tempFolder();
    const std::string project = testsupport::writeHecRasModel(folder, lines);
    struct Read {
        std::vector<std::string> stations, bridges;
        std::vector<double> points;
    };
    auto read = [&] {
        THECRasGeometry model(project);
        Read r{model.StationLabels(), model.BridgeLabels(), {}};
        Bridge bridge;
        model.ReadBridge(1, bridge.high, bridge.low, bridge.section.points, bridge.section.left,
                         bridge.section.right, bridge.section.nL, bridge.section.nC, bridge.section.nR);
        for (const TVertix &v : bridge.section.points.Vertices())
            r.points.push_back(v.Y);
        for (const TVertix &v : bridge.low.Vertices())
            r.points.push_back(v.Y);
        return r;
    };
    const Read withLineFeeds = read();
    ASSERT_EQ(withLineFeeds.bridges.size(), 1u);
    ASSERT_FALSE(withLineFeeds.points.empty());
    for (const char *name : {"M.prj", "m.p01", "m.g01"}) {
        std::string text = testsupport::readFile(folder + name);
        std::replace(text.begin(), text.end(), '\n', '\r');
        testsupport::writeFile(folder + name, text);
    }
    const Read withCarriageReturns = read();
    EXPECT_EQ(withCarriageReturns.stations, withLineFeeds.stations);
    EXPECT_EQ(withCarriageReturns.bridges, withLineFeeds.bridges);
    EXPECT_EQ(withCarriageReturns.points, withLineFeeds.points);
}

TEST(HecRasProject, CulvertsAndMultipleOpeningsAreNamedAndTold) {
    // A culvert (type 2), a bridge (3) and a multiple opening (4), each between two sections.
    std::vector<std::string> lines;
    const std::vector<hecras::DeckPoint> deck = {{0, 25, 15}, {300, 25, 15}};
    int station = 9;
    for (const char *type : {"2", "3", "4"}) {
        const std::vector<std::string> before = sectionLines(std::to_string(station--));
        lines.insert(lines.end(), before.begin(), before.end());
        std::vector<std::string> record = deckLines(deck);
        record[0] =
            "Type RM Length L Ch R = " + std::string(type) + " ," + std::to_string(station--) + " ,,,";
        lines.insert(lines.end(), record.begin(), record.end());
    }
    const std::vector<std::string> last = sectionLines("1");
    lines.insert(lines.end(), last.begin(), last.end());
    THECRasGeometry model(testsupport::writeHecRasModel(testsupport::tempFolder(), lines));
    EXPECT_EQ(model.BridgeLabels(),
              (std::vector<std::string>{"8   culvert", "6   bridge", "4   multiple opening"}));
    std::vector<std::string> notes[3];
    for (int b = 1; b <= 3; ++b) {
        Bridge bridge;
        model.ReadBridge(b, bridge.high, bridge.low, bridge.section.points, bridge.section.left,
                         bridge.section.right, bridge.section.nL, bridge.section.nC, bridge.section.nR,
                         &notes[b - 1]);
    }
    EXPECT_EQ(notes[0],
              (std::vector<std::string>{
                  "The record at river station 8 is a culvert: its barrels are not read. The deck "
                  "imported is the road over them, which leaves no opening where its low chord lies "
                  "on the ground; give the opening under it from the culvert's own span and crown "
                  "before running a method."}));
    EXPECT_TRUE(notes[1].empty());
    ASSERT_EQ(notes[2].size(), 1u);
    EXPECT_EQ(notes[2][0].substr(0, 53), "The record at river station 4 is a multiple opening: ");
}

TEST(HecRasFiles, FilesThatAreNoModelAreRefusedByName) {
    const std::string dir = testsupport::tempFolder();
    const std::string prj = dir + "x.prj", plan = dir + "x.p01", geometry = dir + "x.g01";
    const std::string model =
        "Type RM Length L Ch R = 1 ,7 ,0,0,0\n#Sta/Elev= 2\n       0      10       1      10\n"
        "#Mann= 3 , 0 , 0 \n       0     .05       0       0     .05       0       1     .05"
        "       0\nBank Sta=0,1\n";
    const std::string binary("\x7F"
                             "ELF\x02\x01\x00\x00\xFF\xFE\n\x00\x01Type RM\x00",
                             20);
    auto crOnly = [](std::string text) {
        std::replace(text.begin(), text.end(), '\n', '\r');
        return text;
    };
    const std::string noPlan = "Can not find the current plan information in project file: " + prj;
    const std::string noSections = geometry + " holds no cross sections";
    const std::string opens = "(no error)"; // lines that end at a carriage return alone are lines
    struct Case {
        const char *name;
        std::string project, plan, geometry, message;
    };
    const std::vector<Case> cases = {
        {"empty geometry", "Current Plan=p01\n", "Geom File=g01\n", "", noSections},
        {"binary geometry", "Current Plan=p01\n", "Geom File=g01\n", binary, noSections},
        {"geometry with CR line ends", "Current Plan=p01\n", "Geom File=g01\n",
         crOnly("Geom Title=X\n" + model), opens},
        {"geometry cut before its first section", "Current Plan=p01\n", "Geom File=g01\n",
         "Geom Title=X\nProgram Version=5.07\nRiver Reach=A ,B \n", noSections},
        {"geometry whose only header has no points", "Current Plan=p01\n", "Geom File=g01\n",
         "Type RM Length L Ch R = 1 ,7 ,0,0,0\n", noSections},
        {"model with CR line ends throughout", crOnly("Current Plan=p01\nProj Title=X\n"),
         crOnly("Geom File=g01\nPlan Title=X\n"), crOnly(model), opens},
        {"empty project", "", "Geom File=g01\n", model, noPlan},
        {"binary project", binary, "Geom File=g01\n", model, noPlan},
        {"binary plan", "Current Plan=p01\n", binary, model,
         "Can not find the geom file information in plan file: " + plan},
        // The name ends at a control byte.
        {"a control byte in the plan's name",
         "Current Plan=p\x01"
         "1\n",
         "Geom File=g01\n", model, "Can not find the current plan file: " + dir + "x.P"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::writeFile(prj, c.project);
        testsupport::writeFile(plan, c.plan);
        testsupport::writeFile(geometry, c.geometry);
        EXPECT_EQ(errorOf([&] { THECRasGeometry g(prj); }), c.message);
    }
    // The same files as a model open.
    testsupport::writeFile(prj, "Current Plan=p01\n");
    testsupport::writeFile(plan, "Geom File=g01\n");
    testsupport::writeFile(geometry, model);
    EXPECT_EQ(THECRasGeometry(prj).RiverStations.Count(), 1);
}

namespace {
// A one-section model x.prj / x.p01 / x.g01 in a fresh folder; gives the project's name.
const std::string OneSection =
    "Type RM Length L Ch R = 1 ,7 ,0,0,0\n#Sta/Elev= 2\n       0      10       1      10\n"
    "#Mann= 3 , 0 , 0 \n       0     .05       0       0     .05       0       1     .05"
    "       0\nBank Sta=0,1\n";
std::string oneSectionModel(std::string &folder) {
    folder = testsupport::tempFolder();
    testsupport::writeFile(folder + "x.prj", "Current Plan=p01\n");
    testsupport::writeFile(folder + "x.p01", "Geom File=g01\n");
    testsupport::writeFile(folder + "x.g01", OneSection);
    return folder + "x.prj";
}

// Peak memory a child process of its own gains while F runs (bytes, from the kernel's
// high-water mark of resident memory), and the message F raised ("" when none).
std::pair<long long, std::string> peakMemoryGain(const std::function<void()> &f) {
    auto kilobytes = [](const char *key) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(key, 0) == 0)
                return std::atoll(line.c_str() + std::strlen(key));
        return -1LL;
    };
    int fds[2];
    if (::pipe(fds) != 0)
        return {-1, "no pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::ofstream("/proc/self/clear_refs") << "5"; // the high-water mark starts again here
        const long long before = kilobytes("VmRSS:");
        const std::string message = testsupport::errorOf(f);
        const std::string out = std::to_string((kilobytes("VmHWM:") - before) * 1024) + "\n" + message;
        (void)!::write(fds[1], out.data(), out.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const size_t end = out.find('\n');
    if (end == std::string::npos)
        return {-1, "the child process died"};
    return {std::atoll(out.c_str()), out.substr(end + 1)};
}
} // namespace

TEST(HecRasFiles, UnreadableModelFilesSayWhy) {
    std::string dir;
    const std::string prj = oneSectionModel(dir);
    const std::string geometry = dir + "x.g01";
    // Missing files keep their messages.
    EXPECT_EQ(errorOf([&] { THECRasGeometry g(dir + "none.prj"); }), "Can not find the project file: " + dir + "none.prj");
    // A folder in the geometry file's place (the test runs as root, whom no permission stops).
    std::filesystem::remove(geometry);
    std::filesystem::create_directory(geometry);
    EXPECT_EQ(errorOf([&] { THECRasGeometry g(prj); }), "Could not open " + geometry + ": Is a directory");
    // A link that leads round in a circle: there, but not readable.
    std::filesystem::remove(geometry);
    std::filesystem::create_symlink("x.g01", geometry);
    EXPECT_EQ(errorOf([&] { THECRasGeometry g(prj); }),
              "Could not open " + geometry + ": Too many levels of symbolic links");
    // A named pipe as the project and as the plan: refused at once, never waited on.
    std::filesystem::remove(geometry);
    testsupport::writeFile(geometry, OneSection);
    for (const std::string &pipe : {prj, dir + "x.p01"}) {
        const std::string text = testsupport::readFile(pipe);
        std::filesystem::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        EXPECT_EQ(errorOf([&] { THECRasGeometry g(prj); }), "Could not open " + pipe + ": it is not a regular file");
        std::filesystem::remove(pipe);
        testsupport::writeFile(pipe, text);
    }
    EXPECT_EQ(THECRasGeometry(prj).RiverStations.Count(), 1);
    // A device.
    EXPECT_EQ(errorOf([&] { THECRasGeometry g("/dev/null"); }), "Could not open /dev/null: it is not a regular file");
}

TEST(HecRasFiles, FileWithoutReadPermissionSaysWhy) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, whom no permission stops: the folder and the link in its place are "
                        "checked in UnreadableModelFilesSayWhy";
    std::string dir;
    const std::string prj = oneSectionModel(dir);
    std::filesystem::permissions(dir + "x.g01", std::filesystem::perms::none);
    EXPECT_EQ(errorOf([&] { THECRasGeometry g(prj); }), "Could not open " + dir + "x.g01: Permission denied");
}

TEST(HecRasFiles, BlankAndJunkLinesCostMemoryInProportion) {
    // A model followed by 100 MB of blank lines opens with the model's sections, holding the
    // file's text and little more; without the checked reading it held 16 bytes per blank line.
    std::string dir;
    const std::string prj = oneSectionModel(dir);
    const size_t blank = 100u << 20;
    {
        std::string text = OneSection;
        text.append(blank / 2, '\n');
        text.append(blank / 4, ' ');
        text.append(blank / 4, '\n');
        testsupport::writeFile(dir + "x.g01", text);
    }
    int sections = 0;
    const auto [opened, openMessage] = peakMemoryGain([&] {
        THECRasGeometry g(prj);
        sections = g.RiverStations.Count();
        if (sections != 1)
            RaiseError("sections: " + std::to_string(sections));
    });
    EXPECT_EQ(openMessage, "");
    EXPECT_GT(opened, 0);
    EXPECT_LT(opened, static_cast<long long>(blank) * 3 / 2) << "bytes gained: " << opened;

    // 50 MB of one-letter lines after it is refused as soon as it is seen, its memory with it.
    {
        std::string text = OneSection;
        for (size_t i = 0; i < (25u << 20); ++i)
            text += "x\n";
        testsupport::writeFile(dir + "x.g01", text);
    }
    const auto [refused, refusedMessage] = peakMemoryGain([&] { THECRasGeometry g(prj); });
    EXPECT_EQ(refusedMessage,
              "Could not open " + dir +
                  "x.g01: it is no HEC-RAS model file (more than 65,536 lines plus one for every 8 "
                  "bytes; blank lines count unless they end the file)");
    EXPECT_LT(refused, 100ll << 20) << "bytes gained: " << refused;
    std::filesystem::remove(dir + "x.g01");
}

TEST(HecRasFiles, TheLineLimitIsTheRuleItsMessageNames) {
    // More than 65,536 lines plus one for every 8 bytes: blank lines count once a line of text
    // follows them; at the end of the file they do not.
    std::string dir;
    const std::string prj = oneSectionModel(dir);
    const std::string message =
        "Could not open " + dir +
        "x.g01: it is no HEC-RAS model file (more than 65,536 lines plus one for every 8 "
        "bytes; blank lines count unless they end the file)";
    const size_t blanks = 200000; // 200,000 bytes allow 25,000 + 65,536 lines
    testsupport::writeFile(dir + "x.g01", OneSection + std::string(blanks, '\n') + "END\n");
    EXPECT_EQ(errorOf([&] { THECRasGeometry g(prj); }), message);
    testsupport::writeFile(dir + "x.g01", OneSection + std::string(blanks, '\n'));
    EXPECT_EQ(THECRasGeometry(prj).RiverStations.Count(), 1);
    // 65,000 one-letter lines (130,000 bytes, more than one line in 8) are within the 65,536.
    std::string shortLines = OneSection;
    for (int i = 0; i < 65000; ++i)
        shortLines += "x\n";
    testsupport::writeFile(dir + "x.g01", shortLines);
    EXPECT_EQ(THECRasGeometry(prj).RiverStations.Count(), 1);
}

TEST(HecRasFiles, ControlBytesInFieldsAreShownEscaped) {
    struct Case {
        const char *name;
        std::vector<std::string> lines;
        std::string message;
    };
    const std::string nulField("   12\0.5", 8);
    const std::vector<Case> cases = {
        {"NUL in an elevation",
         {"Type RM Length L Ch R = 1 ,7 ,0,0,0", "#Sta/Elev= 2", "       0" + nulField + "       1      10",
          "#Mann= 3 , 0 , 0 ", "       0     .05       0       0     .05       0       1     .05       0",
          "Bank Sta=0,1"},
         "Can not assign a double from 12\\x00.5 (line 3 of c.g01)"},
        {"NUL in a bank station",
         {"Type RM Length L Ch R = 1 ,7 ,0,0,0", "#Sta/Elev= 2", "       0      10       1      10",
          "#Mann= 3 , 0 , 0 ", "       0     .05       0       0     .05       0       1     .05       0",
          std::string("Bank Sta=0,1\0"
                      "2",
                      14)},
         "Can not assign a double from 1\\x002 (line 6 of c.g01)"},
        {"escape in a point count",
         {"Type RM Length L Ch R = 1 ,7 ,0,0,0", "#Sta/Elev= 2\x1B", "       0      10       1      10"},
         "Can not assign a double from 2\\x1B (line 2 of c.g01)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const hecras::GeometryIndex index = hecras::indexGeometry(views(c.lines), "c.g01");
        ASSERT_EQ(index.sections.size(), 1u);
        EXPECT_EQ(errorOf([&] { hecras::readSection(views(c.lines), index.records[0], "c.g01"); }),
                  c.message);
    }
    // A river station.
    const std::vector<std::string> lines = {std::string("Type RM Length L Ch R = 1 ,7\0,0,0,0", 35)};
    EXPECT_EQ(errorOf([&] { hecras::indexGeometry(views(lines), "c.g01"); }),
              "Can not read the river station \"7\\x00\" (line 1 of c.g01)");
}

// ---- Numbers and lowest elevations read in bulk ----

namespace {
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A cross section whose points have the given elevation fields (8 columns each), at stations
// 0, 1, 2, ...; five pairs a line.
std::vector<std::string> sectionOf(const std::vector<std::string> &elevations) {
    std::vector<std::string> lines = {"Type RM Length L Ch R = 1 ,7 ,0,0,0",
                                      "#Sta/Elev= " + std::to_string(elevations.size())};
    for (size_t i = 0; i < elevations.size(); ++i) {
        if (i % 5 == 0)
            lines.emplace_back();
        const std::string x = std::to_string(i);
        lines.back() += std::string(8 - x.size(), ' ') + x + elevations[i];
    }
    lines.push_back("#Mann= 3 , 0 , 0 ");
    lines.push_back("       0     .05       0       0     .05       0       1     .05       0");
    lines.push_back("Bank Sta=0,1");
    return lines;
}
} // namespace

TEST(HecRasNumbers, EveryFieldReadsAsTheNumberConversionReadsIt) {
    // Plain decimals are read without the general conversion; they must give its very double,
    // and everything else its result or its message.
    const char *const fields[] = {"    12.5",  "   -0.0",  "      -0", "    0.00", "   +1.5",  "  12.5  ",
                                  "\t   12.5", "     .05", "      5.", "     -.5", "12345678", "-1234567",
                                  ".1234567",  "0.000001", "  1e-400", "    1e13", "   -1e12", " 9.9e11 ",
                                  "  1.0E+0",  "  1.5e+2", "    - 5",  "    1..2", "       -", "       .",
                                  "    12-5",  "   1.2.3", "    0x10", "   12 .5"};
    for (const char *field : fields) {
        SCOPED_TRACE(field);
        const std::vector<std::string> lines = sectionOf({"      50", field, "      40"});
        const hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "n.g01");
        ASSERT_EQ(index.sections.size(), 1u);
        const hecras::Record &record = index.records[0];

        std::string text(field);
        text.erase(0, text.find_first_not_of(" \t"));
        text.erase(text.find_last_not_of(" \t") + 1);
        double expected = 0;
        if (TryStrToFloat(text, expected) && std::fabs(expected) <= 1e12) {
            const hecras::SectionData s = hecras::readSection(views(lines), record, "n.g01");
            ASSERT_EQ(s.points.size(), 3u);
            EXPECT_TRUE(sameBits(s.points[1].elevation, expected)) << s.points[1].elevation;
            EXPECT_TRUE(sameBits(record.minElevation, std::min(std::min(50.0, expected), 40.0)));
        } else {
            const std::string message = errorOf([&] { hecras::readSection(views(lines), record, "n.g01"); });
            EXPECT_TRUE(message == "Can not assign a double from " + text + " (line 3 of n.g01)" ||
                        message == "The number " + text + " is out of range (line 3 of n.g01)")
                << message;
            EXPECT_EQ(record.fault, message);
            EXPECT_EQ(record.minElevation, 0);
        }
    }
}

TEST(HecRasNumbers, LowestElevationIsTheLowestPointRead) {
    struct Case {
        const char *name;
        std::vector<std::string> elevations;
        double lowest;
    };
    const std::vector<Case> cases = {
        {"decimals differ", {"  123.45", "    99.5", "     100", "    100.", "  99.999"}, 99.5},
        {"leading zeros", {"00012.50", "   112.5"}, 12.5},
        {"below zero", {"   -12.5", "    -9.5", " -100.25", "       0"}, -100.25},
        {"zero, then minus zero: the first", {"       0", "    -0.0", "       1"}, 0.0},
        {"minus zero, then zero: the first", {"    -0.0", "       0", "       1"}, -0.0},
        {"blanks after a number", {"   5.5  ", "     5.4", "  5.4000"}, 5.4},
        {"blank elevation repeats the one before", {"      10", "        ", "       9"}, 9},
        {"exponent among plain decimals", {"  1.5e+1", "      16"}, 15},
        {"seven decimals", {".0000002", ".0000001", "0.000001"}, 1e-7},
        {"eight digits", {"99999999", "-9999999", "12345678"}, -9999999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case's points alone on the first line and again after five points of 900 (a whole
        // line of five pairs and a line of fewer are looked at differently).
        std::vector<std::string> first = c.elevations, after(5, "     900");
        first.resize(std::max<size_t>(first.size(), 5), "     900");
        after.insert(after.end(), c.elevations.begin(), c.elevations.end());
        for (const std::vector<std::string> &elevations : {first, after}) {
            const std::vector<std::string> lines = sectionOf(elevations);
            const hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "low.g01");
            const hecras::Record &record = index.records[0];
            EXPECT_EQ(record.fault, "");
            EXPECT_TRUE(sameBits(record.minElevation, c.lowest)) << record.minElevation;
            double lowest = 1e20;
            for (const hecras::StationElevation &p :
                 hecras::readSection(views(lines), record, "low.g01").points)
                lowest = std::min(lowest, p.elevation);
            EXPECT_TRUE(sameBits(lowest, c.lowest));
        }
    }
}

TEST(HecRasNumbers, PointCountsReadAsTheSectionReadsThem) {
    // The index reads the usual count itself; whatever it reads, the section must agree.
    const char *const counts[] = {"2", "2.0", "002", "-2", "-0", "0", "2.5", "1e0", "", "x", "99999999999"};
    for (const char *count : counts) {
        SCOPED_TRACE(count);
        std::vector<std::string> lines = sectionOf({"      50", "      40"});
        lines[1] = std::string("#Sta/Elev= ") + count;
        const hecras::GeometryIndex index = hecras::indexGeometry(views(lines), "c.g01");
        const hecras::Record &record = index.records[0];
        const std::string message = errorOf([&] {
            double lowest = 1e20;
            const hecras::SectionData s = hecras::readSection(views(lines), record, "c.g01");
            for (const hecras::StationElevation &p : s.points)
                lowest = std::min(lowest, p.elevation);
            EXPECT_EQ(record.minElevation, lowest);
        });
        EXPECT_EQ(record.fault.empty(),
                  message == "(no error)" || message.find(" has no points") != std::string::npos)
            << message;
        if (!record.fault.empty()) {
            EXPECT_EQ(record.fault, message);
        }
    }
}

TEST(HecRasFiles, AFileReadInPiecesIndexesAsItsWholeText) {
    // Large files are split and indexed piece by piece as they are read; wherever the pieces
    // end (inside a CR LF, a number, a block of points), the index and the sections must be those
    // of the whole text.
    std::string body;
    std::uint32_t state = 7;
    auto next = [&state](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
    };
    auto field = [](double v) {
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2).ptr;
        const std::string s(buf, end);
        return std::string(8 - std::min<size_t>(8, s.size()), ' ') + s;
    };
    for (int section = 0; section < 1200; ++section) {
        const int points = next(20, 60);
        body += "Type RM Length L Ch R = 1 ," + std::to_string(20000 - 10 * section) + " ,100,100,100\r\n";
        body += "#Sta/Elev= " + std::to_string(points) + "\r\n";
        for (int p = 0; p < points; ++p) {
            body += field(p * 10.0) + field(next(-5000, 90000) / 100.0);
            if (p % 5 == 4 || p == points - 1)
                body += "\r\n";
        }
        body += "#Mann= 3 , 0 , 0 \r\n       0     .05       0       0     .04       0      10     .05       "
                "0\r\n";
        body += "Bank Sta=0,10\r\n\r\n";
    }
    const std::string dir = testsupport::tempFolder();
    testsupport::writeFile(dir + "big.prj", "Current Geom=g01\r\n");
    for (int shift = 0; shift < 40; shift += 3) {
        SCOPED_TRACE(shift);
        const std::string text = "Geom Title=" + std::string(static_cast<size_t>(shift), 'x') + "\r\n" + body;
        testsupport::writeFile(dir + "big.g01", text);
        THECRasGeometry geometry(dir + "big.prj");

        const hecras::Lines lines = hecras::splitLines(text);
        const hecras::GeometryIndex index = hecras::indexGeometry(lines, geometry.GeometryFile);
        ASSERT_EQ(geometry.RiverStations.Count(), 1200);
        for (int i = 0; i < 1200; ++i) {
            const hecras::Record &record =
                index.records[static_cast<size_t>(index.sections[static_cast<size_t>(i)])];
            ASSERT_EQ(geometry.RiverStations.Get(i), record.station);
            ASSERT_TRUE(sameBits(geometry.MinElevations.Get(i), record.minElevation)) << i;
            ASSERT_EQ(geometry.ReachLengths.Get(i), record.reachLength);
        }
        for (int i : {0, 599, 1199}) {
            Section s;
            geometry.ReadSectionAt(i, s.points, s.left, s.right, s.nL, s.nC, s.nR);
            const hecras::SectionData expected = hecras::readSection(
                lines, index.records[static_cast<size_t>(index.sections[static_cast<size_t>(i)])],
                geometry.GeometryFile);
            ASSERT_EQ(s.points.Count(), static_cast<int>(expected.points.size()));
            for (int p = 0; p < s.points.Count(); ++p)
                EXPECT_EQ(points(s.points)[static_cast<size_t>(p)],
                          (std::pair<double, double>{expected.points[static_cast<size_t>(p)].station,
                                                     expected.points[static_cast<size_t>(p)].elevation}));
        }
    }
}
