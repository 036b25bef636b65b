// The bottomless culvert's computation against values worked out by hand from its formulas: the
// culvert types, the three arched-culvert equations and their failures, the side-wall corner depth,
// the culvert's replacements of the engine's steps, and whole runs of both methods on a small
// arched culvert without wingwalls.
#include "abutment/CulvertScour.h"

#include "ReportFixture.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourFile.h"
#include "engineering/StringU.h"
#include "platform/ScriptedDialogs.h"
#include "tests/abutment/EngineFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double Tol = 1e-9;

using testsupport::errorOf;

// An arched culvert without wingwalls, 20 ft wide over the channel with 30 ft of overbank on each
// side, free surface flow, one soil layer per part (coarse left, medium channel, fine right bed),
// clear water everywhere, every option left to the program and the Piedmont zone method. The
// elevations are measured from the upstream channel bed, so the crown value 8 is the crown height.
void fillCulvertFixture() {
    ResetScourData();
    ScourData &d = Scour();
    setProgramOptions(d); // the abutment window ran last

    d.ApproachQ = {0, 200, 1200, 200};
    d.ApproachWidth = {0, 40, 30, 40};
    d.ApproachDepth = {0, 2, 5, 2};
    d.ApproachD50 = {0, 0.2, 0.2, 0.2};
    d.EnergySlope = 0.0005;
    d.DownstreamWSEL = 5.5;
    d.UpstreamWSEL = 6.0;
    d.HecRasBridgeQ = d.BridgeQ = {0, 200, 1200, 200};
    d.SafetyFactor = 1.2;
    d.BankSlope = {0, 2, 0, 2};
    d.BridgeWidth = {0, 30, 20, 30};
    d.BridgeArea = {0, 45, 80, 45};
    d.AbutmentType = {0, -2, 0, -2};
    d.X1X2Ratio = {0, 0.5, 0, 0.5}; // left from an abutment project; a side wall has no shape
    d.Setback = {0, 30, 0, 30};
    d.EmbankmentAngle = {0, 90, 0, 90};
    d.LowChordDown = {0, 8, 8, 8};
    d.LowChordUp = {0, 8, 8, 8};
    d.HighChordUp = {0, 11, 11, 11};
    d.UpstreamBed = {0, 3, 0, 3};
    d.LateralMigration = "No";
    setSingleLayersAndDepths(d);
    d.LayerD50[1] = {0, 0.2, 0.05, 0.005};
}

// A culvert engine whose input read refills the fixture, as the window's input read does.
class CulvertFixtureEngine : public CulvertEngine {
  public:
    std::function<void()> fill = fillCulvertFixture;
    // The input read leaves the owner flag to the run.
    void ReadInput() override {
        const int owner = Scour().OwnerIsAbutment;
        fill();
        Scour().OwnerIsAbutment = owner;
    }
};

} // namespace

TEST(CulvertType, TextGivesShapeAndWingwall) {
    const struct {
        const char *text;
        int type;
    } cases[] = {{"Rectangular with wingwall", 1},
                 {"Arched with wingwall", 2},
                 {"Rectangular no wingwall", -1},
                 {"Arched no wingwall", -2},
                 {"rectangular", 1},
                 {"ARCH", 2},
                 {"arch, no wings", -2},
                 {"Rectangular (NO wingwall)", -1}};
    for (auto c : cases)
        EXPECT_EQ(ParseCulvertType(c.text), c.type) << c.text;
    EXPECT_EQ(errorOf([] { ParseCulvertType("Vertical wall"); }), "Error in culvert type: Vertical wall");
    EXPECT_EQ(errorOf([] { ParseCulvertType(""); }), "Error in culvert type: ");
}

TEST(ArchedCulvertEquations, NewtonRootsWorkedByHand) {
    const struct {
        int equation;
        double q2, yB, hc, d50, y0, depth;
        const char *what;
    } cases[] = {
        {7, 12.0, 2.5, 6.0, 0.3, 1.45, 1.5871319465124711, "coarse bed"},
        {7, 25.0, 7.0, 5.0, 0.15, 3.3, 4.811935264009128, "depth above the crown counts as the crown"},
        {7, 20.0, 0.0, 4.0, 0.5, 3.5, 3.5, "root below the base depth gives the base depth"},
        {6, 60.0, 4.0, 8.0, 0.05, 9.0, 9.356398955810189, "medium bed"},
        {6, 15.0, 3.0, 4.0, 0.0001, 7.1, 7.4543499917142775, "finest bed of the Piedmont zone"},
        {6, 10.0, 6.0, 3.0, 0.02, 2.0, 3.4505977774981216, "depth above the crown counts as the crown"},
        {4, 15.0, 3.0, 4.0, 0.0001, 3.0, 10.400713371684311, "finest bed of the coastal zone"},
        {4, 40.0, 5.0, 7.0, 0.004, 6.0, 11.424420886298202, "fine bed of the coastal zone"},
        {6, 0.0, 1.5, 8.0, 0.05, 0.0, 0.0, "a part without flow stays dry"},
    };
    for (auto c : cases) {
        const double y = c.equation == 7   ? CulvertScourEq7(c.q2, c.yB, c.hc, c.d50, c.y0)
                         : c.equation == 6 ? CulvertScourEq6(c.q2, c.yB, c.hc, c.d50, c.y0)
                                           : CulvertScourEq4(c.q2, c.yB, c.hc, c.d50, c.y0);
        EXPECT_NEAR(y, c.depth, Tol) << "Equation " << c.equation << ": " << c.what;
    }
    // Without a crown correction the base depth of the coarse-bed equation is its own root: the
    // search from five times that depth comes back to it.
    const double root = std::pow(20.0 / (11.5 * std::pow(0.5, 0.333)), 1.0 / 1.167);
    EXPECT_NEAR(CulvertScourEq7(20.0, 0.0, 4.0, 0.5, root), root, 1e-4);
    EXPECT_GE(CulvertScourEq7(20.0, 0.0, 4.0, 0.5, root), root);
}

// The arched-culvert equation written out independently: f(y) = Vc(y) (y - K) - q2.
double archedResidual(int equation, double q2, double yB, double hc, double d, double y) {
    const double yb = std::min(yB, hc);
    const double k = yb * (yb / hc) * (yb / hc) / 3.0;
    double vc;
    if (equation == 7) {
        vc = 11.5 * std::pow(y, 0.167) * std::pow(d, 0.333);
    } else {
        const double m = 0.123 / std::pow(d, 0.2);
        vc = 11.5 * std::pow(d, 0.35) * std::pow(y, m);
        if (equation == 4)
            vc -= (0.5 - std::pow(d, 0.15)) * 4.0 * 1.3;
    }
    return vc * (y - k) - q2;
}

TEST(ArchedCulvertEquations, LowFlowsConvergeToTheirRoot) {
    // Small unit discharges under a large crown correction, and base depths of nothing: the first
    // Newton step from 5 y0 used to go below the bed.
    const struct {
        int equation;
        double q2, yB, hc, d50, y0;
    } cases[] = {
        {4, 0.1, 2.0, 4.0, 0.0001, 0.02}, // the coastal-zone case of the finest bed
        {4, 0.1, 6.0, 6.0, 0.0001, 0.001}, {4, 0.01, 3.0, 8.0, 0.004, 0.0},
        {4, 1.0, 10.0, 10.0, 0.009, 0.05}, {6, 0.1, 2.0, 4.0, 0.0001, 0.02},
        {6, 0.001, 5.0, 5.0, 0.05, 0.0},   {6, 1.0, 2.0, 4.0, 0.05, 0.0},
        {6, 0.05, 8.0, 10.0, 0.02, 0.001}, {7, 0.5, 10.0, 10.0, 0.2, 0.01},
        {7, 1.0, 2.0, 4.0, 0.2, 0.0},      {7, 0.001, 3.0, 3.0, 1.5, 0.0001},
        {7, 0.1, 12.0, 20.0, 0.1, 0.002},
    };
    for (auto c : cases) {
        SCOPED_TRACE("Equation " + std::to_string(c.equation) + " q2 " + std::to_string(c.q2) + " yB " +
                     std::to_string(c.yB) + " D50 " + std::to_string(c.d50));
        double y = 0;
        ASSERT_EQ(errorOf([&] {
                      y = c.equation == 7   ? CulvertScourEq7(c.q2, c.yB, c.hc, c.d50, c.y0)
                          : c.equation == 6 ? CulvertScourEq6(c.q2, c.yB, c.hc, c.d50, c.y0)
                                            : CulvertScourEq4(c.q2, c.yB, c.hc, c.d50, c.y0);
                  }),
                  "");
        EXPECT_GT(y, 0.0);
        EXPECT_GE(y, c.y0);
        // The root passes q2 with a positive critical velocity, within the iteration's tolerance.
        EXPECT_LT(std::fabs(archedResidual(c.equation, c.q2, c.yB, c.hc, c.d50, y)), 0.001);
        EXPECT_GT(archedResidual(c.equation, 0.0, c.yB, c.hc, c.d50, y), 0.0);
    }
}

TEST(ArchedCulvertEquations, FailuresNameTheEquation) {
    const struct {
        std::function<void()> solve;
        const char *error;
    } cases[] = {
        // A base depth so far above the root that 100 passes cannot come down to it.
        {[] { CulvertScourEq7(10.0, 2.0, 4.0, 0.2, 1e150); }, "After 100 cycle can not solve Equation 7"},
        {[] { CulvertScourEq6(10.0, 2.0, 4.0, 0.0001, 1e100); }, "After 100 cycle can not solve Equation 6"},
        {[] { CulvertScourEq4(10.0, 2.0, 4.0, 0.0001, 1e100); }, "After 100 cycle can not solve Equation 4"},
        // The part of the culvert is named when it is given.
        {[] { CulvertScourEq4(10.0, 2.0, 4.0, 0.0001, 1e100, "channel of the culvert"); },
         "After 100 cycle can not solve Equation 4 at the channel of the culvert"},
        {[] { CulvertScourEq7(1e300, 2.0, 4.0, 0.2, 1.0, "left overbank of the culvert"); },
         "No flow depth solves Equation 7 at the left overbank of the culvert"},
        {[] { CulvertScourEq6(10.0, 2.0, 0.0, 0.05, 2.0); },
         "The crown correction of Equation 6 needs a crown height above 0: the culvert crown is not above "
         "the upstream channel bed"},
        {[] { CulvertScourEq7(10.0, 2.0, -1.0, 0.2, 2.0); },
         "The crown correction of Equation 7 needs a crown height above 0: the culvert crown is not above "
         "the upstream channel bed"},
        {[] { CulvertScourEq4(10.0, 2.0, 8.0, 0.0, 2.0); },
         "The median particle size under the culvert must be above 0 in Equation 4"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.solve), c.error);
}

TEST(CulvertSteps, CornerDepthOfTheClearWaterMethod) {
    fillCulvertFixture();
    ScourResults &r = ScourRun();
    ResetScourRun();
    r.ApproachUnitQ = {0, 5, 40, 5};
    r.BridgeD50 = {0, 0.2, 0.05, 0.005};
    // Blocked approach flow 0.5 x 30 + 40 - 30 - 0.5 x 20 = 15 ft at 5 cfs/ft on each side, 1600 cfs
    // through 80 ft under the culvert.
    const struct {
        int type;
        double left, right;
    } cases[] = {{-2, 7.966988780016482, 16.661197166872256},
                 {-1, 7.966988780016482, 16.661197166872256},
                 {2, 7.049229322188024, 9.704805554987226},
                 {1, 7.049229322188024, 9.704805554987226}};
    CulvertEngine engine;
    for (auto c : cases) {
        Scour().AbutmentType[1] = c.type;
        EXPECT_NEAR(engine.GetCornerScourFlowDepth(1), c.left, Tol) << c.type;
        EXPECT_NEAR(engine.GetCornerScourFlowDepth(3), c.right, Tol) << c.type;
    }
    // A culvert wider than the approach flow on the left blocks none of it there: no corner depth.
    Scour().BridgeWidth[1] = 60;
    for (int type : {-2, 2}) {
        Scour().AbutmentType[1] = type;
        EXPECT_EQ(engine.GetCornerScourFlowDepth(1), 0.0) << type;
    }
    Scour().BridgeWidth[1] = 30;
    r.BridgeD50[3] = 0;
    EXPECT_EQ(errorOf([&] { engine.GetCornerScourFlowDepth(3); }),
              "The median particle size at the right side wall must be above 0");
}

TEST(CulvertSteps, SideWallsScourWithTheSeparationZoneUnderPressureFlow) {
    fillCulvertFixture();
    ResetScourRun();
    ScourResults &r = ScourRun();
    r.ApproachUnitQ = {0, 5, 40, 5};
    r.BridgeD50 = {0, 0.2, 0.05, 0.005};
    r.SpiralFlowFactor = {0, 2.0, 0, 1.5};
    r.VelocityFactorKv = {0, 1.5, 0, 1.2};
    r.AbutContractionDepth = {0, 3.0, 0, 4.0};
    r.PressureFlow = {false, true, true, true};
    r.FlowSeparation = {0, 0.7, 0.9, 0.4};
    Scour().SedimentParameter = {0, 0.857, 0.857, 0.6};
    CulvertEngine engine;
    r.RunMode = 1; // Kf x Kv^k2 x y2 + t
    engine.AbutmentScourDepth();
    EXPECT_NEAR(r.AbutmentFlowDepth[1], 2.0 * std::pow(1.5, 0.857) * 3.0 + 0.7, Tol);
    EXPECT_NEAR(r.AbutmentFlowDepth[3], 1.5 * std::pow(1.2, 0.6) * 4.0 + 0.4, Tol);
    r.RunMode = 2; // corner depth + t
    engine.AbutmentScourDepth();
    EXPECT_NEAR(r.AbutmentFlowDepth[1], 7.966988780016482 + 0.7, Tol);
    EXPECT_NEAR(r.AbutmentFlowDepth[3], 16.661197166872256 + 0.4, Tol);
}

TEST(CulvertSteps, OwnerShapeAndMethodDefaults) {
    fillCulvertFixture();
    Scour().ClearWaterMethod = 0;
    Scour().SafetyFactor = 1.3;
    Scour().SedimentOption = 2;
    CulvertEngine culvert;
    ScourEngine abutment;
    culvert.ClaimData();
    EXPECT_EQ(Scour().OwnerIsAbutment, 0);
    EXPECT_TRUE(culvert.DataOwnedHere());
    EXPECT_FALSE(abutment.DataOwnedHere());
    abutment.ClaimData();
    EXPECT_FALSE(culvert.DataOwnedHere());

    // Both side walls have the shape of a vertical wall, whatever X1/X2 an abutment left behind.
    culvert.ComputeShapeFactors();
    EXPECT_EQ(ScourRun().ShapeFactorK1[1], 1.0);
    EXPECT_EQ(ScourRun().ShapeFactorK1[3], 1.0);

    // The clear-water method and the safety factor stay as entered, whatever the run mode.
    ScourRun().RunMode = 2;
    culvert.SetNchrpDefaults();
    EXPECT_EQ(Scour().SedimentOption, 1);
    EXPECT_EQ(Scour().SedimentParameter, (Triple{0, 0.857, 0.857, 0.857}));
    EXPECT_EQ(Scour().ClearWaterMethod, 0);
    EXPECT_EQ(Scour().SafetyFactor, 1.3);
}

TEST(CulvertSteps, ArchedClearWaterDepthsByBedSize) {
    platform::ScriptedDialogs dialogs;
    // Base depths (the abutment window's rules) and arched depths, worked out by hand for the bed
    // sizes 0.3 ft (equation 7), 0.05 ft (equation 6) and 0.005 ft (equation 6 in the Piedmont
    // zone, 4 in the coastal zone). The crown height is the crown elevation less the upstream
    // channel bed: 8 over a bed at 0, or 103 over a bed at 95 (a crown 8 ft high, the same depths),
    // or 103 over a bed at 0 (a crown 103 ft high, whose correction nearly vanishes).
    const struct {
        int type, method;
        double crown, bed;
        Triple depths;
        const char *what;
    } cases[] = {
        {-2, 1, 8, 0, {0, 1.5323271394530373, 9.356398955975147, 4.885763996527015}, "arched, Piedmont zone"},
        {2, 0, 8, 0, {0, 1.5323271394530373, 9.356398955975147, 5.180395930702299}, "arched, coastal zone"},
        {-2, 1, 103, 95, {0, 1.5323271394530373, 9.356398955975147, 4.885763996527015}, "arched, bed 95"},
        {2, 0, 103, 95, {0, 1.5323271394530373, 9.356398955975147, 5.180395930702299}, "arched, bed 95"},
        {-2, 1, 103, 0, {0, 1.4627433682833961, 9.084794771694076, 4.782204453365888}, "arched, crown 103"},
        {2, 0, 103, 0, {0, 1.4627433682833961, 9.084794771694076, 5.079084448020697}, "arched, crown 103"},
        {1, 1, 8, 0, {0, 1.457793927390052, 9.083151773186257, 4.781577994682907}, "rectangular, Piedmont"},
        {-1, 0, 8, 0, {0, 1.457793927390052, 9.083151773186257, 5.078397179314414}, "rectangular, coastal"},
    };
    for (auto c : cases) {
        fillCulvertFixture();
        ResetScourRun();
        ScourData &d = Scour();
        d.AbutmentType[1] = c.type;
        d.ClearWaterMethod = c.method;
        d.LowChordUp[2] = c.crown;
        d.UpstreamBed[2] = c.bed;
        d.BridgeUnitQ = {0, 12, 60, 15};
        d.BridgeDepth = {0, 2.5, 4, 3};
        ScourRun().BridgeD50 = {0, 0.3, 0.05, 0.005};
        CulvertEngine engine;
        engine.ClearWaterContractionScour();
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(ScourRun().ClearWaterDepth[i], c.depths[i], Tol) << c.what << " part " << i;

        // The abutment loop's copies follow the same rules from its own critical velocities.
        ScourRun().AbutCriticalVelocity = {0, 5, 5, 5};
        engine.ClearWaterScourForAbutment();
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(ScourRun().AbutClearWaterDepth[i], c.depths[i], Tol) << c.what << " part " << i;
    }
}

TEST(CulvertSteps, ArchedDepthsStopAtOneFootPerSecondAndUserCriticalVelocities) {
    fillCulvertFixture();
    ResetScourRun();
    ScourData &d = Scour();
    d.ClearWaterMethod = 0;
    d.BridgeUnitQ = {0, 0, 2, 2};
    d.BridgeDepth = {0, 1, 1, 1};
    ScourRun().BridgeD50 = {0, 0.00005, 0.0001, 0.00005}; // treated as 0.0001
    CulvertEngine engine;
    engine.ClearWaterContractionScour();
    // Equation 4 finds 5.304 ft, where the velocity would be below 1 ft/s: the depth is q2; a part
    // without flow stays dry.
    EXPECT_EQ(ScourRun().ClearWaterDepth, (Triple{0, 0, 2, 2}));

    // With the user's critical velocities the depth is q2 / Vc under any culvert.
    d.CriticalVelocityOption = 1;
    d.BridgeCriticalVelocity = {0, 4, 5, 8};
    d.BridgeUnitQ = {0, 12, 60, 15};
    engine.ClearWaterContractionScour();
    EXPECT_EQ(ScourRun().ClearWaterDepth, (Triple{0, 3, 12, 1.875}));
}

TEST(CulvertSteps, ArchedCrownAtTheBedIsRefused) {
    fillCulvertFixture();
    ResetScourRun();
    Scour().LowChordUp[2] = 95;
    Scour().UpstreamBed[2] = 95;
    Scour().BridgeUnitQ = {0, 12, 60, 15};
    ScourRun().BridgeD50 = {0, 0.3, 0.05, 0.005};
    EXPECT_EQ(errorOf([] { CulvertEngine().ClearWaterContractionScour(); }),
              "The crown correction of Equation 7 at the left overbank of the culvert needs a crown height "
              "above 0: the culvert crown is not above the upstream channel bed");
}

TEST(CulvertRun, BothMethodsOnAnArchedCulvertWithoutWingwalls) {
    platform::ScriptedDialogs dialogs;
    CulvertFixtureEngine engine;
    fillCulvertFixture(); // the abutment window ran last
    // Shared by both methods: clear water everywhere, long setbacks, the arched depths.
    auto expectContraction = [](int mode) {
        const ScourResults &r = ScourRun();
        EXPECT_TRUE(r.ResultsValid) << mode;
        EXPECT_EQ(Scour().OwnerIsAbutment, 0) << mode;
        EXPECT_EQ(r.SetbackClass[1], 2);
        EXPECT_EQ(r.SetbackClass[3], 2);
        EXPECT_EQ(r.AdjustedDepth, (Triple{0, 1.5, 4, 1.5}));
        EXPECT_NEAR(Scour().BridgeUnitQ[1], 6.666666666666667, Tol);
        EXPECT_NEAR(Scour().BridgeUnitQ[2], 60, Tol);
        EXPECT_NEAR(r.ClearWaterDepth[1], 1.0071640272622262, Tol);
        EXPECT_NEAR(r.ClearWaterDepth[2], 9.356398955975147, Tol);
        EXPECT_NEAR(r.ClearWaterDepth[3], 2.6410711710583086, Tol);
        EXPECT_EQ(r.ContractionDepth, r.ClearWaterDepth);
        EXPECT_NEAR(r.ContractionScour[1], 0, Tol);
        EXPECT_NEAR(r.ContractionScour[2], 5.356398955975147, Tol);
        EXPECT_NEAR(r.ContractionScour[3], 1.1410711710583086, Tol);
        EXPECT_NEAR(r.ContractionScourElevation[2], -4.92767874717018, Tol); // safety factor 1.2 kept
        EXPECT_EQ(r.ShapeFactorK1[1], 1.0);
        EXPECT_EQ(r.ShapeFactorK1[3], 1.0);
    };

    engine.RunMethod(1);
    expectContraction(1);
    const ScourResults &r = ScourRun();
    EXPECT_NEAR(r.AbutmentFlowDepth[1], 2.814643235656153, Tol);
    EXPECT_NEAR(r.AbutmentFlowDepth[3], 7.380796876465789, Tol);
    EXPECT_NEAR(r.AbutmentScourDesign[1], 1.5775718827873837, Tol);
    EXPECT_TRUE(r.MinimumScourApplied[1]);
    EXPECT_NEAR(r.AbutmentScourElevation[1], -2.0, Tol);
    EXPECT_NEAR(r.AbutmentScourDesign[3], 7.056956251758947, Tol);
    EXPECT_FALSE(r.MinimumScourApplied[3]);
    EXPECT_NEAR(r.AbutmentScourElevation[3], -3.05695625175895, Tol);

    engine.RunMethod(2);
    expectContraction(2);
    EXPECT_NEAR(r.AbutmentFlowDepth[1], 7.966988780016482, Tol);
    EXPECT_NEAR(r.AbutmentFlowDepth[3], 16.661197166872256, Tol);
    EXPECT_NEAR(r.AbutmentScourBase[1], 6.466988780016482, Tol);
    EXPECT_NEAR(r.AbutmentScourDesign[1], 7.760386536019778, Tol);
    EXPECT_NEAR(r.AbutmentScourElevation[1], -3.76038653601978, Tol);
    EXPECT_NEAR(r.AbutmentScourDesign[3], 18.193436600246706, Tol);
    EXPECT_NEAR(r.AbutmentScourElevation[3], -14.19343660024671, Tol);
}

TEST(CulvertRun, FailedArchedSolveLeavesNoResults) {
    platform::ScriptedDialogs dialogs;
    CulvertFixtureEngine engine;
    engine.fill = [] {
        fillCulvertFixture();
        Scour().LowChordUp[2] = 0; // no crown value
    };
    EXPECT_EQ(errorOf([&] { engine.RunMethod(1); }),
              "The crown correction of Equation 7 at the left overbank of the culvert needs a crown height "
              "above 0: the culvert crown is not above the upstream channel bed");
    EXPECT_FALSE(ScourRun().ResultsValid);
}

namespace {

// The shipped Birch Creek culvert as surveyed (channel bed 100 ft, crown 108 ft).
ScourFormTexts birchCreekCulvert() {
    const std::string file =
        testsupport::testData("../../examples/Culvert-rectangular-with-wingwalls-Birch-Creek-own-project.csf");
    return scour::readProjectText(testsupport::readFile(file), true, file);
}

// The same project with every elevation measured from a datum Shift lower.
ScourFormTexts withDatumShift(ScourFormTexts f, double shift) {
    auto moved = [shift](const std::string &text) {
        return IsBlank(text) ? text : FloatToTextTrim(15, 6, WordToFloat(text, 1) + shift);
    };
    for (const char *name : {"WSELEd", "WSELUEd", "WSELAEd", "HdLEd", "HdCEd", "HdREd", "HcLEd", "HcCEd", "HcREd",
                             "HhLEd", "HhCEd", "HhREd", "UbLEd", "UbCEd", "UbREd"})
        f.setText(name, moved(f.text(name)));
    const std::pair<GridTexts *, int> columns[] = {
        {&f.StringGrid1, 2}, {&f.StringGrid2, 2}, {&f.StringGrid3, 2}, {&f.StringGrid4, 2}, {&f.StringGrid4, 3}};
    for (auto [grid, col] : columns)
        for (int r = 1; r < grid->rowCount(); ++r)
            grid->setCell(col, r, moved(grid->cell(col, r)));
    return f;
}

} // namespace

TEST(CulvertRun, ArchedCulvertGivesTheSameDepthsAtAnyDatum) {
    platform::ScriptedDialogs dialogs;
    // The crown is 8 ft above the channel bed whatever the datum. With the bed as datum (bed 0,
    // crown 8) the culvert gives the depths it gave before; as surveyed (bed 100, crown 108) and far
    // above or below it gives the same depths, and its scour elevations move with the datum.
    const struct {
        const char *type;
        int mode;
        double channelScour, wallScour;
    } cases[] = {
        {"Arched with wingwall", 1, 5.838710631144675, 25.981426370742454},
        {"Arched no wingwall", 1, 5.838710631144675, 25.981426370742454},
        {"Arched with wingwall", 2, 5.838710631144675, 9.8750525234542792},
        {"Arched no wingwall", 2, 5.838710631144675, 20.479611752996814},
    };
    for (const auto &c : cases) {
        ScourFormTexts surveyed = birchCreekCulvert();
        surveyed.setText("ComboBox4", c.type);
        culvertReport(withDatumShift(surveyed, -100.0), c.mode);
        const ScourResults bedDatum = ScourRun();
        ASSERT_TRUE(bedDatum.ResultsValid) << c.type;
        EXPECT_NEAR(bedDatum.ContractionScour[2], c.channelScour, 1e-9) << c.type << " " << c.mode;
        EXPECT_NEAR(bedDatum.AbutmentScourDesign[1], c.wallScour, 1e-9) << c.type << " " << c.mode;
        for (double shift : {0.0, 2500.25, -1234.5}) {
            const std::string what = std::string(c.type) + ", method " + std::to_string(c.mode) + ", shift " +
                                     std::to_string(shift);
            culvertReport(withDatumShift(surveyed, shift), c.mode);
            const ScourResults &r = ScourRun();
            ASSERT_TRUE(r.ResultsValid) << what;
            for (int i = 1; i <= 3; ++i) {
                EXPECT_NEAR(r.ContractionScour[i], bedDatum.ContractionScour[i], 1e-9) << what;
                EXPECT_NEAR(r.ContractionScourElevation[i] - shift, bedDatum.ContractionScourElevation[i] + 100.0,
                            1e-9)
                    << what;
            }
            for (int s : {1, 3}) {
                EXPECT_NEAR(r.AbutmentScourDesign[s], bedDatum.AbutmentScourDesign[s], 1e-9) << what;
                EXPECT_NEAR(r.AbutmentScourElevation[s] - shift, bedDatum.AbutmentScourElevation[s] + 100.0, 1e-9)
                    << what;
            }
        }
    }
}

TEST(CulvertRun, ArchedCrownAtOrBelowTheBedIsRefusedBeforeTheRun) {
    platform::ScriptedDialogs dialogs;
    for (const char *crown : {"100", "99.5"}) {
        ScourFormTexts f = birchCreekCulvert();
        f.setText("ComboBox4", "Arched no wingwall");
        f.setText("HcCEd", crown);
        EXPECT_EQ(errorOf([&] { culvertReport(f, 1); }),
                  "Error in input: Channel elevation of culvert crown (an arched culvert's crown must be above the "
                  "Channel bed elevation at upstream side of culvert)")
            << crown;
        // A rectangular culvert has no crown height in its equations.
        f.setText("ComboBox4", "Rectangular no wingwall");
        f.setText("HhCEd", "111");
        EXPECT_EQ(errorOf([&] { culvertReport(f, 1); }), "") << crown;
    }
}

TEST(CulvertRun, CulvertWiderThanTheApproachFlowRunsTheClearWaterMethod) {
    // 60 ft of culvert over the left overbank's 40 ft of approach flow: the left side wall blocks
    // none of it, so its corner flow depth is 0 and its design scour is the contraction scour.
    platform::ScriptedDialogs dialogs;
    CulvertFixtureEngine engine;
    engine.fill = [] {
        fillCulvertFixture();
        Scour().BridgeWidth[1] = 60;
        Scour().BridgeArea[1] = 90;
    };
    engine.RunMethod(2);
    const ScourResults &r = ScourRun();
    ASSERT_TRUE(r.ResultsValid);
    EXPECT_EQ(r.AbutmentFlowDepth[1], 0.0);
    EXPECT_EQ(r.AbutmentScourBase[1], 0.0);
    EXPECT_EQ(r.AbutmentScourDesign[1], Scour().SafetyFactor * r.ContractionScour[1]);
}

TEST(CulvertRun, AChannelOnlyCulvertRunsFullUnderItsRoofedChannel) {
    // The Birch Creek culvert with its flow in the channel alone (no width, area or discharge over
    // the overbanks), its channel crown at 104 ft under water at 104.2 and 104.6 ft: with the
    // overbank crowns blank (no roof) the channel runs full as with them typed at 104, and its
    // contraction scour is the same 7.724 ft in both methods.
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true;
    for (const char *overbankCrown : {"", "104"})
        for (int mode = 1; mode <= 2; ++mode) {
            ScourFormTexts f = birchCreekCulvert();
            for (const char *name : {"HdCEd", "HcCEd"})
                f.setText(name, "104");
            for (const char *name : {"HdLEd", "HcLEd", "HdREd", "HcREd"})
                f.setText(name, overbankCrown);
            for (const char *name : {"HhLEd", "HhREd"})
                f.setText(name, *overbankCrown ? "111" : "");
            for (const char *name : {"Q2hLEd", "Q2hREd", "WBLEd", "WBREd", "ALEd", "ArEd"})
                f.setText(name, "0");
            f.setText("Q2hCEd", "1200");
            culvertReport(f, mode);
            ASSERT_TRUE(ScourRun().ResultsValid) << overbankCrown << mode;
            EXPECT_TRUE(ScourRun().PressureFlow[2]) << overbankCrown << mode;
            EXPECT_NEAR(ScourRun().ContractionScour[2], 7.724, 0.0005) << overbankCrown << mode;
        }
}
