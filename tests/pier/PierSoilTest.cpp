// The layered-soil texts of the pier window and the layer operations of the kernels' layer loops.
#include "pier/PierSoil.h"
#include "pier/PierData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the layer parser on text for property k and returns the exception's message, or an empty
// string when the text is accepted, so the tests compare success against "" and refusals against
// their exact wording.
std::string parseError(const std::string &text, int k = PierSoilD50) {
    try {
        ParsePierSoilLayers(text, k);
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

// Layers live in the shared state Pier() returns, so every test starts from ResetPierData; a test
// that loops over several texts must reset again itself before each one.
class PierSoil : public ::testing::Test {
  protected:
    void SetUp() override { ResetPierData(); }
};

} // namespace

TEST_F(PierSoil, ParsesOneToThreeLayersWithTheLastBottomless) {
    struct Case {
        const char *text;
        std::vector<double> values, thicknesses;
    };
    // Terms are thickness*value joined by '+'; the last layer's own thickness, given or not, is
    // stored as the bottomless 1e10.
    const Case cases[] = {
        {"0.002", {0.002}, {1e10}},
        {"2*0.001+0.002", {0.001, 0.002}, {2, 1e10}},
        {"2*0.001+3*0.002+0.004", {0.001, 0.002, 0.004}, {2, 3, 1e10}},
        // A thickness given for the last layer is replaced: it is bottomless.
        {"2*0.001+3*0.002", {0.001, 0.002}, {2, 1e10}},
        {" 2 * 0.001 + 0.002 ", {0.001, 0.002}, {2, 1e10}},
    };
    for (const Case &c : cases) {
        ResetPierData();
        ASSERT_EQ(parseError(c.text), "") << c.text;
        const PierData &p = Pier();
        // Indexes start at 1: this default property (PierSoilD50) is read at index 1, while
        // PierSoilKs texts land at index 3, as the metric test reads them.
        ASSERT_EQ(p.PierLayerCount[1], static_cast<int>(c.values.size())) << c.text;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_DOUBLE_EQ(p.PierLayerValue[i + 1][1], c.values[i]) << c.text;
            EXPECT_DOUBLE_EQ(p.PierLayerThickness[i + 1][1], c.thicknesses[i]) << c.text;
        }
        EXPECT_EQ(p.PierLayerCount[3], 0) << "the other property is untouched";
    }
}

TEST_F(PierSoil, RefusesBadTextsAndKeepsTheLayersStoredBefore) {
    ASSERT_EQ(parseError("2*0.001+0.002"), "");
    const PierData before = Pier();
    struct Case {
        const char *text, *message;
    };
    // Four layers break the limit of three, and an upper value without its thickness breaks the
    // thickness*value rule; every other malformed text, down to an empty one, gets the generic
    // message.
    const Case cases[] = {
        {"1*0.1+1*0.2+1*0.3+0.4", "Maximum soil layer can not exceed 3"},
        {"0.001+0.002", "The soil layer requires Thickness*D50 of the upper layers"},
        {"2*0.001+0.002*", "Input error"},
        {"2*0.001+", "Input error"},
        {"fine sand", "Input error"},
        {"", "Input error"},
        {"1*2*3", "Input error"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(parseError(c.text), c.message) << c.text;
        // A refused text leaves count, values and thicknesses as they were stored before, so the
        // whole text is checked before any layer is written.
        EXPECT_EQ(Pier().PierLayerCount, before.PierLayerCount) << c.text;
        EXPECT_EQ(Pier().PierLayerValue, before.PierLayerValue) << c.text;
        EXPECT_EQ(Pier().PierLayerThickness, before.PierLayerThickness) << c.text;
    }
}

TEST_F(PierSoil, MetricLayersAreStoredInFeet) {
    // Units 2 divides by 0.3048 m per ft: 0.6096 m becomes 2 ft, 0.003048 m becomes 0.01 ft and
    // 0.03048 m becomes 0.1 ft; the bottomless 1e10 is stored as it is, without conversion.
    Pier().Units = 2;
    ASSERT_EQ(parseError("0.6096*0.003048+0.03048", PierSoilKs), "");
    const PierData &p = Pier();
    EXPECT_EQ(p.PierLayerCount[3], 2);
    EXPECT_NEAR(p.PierLayerThickness[1][3], 2.0, 1e-12);
    EXPECT_NEAR(p.PierLayerValue[1][3], 0.01, 1e-12);
    EXPECT_NEAR(p.PierLayerValue[2][3], 0.1, 1e-12);
    EXPECT_EQ(p.PierLayerThickness[2][3], 1e10);
}

TEST_F(PierSoil, LayerAtDepthPutsABoundaryInTheUpperLayer) {
    // Layer tops are 0, 2 and 5 ft. A depth on a boundary belongs to the upper layer, and any
    // depth past 5 is layer 3. LayerTopDepth takes the layer first, while SumLayerThickness takes
    // a count of layers from the top second.
    ASSERT_EQ(parseError("2*0.001+3*0.002+0.004"), "");
    EXPECT_EQ(LayerAtDepth(1, 0.0), 1);
    EXPECT_EQ(LayerAtDepth(1, 2.0), 1);
    EXPECT_EQ(LayerAtDepth(1, 2.0001), 2);
    EXPECT_EQ(LayerAtDepth(1, 5.0), 2);
    EXPECT_EQ(LayerAtDepth(1, 5.5), 3);
    EXPECT_EQ(LayerAtDepth(1, 1e12), 3);
    EXPECT_DOUBLE_EQ(LayerTopDepth(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(LayerTopDepth(3, 1), 5.0);
    EXPECT_DOUBLE_EQ(SumLayerThickness(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(SumLayerThickness(1, 2), 5.0);
}

TEST_F(PierSoil, ControlLayerMovesDownUntilItHoldsTheScourBottomThenLiftsTheDepth) {
    ASSERT_EQ(parseError("2*0.001+3*0.002+0.004"), "");
    PierData &p = Pier();
    p.PierControlLayer[1][1] = 1;
    double depth = 3.0; // in layer 2
    // Depth 3.0 lies in layer 2, below control layer 1, so the control layer moves down to 2 and
    // the call returns false with the depth left unchanged.
    EXPECT_FALSE(CheckControlLayers(depth, 1));
    EXPECT_EQ(p.PierControlLayer[1][1], 2);
    EXPECT_DOUBLE_EQ(depth, 3.0);
    // The coarser soil of layer 2 scours less: the hole still reaches the top of layer 2.
    depth = 1.5;
    EXPECT_TRUE(CheckControlLayers(depth, 1));
    EXPECT_EQ(p.PierControlLayer[1][1], 2);
    EXPECT_DOUBLE_EQ(depth, 2.0);
    // Settled in place: depth unchanged.
    depth = 4.0;
    EXPECT_TRUE(CheckControlLayers(depth, 1));
    EXPECT_DOUBLE_EQ(depth, 4.0);
    // Other cases keep their own control layers.
    EXPECT_EQ(p.PierControlLayer[5][1], 0);
}

TEST_F(PierSoil, FootingCaseAlsoTestsTheGrainRoughnessLayers) {
    ASSERT_EQ(parseError("2*0.001+0.002", PierSoilD50), "");
    ASSERT_EQ(parseError("4*0.003+0.006", PierSoilKs), "");
    PierData &p = Pier();
    p.PierControlLayer[2] = {0, 1, 1, 1};
    p.PierControlLayer[1] = {0, 1, 1, 1};
    double depth = 3.0; // D50 layer 2, Ks layer 1
    // Depth 3.0 is in D50 layer 2 (top 2) and in Ks layer 1 (next top 4); the footing case moves
    // only the D50 control layer and returns false.
    EXPECT_FALSE(CheckControlLayers(depth, 2));
    EXPECT_EQ(p.PierControlLayer[2][1], 2);
    EXPECT_EQ(p.PierControlLayer[2][3], 1);
    // The stem case ignores the Ks layers: with D50 settled it is done.
    double stem = 1.0;
    EXPECT_TRUE(CheckControlLayers(stem, 1));
    // Ks control layer 2 lies below a depth in D50 layer 2: the depth is lifted to its top.
    p.PierControlLayer[2][3] = 2;
    depth = 2.5;
    // The D50 control layer 2 already holds 2.5, so nothing moves, the call returns true, and the
    // depth is raised to the top of Ks control layer 2 at 4.0.
    EXPECT_TRUE(CheckControlLayers(depth, 2));
    EXPECT_DOUBLE_EQ(depth, 4.0);
}

TEST_F(PierSoil, ThicknessCheckComparesTheTwoPropertiesForFootingOptionsOnly) {
    struct Case {
        const char *d50, *ks;
        bool footingOptions;
    };
    // A one-layer Ks against two D50 layers fails; a thickness 0.00005 off passes and one 0.001
    // off fails; the Ks last-layer thickness 9 becomes bottomless, so both sides read 2, 3,
    // bottomless and agree.
    const Case cases[] = {
        {"2*0.001+0.002", "0.005", false},
        {"2*0.001+0.002", "2*0.004+0.005", true},
        {"2*0.001+0.002", "2.00005*0.004+0.005", true},
        {"2*0.001+0.002", "2.001*0.004+0.005", false},
        {"0.001", "0.005", true},
        {"2*0.001+3*0.002+0.003", "2*0.004+3*0.005+9*0.006", true},
    };
    for (const Case &c : cases) {
        ResetPierData();
        ASSERT_EQ(parseError(c.d50, PierSoilD50), "");
        ASSERT_EQ(parseError(c.ks, PierSoilKs), "");
        for (int option = 1; option <= 6; ++option) {
            const bool checked = option == 2 || option == 6;
            EXPECT_EQ(CheckLayerThickness(option), checked ? c.footingOptions : true)
                << c.d50 << " " << c.ks << " option " << option;
        }
    }
}

TEST_F(PierSoil, BedLoweringThinsTheLayersFromTheTop) {
    ASSERT_EQ(parseError("2*0.001+3*0.002+0.004", PierSoilD50), "");
    ASSERT_EQ(parseError("2*0.01+3*0.02+0.04", PierSoilKs), "");
    PierData &p = Pier();
    // Each reduction is measured from these saved thicknesses, so they are copied before the first
    // call.
    p.PierSavedThickness = p.PierLayerThickness;

    // The 4 ft drop comes off the top: layer 1 loses all 2 ft and layer 2 loses 2 of its 3, in
    // both properties, while the bottomless layer keeps 1e10.
    ReduceLayerThickness(14.0, 10.0); // 4 ft drop
    for (int k : {1, 3}) {
        EXPECT_DOUBLE_EQ(p.PierLayerThickness[1][k], 0.0) << k;
        EXPECT_DOUBLE_EQ(p.PierLayerThickness[2][k], 1.0) << k;
        EXPECT_DOUBLE_EQ(p.PierLayerThickness[3][k], 1e10) << k;
    }
    // This 1.5 ft drop starts again from the saved 2 and 3, not from the thinned layers, leaving
    // 0.5 and 3.
    ReduceLayerThickness(11.5, 10.0);
    EXPECT_DOUBLE_EQ(p.PierLayerThickness[1][1], 0.5);
    EXPECT_DOUBLE_EQ(p.PierLayerThickness[2][1], 3.0);

    ReduceLayerThickness(10.0, 10.0);
    EXPECT_EQ(p.PierLayerThickness, p.PierSavedThickness);
}
