// The abutment loop of the abutment module's computation: the soil in force at the abutments,
// the velocity, spiral-flow, shape and embankment-angle factors, the amplification curves and
// factor, and the abutment scour depth with its safety factor, minimum and soil layers.
#include "abutment/EngineShared.h"
#include "abutment/ScourEngine.h"

#include "engineering/GeomU.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace scour::engine;

namespace {

// One point of an amplification curve: a unit-discharge ratio x and the factor there. Each table
// lists x in ascending order, which ampCurve's search relies on.
struct AmpPoint {
    double x;
    double factor;
};

// Linear interpolation in a table of N points, held at the end factors outside it. In Curve1 a
// ratio of 1.12 stops at k 3 (x 1.15) and gives 1.63 + (1.705 − 1.63)/0.05·0.02 = 1.66. Ratios up
// to 1.0 give 1.2, and ratios above 3.0 give 1.1.
template <std::size_t N> double ampCurve(const AmpPoint (&t)[N], double ratio) {
    if (ratio <= t[0].x)
        return t[0].factor;
    if (ratio > t[N - 1].x)
        return t[N - 1].factor;
    // Starts at 1 so that t[k − 1] is valid. The loop stops at the first x not below the ratio,
    // and never past the last point.
    std::size_t k = 1;
    while (k < N - 1 && t[k].x < ratio)
        ++k;
    return t[k - 1].factor + (t[k].factor - t[k - 1].factor) / (t[k].x - t[k - 1].x) * (ratio - t[k - 1].x);
}

const AmpPoint Curve1[] = {{1.0, 1.2},    {1.05, 1.48}, {1.1, 1.63},  {1.15, 1.705}, {1.2, 1.74},
                           {1.25, 1.756}, {1.3, 1.754}, {1.4, 1.7},   {1.5, 1.6},    {1.6, 1.49},
                           {1.7, 1.4},    {1.8, 1.33},  {1.9, 1.27},  {2.0, 1.225},  {2.1, 1.19},
                           {2.2, 1.16},   {2.3, 1.14},  {2.4, 1.13},  {2.5, 1.12},   {2.6, 1.115},
                           {2.7, 1.105},  {2.8, 1.102}, {2.9, 1.101}, {3.0, 1.1}};

const AmpPoint Curve2[] = {
    {1.0, 1.2},    {1.05, 1.5},  {1.1, 1.615}, {1.15, 1.66}, {1.2, 1.675}, {1.25, 1.68}, {1.3, 1.675},
    {1.35, 1.645}, {1.4, 1.595}, {1.45, 1.52}, {1.5, 1.43},  {1.6, 1.32},  {1.7, 1.26},  {1.8, 1.225},
    {1.9, 1.195},  {2.0, 1.175}, {2.1, 1.16},  {2.2, 1.145}, {2.3, 1.135}, {2.4, 1.13},  {2.5, 1.125},
    {2.6, 1.12},   {2.7, 1.115}, {2.8, 1.11},  {2.9, 1.105}, {3.0, 1.1}};

const AmpPoint Curve3[] = {{1.0, 1.0},   {1.025, 2.1}, {1.05, 2.4}, {1.1, 2.58},  {1.15, 2.62}, {1.2, 2.62},
                           {1.3, 2.55},  {1.4, 2.47},  {1.5, 2.38}, {1.6, 2.285}, {1.7, 2.2},   {1.8, 2.125},
                           {1.9, 2.05},  {2.0, 1.98},  {2.1, 1.92}, {2.2, 1.86},  {2.3, 1.8},   {2.4, 1.75},
                           {2.5, 1.7},   {2.6, 1.65},  {2.7, 1.6},  {2.8, 1.56},  {2.9, 1.52},  {3.0, 1.48},
                           {3.1, 1.445}, {3.2, 1.415}, {3.3, 1.39}, {3.4, 1.36},  {3.5, 1.33},  {3.6, 1.305},
                           {3.7, 1.29},  {3.8, 1.27},  {3.9, 1.25}, {4.0, 1.23},  {4.1, 1.21},  {4.2, 1.2},
                           {4.3, 1.19},  {4.4, 1.18},  {4.5, 1.17}, {4.6, 1.16},  {4.7, 1.15},  {4.8, 1.14},
                           {4.9, 1.13},  {5.0, 1.125}};

const AmpPoint Curve4[] = {{1.0, 1.0},   {1.05, 1.5}, {1.1, 1.75},  {1.15, 1.89}, {1.2, 1.98},  {1.25, 2.07},
                           {1.3, 2.12},  {1.4, 2.18}, {1.5, 2.19},  {1.6, 2.18},  {1.7, 2.15},  {1.8, 2.1},
                           {1.9, 2.05},  {2.0, 2.0},  {2.1, 1.95},  {2.2, 1.9},   {2.3, 1.855}, {2.4, 1.8},
                           {2.5, 1.75},  {2.6, 1.7},  {2.7, 1.65},  {2.8, 1.6},   {2.9, 1.55},  {3.0, 1.505},
                           {3.1, 1.465}, {3.2, 1.42}, {3.3, 1.39},  {3.4, 1.36},  {3.5, 1.33},  {3.6, 1.31},
                           {3.7, 1.29},  {3.8, 1.27}, {3.9, 1.255}, {4.0, 1.235}, {4.1, 1.215}, {4.2, 1.2},
                           {4.3, 1.19},  {4.4, 1.18}, {4.5, 1.17},  {4.6, 1.16},  {4.7, 1.15},  {4.8, 1.14},
                           {4.9, 1.135}, {5.0, 1.13}};

// Amplification factor for a unit-discharge ratio, by the scour type of the part the ratio
// belongs to and the abutment type of the side.
double amplification(double ratio, bool live, int abutmentType) {
    // The live flag picks curves 1 and 2 over 3 and 4. Abutment types 1 and 2 take curve 1 or 3;
    // every other type takes 2 or 4.
    const bool verticalOrWingwall = abutmentType == 1 || abutmentType == 2;
    if (live)
        return verticalOrWingwall ? AmpCurve1(ratio) : AmpCurve2(ratio);
    return verticalOrWingwall ? AmpCurve3(ratio) : AmpCurve4(ratio);
}

} // namespace

double AmpCurve1(double Ratio) {
    return ampCurve(Curve1, Ratio);
}
double AmpCurve2(double Ratio) {
    return ampCurve(Curve2, Ratio);
}
double AmpCurve3(double Ratio) {
    return ampCurve(Curve3, Ratio);
}
double AmpCurve4(double Ratio) {
    return ampCurve(Curve4, Ratio);
}

// Takes each part's grain size from the soil layer in control. The layer is clamped into
// 1..MaxSoilLayers, so the index stays inside LayerD50.
void ScourEngine::SetAbutLayerD50() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i)
        r.BridgeD50[i] = d.LayerD50[std::clamp(r.AbutControlLayer[i], 1, MaxSoilLayers)][i];
    // A short abutment's overbank lends the channel its soil; one without an opening and without
    // a grain size has none to lend.
    if (isShort(r.SetbackClass[LeftPart])) {
        if (r.BridgeD50[LeftPart] > 0.0)
            r.BridgeD50[ChannelPart] = r.BridgeD50[LeftPart];
    } else if (isShort(r.SetbackClass[RightPart])) {
        if (r.BridgeD50[RightPart] > 0.0)
            r.BridgeD50[ChannelPart] = r.BridgeD50[RightPart];
    }
    // A part whose grain size is zero, negative or NaN is marked as having no soil.
    for (int i = 1; i <= 3; ++i)
        r.WithoutBridgeSoil[i] = !(r.BridgeD50[i] > 0.0);
}

void ScourEngine::TestSetbackWithinOverbank() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    // A setback up to 0.0001 beyond that side's bridge width still counts as within the overbank.
    for (int s : Sides)
        r.SetbackWithinOverbank[s] = d.Setback[s] <= d.BridgeWidth[s] + 0.0001;
}

void ScourEngine::ComputeVelocityFactor() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    for (int s : Sides) {
        double kv;
        // Option 1 takes Kv as face velocity over average velocity from the 2D data. An average
        // below 0.0001 in size yields 9999, which the upper bound then caps.
        if (d.Flow2DOption == 1) {
            kv = std::fabs(d.AverageVelocity2D[s]) < 0.0001 ? 9999.0
                                                            : d.FaceVelocity2D[s] / d.AverageVelocity2D[s];
        } else {
            // Otherwise Kv = 1 + 0.8·(q1/q2)^1.5, with q1 the approach unit discharge read from
            // the run results, which must be set first. A q1/q2 of 0.5 gives ≈ 1.283; a q2 below
            // 1e-10 gives 1 without dividing.
            const double q2 = d.BridgeUnitQ[s];
            kv = q2 < 1e-10 ? 1.0
                            : 1.0 + 0.8 * Power(r.ApproachUnitQ[s] / q2, 1.5,
                                                sideText("local velocity factor Kv", s));
        }
        // Kv is passed through clampTo with the bounds 1 and 1.8.
        r.VelocityFactorKv[s] = clampTo(kv, 1.0, 1.8);
    }
}

void ScourEngine::ComputeSpiralFlowFactor() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    for (int s : Sides) {
        // With option 1 the typed Kf is taken as it is, without the bounds applied to a computed
        // Kf.
        if (d.KfOption == 1) {
            r.SpiralFlowFactor[s] = d.SpiralFlowKf[s];
            continue;
        }
        const double fr = r.ApproachFroude[s];
        double kf;
        // A Froude number below 0.0001 gives 1.4. Otherwise Kf is linear in the approach Froude
        // number, e.g. 0.3 with the live flag gives 4.16·0.3 + 0.46 ≈ 1.71, and clampTo bounds it
        // to 1.4..4.
        if (fr < 0.0001)
            kf = 1.4;
        else if (d.ScourTypeLive[s])
            kf = 4.16 * fr + 0.46;
        else
            kf = 5.85 * fr + 0.13;
        r.SpiralFlowFactor[s] = clampTo(kf, 1.4, 4.0);
    }
}

void ScourEngine::ComputeShapeFactors() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    for (int s : Sides) {
        const double ratio = d.X1X2Ratio[s];
        const int type = d.AbutmentType[s];
        double k1;
        // Type 1 always takes K1[1]. Type 2 uses K1[2] with slope 0.02, and every other type uses
        // K1[3] with slope 0.05.
        if (type == 1) {
            k1 = AbutmentShapeK1[1];
        } else {
            const double end = type == 2 ? AbutmentShapeK1[2] : AbutmentShapeK1[3];
            const double slope = type == 2 ? 0.02 : 0.05;
            // K1 rises above the type's end value as the ratio falls below 1; e.g. type 3 at 0.5
            // gives K1[3] + 0.05·(2 − 1). At 0.1 or less, K1[1] is used.
            if (ratio >= 1.0)
                k1 = end;
            else if (ratio <= 0.1)
                k1 = AbutmentShapeK1[1];
            else
                k1 = end + slope * (1.0 / ratio - 1.0);
        }
        r.ShapeFactorK1[s] = k1;
    }
}

void ScourEngine::ComputeSkewFactor() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    // Ke = (angle/90)^0.13, so an angle of 90 gives 1 and 45 gives 0.5^0.13 ≈ 0.914.
    for (int s : Sides)
        r.SkewFactorK2[s] =
            Power(d.EmbankmentAngle[s] / 90.0, 0.13, sideText("embankment angle factor Ke", s));
}

void ScourEngine::ComputeAmplification() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    // Five channel depths: the setback at which the class-3 blend below starts from the channel's
    // factor.
    const double fiveYc = 5.0 * d.BridgeDepth[ChannelPart];
    // Only method 2 of the abutment window takes the amplification factor into its results. Method
    // 1 reports the ratio without using it, methods 3 and 4 report no abutment scour, and the
    // culvert's method 2 takes the side-wall corner depth: in those a part without approach flow
    // has no ratio, and nothing is refused over it.
    const bool ratioUsed = AmplificationFactorUsed(r.RunMode, d.OwnerIsAbutment != 0);
    // A part without approach flow gets ratio 0 only when the factor is unused. Where the factor
    // is used, a zero, negative or NaN approach unit discharge raises, because the ratio divides
    // by it.
    auto ratioOf = [&](int p) {
        if (!ratioUsed && r.ApproachUnitQ[p] == 0.0)
            return 0.0;
        if (!(r.ApproachUnitQ[p] > 0.0))
            RaiseError("The approach " + std::string(PartName(p)) +
                       " carries no discharge at this water surface, so the unit discharge ratio q2/q1 of "
                       "the amplification factor has no value there: check the approach discharge and top "
                       "width of the " +
                       PartName(p));
        return d.BridgeUnitQ[p] / r.ApproachUnitQ[p];
    };
    for (int s : Sides) {
        const int type = d.AbutmentType[s];
        switch (r.SetbackClass[s]) {
        // Class 2 uses the side's own ratio and live flag.
        case 2: {
            r.UnitQRatio[s] = ratioOf(s);
            r.AmplificationFactor[s] = amplification(r.UnitQRatio[s], d.ScourTypeLive[s], type);
            break;
        }
        case 3: {
            // The factor moves linearly from the channel's value at a setback of 5yC to the side's
            // value at 0.75 of the approach width. E.g. yC 4, setback 50 and width 100 give (50 −
            // 20)/(75 − 20) ≈ 0.545, so factors 1.6 and 1.2 give ≈ 1.38. Only the side's ratio is
            // stored.
            const double alphaC = amplification(ratioOf(ChannelPart), d.ScourTypeLive[ChannelPart], type);
            r.UnitQRatio[s] = ratioOf(s);
            const double alphaS = amplification(r.UnitQRatio[s], d.ScourTypeLive[s], type);
            r.AmplificationFactor[s] =
                alphaC + (alphaS - alphaC) * Divide(d.Setback[s] - fiveYc, 0.75 * d.ApproachWidth[s] - fiveYc,
                                                    sideText("amplification factor", s));
            break;
        }
        default: // short: the channel's ratio
            r.UnitQRatio[s] = ratioOf(ChannelPart);
            // Uses the channel's ratio and the channel's live flag, but the side's abutment type.
            r.AmplificationFactor[s] = amplification(r.UnitQRatio[s], d.ScourTypeLive[ChannelPart], type);
            break;
        }
    }
}

// Only run mode 2 in the abutment window uses the factor. In every other case ratioOf returns 0
// for a part without approach flow.
bool AmplificationFactorUsed(int RunMode, bool AbutmentWindow) {
    return RunMode == 2 && AbutmentWindow;
}

// Method 2's abutment flow depth is the amplification factor times the side's contraction depth,
// e.g. 1.38 × 10 = 13.8, so ComputeAmplification must have run.
double ScourEngine::method2FlowDepth(int Side) {
    const ScourResults &r = ScourRun();
    return r.AmplificationFactor[Side] * r.AbutContractionDepth[Side];
}

void ScourEngine::AbutmentScourDepth() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    for (int s : Sides) {
        double depth;
        // Mode 1 multiplies Kf·Kv^k2 by the contraction depth; every other mode takes
        // method2FlowDepth.
        if (r.RunMode == 1)
            depth = r.SpiralFlowFactor[s] *
                    Power(r.VelocityFactorKv[s], d.SedimentParameter[s],
                          sideText("abutment scour flow depth", s)) *
                    r.AbutContractionDepth[s];
        else
            depth = method2FlowDepth(s);
        // The pressure term of the flow that reaches the abutment (ComputeFlowSeparation); 0
        // without pressure flow.
        r.AbutmentFlowDepth[s] = depth + r.FlowSeparation[s];
    }
}

namespace {

// The depth used for design is never below the recommended minimum.
void applyMinimum(int s) {
    // Also recomputes the scour elevation from the depth used, so it is called after every change
    // to AbutmentScourDesign, here and in AbutmentLayersConverged.
    ScourResults &r = ScourRun();
    r.MinimumScourApplied[s] = r.AbutmentScourDesign[s] < MinimumAbutmentScour;
    r.AbutmentScourUsed[s] = r.MinimumScourApplied[s] ? MinimumAbutmentScour : r.AbutmentScourDesign[s];
    const ScourData &d = Scour();
    // Elevation = downstream water surface − the side's adjusted depth − the depth used − the
    // submergence correction.
    r.AbutmentScourElevation[s] =
        d.DownstreamWSEL - r.AdjustedDepth[s] - r.AbutmentScourUsed[s] - d.Submergence[s];
}

} // namespace

// Calls AbutmentScourDepth first, so the flow depths are fresh. Kv, Kf, K1, Ke, the amplification
// factors and the contraction scour are read from the run results and must already be there.
void ScourEngine::ComputeAbutmentScour() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    AbutmentScourDepth();
    for (int s : Sides) {
        // A setback of 0.0001 or less measures the scour from the channel's adjusted depth,
        // otherwise from the side's; the base is floored at 0.
        const double toe = d.Setback[s] > 0.0001 ? r.AdjustedDepth[s] : r.AdjustedDepth[ChannelPart];
        r.AbutmentScourBase[s] = std::max(r.AbutmentFlowDepth[s] - toe, 0.0);
        // Mode 1 applies both Ke and K1; other modes apply only Ke.
        r.AbutmentScourFactored[s] = r.RunMode == 1
                                         ? r.SkewFactorK2[s] * r.ShapeFactorK1[s] * r.AbutmentScourBase[s]
                                         : r.SkewFactorK2[s] * r.AbutmentScourBase[s];
        r.AbutmentScourSF[s] = d.SafetyFactor * r.AbutmentScourFactored[s];
        // The design depth is the larger of the factored abutment scour and SF times the
        // contraction scour. E.g. flow depth 20, toe 12, K1 1.1 and Ke 1 in mode 1 give 8.8; SF
        // 1.2 gives 10.56; a contraction scour of 5 gives 6, so 10.56 is kept.
        r.AbutmentScourDesign[s] = std::max(r.AbutmentScourSF[s], d.SafetyFactor * r.ContractionScour[s]);
        applyMinimum(s);
    }
}

// Compares each side's control layer with the layer LayerAtElevation gives at its scour elevation.
// A lower index is advanced by one and marks the result unconverged. A higher index cuts the scour
// at that layer's top through CutAtLayerTop and reapplies the minimum. Returns true only when no
// side was advanced.
bool ScourEngine::AbutmentLayersConverged() {
    ScourResults &r = ScourRun();
    bool all = true;
    for (int s : Sides) {
        const int k = LayerAtElevation(s, r.AbutmentScourElevation[s]);
        if (r.AbutControlLayer[s] < k) {
            ++r.AbutControlLayer[s];
            all = false;
        } else if (r.AbutControlLayer[s] > k) {
            CutAtLayerTop(s, r.AbutControlLayer[s], true);
            applyMinimum(s);
        }
    }
    return all;
}
