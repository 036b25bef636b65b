// The abutment module's computation: approach-section hydraulics, pressure flow and overtopping,
// flow under the bridge, contraction scour of the three parts in layered soil, abutment scour
// with its factors, and the run driver of the four methods. It works on the shared module data
// (abutment/ScourData.h) and stores what a run produces in one results record that the reports,
// plots and side windows read. The record is cleared at the start of every run and marked valid
// only when the computation has completed, so a failed run never leaves a mix of two runs.
// Everything here is in English units (ft, s, cfs, psf).
#pragma once

#include "abutment/ScourData.h"

#include <array>
#include <string>

using BoolTriple = std::array<bool, 4>; // [1..3]
using IntTriple = std::array<int, 4>;   // [1..3]

// Results of the last run. Triples are indexed 1 left overbank, 2 channel, 3 right overbank;
// abutment values use 1 for the left and 3 for the right abutment.
struct ScourResults {
    int RunMode = 0;           // 1 agency method, 2 NCHRP 24-20, 3 cohesive soil, 4 modified Laursen
    bool ResultsValid = false; // set only when a run's computation has completed
    // The method set k2 itself (ClearWaterK2 for every part), whatever the project's sediment option;
    // K2GivenSetAside: the engineer had given k2 and the method did not use it.
    bool K2SetByMethod = false;
    bool K2GivenSetAside = false;

    // Approach section.
    double TotalApproachQ = 0;    // before the overtopping cut
    double TotalApproachQNet = 0; // after it
    Triple ApproachVelocity{};
    Triple ApproachCriticalVelocity{};
    Triple ApproachUnitQ{};
    Triple ApproachFroude{};
    BoolTriple PressureFlow{};
    BoolTriple OvertopFlow{};
    // The share (0..1) of each part's water under the bridge that lies under a submerged deck at
    // the downstream water level, from the bridge section and deck grids (0 without them), and of
    // its flow (waterway area). For a part only partly covered whose mid-water chord reading leaves
    // it free: the flow share at which that reading turns to pressure flow (DeckTurnShare), and
    // the weight (0..1) the grids give its pressure flow (DeckGridWeight); the weight is 1
    // everywhere else. A face takes the grids' weight only where its typed low chord is the chord
    // the grids give at the downstream water level, where the weight is found (the flow-geometry
    // dialog's, within the rounding it hands it over with): the low chord submergence
    // (PressureWeight) where the downstream chord is that of the grids, the separation thickness t
    // (SeparationWeight) where the upstream chord is. A
    // typed chord that is not the grids' is taken in full (weight 1, the method's own reading;
    // TypedChordDiffersDown / Up).
    Triple DeckCoverShare{};
    Triple DeckFlowShare{};
    Triple DeckTurnShare{};
    Triple DeckGridWeight{0, 1, 1, 1};
    Triple PressureWeight{0, 1, 1, 1};
    Triple SeparationWeight{0, 1, 1, 1};
    BoolTriple TypedChordDiffersDown{};
    BoolTriple TypedChordDiffersUp{};
    // A part whose separation thickness is weighted while the grids at the upstream water level
    // put the middle of its water under the deck: the chord there (else 0). Its t is never less
    // than the method's own at that chord, the reading of the upstream face (SeparationAtMidChord
    // where that holds).
    Triple MidChordUp{};
    BoolTriple SeparationAtMidChord{};

    // Bridge section.
    double TotalBridgeQ = 0;
    Triple AdjustedDepth{};
    IntTriple SetbackClass{}; // [L,R]: 1 short, 2 long, 3 medium, 4 short with a narrow overbank
    Triple OpeningHeight{};
    Triple WettedDeck{};
    // The separation thickness t of each part's pressure flow, 0 without; an abutment's side
    // takes that of the flow that reaches the abutment where it is larger (SeparationFromChannel).
    Triple FlowSeparation{};
    BoolTriple SeparationFromChannel{};
    Triple BridgeVelocity{};
    bool OverbankFaster = false;

    // Contraction scour.
    IntTriple ControlLayer{};
    Triple BridgeD50{};
    // A part without an opening whose grain size in force is 0: it has no clear-water depth.
    BoolTriple WithoutBridgeSoil{};
    Triple LaursenK1{};
    Triple LiveBedDepth{};
    // Why a part's live-bed depth is out of range (beyond any river or the range of numbers),
    // empty where it is sound. Such a depth is kept at 0 and reported "N/A"; a run whose results
    // would take it is refused with the part and this cause.
    std::array<std::string, 4> LiveBedFault{};
    // The fault is a condition of the part (its approach carries no discharge, or nothing passes
    // under the bridge), not a depth out of range.
    BoolTriple LiveBedRuledOut{};
    bool LiveBedWarningShown = false; // the coarse-soil live-bed warning has been shown in this run
    Triple ClearWaterDepth{};
    BoolTriple LiveAtBridge{};
    Triple ContractionDepth{};
    BoolTriple FinerBridgeSoil{};
    bool VeryFineBridgeSoil = false;
    Triple PressureFactor{0, 1, 1, 1};
    Triple PressureDepth{};
    Triple ContractionScourFree{};
    Triple ContractionScour{};
    Triple ContractionScourElevation{};
    bool RockAtContraction = false;

    // Copies the abutment loop works on.
    IntTriple AbutControlLayer{};
    Triple AbutCriticalVelocity{};
    Triple AbutClearWaterDepth{};
    Triple AbutContractionDepth{};
    BoolTriple AbutFinerBridgeSoil{};

    // Abutment scour ([L,R]).
    BoolTriple SetbackWithinOverbank{};
    Triple VelocityFactorKv{};
    Triple SpiralFlowFactor{};
    Triple ShapeFactorK1{};
    Triple SkewFactorK2{};
    Triple AmplificationFactor{};
    Triple UnitQRatio{};
    Triple AbutmentFlowDepth{};
    Triple AbutmentScourBase{};
    Triple AbutmentScourFactored{};
    Triple AbutmentScourSF{};
    Triple AbutmentScourDesign{};
    Triple AbutmentScourUsed{};
    BoolTriple MinimumScourApplied{};
    Triple AbutmentScourElevation{};
    bool RockAtAbutment = false;

    // Cohesive-soil run.
    Triple CohesiveCriticalShear{};
    Triple UltimateScour{};
    // Where a part's approach is shallower than its flow under the bridge (dry: no approach depth),
    // the weight (0..1) of the safe-side reading with y1 the part's (y0)adj, where that reading
    // gave the part more scour than its approach depth did; 0 elsewhere.
    Triple CohesiveBridgeDepthWeight{};
    // The formula gave the part an ultimate scour below 0: no scour, its flow depth (y0)adj.
    BoolTriple CohesiveNoScour{};
    // Live bed scour where a part's approach is shallower than its flow under the bridge: the weight
    // (0..1) of its clear water depth below which its live bed depth was not taken, where that
    // raised it (in the contraction or the abutment loop); 0 elsewhere.
    Triple LiveBedDryingWeight{};
    bool CoarseGrainWarned = false;
    bool CoarseGrainShown = false; // the warning has been shown in this run
};

// The one results record.
ScourResults &ScourRun();
// Clears every result: nothing valid, the pressure factors back to 1, the run mode 0.
void ResetScourRun();
// True where the run's part has no clear-water depth: a part without a grain size under the
// opening, unless the engineer gave its critical velocity (q2 / Vc needs no grain size; the
// cohesive method needs one all the same).
bool WithoutClearWaterDepth(int Part);
// True where part Part has no opening under the deck (a culvert's roof): no flow width and no
// discharge under a low chord at or below its upstream bed, an embankment. Such a part has no
// pressure flow, and a culvert's part without an opening does not count as one of its roofs.
bool WithoutOpening(int Part);

// The smallest design abutment scour depth, ft.
inline constexpr double MinimumAbutmentScour = 6.0;
// The sediment transport parameter k2 of clear-water flow (6/7, rounded); the HEC-18 methods set
// it for every part.
inline constexpr double ClearWaterK2 = 0.857;
// The methods whose results include the scour at the abutments (the agency method and NCHRP
// 24-20); the others report the contraction scour alone, so their abutment values are not results.
bool ReportsAbutmentScour(int RunMode);
// Whether a method's results take the amplification factor: NCHRP 24-20 in the abutment window
// (the culvert's second method takes the side-wall corner depth instead).
bool AmplificationFactorUsed(int RunMode, bool AbutmentWindow);

// Free routines that others read too.
double FallVelocity(double D50);            // fall velocity (ft/s) of a grain of D50 ft
double AmpCurve1(double Ratio);             // live bed, vertical or wingwall abutment
double AmpCurve2(double Ratio);             // live bed, spill-through abutment
double AmpCurve3(double Ratio);             // clear water, vertical or wingwall abutment
double AmpCurve4(double Ratio);             // clear water, spill-through abutment
double BankSlopeExponent(double Z);         // 4.5 - Z within 1..4
bool AnyOvertopping();                      // any part of the last run overtopped
int MaxLayerCount();                        // the largest soil-layer count of the three parts
double DepthToLayerBottom(int Part, int K); // depth below the bed of the bottom of layer K
int LayerAtElevation(int Part, double Elevation);

// The computation. Steps that the culvert variant replaces are virtual; so are the hooks through
// which a window clears its output, reads its input, writes its reports and echoes a Manning n
// answer. A bare engine (tests) works on module data that the caller has filled.
class ScourEngine {
  public:
    virtual ~ScourEngine() = default;

    // The whole run of one method (1..4). Errors propagate; the results are then not valid.
    void RunMethod(int Mode);

    // Window hooks; the bare engine does nothing.
    virtual void ClearOutput() {}
    virtual void ReadInput() {}
    virtual void WriteReports() {}
    // The cohesive run asked for the bridge n values; Answers[1..3] are the words of the
    // accepted answer as typed (empty where the answer had fewer words).
    virtual void BridgeNEntered(const std::array<std::string, 4> & /*Answers*/) {}

    // Replaceable operations.
    virtual bool DataOwnedHere();
    virtual void ClaimData();
    virtual void SetNchrpDefaults();
    virtual void ComputeApproachHydraulics();
    virtual void ClearWaterContractionScour();
    virtual void ClearWaterScourForAbutment();
    virtual void ComputeShapeFactors();
    virtual void AbutmentScourDepth();
    // Method 2's flow depth at the abutment of side Side before the separation zone is added: the
    // amplification factor times the contraction flow depth.
    virtual double method2FlowDepth(int Side);

    // The two loops.
    void ComputeScour();
    void ComputeCohesiveScour();

    // Approach section and bridge opening.
    void SetPressureFlags();
    void ComputeAdjustedDepths();
    void ClassifySetbacks();
    void ComputeFlowSeparation();
    void ComputeBridgeVelocities();
    void ComputeBridgeUnitQ();

    // Contraction loop.
    void SetLayerD50();
    void LiveBedContractionDepth();
    void ComputeBridgeCriticalVelocity();
    void TestLiveAtBridge();
    void ChooseContractionDepth(int Cycle);
    void ComputePressureFactors();
    void ComputePressureDepths();
    void ComputeFreeContractionScour();
    void ComputeContractionScour();
    bool ContractionLayersConverged();
    bool RockTest(bool ForAbutment);
    bool FinerBridgeSoilTest(int Part);
    void CutAtLayerTop(int Part, int K, bool ForAbutment);

    // Abutment loop.
    void SetAbutLayerD50();
    void ComputeAbutCriticalVelocity();
    void TestLiveAtBridgeAbut();
    void ChooseAbutContractionDepth(int Cycle);
    bool AbutFinerBridgeSoilTest(int Part);
    void TestSetbackWithinOverbank();
    void ComputeVelocityFactor();
    void ComputeSpiralFlowFactor();
    void ComputeSkewFactor();
    void ComputeAmplification();
    void ComputeAbutmentScour();
    bool AbutmentLayersConverged();

    // Cohesive soil.
    void CohesiveContractionDepth();
    void ChooseCohesiveContractionDepth();
    void CohesiveAbutContractionDepth();
    void ChooseCohesiveAbutContractionDepth();

  protected:
    // What both computations do before their loops: the soil-test flags cleared, the bridge
    // discharge totalled, the approach and opening steps, and the top layers in control.
    void prepareOpening();
    // The shares of each part's water and flow under a submerged deck, from the bridge section and
    // deck grids at the downstream water level, and the weight of a partly covered part's pressure
    // flow, applied to its low chord submergence here and to its separation thickness with it.
    void weighPartlyCoveredParts();
    // The depth a live bed part takes, y, where its approach is shallower than its flow under the
    // bridge: not below its clear water depth (Clear) weighted by 1 - y1/(y0)adj (recorded in
    // LiveBedDryingWeight).
    double liveBedAsTheApproachDries(int Part, double y, const Triple &Clear);
    // The sediment option and k2 of the NCHRP clear-water methods, the part of the defaults that
    // the culvert shares.
    void setNchrpSediment();
    // The clear-water flow depth of one part, shared by the contraction and abutment twins.
    double clearWaterDepth(int Part, double CriticalVelocity, bool ForAbutment);
    // The bridge Manning n of a part, asking for the three values while it is below 0.0001.
    double askBridgeN(int Part, bool EchoToWindow);
    // Ultimate cohesive scour flow depth of a part with Manning n.
    double cohesiveDepth(int Part, double N);
    // Checks that no result is NaN or infinite.
    void checkResultsFinite() const;
};

// Texts of the run.
extern const char *const ContractionNotConvergedText;
extern const char *const AbutmentNotConvergedText;
extern const char *const OverbankFasterText;
extern const char *const FinerBridgeSoilText;
extern const char *const CoarseGrainText;
