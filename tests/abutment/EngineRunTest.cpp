// Whole runs of the four methods on the small bridge of EngineFixture.h (one layer, two layers,
// pressure flow), against values worked out by hand step by step from the formulas; and the run's
// bookkeeping: results cleared at the start, marked valid only when the computation completed,
// the same numbers for the same input, warnings after the reports.
#include "EngineFixture.h"

#include "engineering/StringU.h"
#include "platform/Exception.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double Tol = 1e-9;

// An engine whose input read refills the module data, as the window's input read does, and
// which records the order of its window hooks.
class FixtureEngine : public ScourEngine {
  public:
    std::function<void()> fill = fillEngineFixture;
    std::vector<std::string> calls;

    void ClearOutput() override { calls.push_back("clear"); }
    void ReadInput() override {
        calls.push_back("read");
        fill();
    }
    void WriteReports() override {
        calls.push_back(ScourRun().ResultsValid ? "reports of a valid run" : "reports of an invalid run");
    }
    void BridgeNEntered(const std::array<std::string, 4> &Answers) override {
        calls.push_back("n entered " + Answers[1] + " " + Answers[2] + " " + Answers[3]);
    }
};

void expectTriple(const Triple &actual, double l, double c, double r, const char *what) {
    EXPECT_NEAR(actual[1], l, Tol) << what << " left";
    EXPECT_NEAR(actual[2], c, Tol) << what << " channel";
    EXPECT_NEAR(actual[3], r, Tol) << what << " right";
}

void expectSides(const Triple &actual, double l, double r, const char *what) {
    EXPECT_NEAR(actual[1], l, Tol) << what << " left";
    EXPECT_NEAR(actual[3], r, Tol) << what << " right";
}

std::string errorOfRun(ScourEngine &e, int mode) {
    try {
        e.RunMethod(mode);
    } catch (const platform::Exception &ex) {
        return ex.what();
    }
    return "";
}

} // namespace

// Hydraulics shared by every method on the fixture: a medium left and a short right abutment.
void expectFixtureHydraulics() {
    const ScourResults &r = ScourRun();
    expectTriple(r.ApproachVelocity, 2.5, 6.666666666666667, 2.857142857142857, "V1");
    expectTriple(r.ApproachUnitQ, 10, 80, 10, "q1");
    expectTriple(r.ApproachFroude, 0.22028355526570043, 0.33914871981519984, 0.2691348871003212, "Froude");
    expectTriple(r.AdjustedDepth, 5, 13, 4.5, "(y0)adj");
    EXPECT_EQ(r.SetbackClass[1], 3);
    EXPECT_EQ(r.SetbackClass[3], 1);
    expectTriple(r.BridgeVelocity, 4.155896841495219, 5.865102639296188, 5.865102639296188, "V2");
    expectTriple(Scour().BridgeUnitQ, 20.779484207476095, 76.24633431085044, 26.392961876832846, "q2");
    EXPECT_NEAR(r.TotalBridgeQ, 11500, Tol);
    EXPECT_FALSE(r.OverbankFaster);
    EXPECT_EQ(r.ControlLayer, (IntTriple{0, 1, 1, 1}));
    EXPECT_EQ(r.PressureFactor, (Triple{0, 1, 1, 1}));
}

TEST(EngineRun, AgencyMethod) {
    FixtureEngine e;
    e.RunMethod(1);
    const ScourResults &r = ScourRun();
    EXPECT_TRUE(r.ResultsValid);
    EXPECT_EQ(r.RunMode, 1);
    EXPECT_EQ(Scour().OwnerIsAbutment, 1);
    expectFixtureHydraulics();
    expectTriple(Scour().SedimentParameter, 0.6403608242729133, 0.6391264055391073, 0.6407681668419858, "k2");
    expectTriple(r.ClearWaterDepth, 6.957486711210386, 16.26629601247654, 8.227470395191919,
                 "clear water y2");
    expectTriple(r.LiveBedDepth, 6.389411368016847, 11.637026607778616, 6.518448235484577, "live bed y2");
    expectTriple(Scour().BridgeCriticalVelocity, 2.9866365643206687, 4.68738145748535, 3.207907243550427,
                 "Vc");
    expectTriple(r.ContractionDepth, 6.389411368016847, 11.637026607778616, 6.988035151077442, "y2");
    expectTriple(r.ContractionScour, 1.3894113680168472, 0.0, 2.488035151077442, "ys");
    expectTriple(r.ContractionScourElevation, 93.61058863198315, 87.0, 93.01196484892256, "contraction EL");
    expectSides(r.VelocityFactorKv, 1.267077831987274, 1.1865768649363915, "Kv");
    expectSides(r.SpiralFlowFactor, 1.4, 1.579601130337336, "Kf");
    expectSides(r.ShapeFactorK1, 0.84, 0.55, "K1");
    expectSides(r.SkewFactorK2, 1.0, 0.9486546423420111, "K2");
    expectSides(r.UnitQRatio, 2.0779484207476093, 0.9530791788856305, "q2/q1");
    expectSides(r.AbutmentFlowDepth, 10.409265530804326, 12.317113668460713, "y2a");
    expectSides(r.AbutmentScourBase, 5.409265530804326, 7.817113668460713, "ysa");
    expectSides(r.AbutmentScourDesign, 4.543783045875634, 4.0786576442152445, "design ysa");
    expectSides(r.AbutmentScourUsed, 6.0, 6.0, "ysa used");
    EXPECT_TRUE(r.MinimumScourApplied[1] && r.MinimumScourApplied[3]);
    expectSides(r.AbutmentScourElevation, 89.0, 89.5, "abutment EL");
    EXPECT_TRUE(r.SetbackWithinOverbank[1] && r.SetbackWithinOverbank[3]);
    EXPECT_FALSE(r.RockAtContraction || r.RockAtAbutment);
    EXPECT_EQ(e.calls, (std::vector<std::string>{"clear", "read", "reports of a valid run"}));
}

TEST(EngineRun, NchrpMethodTakesSafetyFactorOne) {
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        Scour().SafetyFactor = 1.5;
    };
    e.RunMethod(2);
    const ScourResults &r = ScourRun();
    EXPECT_EQ(Scour().SafetyFactor, 1.0);
    EXPECT_EQ(Scour().ClearWaterMethod, 2);
    EXPECT_EQ(Scour().SedimentOption, 1);
    expectFixtureHydraulics();
    expectTriple(Scour().SedimentParameter, 0.857, 0.857, 0.857, "k2");
    expectTriple(r.ClearWaterDepth, 10.050883088497866, 25.12609343114321, 12.337336016767154,
                 "clear water y2");
    expectTriple(r.LiveBedDepth, 7.4863992337853675, 11.515817763766972, 8.040505848021692, "live bed y2");
    expectTriple(Scour().BridgeCriticalVelocity, 2.2270700605794675, 3.2688676430586368, 2.3044647792221538,
                 "Vc");
    expectTriple(r.ContractionScour, 2.4863992337853675, 0.0, 3.859336758586913, "ys");
    expectSides(r.AmplificationFactor, 1.1990603746569621, 1.2, "alpha");
    expectSides(r.AbutmentFlowDepth, 8.976644670094277, 10.031204110304296, "y2a");
    expectSides(r.AbutmentScourDesign, 3.9766446700942772, 5.247202456981384, "design ysa");
    expectSides(r.AbutmentScourUsed, 6.0, 6.0, "ysa used");
}

TEST(EngineRun, CohesiveSoil) {
    platform::ScriptedDialogs dialogs;
    FixtureEngine e;
    e.RunMethod(3);
    const ScourResults &r = ScourRun();
    EXPECT_TRUE(r.ResultsValid);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(Scour().ScourTypeLive[i]);
    // Every bridge D50 (0.002 ft) is coarser than 0.2 mm: one warning in the one cycle.
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  "Grain size larger than cohesive soil! The cohesive soil method may not apply!"}));
    EXPECT_TRUE(r.CoarseGrainWarned);
    expectTriple(r.CohesiveCriticalShear, 0.008, 0.016, 0.008, "tau c");
    expectTriple(r.UltimateScour, 2.3189169859418493, 5.470081172670474, 3.1426288145792904,
                 "ultimate scour");
    expectTriple(r.ContractionScour, 2.318916985941849, 5.470081172670476, 4.135957349722144, "ys");
    expectTriple(r.ContractionScourElevation, 92.68108301405815, 81.52991882732952, 91.36404265027785, "EL");
    expectSides(r.AmplificationFactor, 1.384271566638826, 1.0, "alpha");
    expectSides(r.AbutmentFlowDepth, 10.131368682229237, 8.635957349722144, "y2a");
    expectSides(r.AbutmentScourDesign, 5.131368682229237, 4.135957349722144, "design ysa");
    expectSides(r.AbutmentScourUsed, 6.0, 6.0, "ysa used");
    EXPECT_EQ(r.PressureFactor, (Triple{0, 1, 1, 1}));
}

TEST(EngineRun, CohesiveSoilAsksForTheBridgeN) {
    platform::ScriptedDialogs dialogs;
    dialogs.answerInput("0.04,0.03,0.04");
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        Scour().BridgeN = {0, 0, 0.03, 0};
        Scour().LayerD50[1] = {0, 0.0005, 0.0005, 0.0005}; // fine enough: no grain warning
    };
    e.RunMethod(3);
    EXPECT_EQ(Scour().BridgeN, (Triple{0, 0.04, 0.03, 0.04}));
    EXPECT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_FALSE(ScourRun().CoarseGrainWarned);
    EXPECT_EQ(e.calls, (std::vector<std::string>{"clear", "read", "n entered 0.04 0.03 0.04",
                                                 "reports of a valid run"}));
    // D50 below 0.2 mm: tau_c = 0.5 (0.006 (304.8 D)^-2 + 0.05 D^-0.4) 0.0208854
    const double d = 0.0005;
    EXPECT_NEAR(ScourRun().CohesiveCriticalShear[2],
                0.5 * (0.006 * std::pow(304.8 * d, -2.0) * 0.0208854 + 0.05 * std::pow(d, -0.4) * 0.0208854),
                1e-12);
}

TEST(EngineRun, ModifiedLaursenWithSafetyFactor) {
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        Scour().SafetyFactor = 1.5;
    };
    e.RunMethod(4);
    const ScourResults &r = ScourRun();
    EXPECT_EQ(Scour().SafetyFactor, 1.5);
    expectTriple(r.LaursenK1, 0.64, 0.64, 0.64, "k1");
    expectTriple(r.LiveBedDepth, 4.334816260611947, 13.27452402302087, 13.27452402302087, "live bed y2");
    expectTriple(r.ClearWaterDepth, 9.269520050859391, 23.172772462778397, 11.378222448183356,
                 "clear water y2");
    expectTriple(r.ContractionScour, 0.0, 0.2745240230208701, 7.052192316923053, "ys");
    expectTriple(r.ContractionScourElevation, 95.0, 86.5882139654687, 84.92171152461542, "EL");
    expectSides(r.AbutmentScourDesign, 0.29655961427767963, 13.322854731409606, "design ysa");
    expectSides(r.AbutmentScourUsed, 6.0, 13.322854731409606, "ysa used");
    EXPECT_TRUE(r.MinimumScourApplied[1]);
    EXPECT_FALSE(r.MinimumScourApplied[3]);
    expectSides(r.AbutmentScourElevation, 89.0, 82.1771452685904, "abutment EL");
}

TEST(EngineRun, ScourThroughAnUpperLayer) {
    // Right overbank: 1 ft of gravel (0.05 ft) over fine sand (0.0005 ft); all clear water.
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        ScourData &d = Scour();
        d.ScourTypeOption = 1;
        d.ScourTypeLive = {false, false, false, false};
        d.LayerCount[3] = 2;
        d.LayerD50[1][3] = 0.05;
        d.LayerThickness[1][3] = 1.0;
        d.LayerD50[2][3] = 0.0005;
        d.LayerThickness[2][3] = 1e10;
    };
    e.RunMethod(1);
    const ScourResults &r = ScourRun();
    EXPECT_EQ(r.ControlLayer, (IntTriple{0, 1, 1, 2}));
    EXPECT_EQ(r.AbutControlLayer, (IntTriple{0, 1, 1, 2}));
    EXPECT_NEAR(r.ClearWaterDepth[3], 9.339974428340692, Tol); // the lower layer's D50
    expectTriple(r.ContractionScour, 1.957486711210386, 3.266296012476541, 5.475406720772494, "ys");
    EXPECT_NEAR(r.ContractionScourElevation[3], 90.0245932792275, Tol);
    EXPECT_EQ(MaxLayerCount(), 2);
}

TEST(EngineRun, ScourStopsAtTheTopOfACoarseLowerLayer) {
    // Right overbank: 2 ft of fine sand over cobbles (0.3 ft): the second cycle's scour ends
    // inside the sand, so the scour is cut at the interface.
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        ScourData &d = Scour();
        d.ScourTypeOption = 1;
        d.ScourTypeLive = {false, false, false, false};
        d.LayerCount[3] = 2;
        d.LayerD50[1][3] = 0.0005;
        d.LayerThickness[1][3] = 2.0;
        d.LayerD50[2][3] = 0.3;
        d.LayerThickness[2][3] = 1e10;
    };
    e.RunMethod(1);
    const ScourResults &r = ScourRun();
    EXPECT_EQ(r.ControlLayer[3], 2);
    EXPECT_NEAR(r.ClearWaterDepth[3], 2.864298208713785, Tol);
    EXPECT_NEAR(r.ContractionScour[3], 2.0, Tol);
    EXPECT_NEAR(r.ContractionScourElevation[3], 93.5, Tol);
    EXPECT_NEAR(r.AbutmentScourDesign[3], 2.0, Tol);
    EXPECT_NEAR(r.AbutmentScourUsed[3], 6.0, Tol);
}

TEST(EngineRun, PressureFlowUnderASubmergedDeck) {
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        ScourData &d = Scour();
        d.UpstreamWSEL = 111.0;
        d.LowChordDown = {0, 99, 99.5, 101};
        d.Submergence = {0, 1, 0.5, 0};
        d.HighChordUp = {0, 115, 110.6, 115}; // the channel is overtopped too
    };
    e.RunMethod(2);
    const ScourResults &r = ScourRun();
    EXPECT_TRUE(r.PressureFlow[1] && r.PressureFlow[2] && r.PressureFlow[3]);
    EXPECT_TRUE(AnyOvertopping());
    EXPECT_NEAR(r.ApproachUnitQ[2], 78.41192301550191, Tol);
    // The right abutment stands 40 ft from the channel bank, within five channel depths (65 ft):
    // its side takes the channel's t blended toward its own (3.8978) as its contraction depth is,
    // (1 - 40/65)^2.5 of the way, being larger; the left side (100 ft) keeps its own.
    const double tRight = 3.8978338751354236 + (6.12873667299655 - 3.8978338751354236) * std::pow(1 - 40.0 / 65, 2.5);
    EXPECT_NEAR(tRight, 4.1025006180548225, 1e-12);
    expectTriple(r.FlowSeparation, 4.016864143984464, 6.12873667299655, tRight, "t");
    expectTriple(r.ContractionDepth, 7.4863992337853675, 11.715408558270932, 8.37764755091143, "y2");
    expectTriple(r.PressureDepth, 11.503263377769832, 17.844145231267483, 8.37764755091143 + tRight, "(y2)adj");
    expectTriple(r.ContractionScour, 6.503263377769832, 4.844145231267483, 7.9801481689662523, "ys");
    expectTriple(r.ContractionScourElevation, 87.49673662223017, 81.65585476873252, 87.519851831033748, "EL");
    EXPECT_NEAR(r.PressureFactor[1], (4.016864143984464 + 7.4863992337853675) / 7.4863992337853675, Tol);
    expectSides(r.AbutmentFlowDepth, 12.99350881407874, 13.951010936229139 - 3.8978338751354236 + tRight,
                "y2a with t");
    expectSides(r.AbutmentScourUsed, 7.993508814078741, 9.1599034552823966, "ysa used");
    expectSides(r.AbutmentScourElevation, 86.00649118592126, 86.340096544717596, "abutment EL");
}

TEST(EngineRun, SameInputGivesTheSameNumbers) {
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        Scour().UpstreamWSEL = 116; // overtopping: the approach discharge is cut on every run
    };
    e.RunMethod(2);
    const ScourResults first = ScourRun();
    e.RunMethod(2);
    const ScourResults &second = ScourRun();
    EXPECT_EQ(first.TotalApproachQNet, second.TotalApproachQNet);
    EXPECT_EQ(first.ContractionScour, second.ContractionScour);
    EXPECT_EQ(first.AbutmentScourUsed, second.AbutmentScourUsed);
    EXPECT_EQ(first.AbutmentScourElevation, second.AbutmentScourElevation);
}

TEST(EngineRun, FailedRunLeavesNoValidResults) {
    platform::ScriptedDialogs dialogs;
    FixtureEngine e;
    e.RunMethod(1);
    ASSERT_TRUE(ScourRun().ResultsValid);

    // The input read fails: the last run's results are gone, nothing is valid.
    e.fill = [] { RaiseError("Error in input: Abutment scour depth safety factor"); };
    EXPECT_EQ(errorOfRun(e, 2), "Error in input: Abutment scour depth safety factor");
    EXPECT_FALSE(ScourRun().ResultsValid);
    EXPECT_EQ(ScourRun().ContractionScour, (Triple{}));
    EXPECT_EQ(ScourRun().RunMode, 2);

    // A solver fails half-way through the contraction loop.
    e.calls.clear();
    e.fill = [] {
        fillEngineFixture();
        Scour().ScourTypeOption = 1;
        Scour().ClearWaterMethod = 0;
        Scour().LayerD50[1][2] = 0.001;
        Scour().BridgeQ[2] = 1e23;
    };
    EXPECT_EQ(errorOfRun(e, 1), "Can not solve clear water contraction scour after 100 cylces");
    EXPECT_FALSE(ScourRun().ResultsValid);
    EXPECT_EQ(e.calls, (std::vector<std::string>{"clear", "read"})); // no report written

    // No flow area in the channel under the bridge with neither abutment short.
    e.fill = [] {
        fillEngineFixture();
        Scour().BridgeWidth[2] = 0;
        Scour().Setback[3] = 70;
    };
    EXPECT_EQ(errorOfRun(e, 4),
              "The channel has no waterway area under the bridge (its hydraulic depth is 0), so the flow "
              "velocity under it of the channel cannot be found: give the channel's waterway area and "
              "discharge under the bridge above 0");
    EXPECT_FALSE(ScourRun().ResultsValid);
}

TEST(EngineRun, WarningsComeAfterTheReports) {
    platform::ScriptedDialogs dialogs;
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        ScourData &d = Scour();
        d.BridgeQ = {0, 3500, 7000, 1000}; // the medium left overbank runs faster than the channel
        d.ScourTypeOption = 1;
        d.ScourTypeLive = {false, false, true, false};
        d.ApproachD50[2] = 0.05; // approach soil far coarser than the bridge soil
        d.LayerD50[1][2] = 0.0006;
    };
    e.RunMethod(1);
    EXPECT_TRUE(ScourRun().OverbankFaster);
    EXPECT_TRUE(ScourRun().FinerBridgeSoil[2]);
    EXPECT_TRUE(ScourRun().VeryFineBridgeSoil);
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  "WARNING: V overbank > V channel! See Help for Contraction Scour, Medium Abutment Setback",
                  "WARNING: Soil D50 at bridge is way smaller than D50 of the approach!"}));
    EXPECT_EQ(e.calls.back(), "reports of a valid run");
}

TEST(EngineRun, RockUnderTheBridge) {
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        Scour().LayerD50[1][3] = 100.0;
    };
    e.RunMethod(1);
    EXPECT_TRUE(ScourRun().RockAtContraction);
    EXPECT_TRUE(ScourRun().RockAtAbutment);
}

TEST(EngineRun, WaterThatNeverReachesAnAbutment) {
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        Scour().Setback[1] = 130; // beyond the 120 ft left overbank under the bridge
    };
    e.RunMethod(2);
    EXPECT_FALSE(ScourRun().SetbackWithinOverbank[1]);
    EXPECT_TRUE(ScourRun().SetbackWithinOverbank[3]);
    EXPECT_TRUE(ScourRun().ResultsValid);
}

TEST(EngineRun, AChannelWithoutApproachDischargeTakesItsClearWaterScour) {
    // All of the approach discharge in the left overbank, none in the approach channel, which
    // still stands 12 ft deep on its slope (its bed shear calls for live bed) while 9000 cfs pass
    // under the bridge in the channel. No sediment comes down the approach channel: live bed scour
    // does not apply there, and the channel takes its clear water depth, never a depth of 0.
    FixtureEngine e;
    e.fill = [] {
        fillEngineFixture();
        Scour().ApproachQ = {0, 10000, 0, 1500};
    };
    EXPECT_EQ(errorOfRun(e, 1), "");
    const ScourResults &r = ScourRun();
    EXPECT_TRUE(Scour().ScourTypeLive[2]);
    EXPECT_GT(r.ClearWaterDepth[2], 0.0);
    EXPECT_EQ(r.ContractionDepth[2], r.ClearWaterDepth[2]);
    EXPECT_GT(r.ContractionScour[2], 0.0);
    // Live bed chosen by the engineer for the channel is refused with that cause.
    e.fill = [] {
        fillEngineFixture();
        Scour().ApproachQ = {0, 10000, 0, 1500};
        Scour().ScourTypeOption = 1;
        Scour().ScourTypeLive = {false, false, true, false};
    };
    EXPECT_EQ(
        errorOfRun(e, 1),
        "Live bed scour does not apply to the channel: the approach channel carries no discharge at this "
        "water surface; take clear water scour for this part");
}
