// The factors of the pier scour equation and the layer-loop limit: nose shape beyond 5 degrees,
// the attack-angle factor with its length ratio limited to 12, the equivalent pile cap width,
// the pile group height factor, and a loop that stops with its message.
#include "KernelFixture.h"

#include "engineering/GeomU.h"

#include <cmath>

TEST(KernelFactors, NoseShapeFactorTurnsToOneBeyondFiveDegrees) {
    EXPECT_EQ(K1Rule(1.1, 5.0), 1.1);
    EXPECT_EQ(K1Rule(0.9, 5.0001), 0.9);
    EXPECT_EQ(K1Rule(1.1, 5.1), 1.0);
    EXPECT_EQ(K1Rule(0.9, 45.0), 1.0);
}

TEST(KernelFactors, AttackAngleFactor) {
    struct Case {
        double theta, L, a, expected;
    };
    const Case cases[] = {
        {0, 4, 2, 1.0},
        {30, 4, 2, 1.5000177863989541},  // (cos 30 + 2 sin 30)^0.65
        {30, 20, 1, 3.4983117910995807}, // L/a = 20 counts as 12
        {90, 3, 1, 2.0423436319453514},  // 3^0.65
        {45, 30, 2.5, 4.228909881721552},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(K2Factor(c.theta, c.L, c.a), c.expected, 1e-12) << c.theta << " " << c.L << " " << c.a;
}

TEST(KernelFactors, AttackAngleFactorFailures) {
    EXPECT_EQ(raisedMessage([] { K2Factor(10, 4, 0); }),
              "Division by zero in the attack angle factor K2 (length over width)");
    // Beyond 90 degrees (refused at input) cos + r sin can turn negative: the message names K2.
    EXPECT_EQ(raisedMessage([] { K2Factor(150, 1, 1); }),
              "Error in x^y with x negative and y not an integer in the attack angle factor K2");
}

TEST(KernelFactors, EquivalentCapWidth) {
    EXPECT_NEAR(EquivalentCapWidth(10, 2, 5, 3), 0.7421123225789078, 1e-12);
    // A flow deeper than 3.5 b counts as 3.5 b.
    EXPECT_NEAR(EquivalentCapWidth(30, 2, 5, 3), 0.6458105239777733, 1e-12);
    EXPECT_NEAR(EquivalentCapWidth(17.5, 2, 5, 3), 0.6458105239777733, 1e-12);
    // Cap bottom below the bed.
    EXPECT_NEAR(EquivalentCapWidth(8, -1, 6, 4), 2.060261456414869, 1e-12);
    EXPECT_NE(raisedMessage([] { EquivalentCapWidth(10, 2, 5, 0); }), "");
    EXPECT_NE(raisedMessage([] { EquivalentCapWidth(0, 2, 5, 3); }), "");
}

TEST(KernelFactors, PileGroupHeightFactor) {
    EXPECT_NEAR(PileGroupHeightFactor(10, 5, 4), 0.6522811473156451, 1e-12);
    EXPECT_NEAR(PileGroupHeightFactor(10, 9.5, 4), 0.9948978353365466, 1e-12);
    EXPECT_EQ(PileGroupHeightFactor(10, 12, 4), 1.0);
    EXPECT_EQ(PileGroupHeightFactor(10, 10, 4), 1.0);
    // y3 limited to 3.5 a*pg = 14.
    EXPECT_NEAR(PileGroupHeightFactor(20, 5, 4), 0.5007492459985066, 1e-12);
    // A group below the lowered bed: the polynomial is negative and counts as 0.
    EXPECT_EQ(PileGroupHeightFactor(10, -2, 4), 0.0);
    EXPECT_EQ(raisedMessage([] { PileGroupHeightFactor(10, 5, 0); }),
              "Division by zero in the pile group height factor (effective width of the pile group)");
}

TEST(KernelFactors, LayerLoopStopsAfterItsCyclesWithItsMessage) {
    int cycles = 0;
    EXPECT_EQ(raisedMessage([&] {
                  RunLayerCycles(11, "Error Pier Option 2, iteration not converged", [&] {
                      ++cycles;
                      return false;
                  });
              }),
              "Error Pier Option 2, iteration not converged");
    EXPECT_EQ(cycles, 11);

    cycles = 0;
    EXPECT_EQ(raisedMessage([&] { RunLayerCycles(100, "never", [&] { return ++cycles == 3; }); }), "");
    EXPECT_EQ(cycles, 3);
}
