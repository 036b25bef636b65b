// The bottomless culvert's computation: culvert types, the arched-culvert equations solved by
// Newton's method, the side-wall corner depth and the culvert's steps of the engine. Every division
// that some input can make zero is checked first and Power refuses a negative base, so no NaN or
// infinity leaves these routines.
#include "abutment/CulvertScour.h"

#include "engineering/GeomU.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr int MaxNewtonPasses = 100;
constexpr int Sides[2] = {LeftPart, RightPart};
const char *const CulvertPartNames[4] = {"", "left overbank", "channel", "right overbank"};

std::string sideName(int side) {
    return side == LeftPart ? "left side wall" : "right side wall";
}

// The crown correction K = yB (yB / Hc)^2 / 3 of an arched opening, yB limited to Hc.
std::string equationText(int equation, const std::string &part);

double crownCorrection(double yB, double hc, int equation, const std::string &part) {
    if (!(hc > 0.0))
        RaiseError("The crown correction of " + equationText(equation, part) +
                   " needs a crown height above 0: the culvert crown is not above the upstream channel bed");
    const double y = std::min(yB, hc);
    return y * (y / hc) * (y / hc) / 3.0;
}

void checkParticleSize(double d, int equation, const std::string &part) {
    if (!(d > 0.0))
        RaiseError("The median particle size under the culvert must be above 0 in " +
                   equationText(equation, part));
}

struct Evaluation {
    double f;     // Vc(y) (y - K) - q2
    double slope; // its derivative
};

std::string equationText(int equation, const std::string &part) {
    return "Equation " + std::to_string(equation) + (part.empty() ? "" : " at the " + part);
}

// Newton's method on f from 5 y0, at most 100 passes; the depth found, but not less than y0.
// A flow depth that passes q2 lies above Low, the larger of the crown correction and the depth
// where the critical velocity turns positive: below it f is below -q2, above it f rises. The
// search keeps the root between Low and a depth where f is positive, and a Newton step that would
// leave that bracket (below the bed, where the powers of y are not defined, or into the wrong
// branch) is replaced by halving the bracket, so every flow that has a depth converges to it.
double solveArched(int equation, double y0, double q2, double low, const std::string &part,
                   const std::function<Evaluation(double)> &evaluate) {
    if (!(q2 > 0.0))
        return y0; // no flow through the part: nothing to solve
    const std::string name = equationText(equation, part);
    double lo = std::max(low, 0.0);
    double y = 5.0 * y0;
    double hi = y > lo ? y : (lo > 0.0 ? 2.0 * lo : 1.0);
    for (int grow = 0;; ++grow) {
        const Evaluation e = evaluate(hi);
        if (e.f >= 0.0)
            break;
        lo = hi;
        hi *= 2.0;
        if (grow > 200 || !(hi < 1e12))
            RaiseError("No flow depth solves " + name);
    }
    if (!(y > lo && y <= hi))
        y = hi;
    for (int pass = 1; pass <= MaxNewtonPasses; ++pass) {
        const Evaluation e = evaluate(y);
        if (std::fabs(e.f) < 0.001)
            return std::max(y, y0);
        if (e.f < 0.0)
            lo = std::max(lo, y);
        else
            hi = std::min(hi, y);
        double next = y - e.f / e.slope;
        if (!(std::fabs(e.slope) > 1e-10) || !(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        y = next;
    }
    RaiseError("After 100 cycle can not solve " + name);
}

} // namespace

int ParseCulvertType(const std::string &Text) {
    const int sign = scour::typeTextHolds(Text, "NO") ? -1 : 1;
    if (scour::typeTextHolds(Text, "RECTAN"))
        return sign;
    if (scour::typeTextHolds(Text, "ARCH"))
        return sign * 2;
    RaiseError("Error in culvert type: " + Text);
}

double CulvertScourEq7(double Q2, double YB, double Hc, double D, double Y0, const std::string &Part) {
    checkParticleSize(D, 7, Part);
    const double k = crownCorrection(YB, Hc, 7, Part);
    const std::string what = "the flow depth of " + equationText(7, Part);
    const double dTerm = Power(D, 0.333, what);
    return solveArched(7, Y0, Q2, k, Part, [&](double y) {
        const double vc = 11.5 * Power(y, 0.167, what) * dTerm;
        return Evaluation{vc * (y - k) - Q2, 13.4205 * Power(y, 0.167, what) * dTerm -
                                                 1.9205 * Power(y, -0.833, what) * dTerm * k};
    });
}

double CulvertScourEq6(double Q2, double YB, double Hc, double D, double Y0, const std::string &Part) {
    checkParticleSize(D, 6, Part);
    const double k = crownCorrection(YB, Hc, 6, Part);
    const std::string what = "the flow depth of " + equationText(6, Part);
    const double m = 0.123 / Power(D, 0.2, what);
    const double a = 11.5 * Power(D, 0.35, what);
    return solveArched(6, Y0, Q2, k, Part, [&](double y) {
        const double vc = a * Power(y, m, what);
        return Evaluation{vc * (y - k) - Q2,
                          (m + 1.0) * a * Power(y, m, what) - m * a * Power(y, m - 1.0, what) * k};
    });
}

double CulvertScourEq4(double Q2, double YB, double Hc, double D, double Y0, const std::string &Part) {
    checkParticleSize(D, 4, Part);
    const double k = crownCorrection(YB, Hc, 4, Part);
    const std::string what = "the flow depth of " + equationText(4, Part);
    const double m = 0.123 / Power(D, 0.2, what);
    const double a = 11.5 * Power(D, 0.35, what);
    const double c = (0.5 - Power(D, 0.15, what)) * 4.0 * 1.3;
    // Below (c / a)^(1/m) the critical velocity of the coastal zone is not positive.
    const double positiveVc = c > 0.0 ? Power(c / a, 1.0 / m, what) : 0.0;
    return solveArched(4, Y0, Q2, std::max(k, positiveVc), Part, [&](double y) {
        const double vc = a * Power(y, m, what) - c;
        return Evaluation{vc * (y - k) - Q2,
                          (m + 1.0) * a * Power(y, m, what) - c - m * a * Power(y, m - 1.0, what) * k};
    });
}

// ---- The culvert's steps ----

bool CulvertEngine::DataOwnedHere() {
    return Scour().OwnerIsAbutment == 0;
}

void CulvertEngine::ClaimData() {
    Scour().OwnerIsAbutment = 0;
}

void CulvertEngine::SetNchrpDefaults() {
    setNchrpSediment();
}

void CulvertEngine::archedDepths(Triple &Depths) {
    const ScourData &d = Scour();
    const ScourResults &r = ScourRun();
    // The user's critical velocities gave q2 / Vc, and a rectangular opening has no crown.
    if (!IsArchedCulvert(d.AbutmentType[LeftPart]) || d.CriticalVelocityOption == 1)
        return;
    const Chord crown = d.LowChordUp[ChannelPart];
    if (!crown)
        RaiseError(
            "The channel of the arched culvert has no crown (its upstream low chord is blank): the arched "
            "culvert's scour equations need it");
    // The crown height Hc over the upstream channel bed, so that the same culvert gives the same
    // depths whatever datum its elevations are measured from.
    const double hc = *crown - d.UpstreamBed[ChannelPart];
    for (int i = 1; i <= 3; ++i) {
        const double y0 = Depths[i];
        const double q2 = d.BridgeUnitQ[i];
        const double yB = d.BridgeDepth[i];
        const double d50 = r.BridgeD50[i];
        if (!(d50 > 0.0))
            continue; // a part without an opening and without a grain size has no clear-water depth
        const std::string part = std::string(CulvertPartNames[i]) + " of the culvert";
        double y;
        if (d50 >= 0.1) {
            y = CulvertScourEq7(q2, yB, hc, d50, y0, part);
        } else if (d50 >= 0.01) {
            y = CulvertScourEq6(q2, yB, hc, d50, y0, part);
        } else {
            const double dm = d50 < 0.0001 ? 0.0001 : d50;
            y = d.ClearWaterMethod == 1 ? CulvertScourEq6(q2, yB, hc, dm, y0, part)  // Piedmont zone
                                        : CulvertScourEq4(q2, yB, hc, dm, y0, part); // Coastal zone
        }
        Depths[i] = DMin(y, q2); // the velocity q2/y is not allowed below 1 ft/s
    }
}

void CulvertEngine::ClearWaterContractionScour() {
    ScourEngine::ClearWaterContractionScour();
    archedDepths(ScourRun().ClearWaterDepth);
}

void CulvertEngine::ClearWaterScourForAbutment() {
    ScourEngine::ClearWaterScourForAbutment();
    archedDepths(ScourRun().AbutClearWaterDepth);
}

void CulvertEngine::ComputeShapeFactors() {
    ScourResults &r = ScourRun();
    for (int s : Sides)
        r.ShapeFactorK1[s] = 1.0;
}

double CulvertEngine::GetCornerScourFlowDepth(int Side) {
    const ScourData &d = Scour();
    const ScourResults &r = ScourRun();
    const std::string side = sideName(Side);
    // The approach flow the culvert blocks on that side. A culvert wider than the approach flow on
    // that side blocks none: its side wall stands beyond the water that comes to it, and the
    // corner depth of no blocked flow is 0 (the side wall's scour is then the contraction scour).
    const double blocked = 0.5 * d.ApproachWidth[ChannelPart] + d.ApproachWidth[Side] - d.BridgeWidth[Side] -
                           0.5 * d.BridgeWidth[ChannelPart];
    const double qe = std::max(blocked, 0.0) * r.ApproachUnitQ[Side];
    const double width = d.BridgeWidth[1] + d.BridgeWidth[2] + d.BridgeWidth[3];
    if (!(width > 0.0))
        RaiseError("The culvert has no flow width: the unit discharge under it needs a flow width above 0");
    const double q = (d.BridgeQ[1] + d.BridgeQ[2] + d.BridgeQ[3]) / width;
    const double d50 = r.BridgeD50[Side];
    if (!(d50 > 0.0))
        RaiseError("The median particle size at the " + side + " must be above 0");
    const std::string what = "the flow depth at the corner of the " + side;
    const double ratio = q / Power(d50, 1.0 / 3.0, what);
    // A culvert wider than the approach flow blocks none: the blocked discharge qe is then negative.
    const std::string blockedWhat = "the approach discharge blocked by the " + side;
    if (d.AbutmentType[LeftPart] < 0) // no wingwall
        return 0.57 * Power(qe, 0.12, blockedWhat) * Power(ratio, 0.6, what);
    return 0.84 * Power(qe, 0.28, blockedWhat) * Power(ratio, 0.26, what);
}

double CulvertEngine::method2FlowDepth(int Side) {
    return GetCornerScourFlowDepth(Side);
}

// ---- Input ----

namespace scour {

namespace {

// The hidden right type box takes the culvert type, so a text it kept from an abutment project
// (which the user can neither see nor change there) never stops a culvert run.
ScourFormTexts withCulvertTypeOnBothSides(const ScourFormTexts &Form) {
    ScourFormTexts texts = Form;
    texts.setText("ComboBox5", Form.text("ComboBox4"));
    return texts;
}

} // namespace

void readCulvertInput(const ScourFormTexts &Form) {
    ReadInputContext context;
    context.IsCulvert = true;
    context.ParseAbutmentType = ParseCulvertType;
    readInput(withCulvertTypeOnBothSides(Form), context);
}

void readCulvertScourTypes(const ScourFormTexts &Form) {
    readScourTypes(withCulvertTypeOnBothSides(Form), ParseCulvertType);
}

} // namespace scour
