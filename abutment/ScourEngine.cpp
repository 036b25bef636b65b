// The abutment module's computation: the run driver, approach hydraulics, the flow under the
// bridge, contraction scour in layered soil and the cohesive-soil variant. The abutment loop's
// steps are in AbutmentScour.cpp, the pressure-flow steps in PressureFlow.cpp. Every division
// that some input can make zero is checked first, and a case of the bridge that leaves a formula
// without a value is refused naming that case, so no NaN or infinity reaches a result.
#include "abutment/ScourEngine.h"

#include "abutment/EngineShared.h"
#include "abutment/SectionTools.h"

#include "engineering/GeomU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cmath>
#include <string>

const char *const ContractionNotConvergedText = "After 10 cycle contraction scour not converged";
const char *const AbutmentNotConvergedText = "After 10 cycle abutment scour not converged";
const char *const OverbankFasterText =
    "WARNING: V overbank > V channel! See Help for Contraction Scour, Medium Abutment Setback";
const char *const FinerBridgeSoilText =
    "WARNING: Soil D50 at bridge is way smaller than D50 of the approach!";
const char *const CoarseGrainText =
    "Grain size larger than cohesive soil! The cohesive soil method may not apply!";

using namespace scour::engine;

namespace {

constexpr int MaxLayerCycles = 10;
constexpr int MaxSolverPasses = 100;
constexpr double CohesiveD50Limit = 0.0006561679790026247; // 0.2 mm in feet

// A / B, or 0 when B is zero.
double divideOrZero(double a, double b) {
    return b == 0.0 ? 0.0 : a / b;
}

double squareRoot(double x, const std::string &what) {
    if (x < 0.0)
        RaiseError("Square root of a negative number in " + what);
    return std::sqrt(x);
}

// A library formula whose failure message gains the quantity it was computing.
template <class F> double namedFormula(const std::string &what, F formula) {
    try {
        return formula();
    } catch (const platform::Exception &e) {
        RaiseError(e.message() + " in " + what);
    }
}

// A result beyond 1e10 (feet, cfs, ...) comes only from inputs at the edges of their ranges (a
// critical velocity or grain size of 1e-300, a live bed forced on coarse soil) and means nothing
// for any river.
constexpr double MaxResult = 1e10;

// A part without a grain size under the bridge: one without an opening, where the input allows 0.
bool withoutBridgeSoil(int part) {
    return ScourRun().WithoutBridgeSoil[part];
}

// The live-bed depth of a part where a result takes it; one out of range is refused naming the
// part and why.
double liveBedDepthTaken(int part) {
    const ScourResults &r = ScourRun();
    if (r.LiveBedRuledOut[part])
        RaiseError("Live bed scour does not apply to the " + std::string(PartName(part)) + ": " +
                   r.LiveBedFault[part] + "; take clear water scour for this part");
    if (!r.LiveBedFault[part].empty())
        RaiseError("The live bed scour flow depth of the " + std::string(PartName(part)) +
                   " is out of range (" + r.LiveBedFault[part] +
                   "): live bed scour does not apply to this part");
    return r.LiveBedDepth[part];
}

// The clear-water depth of a part where a result takes it; one without (WithoutClearWaterDepth)
// is refused.
double clearWaterDepthTaken(const Triple &depths, int part) {
    if (WithoutClearWaterDepth(part))
        RaiseError("The clear water scour flow depth of the " + std::string(PartName(part)) +
                   " needs a median particle size under the " + structureWord() + " above 0");
    return depths[part];
}

// How much shallower a part's approach is than its flow under the bridge, (y0)adj: 1 - y1/(y0)adj,
// 1 where the approach is dry, 0 where it is as deep or deeper or the part has no flow depth there.
double dryingApproachWeight(int part) {
    const double y1 = Scour().ApproachDepth[part], y0 = ScourRun().AdjustedDepth[part];
    if (!(y0 > 1e-20) || !(y1 < y0))
        return 0.0;
    return 1.0 - std::max(y1, 0.0) / y0;
}

int boundedLayerCount(int part) {
    return std::clamp(Scour().LayerCount[part], 1, MaxSoilLayers);
}

double bedElevation(int part) {
    const ScourData &d = Scour();
    return d.DownstreamWSEL - d.Submergence[part] - ScourRun().AdjustedDepth[part];
}

} // namespace

double scour::engine::blendDepth(int side, double ys, double yc) {
    const ScourData &d = Scour();
    const double channelDepth = d.BridgeDepth[ChannelPart];
    const double weight = 1.0 - Divide(d.Setback[side], 5.0 * channelDepth,
                                       sideText("setback blend of the contraction depth", side));
    return ys + (yc - ys) * Power(weight, BankSlopeExponent(d.BankSlope[side]),
                                  sideText("setback blend of the contraction depth", side));
}

ScourResults &ScourRun() {
    static ScourResults results;
    return results;
}

bool WithoutClearWaterDepth(int Part) {
    const ScourResults &r = ScourRun();
    return r.WithoutBridgeSoil[Part] && (r.RunMode == 3 || Scour().CriticalVelocityOption != 1);
}

void ResetScourRun() {
    ScourRun() = ScourResults{};
}

// ---- Free routines ----

double FallVelocity(double D50) {
    static const double Size[13] = {10, 5, 3, 2, 1, 0.7, 0.5, 0.3, 0.2, 0.1, 0.07, 0.05, 0.03};
    static const double Speed[13] = {0.45,  0.34,  0.27, 0.22,   0.103,  0.101, 0.075,
                                     0.043, 0.027, 0.01, 0.0053, 0.0029, 0.001};
    const double dmm = D50 * 12.0 * 25.4;
    double w;
    if (dmm >= Size[0]) {
        w = Speed[0];
    } else if (dmm < Size[12]) {
        w = Speed[12];
    } else {
        int k = 1;
        while (Size[k] > dmm)
            ++k;
        w = Speed[k - 1] + (Speed[k] - Speed[k - 1]) / (Size[k] - Size[k - 1]) * (dmm - Size[k - 1]);
    }
    return w / 0.3048;
}

double BankSlopeExponent(double Z) {
    return clampTo(4.5 - Z, 1.0, 4.0);
}

bool ReportsAbutmentScour(int RunMode) {
    return RunMode == 1 || RunMode == 2;
}

bool AnyOvertopping() {
    const ScourResults &r = ScourRun();
    return r.OvertopFlow[1] || r.OvertopFlow[2] || r.OvertopFlow[3];
}

int MaxLayerCount() {
    const ScourData &d = Scour();
    return std::max({d.LayerCount[1], d.LayerCount[2], d.LayerCount[3]});
}

double DepthToLayerBottom(int Part, int K) {
    const ScourData &d = Scour();
    double depth = 0;
    for (int k = 1; k <= std::min(K, MaxSoilLayers); ++k)
        depth += d.LayerThickness[k][Part];
    return depth;
}

int LayerAtElevation(int Part, double Elevation) {
    const int count = boundedLayerCount(Part);
    const double bed = bedElevation(Part);
    for (int k = 1; k < count; ++k)
        if (Elevation >= bed - DepthToLayerBottom(Part, k))
            return k;
    return count; // the last layer reaches down without end
}

// ---- The run ----

void ScourEngine::RunMethod(int Mode) {
    if (Mode < 1 || Mode > 4)
        RaiseError("Unknown scour method " + std::to_string(Mode));
    // Every run starts from nothing: the module data are read again from the window, and the
    // values a run computes into them (the bridge critical velocities, k2, ...) must not carry over
    // from an earlier run, project or window.
    ResetScourData();
    ResetScourRun();
    ScourResults &r = ScourRun();
    r.RunMode = Mode;
    ClaimData();
    ClearOutput();
    ReadInput();
    if (Mode != 1)
        SetNchrpDefaults();
    SetPressureFlags();
    ComputeApproachHydraulics();
    if (Mode == 3)
        ComputeCohesiveScour();
    else
        ComputeScour();
    checkResultsFinite();
    r.ResultsValid = true;
    WriteReports();
    if (r.OverbankFaster)
        ShowWarning(OverbankFasterText, "Warning");
    if (r.FinerBridgeSoil[1] || r.FinerBridgeSoil[2] || r.FinerBridgeSoil[3])
        ShowWarning(FinerBridgeSoilText, "Warning");
}

bool ScourEngine::DataOwnedHere() {
    return Scour().OwnerIsAbutment != 0;
}

void ScourEngine::ClaimData() {
    Scour().OwnerIsAbutment = 1;
}

void ScourEngine::setNchrpSediment() {
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    r.K2SetByMethod = true;
    r.K2GivenSetAside = d.SedimentOption == 1;
    d.SedimentOption = 1;
    for (int i = 1; i <= 3; ++i)
        d.SedimentParameter[i] = ClearWaterK2;
}

void ScourEngine::SetNchrpDefaults() {
    setNchrpSediment();
    ScourData &d = Scour();
    d.ClearWaterMethod = 2;
    if (ScourRun().RunMode == 2)
        d.SafetyFactor = 1.0;
}

void ScourEngine::prepareOpening() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    r.FinerBridgeSoil = {};
    r.AbutFinerBridgeSoil = {};
    r.LiveBedDryingWeight = {};
    r.TotalBridgeQ = d.BridgeQ[1] + d.BridgeQ[2] + d.BridgeQ[3];
    weighPartlyCoveredParts();

    ComputeAdjustedDepths();
    ClassifySetbacks();
    ComputeFlowSeparation();
    ComputeBridgeVelocities();
    ComputeBridgeUnitQ();

    r.ControlLayer = {0, 1, 1, 1};
}

void ScourEngine::weighPartlyCoveredParts() {
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    const scour::SectionParts cover = scour::submergedDeckCover(d.DownstreamWSEL);
    const scour::SectionParts coverUp = scour::submergedDeckCover(d.UpstreamWSEL);
    r.DeckCoverShare = cover.CoveredShare;
    r.DeckFlowShare = cover.CoveredFlowShare;
    r.DeckTurnShare = cover.TurnShare;
    r.DeckGridWeight = cover.PressureWeight;
    // The weight holds only for the chord it was found for: a low chord typed otherwise (by hand,
    // at another water level, or before the grids were edited) is the method's own reading and is
    // taken in full, on the safe side.
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<size_t>(i);
        r.PressureWeight[i] = r.SeparationWeight[i] = 1.0;
        r.TypedChordDiffersDown[i] = r.TypedChordDiffersUp[i] = false;
        r.SeparationAtMidChord[i] = false;
        if (!(cover.PressureWeight[i] < 1.0)) {
            r.MidChordUp[i] = 0.0;
            continue;
        }
        // Each face's chord as the engineer typed it (the dialog hands over the downstream ones).
        const auto weigh = [&](const Chord &typed, double &weight, bool &differs) {
            if (scour::isGridsLowChord(typed, cover, i, d.UnitsOption))
                weight = cover.PressureWeight[i];
            else
                differs = typed.has_value();
        };
        weigh(d.LowChordDown[k], r.PressureWeight[i], r.TypedChordDiffersDown[i]);
        weigh(d.LowChordUp[k], r.SeparationWeight[i], r.TypedChordDiffersUp[i]);
        // The upstream water may reach over the chord at the middle of the part's water where the
        // downstream water does not: there the method itself reads pressure flow at that chord.
        const bool midUnder =
            coverUp.DeckOver[k] && !(coverUp.PressureWeight[i] < 1.0) && coverUp.LowChord[i] < d.UpstreamWSEL;
        r.MidChordUp[i] = r.SeparationWeight[i] < 1.0 && midUnder ? coverUp.LowChord[i] : 0.0;
    }
    // The depth under a submerged deck counts from its low chord: a part only partly under it takes
    // that correction with the weight of its pressure flow, so that it grows from none as the deck
    // begins to cover the part's water. The culvert's roofed parts share the channel's.
    for (int i = 1; i <= 3; ++i)
        d.Submergence[i] *= r.PressureWeight[i];
    if (d.OwnerIsAbutment == 0 && d.DeckDown(ChannelPart)) {
        d.Submergence[1] = d.DeckDown(1) ? d.Submergence[2] : 0.0;
        d.Submergence[3] = d.DeckDown(3) ? d.Submergence[2] : 0.0;
    }
}

void ScourEngine::ComputeScour() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    prepareOpening();
    RunLayerCycles(MaxLayerCycles, ContractionNotConvergedText, [this](int cycle) {
        SetLayerD50();
        LiveBedContractionDepth();
        ClearWaterContractionScour();
        ComputeBridgeCriticalVelocity();
        TestLiveAtBridge();
        ChooseContractionDepth(cycle);
        ComputePressureFactors();
        ComputePressureDepths();
        ComputeFreeContractionScour();
        ComputeContractionScour();
        return ContractionLayersConverged();
    });
    r.RockAtContraction = RockTest(false);

    r.AbutControlLayer = r.ControlLayer;
    r.AbutCriticalVelocity = d.BridgeCriticalVelocity;
    r.AbutClearWaterDepth = r.ClearWaterDepth;
    r.AbutContractionDepth = r.ContractionDepth;

    RunLayerCycles(MaxLayerCycles, AbutmentNotConvergedText, [this](int cycle) {
        SetAbutLayerD50();
        if (cycle >= 2) {
            ClearWaterScourForAbutment();
            ComputeAbutCriticalVelocity();
            TestLiveAtBridgeAbut();
            ChooseAbutContractionDepth(cycle);
        }
        TestSetbackWithinOverbank();
        ComputeVelocityFactor();
        ComputeSpiralFlowFactor();
        ComputeShapeFactors();
        ComputeSkewFactor();
        ComputeAmplification();
        ComputeAbutmentScour();
        return AbutmentLayersConverged();
    });
    r.RockAtAbutment = RockTest(true);
}

void ScourEngine::ComputeCohesiveScour() {
    ScourResults &r = ScourRun();
    prepareOpening();
    RunLayerCycles(MaxLayerCycles, ContractionNotConvergedText, [this, &r](int) {
        SetLayerD50();
        CohesiveContractionDepth();
        r.LiveAtBridge = {};
        ChooseCohesiveContractionDepth();
        ComputePressureDepths();
        ComputeFreeContractionScour();
        ComputeContractionScour();
        return ContractionLayersConverged();
    });

    r.AbutControlLayer = r.ControlLayer;
    r.AbutClearWaterDepth = r.ClearWaterDepth;
    r.AbutContractionDepth = r.ContractionDepth;

    RunLayerCycles(MaxLayerCycles, AbutmentNotConvergedText, [this, &r](int cycle) {
        SetAbutLayerD50();
        if (cycle >= 2) {
            CohesiveAbutContractionDepth();
            r.LiveAtBridge = {};
            ChooseCohesiveAbutContractionDepth();
        }
        TestSetbackWithinOverbank();
        ComputeSkewFactor();
        ComputeAmplification();
        ComputeAbutmentScour();
        return AbutmentLayersConverged();
    });
}

// ---- Approach section and bridge opening ----

void ScourEngine::ComputeApproachHydraulics() {
    ScourData &d = Scour();
    ScourResults &r = ScourRun();
    r.TotalApproachQ = d.ApproachQ[1] + d.ApproachQ[2] + d.ApproachQ[3];

    // Only the discharge that passes under the high chord reaches the opening: none where the
    // high chord lies at or below the bed (an embankment, all of the part's water goes over it). A
    // part dry at the upstream side (water surface not above its bed) has no depth to share out,
    // and keeps its discharge (the safe side).
    for (int i = 1; i <= 3; ++i) {
        // Overtopping flow runs only over a deck (SetPressureFlags).
        if (!r.OvertopFlow[i] || !d.DeckUp(i) || !(d.UpstreamWSEL > d.UpstreamBed[i]))
            continue;
        const double ratio =
            std::max(*d.HighChordUp[i] - d.UpstreamBed[i], 0.0) / (d.UpstreamWSEL - d.UpstreamBed[i]);
        d.ApproachQ[i] *= Power(ratio, 1.1428571428571428, partText("overtopping discharge", i));
    }

    for (int i = 1; i <= 3; ++i) {
        const double q = d.ApproachQ[i];
        const double y = d.ApproachDepth[i];
        const double w = d.ApproachWidth[i];
        const double d50 = d.ApproachD50[i];

        r.ApproachVelocity[i] = (w < 0.0001 || y < 0.0001) ? 0.0 : q / w / y;
        const std::string vcWhat = partText("approach critical velocity", i);
        r.ApproachCriticalVelocity[i] = 11.17 * Power(y, 1.0 / 6.0, vcWhat) * Power(d50, 1.0 / 3.0, vcWhat);
        r.ApproachUnitQ[i] = w < 0.0001 ? 0.0 : q / w;
        r.ApproachFroude[i] =
            y < 0.0001 ? 0.0 : r.ApproachVelocity[i] / Sqrt(G * y, partText("approach Froude number", i));

        if (d.ShearOption == 2) {
            d.CriticalShear[i] = 4.0 * d50;
            d.BoundaryShear[i] = y > 0.0001 ? WaterWeight * y * d.EnergySlope : 0.0;
        }
        if (d.ScourTypeOption == 2) {
            if (d.ClearWaterMethod == 2)
                d.ScourTypeLive[i] = r.ApproachVelocity[i] > r.ApproachCriticalVelocity[i];
            else
                d.ScourTypeLive[i] = d.BoundaryShear[i] > d.CriticalShear[i];
        }
        if (r.RunMode == 3)
            d.ScourTypeLive[i] = false;
        if (d.SedimentOption == 2) {
            if (d.ScourTypeLive[i]) {
                if (!(d.BoundaryShear[i] > 0.0))
                    RaiseError("The approach boundary shear stress of the " + std::string(PartName(i)) +
                               " is 0, so the sediment transport parameter k2 of its live bed scour cannot "
                               "be found: give it an energy slope and approach depth (or a boundary shear "
                               "stress) above 0, or take clear water scour for this part");
                const double shearRatio = Divide(d.CriticalShear[i], d.BoundaryShear[i],
                                                 partText("sediment transport parameter k2", i));
                d.SedimentParameter[i] =
                    0.11 * Power(shearRatio + 0.4, 2.2, partText("sediment transport parameter k2", i)) +
                    0.623;
            } else {
                d.SedimentParameter[i] = ClearWaterK2;
            }
        }
    }
    r.TotalApproachQNet = d.ApproachQ[1] + d.ApproachQ[2] + d.ApproachQ[3];
}

void ScourEngine::ComputeAdjustedDepths() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    const double yc = d.BridgeDepth[ChannelPart];
    for (int s : Sides) {
        const double y = d.BridgeDepth[s];
        const double z = d.BankSlope[s];
        const double b = d.Setback[s];
        if (b <= 0.0001)
            r.AdjustedDepth[s] = yc;
        else if (b > (yc - y) * z)
            r.AdjustedDepth[s] = y; // the toe stands on the overbank
        else if (std::fabs(z) < 0.0001)
            r.AdjustedDepth[s] = yc;
        else
            r.AdjustedDepth[s] = yc - b / z; // the toe stands on the bank slope
    }
    r.AdjustedDepth[ChannelPart] = yc;
}

void ScourEngine::ClassifySetbacks() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    const double fiveYc = 5.0 * d.BridgeDepth[ChannelPart];
    // Lengths that agree within 0.0001 ft are equal: a metric project's inputs, converted to feet,
    // differ from the English project's in their last bits (92.9 m² / 0.0929 is 1000.0000000000001
    // sq ft), and a setback of exactly five channel depths must be classed alike in both.
    constexpr double Tolerance = 0.0001;
    auto atLeast = [](double a, double b) { return a >= b - Tolerance; };
    for (int s : Sides) {
        const double b = d.Setback[s];
        const double w = d.ApproachWidth[s];
        if (atLeast(b, fiveYc) && atLeast(fiveYc, 0.75 * w))
            r.SetbackClass[s] = 4;
        else if (atLeast(b, 0.75 * w) && !atLeast(fiveYc, b))
            r.SetbackClass[s] = 2;
        else if (atLeast(b, fiveYc))
            r.SetbackClass[s] = 3;
        else
            r.SetbackClass[s] = 1;
    }
}

void ScourEngine::ComputeBridgeVelocities() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    // Class 1 (short) sides flow with the channel; the others carry their own velocity.
    const bool shortL = r.SetbackClass[LeftPart] == 1;
    const bool shortR = r.SetbackClass[RightPart] == 1;
    const Triple area = {0, d.BridgeWidth[1] * d.BridgeDepth[1], d.BridgeWidth[2] * d.BridgeDepth[2],
                         d.BridgeWidth[3] * d.BridgeDepth[3]};
    const double qC = d.BridgeQ[2];
    const double qt = r.TotalBridgeQ;
    const double yc = d.BridgeDepth[2];
    // Discharge over the flow area that carries it: no discharge, no velocity. Every part that
    // carries discharge has a waterway area (the input asks for it), so only an area reckoned
    // from the channel's depth can be empty: a channel without waterway under the bridge.
    auto velocity = [&](double q, double a, int part) {
        if (!(q > 0.0))
            return 0.0;
        if (!(a > 0.0))
            RaiseError(std::string("The channel has no waterway area under the ") + structureWord() +
                       " (its hydraulic depth is 0), so the flow velocity under it of the " + PartName(part) +
                       " cannot be found: give the channel's waterway area and discharge under the " +
                       structureWord() + " above 0");
        return q / a;
    };

    double vC;
    if (shortL && shortR)
        vC = velocity(qt, area[1] + area[2] + area[3], ChannelPart);
    else if (shortL)
        vC = velocity(qC + d.BridgeQ[1], area[1] + area[2], ChannelPart);
    else if (shortR)
        vC = velocity(qC + d.BridgeQ[3], area[3] + area[2], ChannelPart);
    else
        vC = velocity(qC, area[2], ChannelPart);

    // Overbank s (class 2, 3 or 4) beside the other overbank o.
    auto overbank = [&](int s, int o, bool otherShort) {
        const double q = d.BridgeQ[s];
        const double y = d.BridgeDepth[s];
        const double strip = 5.0 * y * yc; // the strip of five channel depths beside the channel
        auto stripVelocity = [&] {
            return otherShort ? velocity(qt, strip + area[2] + area[o], s)
                              : velocity(qC + q, strip + area[2], s);
        };
        switch (r.SetbackClass[s]) {
        case 2:
            return divideOrZero(q, area[s]);
        case 4:
            if (otherShort && s == RightPart)
                return divideOrZero(qt, strip + area[2] + area[o]);
            return stripVelocity();
        default: { // 3, medium: from the strip velocity toward the overbank's own
            const double va = stripVelocity();
            const double own = divideOrZero(q, 0.75 * d.ApproachWidth[s] * y);
            // A medium setback lies below 0.75 W (else it is long or short), so the span is not 0.
            return va - (va - own) / (0.75 * d.ApproachWidth[s] - 5.0 * yc) * (d.Setback[s] - 5.0 * yc);
        }
        }
    };

    r.BridgeVelocity[2] = vC;
    r.BridgeVelocity[1] = shortL ? vC : overbank(LeftPart, RightPart, shortR);
    r.BridgeVelocity[3] = shortR ? vC : overbank(RightPart, LeftPart, shortL);
    r.OverbankFaster = r.BridgeVelocity[1] > vC + 0.0001 || r.BridgeVelocity[3] > vC + 0.0001;
}

void ScourEngine::ComputeBridgeUnitQ() {
    ScourData &d = Scour();
    const ScourResults &r = ScourRun();
    if (d.UnitQOption != 2)
        return;
    for (int i = 1; i <= 3; ++i)
        d.BridgeUnitQ[i] = r.BridgeVelocity[i] * r.AdjustedDepth[i];
}

// ---- Contraction loop ----

void ScourEngine::SetLayerD50() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i) {
        r.BridgeD50[i] = d.LayerD50[std::clamp(r.ControlLayer[i], 1, MaxSoilLayers)][i];
        r.WithoutBridgeSoil[i] = !(r.BridgeD50[i] > 0.0);
    }
}

void ScourEngine::LiveBedContractionDepth() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    if (r.RunMode == 4) {
        for (int i = 1; i <= 3; ++i) {
            const double shearVelocity =
                squareRoot(G * d.ApproachDepth[i] * d.EnergySlope, partText("shear velocity", i));
            const double ratio = shearVelocity / FallVelocity(d.ApproachD50[i]);
            r.LaursenK1[i] = ratio < 0.5 ? 0.59 : (ratio <= 2.0 ? 0.64 : 0.69);
        }
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string what = partText("live bed contraction scour depth", i);
        double depth;
        std::string cause;
        // A power beyond the range of numbers is a depth out of range, refused only where used.
        auto power = [&](double x, double y) {
            try {
                return Power(x, y, what);
            } catch (const platform::Exception &) {
                return HUGE_VAL;
            }
        };
        // A part with flow under the bridge whose approach carries none (dry, or ineffective flow)
        // has no sediment brought to it: live bed scour does not apply there, and its ratio has
        // no bound. Refused where a result takes it; where the program chooses, clear water.
        bool noRatio = false; // a condition of the part, not a large depth, rules live bed out
        auto noApproachFlow = [&](int p) {
            noRatio = true;
            depth = HUGE_VAL;
            cause =
                std::string("the approach ") + PartName(p) + " carries no discharge at this water surface";
        };
        if (r.RunMode == 4) {
            // A short abutment's overbank scours with the channel.
            const int p = (i != ChannelPart && isShort(r.SetbackClass[i])) ? ChannelPart : i;
            if (!(d.BridgeQ[p] > 0.0)) {
                depth = 0.0; // no flow under the bridge: nothing to contract
            } else if (!(d.ApproachQ[p] > 0.0) || r.ApproachUnitQ[p] <= 0.0001) {
                noApproachFlow(p);
            } else if (!(d.BridgeWidth[p] > 0.0)) {
                noRatio = true;
                depth = HUGE_VAL;
                cause = std::string("the discharge under the bridge of the ") + PartName(p) +
                        " has no top width to pass";
            } else {
                const double qRatio = d.BridgeQ[p] / d.ApproachQ[p];
                const double wRatio = d.ApproachWidth[p] / d.BridgeWidth[p];
                depth = d.ApproachDepth[p] * power(qRatio, d.SedimentParameter[p]) *
                        power(wRatio, r.LaursenK1[p]);
                cause = "the discharge ratio Q2/Q1 = " + FloatToTextTrim(10, 4, qRatio) +
                        " raised to k2 = " + FloatToTextTrim(10, 4, d.SedimentParameter[p]) +
                        ", the width ratio W1/W2 = " + FloatToTextTrim(10, 4, wRatio) +
                        " raised to k1 = " + FloatToTextTrim(10, 4, r.LaursenK1[p]);
            }
        } else if (!(d.BridgeUnitQ[i] > 0.0)) {
            depth = 0.0;
        } else if (r.ApproachUnitQ[i] <= 0.0001) {
            noApproachFlow(i);
        } else {
            const double ratio = d.BridgeUnitQ[i] / r.ApproachUnitQ[i];
            depth = d.ApproachDepth[i] * power(ratio, d.SedimentParameter[i]);
            cause = "the unit discharge ratio q2/q1 = " + FloatToTextTrim(10, 4, ratio) +
                    " raised to the sediment transport parameter k2 = " +
                    FloatToTextTrim(10, 4, d.SedimentParameter[i]);
        }
        // Told once a run, though every cycle of the soil layers computes the depth again.
        if (d.ScourTypeOption == 1 && depth > 1000.0 && !noRatio && !r.LiveBedWarningShown) {
            r.LiveBedWarningShown = true;
            ShowWarning(
                "Warning! The partical size D50 is too big to be live bed scour. Result is unreasonable. "
                "Do not override the scour type (live bed or clear water)",
                "Warning!");
        }
        const bool sound = std::isfinite(depth) && depth <= MaxResult;
        r.LiveBedDepth[i] = sound ? depth : 0.0;
        r.LiveBedFault[i] = sound ? std::string() : cause;
        r.LiveBedRuledOut[i] = noRatio;
    }
}

double ScourEngine::askBridgeN(int Part, bool EchoToWindow) {
    ScourData &d = Scour();
    double n = d.BridgeN[Part];
    bool answered = false;
    std::array<std::string, 4> words;
    while (n < 0.0001) {
        std::string answer = platform::dialogs().inputBox(
            "Manning n values", "Input Manning n values spectrum nL,nC,nR", "0.06,0.025,0.06");
        ReplaceAll(",", " ", answer);
        Triple values{};
        bool ok = true;
        for (int k = 1; k <= 3 && ok; ++k) {
            words[k] = GetWord(answer, k);
            if (!words[k].empty())
                ok = TryStrToFloat(words[k], values[k]);
        }
        if (!ok) {
            ShowWarning("Error input, input again!", "Warning");
            continue;
        }
        for (int k = 1; k <= 3; ++k)
            d.BridgeN[k] = values[k];
        n = values[Part];
        answered = true;
    }
    // The answer goes back as typed, so that the next run reads exactly the n used now.
    if (answered && EchoToWindow)
        BridgeNEntered(words);
    return n;
}

double ScourEngine::clearWaterDepth(int Part, double CriticalVelocity, bool ForAbutment) {
    const ScourData &d = Scour();
    const ScourResults &r = ScourRun();
    const double q2 = d.BridgeUnitQ[Part];
    const double d50 = r.BridgeD50[Part];
    const std::string what = partText("clear water contraction scour depth", Part);

    // No flow through the part under the bridge: no clear-water depth to find.
    if (!(q2 > 0.0))
        return 0.0;
    if (d.CriticalVelocityOption == 1)
        return Divide(q2, CriticalVelocity, what);
    // A part without an opening may have no grain size: it has no clear-water depth, and a result
    // that would take one is refused (clearWaterDepthTaken).
    if (withoutBridgeSoil(Part))
        return 0.0;

    if (d.ClearWaterMethod == 2) { // Laursen
        if (r.RunMode == 2 && !ForAbutment) {
            if (d.ShearOption == 1) {
                if (!(d.CriticalShear[Part] > 0.0))
                    RaiseError("The critical shear stress of the " + std::string(PartName(Part)) +
                               " is 0, yet the part carries flow under the " + structureWord() +
                               ": its clear water scour flow depth needs the critical shear stress above 0");
                const double n = askBridgeN(Part, false);
                return Power(n * q2 / ManningK, 6.0 / 7.0, what) *
                       Power(Divide(WaterWeight, d.CriticalShear[Part], what), 3.0 / 7.0, what);
            }
            return Power(Divide(q2, 11.17 * Power(d50, 1.0 / 3.0, what), what), 6.0 / 7.0, what);
        }
        return Power(Divide(0.0077 * q2 * q2, Power(1.25 * d50, 2.0 / 3.0, what), what), 3.0 / 7.0, what);
    }

    double depth;
    if (d50 >= 0.1) {
        depth = Power(Divide(q2, 11.5 * Power(d50, 0.33, what), what), 0.856898029134533, what);
    } else if (d50 >= 0.01) {
        depth = Power(Divide(q2, 11.5 * Power(d50, 0.35, what), what),
                      1.0 / (1.0 + 0.123 / Power(d50, 0.2, what)), what);
    } else {
        const double dm = d50 < 0.0001 ? 0.0001 : d50;
        depth = Power(Divide(q2, 11.5 * Power(dm, 0.35, what), what),
                      1.0 / (1.0 + 0.123 / Power(dm, 0.2, what)), what);
        if (d.ClearWaterMethod == 0) { // Coastal Zone: solve y = q2 / Vc(y)
            bool converged = false;
            for (int pass = 1; pass <= MaxSolverPasses && !converged; ++pass) {
                const double next =
                    Divide(q2, namedFormula(what, [&] { return CriticalVelocityFine(dm, depth); }), what);
                converged = std::fabs(depth - next) < 0.001;
                depth = (depth + next) / 2.0;
            }
            if (!converged)
                RaiseError("Can not solve clear water contraction scour after 100 cylces");
        }
    }
    return DMin(depth, q2); // the velocity q2/y is not allowed below 1 ft/s
}

void ScourEngine::ClearWaterContractionScour() {
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i)
        r.ClearWaterDepth[i] = clearWaterDepth(i, Scour().BridgeCriticalVelocity[i], false);
}

void ScourEngine::ClearWaterScourForAbutment() {
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i)
        r.AbutClearWaterDepth[i] = clearWaterDepth(i, r.AbutCriticalVelocity[i], true);
}

namespace {

double bridgeCriticalVelocity(double depth, double d50, const std::string &what) {
    if (depth < 0.0001)
        return -99.0;
    return namedFormula(what, [&] {
        switch (Scour().ClearWaterMethod) {
        case 0:
            return CriticalVelocityFine(d50, depth);
        case 1:
            return CriticalVelocityClamped(d50, depth);
        default:
            return CriticalVelocityDm(d50, depth);
        }
    });
}

} // namespace

void ScourEngine::ComputeBridgeCriticalVelocity() {
    ScourData &d = Scour();
    const ScourResults &r = ScourRun();
    if (d.CriticalVelocityOption != 2)
        return;
    for (int i = 1; i <= 3; ++i)
        d.BridgeCriticalVelocity[i] = bridgeCriticalVelocity(
            r.ClearWaterDepth[i], r.BridgeD50[i], partText("critical velocity under the bridge", i));
}

void ScourEngine::ComputeAbutCriticalVelocity() {
    ScourResults &r = ScourRun();
    if (Scour().CriticalVelocityOption != 2)
        return;
    for (int i = 1; i <= 3; ++i)
        r.AbutCriticalVelocity[i] = bridgeCriticalVelocity(r.AbutClearWaterDepth[i], r.BridgeD50[i],
                                                           partText("critical velocity for the abutment", i));
}

void ScourEngine::TestLiveAtBridge() {
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i)
        r.LiveAtBridge[i] = r.BridgeVelocity[i] >= Scour().BridgeCriticalVelocity[i];
}

void ScourEngine::TestLiveAtBridgeAbut() {
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i)
        r.LiveAtBridge[i] = r.BridgeVelocity[i] >= r.AbutCriticalVelocity[i];
}

bool ScourEngine::FinerBridgeSoilTest(int Part) {
    ScourResults &r = ScourRun();
    if (withoutBridgeSoil(Part) || !r.LiveBedFault[Part].empty())
        return false;
    if (r.BridgeD50[Part] < 0.0007)
        r.VeryFineBridgeSoil = true;
    return r.LiveBedDepth[Part] < r.ClearWaterDepth[Part] &&
           Scour().ApproachD50[Part] > 10.0 * r.BridgeD50[Part];
}

bool ScourEngine::AbutFinerBridgeSoilTest(int Part) {
    const ScourResults &r = ScourRun();
    if (withoutBridgeSoil(Part) || !r.LiveBedFault[Part].empty())
        return false;
    return r.LiveBedDepth[Part] < r.AbutClearWaterDepth[Part] &&
           Scour().ApproachD50[Part] > 10.0 * r.BridgeD50[Part];
}

double ScourEngine::liveBedAsTheApproachDries(int Part, double y, const Triple &Clear) {
    // The live bed depth vanishes with the approach depth y1, while a part whose approach is dry
    // takes the clear water depth of its flow under the bridge (no sediment comes to it): as the
    // approach becomes shallower than that flow, (y0)adj, the live bed depth is taken no smaller
    // than the clear water depth weighted by how much shallower (1 when dry, 0 at (y0)adj and
    // deeper), so the result moves without a jump to the dry part's. The higher holds (the safe
    // side), never above the clear water depth.
    if (WithoutClearWaterDepth(Part))
        return y;
    const double w = dryingApproachWeight(Part);
    if (!(w * Clear[Part] > y))
        return y;
    ScourRun().LiveBedDryingWeight[Part] = w;
    return w * Clear[Part];
}

void ScourEngine::ChooseContractionDepth(int Cycle) {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    auto rule = [&](int p) {
        if (!d.ScourTypeLive[p])
            return clearWaterDepthTaken(r.ClearWaterDepth, p);
        double y;
        if (d.ScourTypeOption == 1)
            y = liveBedDepthTaken(p);
        else if (!r.LiveBedFault[p].empty())
            y = clearWaterDepthTaken(r.ClearWaterDepth, p); // the smaller of the two
        else
            y = withoutBridgeSoil(p) ? r.LiveBedDepth[p] : DMin(r.ClearWaterDepth[p], r.LiveBedDepth[p]);
        r.FinerBridgeSoil[p] = FinerBridgeSoilTest(p);
        return liveBedAsTheApproachDries(p, y, r.ClearWaterDepth);
    };
    r.ContractionDepth[ChannelPart] = rule(ChannelPart);
    for (int s : Sides) {
        if (r.ControlLayer[s] < Cycle)
            continue; // this side's layer stopped advancing: it keeps its depth
        r.ContractionDepth[s] =
            depthReachingAbutment(s, r.ContractionDepth[ChannelPart], [&] { return rule(s); });
    }
}

void ScourEngine::ChooseAbutContractionDepth(int Cycle) {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    auto rule = [&](int p) {
        if (!d.ScourTypeLive[p])
            return clearWaterDepthTaken(r.AbutClearWaterDepth, p);
        double y;
        if (d.ScourTypeOption == 1)
            y = liveBedDepthTaken(p);
        else if (!r.LiveBedFault[p].empty())
            y = clearWaterDepthTaken(r.AbutClearWaterDepth, p);
        else
            y = withoutBridgeSoil(p) ? r.LiveBedDepth[p] : DMin(r.AbutClearWaterDepth[p], r.LiveBedDepth[p]);
        r.AbutFinerBridgeSoil[p] = AbutFinerBridgeSoilTest(p);
        return liveBedAsTheApproachDries(p, y, r.AbutClearWaterDepth);
    };
    r.AbutContractionDepth[ChannelPart] = rule(ChannelPart);
    for (int s : Sides) {
        if (r.AbutControlLayer[s] < Cycle)
            continue;
        r.AbutContractionDepth[s] =
            depthReachingAbutment(s, r.AbutContractionDepth[ChannelPart], [&] { return rule(s); });
    }
}

void ScourEngine::ComputeFreeContractionScour() {
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i)
        r.ContractionScourFree[i] =
            r.ContractionDepth[i] < 0.0001 ? 0.0 : std::max(r.ContractionDepth[i] - r.AdjustedDepth[i], 0.0);
}

void ScourEngine::ComputeContractionScour() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i) {
        r.ContractionScour[i] =
            r.PressureDepth[i] < 0.0001 ? 0.0 : std::max(r.PressureDepth[i] - r.AdjustedDepth[i], 0.0);
        // Under a submerged deck the flow depth counts from the low chord.
        double elevation = d.DownstreamWSEL - r.AdjustedDepth[i] - d.Submergence[i];
        const double factored = d.SafetyFactor * r.ContractionScour[i];
        if (factored >= 0.0001)
            elevation -= factored;
        r.ContractionScourElevation[i] = elevation;
    }
}

void ScourEngine::CutAtLayerTop(int Part, int K, bool ForAbutment) {
    ScourResults &r = ScourRun();
    const double top = K <= 1 ? 0.0 : DepthToLayerBottom(Part, K - 1);
    if (ForAbutment)
        r.AbutmentScourDesign[Part] = top;
    else
        r.ContractionScour[Part] = Divide(top, Scour().SafetyFactor,
                                          partText("contraction scour at the top of the soil layer", Part));
}

bool ScourEngine::ContractionLayersConverged() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    bool all = true;
    for (int p = 1; p <= 3; ++p) {
        const int k = LayerAtElevation(p, r.ContractionScourElevation[p]);
        if (r.ControlLayer[p] < k) {
            ++r.ControlLayer[p]; // the scour reaches a deeper layer
            all = false;
        } else if (r.ControlLayer[p] > k) {
            // The scour stops at the top of the layer in force.
            CutAtLayerTop(p, r.ControlLayer[p], false);
            r.ContractionScourElevation[p] = d.DownstreamWSEL - r.AdjustedDepth[p] -
                                             d.SafetyFactor * r.ContractionScour[p] - d.Submergence[p];
        }
    }
    return all;
}

bool ScourEngine::RockTest(bool /*ForAbutment*/) {
    const ScourResults &r = ScourRun();
    return r.BridgeD50[1] > 99.0 || r.BridgeD50[2] > 99.0 || r.BridgeD50[3] > 99.0;
}

// ---- Cohesive soil ----

double ScourEngine::cohesiveDepth(int Part, double N) {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    constexpr double Rho = 1.936; // slug/ft^3
    const double y1 = d.ApproachDepth[Part];
    const double d50 = r.BridgeD50[Part];
    const double v2 = r.BridgeVelocity[Part];

    double tauC;
    if (d50 >= CohesiveD50Limit)
        tauC = 4.0 * d50;
    else // the first term takes D50 in millimetres, the second in feet
        tauC = 0.5 * (0.006 * Power(304.8 * d50, -2.0, partText("cohesive critical shear stress", Part)) *
                          0.0208854 +
                      0.05 * Power(d50, -0.4, partText("cohesive critical shear stress", Part)) * 0.0208854);
    r.CohesiveCriticalShear[Part] = tauC;

    const std::string what = partText("ultimate cohesive scour", Part);
    auto ultimateAt = [&](double y) {
        return 0.94 * y *
               (1.83 * v2 / Sqrt(G * y, what) -
                Divide(ManningK * squareRoot(tauC / Rho, what), G * N * Power(y, 1.0 / 3.0, what), what));
    };
    // The formula tends to 0 with the approach depth y1 (both its terms vanish with it), yet the
    // flow that passes under the bridge there scours all the same. Where the approach is dry while
    // flow passes under the bridge there, its depth is taken from the flow under the bridge, the
    // part's (y0)adj; where it is shallower than that flow, that reading is weighted by how much
    // shallower (1 when dry, 0 at (y0)adj and deeper), so the result moves without a jump. The
    // higher of the two readings holds (the safe side). The flow under the bridge there is the
    // velocity v2 the part takes (a short or medium setback's overbank takes the channel's or the
    // strip's, whatever its own discharge): a part without it has no scour from it, and as v2
    // falls toward 0 that reading falls below the formula's own (below 0) without a jump.
    double ultimate = y1 < 1e-20 ? 0.0 : ultimateAt(y1);
    const double y0 = r.AdjustedDepth[Part];
    const double w = dryingApproachWeight(Part);
    double weight = 0.0;
    if (w > 0.0 && v2 > 0.0) {
        const double fromBridge = w * ultimateAt(y0);
        if (fromBridge > std::max(ultimate, 0.0)) {
            ultimate = fromBridge;
            weight = w;
        }
    }
    r.CohesiveBridgeDepthWeight[Part] = weight;
    // A negative ultimate scour is none: the part keeps its flow depth (y0)adj.
    r.CohesiveNoScour[Part] = ultimate < 0.0;
    return std::max(ultimate, 0.0);
}

void ScourEngine::CohesiveContractionDepth() {
    ScourResults &r = ScourRun();
    r.CoarseGrainWarned = false;
    for (int i = 1; i <= 3 && !r.CoarseGrainWarned; ++i) {
        if (r.BridgeD50[i] > CohesiveD50Limit) {
            // Every contraction cycle tests the soil in force, but the engineer is told once a run.
            if (!r.CoarseGrainShown)
                ShowWarning(CoarseGrainText, "Warning");
            r.CoarseGrainShown = true;
            r.CoarseGrainWarned = true;
        }
    }
    for (int i = 1; i <= 3; ++i) {
        const double n = askBridgeN(i, true);
        r.UltimateScour[i] = cohesiveDepth(i, n);
        r.ClearWaterDepth[i] = r.AdjustedDepth[i] + r.UltimateScour[i];
    }
}

void ScourEngine::CohesiveAbutContractionDepth() {
    ScourResults &r = ScourRun();
    const Triple shear = r.CohesiveCriticalShear;
    const Triple weight = r.CohesiveBridgeDepthWeight;
    const BoolTriple none = r.CohesiveNoScour;
    for (int i = 1; i <= 3; ++i)
        r.AbutClearWaterDepth[i] = r.AdjustedDepth[i] + cohesiveDepth(i, Scour().BridgeN[i]);
    // The reported values stay those of the contraction loop.
    r.CohesiveCriticalShear = shear;
    r.CohesiveBridgeDepthWeight = weight;
    r.CohesiveNoScour = none;
}

void ScourEngine::ChooseCohesiveContractionDepth() {
    ScourResults &r = ScourRun();
    r.ContractionDepth[ChannelPart] = r.ClearWaterDepth[ChannelPart];
    for (int s : Sides)
        r.ContractionDepth[s] = depthReachingAbutment(
            s, r.ContractionDepth[ChannelPart], [&] { return clearWaterDepthTaken(r.ClearWaterDepth, s); });
}

void ScourEngine::ChooseCohesiveAbutContractionDepth() {
    ScourResults &r = ScourRun();
    r.AbutContractionDepth[ChannelPart] = r.AbutClearWaterDepth[ChannelPart];
    for (int s : Sides)
        r.AbutContractionDepth[s] = depthReachingAbutment(s, r.AbutContractionDepth[ChannelPart], [&] {
            return clearWaterDepthTaken(r.AbutClearWaterDepth, s);
        });
}

// ---- Final check ----

void ScourEngine::checkResultsFinite() const {
    const ScourData &d = Scour();
    const ScourResults &r = ScourRun();
    struct Named {
        const Triple *values;
        const char *name;
        bool side = false; // values of the two abutments, [L] and [R]
    };
    const Named triples[] = {
        {&r.ApproachVelocity, "approach flow velocity"},
        {&r.ApproachCriticalVelocity, "approach critical velocity"},
        {&r.ApproachUnitQ, "approach unit discharge"},
        {&r.ApproachFroude, "approach Froude number"},
        {&d.ApproachQ, "approach discharge"},
        {&d.CriticalShear, "critical shear stress"},
        {&d.BoundaryShear, "boundary shear stress"},
        {&d.SedimentParameter, "sediment transport parameter k2"},
        {&d.BridgeUnitQ, "bridge unit discharge"},
        {&d.BridgeCriticalVelocity, "bridge critical velocity"},
        {&r.AdjustedDepth, "adjusted depth"},
        {&r.OpeningHeight, "opening height"},
        {&r.WettedDeck, "wetted deck thickness"},
        {&r.FlowSeparation, "flow separation thickness"},
        {&r.BridgeVelocity, "bridge flow velocity"},
        {&r.BridgeD50, "bridge D50"},
        {&r.LaursenK1, "sediment transport parameter k1"},
        {&r.LiveBedDepth, "live bed scour flow depth"},
        {&r.ClearWaterDepth, "clear water scour flow depth"},
        {&r.ContractionDepth, "contraction scour flow depth"},
        {&r.PressureFactor, "pressure flow factor"},
        {&r.PressureDepth, "adjusted scour flow depth"},
        {&r.ContractionScourFree, "contraction scour depth"},
        {&r.ContractionScour, "contraction scour depth"},
        {&r.ContractionScourElevation, "contraction scour elevation"},
        {&r.AbutCriticalVelocity, "abutment critical velocity"},
        {&r.AbutClearWaterDepth, "abutment clear water scour flow depth"},
        {&r.AbutContractionDepth, "abutment contraction scour flow depth"},
        {&r.VelocityFactorKv, "local velocity factor Kv", true},
        {&r.SpiralFlowFactor, "spiral flow factor Kf", true},
        {&r.ShapeFactorK1, "abutment shape factor", true},
        {&r.SkewFactorK2, "embankment angle factor", true},
        {&r.AmplificationFactor, "amplification factor", true},
        {&r.UnitQRatio, "unit discharge ratio", true},
        {&r.AbutmentFlowDepth, "abutment scour flow depth", true},
        {&r.AbutmentScourBase, "initial abutment scour depth", true},
        {&r.AbutmentScourFactored, "abutment scour depth", true},
        {&r.AbutmentScourSF, "abutment scour depth", true},
        {&r.AbutmentScourDesign, "final abutment scour depth", true},
        {&r.AbutmentScourUsed, "abutment scour depth", true},
        {&r.AbutmentScourElevation, "abutment scour elevation", true},
        {&r.CohesiveCriticalShear, "cohesive critical shear stress"},
        {&r.UltimateScour, "ultimate scour"},
    };
    // A culvert's run speaks of the culvert and its side walls, not of a bridge and abutments.
    const bool culvert = d.OwnerIsAbutment == 0;
    auto check = [&](double v, const std::string &name) {
        if (!std::isfinite(v) || std::fabs(v) > MaxResult)
            RaiseError("The computation of the " + (culvert ? InCulvertWords(name) : name) +
                       " gave a number out of range");
    };
    check(r.TotalApproachQ, "total approach discharge");
    check(r.TotalApproachQNet, "total approach discharge");
    check(r.TotalBridgeQ, "total discharge under the bridge");
    // The message names the part or the abutment (a culvert's side wall) whose value it is.
    for (const Named &t : triples)
        for (int i = 1; i <= 3; ++i) {
            if (!t.side)
                check((*t.values)[i], partText(t.name, i));
            else if (i != ChannelPart)
                check((*t.values)[i], sideText(t.name, i));
        }
}
