// Tests of the channel model on small sections whose areas, widths and Manning discharges are
// worked by hand: a V-section with banks at its side slopes' knees, a section whose thalweg lies
// in an overbank, the searches for energy slope, normal depth and critical depth, and
// standard-step profiles.
#include "hydraulics/ChannelU.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TVertList section(std::initializer_list<std::pair<double, double>> points) {
    TVertList list;
    for (auto [x, y] : points)
        list.AddPoint(x, y);
    return list;
}

// (0, 10), (5, 5), (10, 0), (15, 5), (20, 10), banks at 5 and 15: side slopes 1 on 1.
TVertList vSection() {
    return section({{0, 10}, {5, 5}, {10, 0}, {15, 5}, {20, 10}});
}

using testsupport::errorOf;

using TG = TgeneralChannel;

} // namespace

TEST(Channel, VSectionAtTwoWaterLevels) {
    TG channel(vSection(), 5, 15, 0.001, 0.05, 0.03, 0.06);
    EXPECT_EQ(channel.LeftBank, 2);
    EXPECT_EQ(channel.RightBank, 4);
    EXPECT_EQ(channel.ThalwegElevation(), 0);

    // WSE 5: all water in the channel.
    EXPECT_DOUBLE_EQ(channel.Area(5), 25);
    EXPECT_EQ(channel.SubArea, (std::array<double, 3>{0, 25, 0}));
    EXPECT_EQ(channel.SubTopWidth, (std::array<double, 3>{0, 10, 0}));
    EXPECT_DOUBLE_EQ(channel.TopWidth(5), 10);

    // WSE 8: edges at 2 and 18, 4.5 and width 3 on each overbank, 55 and width 10 in the channel.
    EXPECT_DOUBLE_EQ(channel.LeftWaterEdge(8), 2);
    EXPECT_DOUBLE_EQ(channel.RightWaterEdge(8), 18);
    EXPECT_DOUBLE_EQ(channel.Area(8), 64);
    EXPECT_DOUBLE_EQ(channel.SubArea[TG::LeftOverbank], 4.5);
    EXPECT_DOUBLE_EQ(channel.SubArea[TG::MainChannel], 55);
    EXPECT_DOUBLE_EQ(channel.SubArea[TG::RightOverbank], 4.5);
    EXPECT_EQ(channel.SubTopWidth, (std::array<double, 3>{3, 10, 3}));
    EXPECT_DOUBLE_EQ(channel.TopWidth(8), 16);
    // Perimeters 3 sqrt 2, 10 sqrt 2, 3 sqrt 2; the bank verticals add nothing.
    EXPECT_DOUBLE_EQ(channel.WettedPerimeter(8), 16 * std::sqrt(2.0));
    channel.SubsectionRadii(8);
    EXPECT_DOUBLE_EQ(channel.SubHydraulicRadius[TG::LeftOverbank], 4.5 / (3 * std::sqrt(2.0)));
    EXPECT_DOUBLE_EQ(channel.SubHydraulicRadius[TG::MainChannel], 55 / (10 * std::sqrt(2.0)));
}

TEST(Channel, DischargeSplitAtAWaterLevel) {
    // At WSE 8 the conveyances 1.486/n A R^(2/3) are 139.095 (left), 6737.40 (channel) and
    // 115.913 (right), K = 6992.40; Q = 1000 splits in their ratio at S = (Q/K)^2.
    DischargeSplit split = distributeDischarge(vSection(), 5, 15, 0.05, 0.03, 0.06, 8, 1000);
    EXPECT_NEAR(split.QL, 19.8923, 0.002);
    EXPECT_NEAR(split.QC, 963.5307, 0.002);
    EXPECT_NEAR(split.QR, 16.5769, 0.002);
    EXPECT_NEAR(split.QL + split.QC + split.QR, 1000, 0.001);
    EXPECT_NEAR(split.EnergySlope, 0.0204525, 1e-6);

    // Banks between points: vertices are put in at 7.5 and 12.5 first.
    DischargeSplit inner = distributeDischarge(vSection(), 7.5, 12.5, 0.03, 0.03, 0.03, 5, 100);
    EXPECT_GT(inner.QL, 0);
    EXPECT_NEAR(inner.QL, inner.QR, 1e-6);
    EXPECT_NEAR(inner.QL + inner.QC + inner.QR, 100, 0.001);
}

TEST(Channel, DryAndNearlyDrySections) {
    TG channel(vSection(), 5, 15, 0.001, 0.05, 0.03, 0.06);
    for (double WSE : {0.0, -1.0}) {
        SCOPED_TRACE(WSE);
        EXPECT_EQ(channel.LeftWaterEdge(WSE), 10);
        EXPECT_EQ(channel.RightWaterEdge(WSE), 10);
        EXPECT_EQ(channel.Area(WSE), 0);
        EXPECT_EQ(channel.SubTopWidth, (std::array<double, 3>{0, 0, 0}));
        channel.GetVelocityAtQD(100, WSE);
        EXPECT_EQ(channel.EnergySlope, 0);
        EXPECT_EQ(channel.SubDischarge, (std::array<double, 3>{0, 0, 0}));
    }
    EXPECT_EQ(channel.Discharge(1e-11), 0);
    EXPECT_EQ(channel.SubDischarge, (std::array<double, 3>{0, 0, 0}));
    // A discharge with the water at or below the lowest point is refused; no discharge splits
    // into nothing.
    for (double WSE : {0.0, -1.0, 1e-12})
        EXPECT_EQ(
            errorOf([&] { distributeDischarge(vSection(), 5, 15, 0.05, 0.03, 0.06, WSE, 100); }),
            "The water surface elevation lies at or below the lowest point of the section: no flow area "
            "can carry the discharge")
            << WSE;
    DischargeSplit split = distributeDischarge(vSection(), 5, 15, 0.05, 0.03, 0.06, 0, 0);
    EXPECT_EQ(split.QL + split.QC + split.QR + split.EnergySlope, 0);
    EXPECT_EQ(errorOf([] { distributeDischarge(vSection(), 5, 15, 0.05, 0.03, 0.06, 8, -100); }),
              "The discharge to distribute may not be negative");
}

TEST(Channel, SectionEdgesAndThalwegPlaces) {
    // The lowest point first: the section is walled at its first station.
    TG first(section({{0, 0}, {10, 5}, {20, 10}}), 0, 20, 0.001, 0.03, 0.03, 0.03);
    EXPECT_EQ(first.LeftWaterEdge(3), 0);
    EXPECT_DOUBLE_EQ(first.RightWaterEdge(3), 6);
    EXPECT_DOUBLE_EQ(first.Area(3), 9);

    // Of equal lowest points the first is the thalweg.
    TG flat(section({{0, 5}, {5, 0}, {10, 0}, {15, 5}}), 5, 10, 0.001, 0.03, 0.03, 0.03);
    EXPECT_EQ(flat.LowestPointIndex(), 2);

    // The thalweg in the left overbank, water edges 6 and 18 short of the left bank at 20: the
    // channel and the right overbank stay dry instead of taking a negative width.
    TG ditch(section({{0, 10}, {10, 0}, {20, 5}, {30, 3}, {40, 5}, {50, 10}}), 20, 40, 0.001, 0.05, 0.03,
             0.05);
    EXPECT_DOUBLE_EQ(ditch.Area(4), 24);
    EXPECT_EQ(ditch.SubTopWidth, (std::array<double, 3>{12, 0, 0}));
    EXPECT_EQ(ditch.SubArea[TG::MainChannel], 0);
    EXPECT_GT(ditch.Discharge(4), 0);
    EXPECT_EQ(ditch.SubDischarge[TG::MainChannel], 0);
}

TEST(Channel, BanksOutsideTheSectionAreRefused) {
    const std::string outside = "The right bank station 25 lies outside the section (stations 0 to 20)";
    EXPECT_EQ(errorOf([] { distributeDischarge(vSection(), 5, 25, 0.05, 0.03, 0.05, 8, 100); }), outside);
    EXPECT_EQ(errorOf([] { TG(vSection(), 5, 25, 0.001, 0.05, 0.03, 0.05); }), outside);
    // Left of the first station the insertion would have made a point at elevation 0.
    EXPECT_EQ(errorOf([] { distributeDischarge(vSection(), -1, 15, 0.05, 0.03, 0.05, 8, 100); }),
              "The left bank station -1 lies outside the section (stations 0 to 20)");
    EXPECT_EQ(errorOf([] { TG(vSection(), 15, 5, 0.001, 0.05, 0.03, 0.05); }),
              "The left bank station lies right of the right bank station");
    EXPECT_EQ(errorOf([] {
                  TG(section({{0, 1}, {10, 0}, {5, 1}}), 0, 5, 0.001, 0.05, 0.03, 0.05);
              }),
              "The stations of the section decrease at point 3");
    // A wet part without roughness cannot carry flow.
    EXPECT_EQ(errorOf([] { distributeDischarge(vSection(), 5, 15, 0.05, 0, 0.05, 8, 100); }),
              "Manning n of the channel must be above 0");
}

TEST(Channel, NormalDepth) {
    // At depth 5 only the channel is wet: A = 25, R = 25 / (10 sqrt 2), and with n 0.03 and
    // slope 0.001 Manning gives Q = 57.2516.
    TG channel(vSection(), 5, 15, 0.001, 0.05, 0.03, 0.06);
    EXPECT_NEAR(channel.Discharge(5), 57.2516, 1e-4);
    EXPECT_NEAR(channel.getwaterdepth(57.2516), 5, 1e-4);
    EXPECT_EQ(errorOf([&] { channel.getwaterdepth(1e12); }),
              "Error in getwaterdepth, the discharge needs a depth above 100");
    EXPECT_EQ(errorOf([&] { channel.getwaterdepth(-1); }),
              "Error in getwaterdepth, the discharge is negative");
    TG level(vSection(), 5, 15, 0, 0.05, 0.03, 0.06);
    EXPECT_EQ(level.getwaterdepth(57.2516), 9999);
}

TEST(Channel, CriticalDepthAndFrictionSlope) {
    // In the V-channel alone Q^2 T = g A^3 with A = y^2, T = 2y: y^5 = 2 Q^2 / g, yc = 2.89568.
    // The search steps in tenths of three normal depths / 20.
    TG channel(vSection(), 5, 15, 0.001, 0.05, 0.03, 0.06);
    EXPECT_NEAR(channel.CriticalDepth(57.2516), 2.89568, 0.04);
    // The plain channel's search for A sqrt(A/T) = Q / sqrt(32.2) lands on it within its tolerance.
    EXPECT_NEAR(channel.TChannel::CriticalDepth(57.2516), 2.89568, 2e-4);
    // On a very mild slope the normal depth is deep and the best coarse depth is the first;
    // the search around it must not take a depth of 0, where no velocity head is left.
    TG mild(vSection(), 5, 15, 1e-6, 0.05, 0.03, 0.06);
    double yc = mild.CriticalDepth(57.2516);
    EXPECT_NEAR(yc, 2.89568, 0.2);
    EXPECT_EQ(errorOf([&] { mild.CriticalDepth(0); }),
              "Error in CriticalDepth, the discharge must be above 0");

    // (100 x 0.03 / (1.486 x 25 x R^0.6667))^2 with R = 25 / (10 sqrt 2).
    EXPECT_NEAR(FrictionSlope(100, 0.03, 25, 25 / (10 * std::sqrt(2.0))), 0.00305076, 1e-8);
    EXPECT_EQ(FrictionSlope(100, 0.03, 5e-11, 1), 9999);
}

TEST(Channel, StandardStepProfiles) {
    // A 100 ft wide rectangular channel, n 0.03, Q 500: critical depth (q^2/g)^(1/3) = 0.9191.
    // Expected depths solve z_u + y_u + V_u^2/2g = y_d + V_d^2/2g + dx (Sf_u + Sf_d)/2 step by step
    // with Sf = n^2 V^2 / (2.22 R^(4/3)), V = Q / (100 y), R = 100 y / (100 + 2 y).
    const TVertList box = section({{0, 10}, {0, 0}, {100, 0}, {100, 10}});
    TG mild(box, 0, 100, 0.001, 0.03, 0.03, 0.03);
    EXPECT_NEAR(mild.GetHwStepSubCritical(500, 3, 1000, 1), 2.40586, 0.002);
    EXPECT_NEAR(mild.GetHwStepSubCritical(500, 3, 1000, 4), 2.39799, 0.002);
    EXPECT_DOUBLE_EQ(mild.GetHwStepSubCritical(500, 3, 0, 1), 3);
    TG steep(box, 0, 100, 0.02, 0.03, 0.03, 0.03);
    EXPECT_NEAR(steep.GetTwStepSuperCritical(500, 0.6, 10, 1), 0.73630, 0.002);
    EXPECT_NEAR(steep.GetTwStepSuperCritical(500, 0.6, 10, 2), 0.72497, 0.002);

    struct Case {
        const char *name;
        std::function<void()> run;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"tailwater below critical depth", [&] { mild.GetHwStepSubCritical(500, 0.8, 1000, 1); },
         "Error in GetHwStepSubCritical, Undefined flow region"},
        {"steep reach passes through critical depth", [&] { steep.GetHwStepSubCritical(500, 1.0, 500, 1); },
         "ERROR in TChannel.GetHwStepSubcritical, not converge at step 1"},
        {"headwater above critical depth", [&] { steep.GetTwStepSuperCritical(500, 1.0, 200, 2); },
         "Error in GetTwStepSuperCritical, flow region not defined"},
        {"one long step overshoots", [&] { steep.GetTwStepSuperCritical(500, 0.6, 20, 1); },
         "ERROR in TChannel.GetTwStepSupercritical, not converge!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.run), c.message);
    }
}
