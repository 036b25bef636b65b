// The computation's steps one at a time, each against values worked out by hand from the
// formulas: fall velocity, amplification curves, approach hydraulics, setback classes, flow
// separation, the sixteen bridge-velocity cases, the clear-water methods, the depth choice and
// the abutment factors.
#include "EngineFixture.h"

#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double Tol = 1e-9;

ScourEngine engineInMode(int mode) {
    fillEngineFixture();
    ResetScourRun();
    ScourRun().RunMode = mode;
    return ScourEngine();
}

using testsupport::errorOf;

} // namespace

TEST(EngineSteps, FallVelocityInterpolatesTheTableInMillimetres) {
    struct Case {
        double mm, ftPerSecond;
    } cases[] = {
        {12, 0.45 / 0.3048},                            // 10 mm or more: the first row
        {10, 0.45 / 0.3048},    {5, 0.34 / 0.3048},     // on a row
        {4, 0.305 / 0.3048},                            // halfway between 5 and 3 mm
        {0.6, 0.088 / 0.3048},                          // halfway between 0.7 and 0.5 mm
        {0.03, 0.001 / 0.3048}, {0.02, 0.001 / 0.3048}, // below the table: the last row
    };
    for (const Case &c : cases)
        EXPECT_NEAR(FallVelocity(c.mm / 304.8), c.ftPerSecond, 1e-9) << c.mm << " mm";
}

TEST(EngineSteps, AmplificationCurvesAtAndBetweenTheirNodes) {
    struct Case {
        double (*curve)(double);
        double ratio, factor;
    } cases[] = {
        {AmpCurve1, 0.9, 1.2},     {AmpCurve1, 1.0, 1.2},    {AmpCurve1, 1.025, 1.34},
        {AmpCurve1, 1.25, 1.756},  {AmpCurve1, 3.0, 1.1},    {AmpCurve1, 6.0, 1.1},
        {AmpCurve2, 1.3, 1.675},   {AmpCurve2, 1.325, 1.66}, {AmpCurve2, 6.0, 1.1},
        {AmpCurve3, 1.0125, 1.55}, {AmpCurve3, 1.15, 2.62},  {AmpCurve3, 5.0, 1.125},
        {AmpCurve3, 9.0, 1.125},   {AmpCurve4, 0.5, 1.0},    {AmpCurve4, 4.95, 1.1325},
        {AmpCurve4, 3.0, 1.505},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.curve(c.ratio), c.factor, Tol) << c.ratio;
}

TEST(EngineSteps, BankSlopeExponentIsLimitedToOneToFour) {
    EXPECT_DOUBLE_EQ(BankSlopeExponent(4.0), 1.0);
    EXPECT_DOUBLE_EQ(BankSlopeExponent(6.0), 1.0);
    EXPECT_DOUBLE_EQ(BankSlopeExponent(0.5), 4.0);
    EXPECT_DOUBLE_EQ(BankSlopeExponent(0.2), 4.0);
    EXPECT_DOUBLE_EQ(BankSlopeExponent(2.0), 2.5);
}

TEST(EngineSteps, ApproachHydraulicsOfOnePart) {
    ScourEngine e = engineInMode(1);
    ScourData &d = Scour();
    d.ApproachQ[1] = 1000;
    d.ApproachWidth[1] = 100;
    d.ApproachDepth[1] = 5;
    d.ApproachD50[1] = 0.01;
    d.EnergySlope = 0.001;
    d.ApproachWidth[3] = 0.00005; // no overbank: no velocity, no unit discharge
    e.SetPressureFlags();
    e.ComputeApproachHydraulics();
    const ScourResults &r = ScourRun();
    EXPECT_NEAR(r.ApproachVelocity[1], 2.0, Tol);
    EXPECT_NEAR(r.ApproachCriticalVelocity[1], 3.146889600168038, Tol);
    EXPECT_NEAR(r.ApproachUnitQ[1], 10.0, Tol);
    EXPECT_NEAR(r.ApproachFroude[1], 0.15762208124782012, Tol);
    EXPECT_NEAR(d.CriticalShear[1], 0.04, Tol);
    EXPECT_NEAR(d.BoundaryShear[1], 0.312, Tol);
    EXPECT_TRUE(d.ScourTypeLive[1]); // boundary above critical shear
    EXPECT_NEAR(d.SedimentParameter[1], 0.6500121053293064, Tol);
    EXPECT_EQ(r.ApproachVelocity[3], 0.0);
    EXPECT_EQ(r.ApproachUnitQ[3], 0.0);
    EXPECT_NEAR(r.TotalApproachQ, 1000 + 8000 + 1500, Tol);
}

TEST(EngineSteps, ScourTypeDecision) {
    // The left part moves at 2.0 fps against a critical velocity of 3.147 fps, with a boundary
    // shear (0.312 psf) above the critical one (0.04 psf).
    struct Case {
        int mode, method, option;
        bool userLive, live;
        double k2;
    } cases[] = {
        {1, 1, 2, false, true, 0.6500121053293064}, // shear decides
        {1, 0, 2, false, true, 0.6500121053293064},
        {1, 2, 2, false, false, 0.857}, // Laursen: velocity decides
        {3, 1, 2, false, false, 0.857}, // cohesive: always clear water
        {1, 1, 1, false, false, 0.857}, // the user's choice stands
        {3, 1, 1, true, false, 0.857},
    };
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(c.mode);
        ScourData &d = Scour();
        d.ApproachQ[1] = 1000;
        d.ApproachWidth[1] = 100;
        d.ApproachDepth[1] = 5;
        d.ApproachD50[1] = 0.01;
        d.EnergySlope = 0.001;
        d.ClearWaterMethod = c.method;
        d.ScourTypeOption = c.option;
        d.ScourTypeLive[1] = c.userLive;
        e.ComputeApproachHydraulics();
        EXPECT_EQ(d.ScourTypeLive[1], c.live) << c.mode << " " << c.method << " " << c.option;
        EXPECT_NEAR(d.SedimentParameter[1], c.k2, Tol);
    }
}

TEST(EngineSteps, OvertoppingCutsTheApproachDischarge) {
    ScourEngine e = engineInMode(1);
    ScourData &d = Scour();
    d.ApproachQ[1] = 1000;
    d.UpstreamBed[1] = 100;
    d.HighChordUp[1] = 108;
    d.LowChordUp[1] = 105;
    d.UpstreamWSEL = 110;
    e.SetPressureFlags();
    e.ComputeApproachHydraulics();
    const ScourResults &r = ScourRun();
    EXPECT_TRUE(r.OvertopFlow[1]);
    EXPECT_TRUE(r.PressureFlow[1]);
    EXPECT_FALSE(r.OvertopFlow[2]);
    EXPECT_TRUE(AnyOvertopping());
    EXPECT_NEAR(d.ApproachQ[1], 774.900068741598, 1e-9); // 1000 (8/10)^(8/7)
    EXPECT_NEAR(r.TotalApproachQ, 10500, Tol);
    EXPECT_NEAR(r.TotalApproachQNet, 774.900068741598 + 9500, 1e-9);
}

TEST(EngineSteps, KTwoWithoutBoundaryShearIsRefusedWithItsCause) {
    ScourEngine e = engineInMode(1);
    ScourData &d = Scour();
    d.ShearOption = 1;
    d.ScourTypeOption = 1;
    d.ScourTypeLive[2] = true;
    d.CriticalShear[2] = 0.1;
    d.BoundaryShear[2] = 0.0;
    EXPECT_EQ(
        errorOf([&] { e.ComputeApproachHydraulics(); }),
        "The approach boundary shear stress of the channel is 0, so the sediment transport parameter k2 "
        "of its live bed scour cannot be found: give it an energy slope and approach depth (or a "
        "boundary shear stress) above 0, or take clear water scour for this part");
}

TEST(EngineSteps, CulvertPressureFlowOnlyWhenAllPartsAreSubmerged) {
    ScourEngine e = engineInMode(1);
    ScourData &d = Scour();
    d.UpstreamWSEL = 111;
    d.LowChordUp = {0, 110, 110, 112};
    e.SetPressureFlags();
    EXPECT_TRUE(ScourRun().PressureFlow[1]);
    EXPECT_FALSE(ScourRun().PressureFlow[3]);
    d.OwnerIsAbutment = 0;
    e.SetPressureFlags();
    EXPECT_FALSE(ScourRun().PressureFlow[1]);
    d.LowChordUp[3] = 110;
    e.SetPressureFlags();
    EXPECT_TRUE(ScourRun().PressureFlow[1] && ScourRun().PressureFlow[2] && ScourRun().PressureFlow[3]);
}

TEST(EngineSteps, AdjustedDepthAtTheAbutmentToe) {
    // Channel depth 10, overbank depth 4: the bank slope of Z = 2 reaches the overbank 12 ft out.
    struct Case {
        double setback, z, adjusted;
    } cases[] = {
        {0.0, 2, 10},          // abutment at the channel edge
        {13.0, 2, 4},          // toe on the overbank
        {6.0, 2, 7},           // toe on the bank slope: 10 - 6/2
        {12.0, 2, 4},          // exactly at the top of the slope: 10 - 12/2 = 4
        {0.0002, 0.00009, 10}, // a flat slope never reaches the overbank
    };
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(1);
        ScourData &d = Scour();
        d.BridgeDepth = {0, 4, 10, 4};
        d.Setback[1] = c.setback;
        d.BankSlope[1] = c.z;
        e.ComputeAdjustedDepths();
        EXPECT_NEAR(ScourRun().AdjustedDepth[1], c.adjusted, Tol) << c.setback;
        EXPECT_EQ(ScourRun().AdjustedDepth[2], 10);
    }
}

TEST(EngineSteps, SetbackClasses) {
    // Channel depth 10 at the bridge: five channel depths are 50 ft.
    struct Case {
        double setback, approachWidth;
        int cls;
    } cases[] = {
        {60, 40, 4},                  // beyond 5 yc, and 5 yc covers three quarters of the overbank
        {50, 60, 4},    {90, 100, 2}, // beyond three quarters of the overbank
        {75, 100, 2},                 // exactly three quarters
        {60, 100, 3},                 // medium
        {50, 100, 3},                 // exactly 5 yc
        {49.9, 100, 1}, {0, 100, 1},
    };
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(1);
        ScourData &d = Scour();
        d.BridgeDepth[2] = 10;
        d.Setback[3] = c.setback;
        d.ApproachWidth[3] = c.approachWidth;
        e.ClassifySetbacks();
        EXPECT_EQ(ScourRun().SetbackClass[3], c.cls) << c.setback << " " << c.approachWidth;
    }
}

TEST(EngineSteps, PressureFlowSeparationThickness) {
    ScourEngine e = engineInMode(1);
    ScourData &d = Scour();
    d.UpstreamWSEL = 108;
    d.UpstreamBed = {0, 95, 95, 95};
    d.LowChordUp = {0, 105, 105, 109};
    d.HighChordUp = {0, 110, 107, 112};
    e.SetPressureFlags();
    e.ComputeFlowSeparation();
    const ScourResults &r = ScourRun();
    // hb = 10, hu = 13, ht = 3; the channel is also overtopped by 1 ft.
    EXPECT_NEAR(r.FlowSeparation[1], 3.5384813778018085, 1e-9);
    EXPECT_NEAR(r.FlowSeparation[2], 3.6849028313371597, 1e-9);
    // The right overbank has no pressure flow of its own, but its abutment stands 40 ft from the
    // channel bank, within five channel depths (65 ft): the channel's pressure flow reaches it as
    // its contraction depth does, (1 - 40/65)^2.5 of it. The left abutment (100 ft) keeps its own.
    EXPECT_FALSE(r.PressureFlow[3]);
    EXPECT_NEAR(r.FlowSeparation[3], 3.6849028313371597 * std::pow(1 - 40.0 / 65, 2.5), 1e-9);
    EXPECT_TRUE(r.SeparationFromChannel[3]);
    EXPECT_FALSE(r.SeparationFromChannel[1]);
    EXPECT_NEAR(r.WettedDeck[1], 3, Tol);
    EXPECT_NEAR(r.WettedDeck[2], 2, Tol);
    EXPECT_NEAR(r.OpeningHeight[3], 14, Tol);
}

TEST(EngineSteps, BridgeVelocitiesOfTheSixteenClassPairs) {
    // Widths 50/100/60, depths 3/10/4, discharges 300/5000/400; approach overbank widths 200
    // and 160 with setbacks 80 and 70 for the medium interpolation.
    struct Case {
        int left, right;
        double vL, vC, vR;
    } cases[] = {
        {1, 1, 4.10071942446, 4.10071942446, 4.10071942446},
        {1, 2, 4.60869565217, 4.60869565217, 1.66666666667},
        {1, 3, 4.60869565217, 4.60869565217, 3.25396825397},
        {1, 4, 4.60869565217, 4.60869565217, 4.22222222222},
        {2, 1, 2, 4.35483870968, 4.35483870968},
        {2, 2, 2, 5, 1.66666666667},
        {2, 3, 2, 5, 3.45238095238},
        {2, 4, 2, 5, 4.5},
        {3, 1, 3.07050359712, 4.35483870968, 4.35483870968},
        {3, 2, 3.42608695652, 5, 1.66666666667},
        {3, 3, 3.42608695652, 5, 3.45238095238},
        {3, 4, 3.42608695652, 5, 4.5},
        {4, 1, 4.10071942446, 4.35483870968, 4.35483870968},
        {4, 2, 4.60869565217, 5, 1.66666666667},
        {4, 3, 4.60869565217, 5, 3.45238095238},
        {4, 4, 4.60869565217, 5, 4.5},
    };
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(1);
        ScourData &d = Scour();
        d.BridgeWidth = {0, 50, 100, 60};
        d.BridgeDepth = {0, 3, 10, 4};
        d.BridgeQ = {0, 300, 5000, 400};
        d.ApproachWidth = {0, 200, 100, 160};
        d.Setback = {0, 80, 0, 70};
        ScourResults &r = ScourRun();
        r.TotalBridgeQ = 5700;
        r.SetbackClass = {0, c.left, 0, c.right};
        e.ComputeBridgeVelocities();
        EXPECT_NEAR(r.BridgeVelocity[1], c.vL, 1e-9) << c.left << "," << c.right;
        EXPECT_NEAR(r.BridgeVelocity[2], c.vC, 1e-9) << c.left << "," << c.right;
        EXPECT_NEAR(r.BridgeVelocity[3], c.vR, 1e-9) << c.left << "," << c.right;
        EXPECT_EQ(r.OverbankFaster, c.vL > c.vC + 0.0001 || c.vR > c.vC + 0.0001);
    }
}

TEST(EngineSteps, BridgeVelocityOfAnEmptyOverbankAndOfAnEmptyChannel) {
    ScourEngine e = engineInMode(1);
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    d.BridgeWidth = {0, 0, 100, 60};
    d.BridgeDepth = {0, 3, 10, 4};
    d.BridgeQ = {0, 0, 5000, 400};
    r.TotalBridgeQ = 5400;
    r.SetbackClass = {0, 2, 0, 2};
    e.ComputeBridgeVelocities();
    EXPECT_EQ(r.BridgeVelocity[1], 0.0); // no area under the left overbank: no velocity
    // A channel without waterway and without discharge under the bridge has no velocity; an
    // overbank beside it of medium setback takes its velocity over the channel's strip, which a
    // channel depth of 0 leaves empty: refused with that cause.
    d.BridgeWidth[2] = 0;
    d.BridgeDepth[2] = 0;
    d.BridgeQ = {0, 0, 0, 400};
    r.TotalBridgeQ = 400;
    e.ComputeBridgeVelocities();
    EXPECT_EQ(r.BridgeVelocity[2], 0.0);
    EXPECT_EQ(r.BridgeVelocity[3], 400.0 / 240.0);
    r.SetbackClass[3] = 3;
    EXPECT_EQ(errorOf([&] { e.ComputeBridgeVelocities(); }),
              "The channel has no waterway area under the bridge (its hydraulic depth is 0), so the flow "
              "velocity under it of the right overbank cannot be found: give the channel's waterway area and "
              "discharge under the bridge above 0");
}

TEST(EngineSteps, ClearWaterDepthOfEachMethod) {
    struct Case {
        const char *what;
        int mode, method, shearOption, cvOption;
        double d50, q2, depth;
    } cases[] = {
        {"Neill, coarse", 1, 1, 2, 2, 0.1, 20, 3.081175953575243},
        {"Neill, middle", 1, 1, 2, 2, 0.0999, 20, 3.1198734260545615},
        {"Neill, fine", 1, 1, 2, 2, 0.00005, 20, 8.386294861392953}, // taken as 0.0001
        {"Neill, limited to q2", 1, 1, 2, 2, 0.001, 0.5, 0.5},
        {"Coastal Zone", 1, 0, 2, 2, 0.001, 20, 8.930598799060924},
        {"Coastal Zone, coarse", 1, 0, 2, 2, 0.1, 20, 3.081175953575243},
        {"user critical velocity", 1, 1, 2, 1, 0.001, 20, 5.0},
        {"Laursen", 4, 2, 2, 2, 0.002, 20, 8.97066400022023},
        {"Laursen, NCHRP", 2, 2, 2, 2, 0.002, 20, 9.72683532671694},
        {"Laursen, NCHRP with shear", 2, 2, 1, 2, 0.002, 20, 5.386698057238947},
        {"Laursen, user critical velocity", 2, 2, 1, 1, 0.002, 20, 5.0},
    };
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(c.mode);
        ScourData &d = Scour();
        d.ClearWaterMethod = c.method;
        d.ShearOption = c.shearOption;
        d.CriticalVelocityOption = c.cvOption;
        d.BridgeUnitQ[2] = c.q2;
        d.BridgeCriticalVelocity = {0, 4.0, 4.0, 4.0};
        d.BridgeN = {0, 0.03, 0.03, 0.03};
        d.CriticalShear = {0, 0.2, 0.2, 0.2};
        ScourRun().BridgeD50 = {0, 0.002, c.d50, 0.002};
        e.ClearWaterContractionScour();
        EXPECT_NEAR(ScourRun().ClearWaterDepth[2], c.depth, 1e-9) << c.what;
    }
}

TEST(EngineSteps, AbutmentLoopLaursenHasNoNchrpCases) {
    ScourEngine e = engineInMode(2);
    ScourData &d = Scour();
    d.ClearWaterMethod = 2;
    d.ShearOption = 1;
    d.BridgeUnitQ[2] = 20;
    d.BridgeN[2] = 0; // would ask for n in the contraction loop
    ScourRun().BridgeD50 = {0, 0.002, 0.002, 0.002};
    e.ClearWaterScourForAbutment();
    EXPECT_NEAR(ScourRun().AbutClearWaterDepth[2], 8.97066400022023, 1e-9);
}

TEST(EngineSteps, CoastalZoneSolverThatDoesNotSettle) {
    ScourEngine e = engineInMode(1);
    ScourData &d = Scour();
    d.ClearWaterMethod = 0;
    d.BridgeUnitQ[2] = 1e20; // depths so large that the 0.001 ft test is below the number grain
    ScourRun().BridgeD50 = {0, 0.002, 0.001, 0.002};
    EXPECT_EQ(errorOf([&] { e.ClearWaterContractionScour(); }),
              "Can not solve clear water contraction scour after 100 cylces");
}

TEST(EngineSteps, ManningNIsAskedForUntilTheAnswerIsANumber) {
    platform::ScriptedDialogs dialogs;
    dialogs.answerInput("0.05,abc,0.05").answerInput("0.05,0.02,0.045");
    ScourEngine e = engineInMode(2);
    ScourData &d = Scour();
    d.ClearWaterMethod = 2;
    d.ShearOption = 1;
    d.BridgeN = {0, 0, 0, 0};
    d.BridgeUnitQ = {0, 20, 20, 20};
    d.CriticalShear = {0, 0.2, 0.2, 0.2};
    ScourRun().BridgeD50 = {0, 0.002, 0.002, 0.002};
    e.ClearWaterContractionScour();
    ASSERT_EQ(dialogs.prompts().size(), 3u);
    EXPECT_EQ(dialogs.prompts()[0].caption, "Manning n values");
    EXPECT_EQ(dialogs.prompts()[0].text, "Input Manning n values spectrum nL,nC,nR");
    EXPECT_EQ(dialogs.prompts()[1].text, "Error input, input again!");
    EXPECT_EQ(dialogs.prompts()[1].caption, "Warning");
    EXPECT_EQ(d.BridgeN, (Triple{0, 0.05, 0.02, 0.045}));
    // (0.02 x 20 / 1.486)^(6/7) (62.4 / 0.2)^(3/7) for the channel
    EXPECT_NEAR(ScourRun().ClearWaterDepth[2],
                std::pow(0.02 * 20 / 1.486, 6.0 / 7.0) * std::pow(62.4 / 0.2, 3.0 / 7.0), 1e-9);
}

TEST(EngineSteps, LiveBedDepth) {
    ScourEngine e = engineInMode(1);
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    d.SedimentParameter = {0, 0.857, 0.857, 0.857};
    d.BridgeUnitQ = {0, 20, 90, 15};
    r.ApproachUnitQ = {0, 10, 80, 0.0001};
    r.SetbackClass = {0, 3, 0, 1};
    e.LiveBedContractionDepth();
    EXPECT_NEAR(r.LiveBedDepth[1], 4 * std::pow(2.0, 0.857), Tol);
    EXPECT_NEAR(r.LiveBedDepth[2], 12 * std::pow(90.0 / 80.0, 0.857), Tol);
    // The right overbank carries 15 cfs/ft under the bridge and next to nothing in the approach:
    // no sediment comes to it, so live bed scour does not apply (the ratio has no bound).
    EXPECT_EQ(r.LiveBedDepth[3], 0.0);
    EXPECT_EQ(r.LiveBedFault[3], "the approach right overbank carries no discharge at this water surface");
    // Without flow under the bridge either, there is nothing to contract.
    d.BridgeUnitQ[3] = 0;
    e.LiveBedContractionDepth();
    EXPECT_EQ(r.LiveBedDepth[3], 0.0);
    EXPECT_EQ(r.LiveBedFault[3], "");

    // Modified Laursen: the short right side takes the channel's depth; k1 = 0.64 for both
    // the left (u*/w = 1.308) and the channel (1.412).
    ScourRun().RunMode = 4;
    r.ApproachUnitQ[3] = 10;
    e.LiveBedContractionDepth();
    EXPECT_EQ(r.LaursenK1[1], 0.64);
    EXPECT_EQ(r.LaursenK1[2], 0.64);
    EXPECT_NEAR(r.LiveBedDepth[1], 4.334816260611947, 1e-9);
    EXPECT_NEAR(r.LiveBedDepth[2], 13.27452402302087, 1e-9);
    EXPECT_NEAR(r.LiveBedDepth[3], 13.27452402302087, 1e-9);
}

TEST(EngineSteps, LaursenExponentKOneFromShearAndFallVelocity) {
    // u* = sqrt(32.2 y S); w from the fall-velocity table for the approach D50 of 1 mm.
    struct Case {
        double slope, k1;
    } cases[] = {{0.00001, 0.59}, {0.0005, 0.64}, {0.05, 0.69}};
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(4);
        Scour().ApproachD50[2] = 1.0 / 304.8; // w = 0.103 m/s
        Scour().EnergySlope = c.slope;
        e.LiveBedContractionDepth();
        EXPECT_EQ(ScourRun().LaursenK1[2], c.k1) << c.slope;
    }
}

TEST(EngineSteps, LargeUserChosenLiveBedDepthWarnsAndGoesOn) {
    platform::ScriptedDialogs dialogs;
    ScourEngine e = engineInMode(1);
    Scour().ScourTypeOption = 1;
    Scour().SedimentParameter = {0, 0.857, 0.857, 0.857};
    Scour().BridgeUnitQ = {0, 20, 80000, 15};
    ScourRun().ApproachUnitQ = {0, 10, 80, 10};
    e.LiveBedContractionDepth();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.prompts()[0].caption, "Warning!");
    EXPECT_NEAR(ScourRun().LiveBedDepth[2], 12 * std::pow(1000.0, 0.857), 1e-6);
}

TEST(EngineSteps, ContractionDepthChoice) {
    // Channel depth 10 at the bridge; channel clear-water 20 and live-bed 15; left 8 and 6.
    struct Case {
        const char *what;
        double setback, z;
        int typeOption;
        bool liveLeft;
        double depth;
    } cases[] = {
        {"at the channel edge", 0, 2, 2, true, 15},
        {"exactly five channel depths out", 50, 2, 2, true, 6},
        {"beyond five channel depths", 60, 2, 2, false, 8},
        {"linear blend for Z = 4", 20, 4, 2, false, 8 + (15 - 8) * 0.6},
        {"quartic blend for Z = 0.5", 25, 0.5, 2, true, 6 + (15 - 6) * std::pow(0.5, 4)},
        {"user's live bed", 60, 2, 1, true, 6},
    };
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(1);
        ScourData &d = Scour();
        ScourResults &r = ScourRun();
        d.BridgeDepth[2] = 10;
        d.Setback[1] = c.setback;
        d.BankSlope[1] = c.z;
        d.ScourTypeOption = c.typeOption;
        d.ScourTypeLive = {false, c.liveLeft, true, false};
        r.ClearWaterDepth = {0, 8, 20, 9};
        r.LiveBedDepth = {0, 6, 15, 7};
        r.ControlLayer = {0, 1, 1, 1};
        e.ChooseContractionDepth(1);
        EXPECT_NEAR(r.ContractionDepth[1], c.depth, Tol) << c.what;
        EXPECT_NEAR(r.ContractionDepth[2], 15, Tol) << c.what;
    }
}

TEST(EngineSteps, SideWhoseLayerStoppedKeepsItsDepth) {
    ScourEngine e = engineInMode(1);
    ScourResults &r = ScourRun();
    Scour().ScourTypeLive = {false, false, false, false};
    r.ClearWaterDepth = {0, 8, 20, 9};
    r.ContractionDepth = {0, 1, 1, 1};
    r.ControlLayer = {0, 1, 2, 2};
    e.ChooseContractionDepth(2);
    EXPECT_EQ(r.ContractionDepth[1], 1); // layer 1 < cycle 2: kept
    EXPECT_EQ(r.ContractionDepth[2], 20);
    EXPECT_NE(r.ContractionDepth[3], 1);
}

TEST(EngineSteps, FinerBridgeSoilWhenLiveBedGovernsOverMuchFinerSoil) {
    ScourEngine e = engineInMode(1);
    ScourResults &r = ScourRun();
    Scour().ScourTypeLive = {false, false, true, false};
    Scour().ApproachD50[2] = 0.01;
    r.ClearWaterDepth = {0, 8, 20, 9};
    r.LiveBedDepth = {0, 6, 15, 7};
    r.ControlLayer = {0, 1, 1, 1};
    r.BridgeD50 = {0, 0.002, 0.0006, 0.002};
    e.ChooseContractionDepth(1);
    EXPECT_TRUE(r.FinerBridgeSoil[2]);
    EXPECT_TRUE(r.VeryFineBridgeSoil); // below 0.0007 ft
    r.BridgeD50[2] = 0.0011;
    r.VeryFineBridgeSoil = false;
    e.ChooseContractionDepth(1);
    EXPECT_FALSE(r.FinerBridgeSoil[2]); // not ten times finer
    EXPECT_FALSE(r.VeryFineBridgeSoil);
}

TEST(EngineSteps, PressureFactors) {
    ScourEngine e = engineInMode(1);
    ScourResults &r = ScourRun();
    r.PressureFlow = {false, true, true, false};
    r.FlowSeparation = {0, 2, 3, 0};
    r.ContractionDepth = {0, 4, 0.00005, 5};
    e.ComputePressureFactors();
    EXPECT_EQ(r.PressureFactor, (Triple{0, 1.5, 1, 1})); // no contraction depth: 1
    Scour().OwnerIsAbutment = 0;
    e.ComputePressureFactors();
    EXPECT_EQ(r.PressureFactor, (Triple{0, 1.5, 1.5, 1.5})); // a culvert takes the largest
}

TEST(EngineSteps, VelocityAndSpiralFlowFactors) {
    struct KvCase {
        int option;
        double face, average, q1, q2, kv;
    } kvCases[] = {
        {1, 6, 2, 0, 0, 1.8},       // limited above
        {1, 1.2, 1.5, 0, 0, 1.0},   // limited below
        {1, 3, 0.00005, 0, 0, 1.8}, // no average velocity
        {2, 0, 0, 10, 20, 1 + 0.8 * std::pow(0.5, 1.5)},
        {2, 0, 0, 10, 1e-11, 1.0},
    };
    for (const KvCase &c : kvCases) {
        ScourEngine e = engineInMode(1);
        Scour().Flow2DOption = c.option;
        Scour().FaceVelocity2D[1] = c.face;
        Scour().AverageVelocity2D[1] = c.average;
        ScourRun().ApproachUnitQ[1] = c.q1;
        Scour().BridgeUnitQ[1] = c.q2;
        e.ComputeVelocityFactor();
        EXPECT_NEAR(ScourRun().VelocityFactorKv[1], c.kv, Tol) << c.face << " " << c.q2;
    }

    struct KfCase {
        int option;
        bool live;
        double froude, kf;
    } kfCases[] = {
        {2, true, 0.9, 4.0},    {2, true, 0.1, 1.4},      {2, true, 0.5, 2.54},
        {2, false, 0.3, 1.885}, {2, false, 0.00005, 1.4}, {1, true, 0.9, 5.5}, // the user's Kf as given
    };
    for (const KfCase &c : kfCases) {
        ScourEngine e = engineInMode(1);
        Scour().KfOption = c.option;
        Scour().SpiralFlowKf[3] = 5.5;
        Scour().ScourTypeLive[3] = c.live;
        ScourRun().ApproachFroude[3] = c.froude;
        e.ComputeSpiralFlowFactor();
        EXPECT_NEAR(ScourRun().SpiralFlowFactor[3], c.kf, Tol) << c.froude;
    }
}

TEST(EngineSteps, ShapeAndSkewFactors) {
    struct Case {
        int type;
        double ratio, k1;
    } cases[] = {
        {1, 0.5, 1.0},  {2, 0.5, 0.84}, {2, 1.0, 0.82}, {2, 0.1, 1.0},
        {3, 0.5, 0.60}, {3, 1.0, 0.55}, {3, 0.05, 1.0}, {3, 0.25, 0.70},
    };
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(1);
        Scour().AbutmentType[1] = c.type;
        Scour().X1X2Ratio[1] = c.ratio;
        e.ComputeShapeFactors();
        EXPECT_NEAR(ScourRun().ShapeFactorK1[1], c.k1, Tol) << c.type << " " << c.ratio;
    }

    ScourEngine e = engineInMode(1);
    Scour().EmbankmentAngle = {0, 90, 0, 45};
    e.ComputeSkewFactor();
    EXPECT_DOUBLE_EQ(ScourRun().SkewFactorK2[1], 1.0);
    EXPECT_NEAR(ScourRun().SkewFactorK2[3], 0.9138314502, 1e-9); // 0.5^0.13
    Scour().EmbankmentAngle[3] = -45;
    EXPECT_EQ(errorOf([&] { e.ComputeSkewFactor(); }), "Error in x^y with x negative and y not an integer in "
                                                       "embankment angle factor Ke at the right abutment");
}

TEST(EngineSteps, AmplificationBySetbackClass) {
    ScourEngine e = engineInMode(2);
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    d.BridgeDepth[2] = 10;
    d.ApproachWidth = {0, 200, 100, 160};
    d.Setback = {0, 80, 0, 70};
    d.AbutmentType = {0, 1, 0, 3};
    d.ScourTypeLive = {false, true, false, false};
    d.BridgeUnitQ = {0, 11, 12, 13};
    r.ApproachUnitQ = {0, 10, 10, 10};
    r.SetbackClass = {0, 2, 0, 1};
    e.ComputeAmplification();
    // Long left: its own ratio 1.1 on the live-bed wingwall curve; short right: the channel's
    // ratio 1.2 on the clear-water spill-through curve.
    EXPECT_NEAR(r.UnitQRatio[1], 1.1, Tol);
    EXPECT_NEAR(r.AmplificationFactor[1], 1.63, Tol);
    EXPECT_NEAR(r.UnitQRatio[3], 1.2, Tol);
    EXPECT_NEAR(r.AmplificationFactor[3], 1.98, Tol);

    // Medium left: between the channel's 2.62 (AmpCurve3 at 1.2) and its own 1.63, 30 of 100 ft.
    r.SetbackClass[1] = 3;
    e.ComputeAmplification();
    EXPECT_NEAR(r.UnitQRatio[1], 1.1, Tol);
    EXPECT_NEAR(r.AmplificationFactor[1], 2.62 + (1.63 - 2.62) * 0.3, Tol);
}

TEST(EngineSteps, AbutmentScourWithSafetyFactorAndMinimum) {
    struct Case {
        const char *what;
        int mode;
        double flowDepth, safety, contraction, design, used;
        bool minimum;
    } cases[] = {
        {"below the minimum", 2, 9.0, 1.0, 0.0, 4.0, 6.0, true},
        {"above the minimum", 2, 12.5, 1.0, 0.0, 7.5, 7.5, false},
        {"contraction governs", 4, 12.5, 1.5, 8.0, 12.0, 12.0, false},
        {"factored abutment scour", 4, 12.5, 1.5, 4.0, 11.25, 11.25, false},
        {"agency method with Kt", 1, 12.5, 1.0, 0.0, 7.5 * 0.7, 6.0, true},
    };
    for (const Case &c : cases) {
        ScourEngine e = engineInMode(c.mode);
        ScourData &d = Scour();
        ScourResults &r = ScourRun();
        d.SafetyFactor = c.safety;
        d.Setback[1] = 10;
        d.Submergence[1] = 0.5;
        r.AdjustedDepth = {0, 5, 13, 5};
        r.SkewFactorK2[1] = 1.0;
        r.ShapeFactorK1[1] = 0.7;
        r.SpiralFlowFactor[1] = 1.0;
        r.VelocityFactorKv[1] = 1.0;
        r.AmplificationFactor[1] = 1.0;
        r.AbutContractionDepth[1] = c.flowDepth;
        r.ContractionScour[1] = c.contraction;
        e.ComputeAbutmentScour();
        EXPECT_NEAR(r.AbutmentFlowDepth[1], c.flowDepth, Tol) << c.what;
        EXPECT_NEAR(r.AbutmentScourDesign[1], c.design, Tol) << c.what;
        EXPECT_NEAR(r.AbutmentScourUsed[1], c.used, Tol) << c.what;
        EXPECT_EQ(r.MinimumScourApplied[1], c.minimum) << c.what;
        EXPECT_NEAR(r.AbutmentScourElevation[1], 100 - 5 - c.used - 0.5, Tol) << c.what;
    }
}

TEST(EngineSteps, SoilLayerAtAnElevation) {
    fillEngineFixture();
    ScourData &d = Scour();
    d.LayerCount[2] = 3;
    d.LayerThickness[1][2] = 2;
    d.LayerThickness[2][2] = 3;
    d.LayerThickness[3][2] = 1e10;
    d.Submergence[2] = 1;
    ScourRun().AdjustedDepth[2] = 9; // bed at 90
    EXPECT_EQ(LayerAtElevation(2, 90), 1);
    EXPECT_EQ(LayerAtElevation(2, 88), 1); // the bottom of the first layer
    EXPECT_EQ(LayerAtElevation(2, 87.9), 2);
    EXPECT_EQ(LayerAtElevation(2, 84.9), 3);
    EXPECT_EQ(LayerAtElevation(2, -1e9), 3);
    EXPECT_EQ(MaxLayerCount(), 3);
    d.LayerCount[2] = 2; // a stale third layer is never reached
    EXPECT_EQ(LayerAtElevation(2, -1e12), 2);
}

TEST(EngineSteps, ABridgePartWithoutOpeningOrFlowComputesWhatIsSound) {
    // The left overbank under an embankment: no width and no discharge under the bridge, its
    // upstream chords (low 95, high 98) below its bed (99) under water at 100.5. It has no
    // opening for pressure flow; the water over its high chord overtops it, and none of its
    // approach discharge passes under the deck.
    ScourEngine e = engineInMode(2);
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    d.BridgeWidth[1] = 0;
    d.BridgeArea[1] = 0;
    d.BridgeQ[1] = 0;
    d.UpstreamBed[1] = 99;
    d.LowChordUp[1] = 95;
    d.HighChordUp[1] = 98;
    // The right overbank dry at the upstream side (bed 101) under chords below the water.
    d.UpstreamBed[3] = 101;
    d.LowChordUp[3] = 99;
    d.HighChordUp[3] = 100;
    e.SetPressureFlags();
    EXPECT_EQ(r.PressureFlow, (BoolTriple{false, false, false, true}));
    EXPECT_EQ(r.OvertopFlow, (BoolTriple{false, true, false, true}));
    e.ComputeApproachHydraulics();
    EXPECT_EQ(d.ApproachQ[1], 0.0);    // all of it over the deck
    EXPECT_EQ(d.ApproachQ[3], 1500.0); // no depth to share out: kept (the safe side)

    // The part's clear-water depth of no flow is 0 in every method.
    d.BridgeUnitQ = {0, 0, 90, 15};
    r.BridgeD50 = {0, 0.0005, 0.004, 0.002};
    for (int method : {0, 1, 2}) {
        d.ClearWaterMethod = method;
        e.ClearWaterContractionScour();
        EXPECT_EQ(r.ClearWaterDepth[1], 0.0) << method;
    }
    // A typed critical shear stress of 0 where the part carries flow is refused with its cause.
    d.ShearOption = 1;
    d.BridgeN = {0, 0.035, 0.03, 0.035};
    d.CriticalShear = {0, 0.2, 0, 0.2};
    EXPECT_EQ(errorOf([&] { e.ClearWaterContractionScour(); }),
              "The critical shear stress of the channel is 0, yet the part carries flow under the bridge: "
              "its clear water scour flow depth needs the critical shear stress above 0");
}

TEST(EngineSteps, LaursenLiveBedDepthWithoutApproachOrBridgeFlowNamesItsCause) {
    // Method 4: the right overbank's short abutment takes the channel's ratios. An approach channel
    // without discharge makes them meaningless: the depth is out of range with that cause, refused
    // only where a result takes it. A part without flow under the bridge has a depth of 0.
    ScourEngine e = engineInMode(4);
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    d.SedimentParameter = {0, 0.857, 0.857, 0.857};
    r.LaursenK1 = {0, 0.59, 0.59, 0.59};
    r.ApproachUnitQ = {0, 10, 0, 10};
    r.SetbackClass = {0, 2, 0, 1};
    d.ApproachQ[2] = 0;
    d.BridgeQ[1] = 0;
    e.LiveBedContractionDepth();
    EXPECT_EQ(r.LiveBedDepth[1], 0.0);
    EXPECT_EQ(r.LiveBedFault[1], "");
    EXPECT_EQ(r.LiveBedDepth[3], 0.0);
    EXPECT_EQ(r.LiveBedFault[3], "the approach channel carries no discharge at this water surface");
    EXPECT_EQ(r.LiveBedFault[2], "the approach channel carries no discharge at this water surface");
}
