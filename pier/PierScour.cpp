// The pier scour kernels, the Florida DOT kernel, the run drivers, the complex-pier solver and
// the run of the Run menu. Every division, square root, logarithm and power whose argument some
// input can make zero or negative is checked and raises a message naming the quantity, and every
// kernel's values are checked finite, so no NaN or infinity reaches a result.
#include "pier/PierScour.h"

#include "engineering/GeomU.h"
#include "engineering/StringU.h"
#include "pier/PierSoil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const char *const FloridaNotApplicableText =
    "Florida Pier Scour Method Applicable to Pier Stem Scour Only, HEC-18 Method Will Be Used";
const char *const FloridaRangeWarningText =
    "WARNING: D50 is outside the Florida Method's applicable range, see HEC-18 7.3";

namespace {

constexpr double G = PierGravity;
constexpr double K4 = 1.0; // armoring factor, 1.0 throughout
// Scour cases of the layer loops.
constexpr int StemCase = 1;
constexpr int FootingCase = 2;
constexpr int PileGroupCase = 4;
constexpr int WidePierCase = 5;

// Negative arguments raise a message naming the quantity; zero passes and gives 0. With a zero
// depth, froude then hands Divide a zero denominator, and Divide raises for it.
double squareRoot(double x, const std::string &what) {
    if (x < 0.0)
        RaiseError("Square root of a negative number in " + what);
    return std::sqrt(x);
}

// Writing the test as !(x > 0.0) also rejects NaN, which x <= 0.0 would let through to std::log.
double naturalLog(double x, const std::string &what) {
    if (!(x > 0.0))
        RaiseError("Logarithm of a number not above zero in " + what);
    return std::log(x);
}

// V / sqrt(g y).
double froude(double V, double y, const std::string &what) {
    // Worked example: with g y = 100 and V = 8, the square root is 10 and Fr = 0.8.
    return Divide(V, squareRoot(G * y, what), what);
}

// (a / y)^0.65, the width term of the CSU equation.
double widthTerm(double a, double y, const std::string &what) {
    // Worked example: a = 4 and y = 10 give 0.4^0.65, about 0.551.
    return Power(Divide(a, y, what), 0.65, what);
}

// Shielding factor of a pier stem whose footing top is yf above the bed, f behind its front edge.
double stemShielding(double f, double yf, double a) {
    // The result is a cubic in yf/a whose coefficients shift with f/a. With f/a = 0 and yf/a = 1
    // it gives 0.4075 - 0.4271 + 0.1615 - 0.0269 = 0.115. The callers clamp the result to the
    // range 0 to 1.
    const double fa = Divide(f, a, "the shielding factor of the pier stem (pier width)");
    const double ya = Divide(yf, a, "the shielding factor of the pier stem (pier width)");
    return 0.4075 - 0.0669 * fa - (0.4271 - 0.0778 * fa) * ya + (0.1615 - 0.0455 * fa) * ya * ya -
           (0.0269 - 0.012 * fa) * Power(ya, 3.0, "the shielding factor of the pier stem");
}

// Wide-pier factor for flow depth y over width b with the velocity ratio chosen by the caller;
// 1.0 outside the data range of the method (deep flow, coarse bed, supercritical flow).
double wideFactor(double y, double b, double ratio, double D50c, const std::string &what) {
    // Kw is first taken from the form chosen by the ratio. It is then reset to 1.0 when y/b
    // exceeds 0.8, when b/D50 is under 50, or when the ratio is at least 1. Example: y/b = 0.1,
    // ratio 0.3 and b/D50 of 50 or more give 2.58 * 0.457 * 0.457, about 0.54.
    const double yb = Divide(y, b, what + " (width)");
    double Kw = ratio < 1.0 ? 2.58 * Power(yb, 0.34, what) * Power(ratio, 0.65, what + " (velocity ratio)")
                            : Power(yb, 0.13, what) * Power(ratio, 0.25, what + " (velocity ratio)");
    if (yb > 0.8)
        Kw = 1.0;
    else if (Divide(b, D50c, what + " (D50 of the control layer)") < 50.0)
        Kw = 1.0;
    else if (ratio >= 1.0)
        Kw = 1.0;
    // The first form can exceed 1, for example about 1.30 at y/b = 0.5 and ratio 0.5. This cap
    // keeps the factor from ever enlarging the scour.
    if (Kw > 1.0)
        Kw = 1.0;
    return Kw;
}

// Sets the control layer of each of the three soil properties of Case back to layer 1, so the
// kernels call it before their layer loop. Index 0 of the second dimension is not touched.
void startControlLayers(int Case) {
    for (int k = 1; k <= 3; ++k)
        Pier().PierControlLayer[Case][k] = 1;
}

double controlValue(int Case, int k) {
    const PierData &d = Pier();
    // The stored layer is clamped into 1..MaxPierSoilLayers before it indexes PierLayerValue, so
    // an entry outside that range reads the nearest end layer.
    const int layer = std::clamp(d.PierControlLayer[Case][k], 1, MaxPierSoilLayers);
    return d.PierLayerValue[layer][k];
}

// Covers the double members listed below; integer results such as StemLimit, FloridaRange and
// ColumnChoice are not tested. The first value that is not finite raises a message naming the
// kernel.
void checkFinite(const PierKernelValues &v, const char *kernel) {
    static constexpr double PierKernelValues::*Members[] = {
        &PierKernelValues::ys,      &PierKernelValues::ysKernel, &PierKernelValues::Fr,
        &PierKernelValues::K1Rev,   &PierKernelValues::K2,       &PierKernelValues::D50c,
        &PierKernelValues::Ksc,     &PierKernelValues::Kw,       &PierKernelValues::Vc,
        &PierKernelValues::Kh_pier, &PierKernelValues::ys_pier,  &PierKernelValues::y2,
        &PierKernelValues::V2,      &PierKernelValues::h2,       &PierKernelValues::Vf,
        &PierKernelValues::Fr2,     &PierKernelValues::hb,       &PierKernelValues::a_pc,
        &PierKernelValues::K1fRev,  &PierKernelValues::K2f,      &PierKernelValues::ys_f,
        &PierKernelValues::a_proj,  &PierKernelValues::Ksp,      &PierKernelValues::Km,
        &PierKernelValues::a_pg,    &PierKernelValues::K1pRev,   &PierKernelValues::y3,
        &PierKernelValues::V3,      &PierKernelValues::Fr3,      &PierKernelValues::h3,
        &PierKernelValues::Kh_pg,   &PierKernelValues::ys_pg0,   &PierKernelValues::ys_pg,
        &PierKernelValues::ys_1,    &PierKernelValues::ys_eq,    &PierKernelValues::Ku,
        &PierKernelValues::D50mm,   &PierKernelValues::ucStar,   &PierKernelValues::FloridaVc,
        &PierKernelValues::V1p,     &PierKernelValues::Ksf,      &PierKernelValues::aproj,
        &PierKernelValues::aStar,   &PierKernelValues::f1,       &PierKernelValues::f2,
        &PierKernelValues::f3,      &PierKernelValues::V1Vc,     &PierKernelValues::V1pVc};
    for (auto m : Members)
        if (!std::isfinite(v.*m))
            RaiseError(std::string("Number out of range in ") + kernel);
}

// Starts a kernel: its values cleared, its flow checked.
PierKernelValues &startKernel() {
    PierResults &r = PierRun();
    // Clearing r.K means a value this kernel never sets (ys_f in the stem kernel, say) shows its
    // default in this call's section, not the previous call's value.
    r.K = PierKernelValues{};
    // The negated test also rejects a NaN depth, before any kernel divides by y1.
    if (!(r.y1 > 0.0))
        RaiseError("Flow depth at the pier must be greater than zero");
    return r.K;
}

// The case a section's layer loop used, 0 for none.
int sectionCase(PierSectionKind kind) {
    // Stem and Florida both read case 1 because the Florida kernel runs its layer loop on the
    // stem's control layers. Columns map to 0 since MultipleColumnScour has no layer loop.
    switch (kind) {
    case PierSectionKind::Stem:
    case PierSectionKind::Florida:
        return StemCase;
    case PierSectionKind::Footing:
        return FootingCase;
    case PierSectionKind::PileGroup:
        return PileGroupCase;
    case PierSectionKind::WidePier:
        return WidePierCase;
    case PierSectionKind::Columns:
        return 0;
    }
    return 0;
}

// Takes a snapshot of the flow, the layer thickness, the D50 and Ks control layers and their
// values, and the kernel values. Later calls overwrite r.K and the flow, and this copy keeps each
// call's figures for the report.
void recordSection(PierSectionKind kind) {
    const PierData &d = Pier();
    PierResults &r = PierRun();
    PierSection s;
    s.Kind = kind;
    s.RunNumber = r.RunNumber;
    s.y1 = r.y1;
    s.V1 = r.V1;
    s.yf = r.yf;
    s.y1o = r.y1o;
    s.PierLayerThickness = d.PierLayerThickness;
    s.PierLayerCount = d.PierLayerCount;
    // For columns (case 0) ControlLayer and ControlValue keep PierSection's defaults.
    if (const int c = sectionCase(kind); c != 0)
        for (int k : {PierSoilD50, PierSoilKs}) {
            s.ControlLayer[k] = std::clamp(d.PierControlLayer[c][k], 1, MaxPierSoilLayers);
            s.ControlValue[k] = d.PierLayerValue[s.ControlLayer[k]][k];
        }
    s.Values = r.K;
    r.Sections.push_back(s);
}

// Kernel, settling and section of one kernel call.
void stemStep() {
    // The Florida branch never calls SettleStemResult, so the 2.4a and 3.0a stem limits apply only
    // to the CSU stem kernel.
    if (PierRun().UseFlorida) {
        FloridaPierScour();
        recordSection(PierSectionKind::Florida);
    } else {
        PierStemScour();
        // This settling step must come after the kernel, since it reads this call's ys and Fr. It
        // must come before recordSection, so the section holds the limited depth.
        SettleStemResult();
        recordSection(PierSectionKind::Stem);
    }
}

void footingStep() {
    ExposedFootingScour();
    recordSection(PierSectionKind::Footing);
}

void pileGroupStep() {
    PileCapGroupScour();
    recordSection(PierSectionKind::PileGroup);
}

void columnsStep() {
    MultipleColumnScour();
    // SettleColumnsResult picks between ys and ys_eq of this call, so it must run before
    // recordSection copies r.K.
    SettleColumnsResult();
    recordSection(PierSectionKind::Columns);
}

void widePierStep() {
    WidePierScour();
    recordSection(PierSectionKind::WidePier);
}

// y1o and V1o are the entered flow; every later run depth is measured from y1o. yfo is saved only
// for the complex pier. PierSavedThickness keeps the entered layer thickness.
void saveInputFlow(bool withFooting) {
    PierData &d = Pier();
    PierResults &r = PierRun();
    r.y1o = d.y1;
    r.V1o = d.V1;
    if (withFooting)
        r.yfo = d.yf;
    d.PierSavedThickness = d.PierLayerThickness;
}

// The flow of a run at depth y: the drivers' y1, V1 and yf, with the layers thinned by the bed
// lowering y - y1o.
void setRunFlow(double y, double V, double yf) {
    // In run 1 of runCase the lowering y - y1o is 0. In run 2 it is ysc, and in a complex run it
    // is the depth the scour has already reached.
    PierResults &r = PierRun();
    SetPierFlow(y, V, yf);
    ReduceLayerThickness(y, r.y1o);
}

// One driver of options 1 to 5: the run for the flow as entered and, with a contraction scour
// depth, the run for the flow deepened by it; the larger total controls.
void runCase(void (*step)()) {
    // Run 2 keeps the unit discharge. For example, y1o = 10, V1o = 5 and ysc = 2 give y = 12 and V
    // = 50/12, about 4.17. Its total adds the bed lowering y1 - y1o to the local scour, so both
    // runs are compared on the entered bed. A tie keeps case 1 because the test is strict.
    const PierData &d = Pier();
    PierResults &r = PierRun();
    saveInputFlow(false);
    r.RunNumber = 1;
    setRunFlow(r.y1o, r.V1o, d.yf);
    step();
    // ys1 must be read here, since step() of run 2 overwrites r.K.
    const double ys1 = r.K.ys;
    r.ControlCase = 1;
    r.ys = ys1;
    // A contraction depth within 0.0001 of zero counts as none, so no second run is made.
    if (d.OptionalGiven[1] && std::fabs(d.ysc) > 0.0001) {
        r.RunNumber = 2;
        const double y = r.y1o + d.ysc;
        setRunFlow(y, Divide(r.y1o * r.V1o, y, "the flow velocity after contraction scour"), d.yf);
        step();
        const double ys2 = r.K.ys + r.y1 - r.y1o;
        if (ys2 > ys1) {
            r.ControlCase = 2;
            r.ys = ys2;
        }
    }
}

// Components of the complex pier, named by their option codes.
enum Component { StemPart = 1, FootingPart = 2, PileGroupPart = 4 };

// Holds the component where a complex run stopped and its total scour below the entered bed.
struct ComplexOutcome {
    int component;
    double total;
};

// One run of the complex pier from the component that the flow depth y reaches first; bedYf is
// the height of the footing top above the bed of this run (the entered bed, or the bed lowered by
// contraction scour), whichever component the run starts at.
ComplexOutcome complexRun(double y, double V, Component start, double bedYf) {
    const PierData &d = Pier();
    PierResults &r = PierRun();
    // dTop and dBot are the depths below the water surface of the footing top and bottom, taken
    // from the entered flow. Example: y1o = 10, yfo = -2 and T = 3 give dTop = 12 and dBot = 15.
    const double dTop = r.y1o - r.yfo;
    const double dBot = r.y1o - r.yfo + d.T;
    // The flow when the scour reaches depth yNew below the water surface from the base depth y.
    auto continueAt = [&](double yNew, double yf) {
        // The velocity uses the base depth y and V for every continuation, spread over the mean of
        // the old and new depths. With y = 10 and V = 5, a move to 13 gives 50/11.5, about 4.35,
        // and a move to 16 gives 50/13, about 3.85.
        const double V1 = Divide(y * V, y + (yNew - y) / 2.0, "the flow velocity of the complex pier");
        setRunFlow(yNew, V1, yf);
    };
    Component c = start;
    setRunFlow(y, V, bedYf);
    if (c == StemPart) {
        stemStep();
        // If the stem scour stays above the footing top, the stem controls. Otherwise the flow is
        // set 1.0 below the footing top, with the footing top 1.0 above the new bed.
        if (r.K.ys + r.y1 < dTop)
            return {StemPart, r.K.ys + r.y1 - r.y1o};
        continueAt(dTop + 1.0, 1.0);
        c = FootingPart;
    }
    if (c == FootingPart) {
        footingStep();
        if (r.K.ys + r.y1 < dBot)
            return {FootingPart, r.K.ys + r.y1 - r.y1o};
        // Past the footing bottom, the pile group run gets yf = 1 + T, which is above T. This
        // satisfies PileCapGroupScour's exposure checks even for the pile group option.
        continueAt(dBot + 1.0, 1.0 + d.T);
    }
    pileGroupStep();
    return {PileGroupPart, r.K.ys + r.y1 - r.y1o};
}

} // namespace

// One static result set is shared by every kernel, driver and report writer. ResetPierRun replaces
// it with a default-constructed value.
PierResults &PierRun() {
    static PierResults results;
    return results;
}

void ResetPierRun() {
    PierRun() = PierResults{};
}

// Only stores the flow. setRunFlow also thins the layers for the bed lowering.
void SetPierFlow(double y1, double V1, double yf) {
    PierResults &r = PierRun();
    r.y1 = y1;
    r.V1 = V1;
    r.yf = yf;
}

double K1Rule(double K1, double theta) {
    // Example: a theta of exactly 5 keeps the entered K1, while 10 gives 1.0.
    return theta > 5.0001 ? 1.0 : K1;
}

double K2Factor(double theta, double L, double a) {
    // L/a is capped at 12. Example: theta = 30 and L/a = 4 give (0.866 + 2)^0.65, about 1.98.
    // Theta = 0 gives 1.0 for any L/a.
    double r = Divide(L, a, "the attack angle factor K2 (length over width)");
    if (r > 12.0)
        r = 12.0;
    return Power(CosD(theta) + r * SinD(theta), 0.65, "the attack angle factor K2");
}

double EquivalentCapWidth(double y2, double h, double b, double T) {
    // The depth is capped at 3.5 pile cap widths before both ratios. T/y2 must be positive or the
    // logarithm raises. The exponential result is tested for overflow.
    if (y2 > 3.5 * b)
        y2 = 3.5 * b;
    const std::string what = "the equivalent pile cap width";
    const double hy = Divide(h, y2, what + " (flow depth)");
    const double e = -2.705 + 0.51 * naturalLog(Divide(T, y2, what), what + " (pile cap thickness)") -
                     2.783 * Power(hy, 3.0, what) + Divide(1.751, std::exp(hy), what);
    const double width = b * std::exp(e);
    if (!std::isfinite(width))
        RaiseError("Number out of range in " + what);
    return width;
}

double PileGroupHeightFactor(double y3, double h3, double a_pg) {
    // The same 3.5 cap applies with the effective group width. Once h3/y3 reaches 1, the factor is
    // 1.0. Below that, the quartic is clamped at 0 so the power gets no negative base. Example: r
    // = 0.5 gives 0.7575 and a factor of about 0.65.
    if (y3 > 3.5 * a_pg)
        y3 = 3.5 * a_pg;
    const double r = Divide(h3, y3, "the pile group height factor (effective width of the pile group)");
    if (r >= 1.0)
        return 1.0;
    double K = 5.25 * Power(r, 3.0, "the pile group height factor") + 3.08 * r - 5.23 * r * r -
               2.1 * Power(r, 4.0, "the pile group height factor");
    if (K < 0.0)
        K = 0.0;
    return Power(K, 1.5384615384615385, "the pile group height factor");
}

void PierStemScour() {
    const PierData &d = Pier();
    const PierResults &r = PierRun();
    PierKernelValues &k = startKernel();
    k.K1Rev = K1Rule(d.K1, d.theta);
    // A nonzero K2Flag takes the entered K2 in place of the computed one.
    k.K2 = d.K2Flag == 0 ? K2Factor(d.theta, d.L, d.a) : d.K2;
    startControlLayers(StemCase);
    RunLayerCycles(10, "Error pier option 1, iteration not converged", [&] {
        // Each cycle rereads the control layer's D50, which CheckControlLayers may move for the
        // depth just found. The lambda returns its result to RunLayerCycles.
        k.D50c = controlValue(StemCase, PierSoilD50);
        k.Fr = froude(r.V1, r.y1, "the Froude number of the pier stem");
        // Example: a = 4, y1 = 10, Fr = 0.3 and all K factors 1 give 0.551 * 2 * 0.596 * 10, about
        // 6.57.
        k.ys = widthTerm(d.a, r.y1, "the pier stem scour") * (k.K1Rev * 2.0 * k.K2 * d.K3 * K4) *
               Power(k.Fr, 0.43, "the Froude number term") * r.y1;
        return CheckControlLayers(k.ys, StemCase);
    });
    // ysKernel keeps the kernel's own depth, since SettleStemResult may then lower ys.
    k.ysKernel = k.ys;
    checkFinite(k, "the pier stem scour");
}

void WidePierScour() {
    const PierData &d = Pier();
    const PierResults &r = PierRun();
    PierKernelValues &k = startKernel();
    k.K1Rev = K1Rule(d.K1, d.theta);
    k.K2 = d.K2Flag == 0 ? K2Factor(d.theta, d.L, d.a) : d.K2;
    startControlLayers(WidePierCase);
    RunLayerCycles(11, "Error Pier Option 5, iteration not converged", [&] {
        k.D50c = controlValue(WidePierCase, PierSoilD50);
        k.Fr = froude(r.V1, r.y1, "the Froude number of the wide pier");
        // Vc is sqrt(g y1) and is recorded with the other kernel values. The ratio that selects
        // the factor's form is the Froude number itself.
        k.Vc = Sqrt(G * r.y1, "the velocity of critical flow of the wide pier");
        // The velocity ratio that selects the form is the Froude number V1 / sqrt(g y1).
        k.Kw = wideFactor(r.y1, d.a, k.Fr, k.D50c, "the wide pier factor");
        k.ys = widthTerm(d.a, r.y1, "the wide pier scour") * (k.K1Rev * 2.0 * k.K2 * d.K3 * K4 * k.Kw) *
               Power(k.Fr, 0.43, "the Froude number term") * r.y1;
        return CheckControlLayers(k.ys, WidePierCase);
    });
    k.ysKernel = k.ys;
    checkFinite(k, "the wide pier scour");
}

void ExposedFootingScour() {
    const PierData &d = Pier();
    const PierResults &r = PierRun();
    // A negative yf is rejected only for the footing option. The footing exposure check that
    // follows applies to every caller.
    if (r.yf < 0.0 && d.Option == PierOptionFooting)
        RaiseError("Error! Footing/Pile cap is not exposed, use pier foundation not exposed option on the "
                   "project info page");
    if (r.yf > d.T)
        RaiseError("Error! The bottom of footing/pile cap is exposed, use pile group option on the project "
                   "info page");
    PierKernelValues &k = startKernel();
    k.Fr = froude(r.V1, r.y1, "the Froude number of the pier stem");
    k.K1Rev = K1Rule(d.K1, d.theta);
    k.K2 = K2Factor(d.theta, d.L, d.a);
    startControlLayers(FootingCase);
    RunLayerCycles(11, "Error Pier Option 2, iteration not converged", [&] {
        k.D50c = controlValue(FootingCase, PierSoilD50);
        k.Ksc = controlValue(FootingCase, PierSoilKs);
        // Shielding uses the stem width a, the offset f and the current yf, which complexRun may
        // have reset to 1.0.
        k.Kh_pier = stemShielding(d.f, r.yf, d.a);
        // The stem above a footing scours less than a bare stem, never less than nothing.
        k.Kh_pier = std::clamp(k.Kh_pier, 0.0, 1.0);
        k.ys_pier = widthTerm(d.a, r.y1, "the pier stem scour component") *
                    (k.Kh_pier * 2.0 * k.K1Rev * k.K2 * d.K3 * K4) *
                    Power(k.Fr, 0.43, "the Froude number term") * r.y1;
        // Half the stem scour deepens the flow and lowers the bed under the footing, with the unit
        // discharge kept. Example: y1 = 10, yf = 2 and ys_pier = 4 give y2 = 12, V2 = V1 * 10/12
        // and h2 = 4.
        k.y2 = r.y1 + k.ys_pier / 2.0;
        k.V2 = Divide(r.V1 * r.y1, k.y2, "the adjusted flow velocity v2");
        k.h2 = r.yf + k.ys_pier / 2.0;
        if (k.h2 <= 0.0)
            RaiseError("Adjustd depth of flow upstream for half pier stem scour still above the footing, use "
                       "Pier with no footing exposed to run");
        const std::string zone = "the velocity below the footing top (grain roughness)";
        // The mean velocity below the footing top follows a logarithmic profile on the grain
        // roughness Ks. Example: h2 = 4, y2 = 12 and Ks = 0.01 give ln 4373 / ln 13117, so Vf is
        // about 0.884 V2.
        k.Vf = k.V2 * Divide(naturalLog(10.93 * Divide(k.h2, k.Ksc, zone) + 1.0, zone),
                             naturalLog(10.93 * Divide(k.y2, k.Ksc, zone) + 1.0, zone), zone);
        k.Fr2 = froude(k.Vf, k.h2, "the Froude number of the footing");
        k.K1fRev = K1Rule(d.K1f, d.theta);
        k.K2f = K2Factor(d.theta, d.Lf, d.bf);
        k.Vc = squareRoot(G * k.y2, "the velocity of critical flow of the footing");
        k.Kw = wideFactor(k.y2, d.bf, Divide(k.V2, k.Vc, "the velocity ratio of the footing"), k.D50c,
                          "the wide pier factor of the footing");
        // The footing term uses the footing width bf and multiplies by h2, not y1. Its K4 slot is
        // 1.0.
        k.ys_f = widthTerm(d.bf, k.h2, "the footing scour component") *
                 (k.h2 * 2.0 * k.K1fRev * k.K2f * d.K3 * 1.0 * k.Kw) *
                 Power(k.Fr2, 0.43, "the Froude number term of the footing");
        k.ys = k.ys_f + k.ys_pier;
        return CheckControlLayers(k.ys, FootingCase);
    });
    k.ysKernel = k.ys;
    checkFinite(k, "the exposed footing scour");
}

void PileCapGroupScour() {
    const PierData &d = Pier();
    const PierResults &r = PierRun();
    // For the pile group option, the cap must stand above the bed by at least its thickness T. The
    // complex pier passes yf = 1 + T.
    if (r.yf < 0.0 && d.Option == PierOptionPileGroup)
        RaiseError("Error! Footing/Pile cap is not exposed, use pier foundation not exposed option on the "
                   "project info page");
    if (r.yf < d.T && d.Option == PierOptionPileGroup)
        RaiseError("Pile group is not exposed, please use pier with exposed footing to run");
    PierKernelValues &k = startKernel();
    k.Fr = froude(r.V1, r.y1, "the Froude number of the pier stem");
    k.K1Rev = K1Rule(d.K1, d.theta);
    k.K2 = K2Factor(d.theta, d.L, d.a);
    const double cosT = CosD(d.theta);
    const double sinT = SinD(d.theta);
    startControlLayers(PileGroupCase);
    RunLayerCycles(11, "Error Pier Option 3, iteration not converged", [&] {
        k.D50c = controlValue(PileGroupCase, PierSoilD50);
        // Pier stem.
        k.Kh_pier = 0.0;
        k.ys_pier = 0.0;
        // The stem adds scour only when the water reaches above the cap top. Otherwise both stem
        // values stay 0 for this cycle.
        if (r.y1 > r.yf) {
            k.Kh_pier = std::clamp(stemShielding(d.f, r.yf, d.a), 0.0, 1.0);
            k.ys_pier = widthTerm(d.a, r.y1, "the pier stem scour component") *
                        (k.Kh_pier * 2.0 * k.K1Rev * k.K2 * d.K3 * K4) *
                        Power(k.Fr, 0.43, "the Froude number term") * r.y1;
        }
        // Pile cap.
        k.ys_f = 0.0;
        // The cap adds scour only when the water reaches above the cap bottom (height yf - T). hb
        // is that bottom's height above the half-scoured bed.
        if (r.y1 > r.yf - d.T) {
            k.y2 = r.y1 + k.ys_pier / 2.0;
            k.V2 = Divide(r.V1 * r.y1, k.y2, "the adjusted flow velocity v2");
            k.hb = (r.yf - d.T) + k.ys_pier / 2.0;
            k.a_pc = EquivalentCapWidth(k.y2, k.hb, d.bf, d.T);
            k.K1fRev = K1Rule(d.K1f, d.theta);
            k.K2f = K2Factor(d.theta, d.Lf, d.bf);
            k.Fr2 = froude(k.V2, k.y2, "the Froude number of the pile cap");
            k.Vc = squareRoot(G * k.y2, "the velocity of critical flow of the pile cap");
            k.Kw = wideFactor(k.y2, k.a_pc, k.Fr2, k.D50c, "the wide pier factor of the pile cap");
            // The cap term multiplies by y2 and uses the equivalent width a_pc in both the width
            // term and the wide factor.
            k.ys_f = widthTerm(k.a_pc, k.y2, "the pile cap scour component") *
                     (k.y2 * 2.0 * k.K1fRev * k.K2f * d.K3 * 1.0 * k.Kw) *
                     Power(k.Fr2, 0.43, "the Froude number term of the pile cap");
        }
        // Projected width of the piles.
        if (d.theta < 0.0001) {
            // With aligned flow, the projected width is the Na piles across times the pile width.
            // Example: Na = 3 and Pa = 1 give 3.
            k.a_proj = d.Na * d.Pa;
        } else {
            // For skewed flow, s is the skewed offset of the along-flow spacing, c of the across
            // spacing, and w one pile's projected width. Piles with K1p under 1.02 and nearly
            // equal sides keep w = Pa. The first form applies when w + s fits within c and s < w,
            // the second when only s < w holds, and the last otherwise.
            const double s = std::fabs(sinT) * d.SL;
            const double c = cosT * d.Sa;
            const double w = d.K1p < 1.02 && std::fabs(d.Pa - d.PL) < 0.1 ? d.Pa : cosT * d.Pa + sinT * d.PL;
            if (w + s <= c && s < w)
                k.a_proj = (d.Na - 1) * (w + s) + (d.NL - 1) * s + w;
            else if (s < w)
                k.a_proj = (d.Na - 1) * d.Sa * cosT + (d.NL - 1) * d.SL * sinT + w;
            else
                k.a_proj = (d.Na - 1) * d.Sa * cosT + w + (d.NL - 1) * w;
        }
        // Spacing factors.
        const double ratio = Divide(d.Sa, d.Pa, "the pile spacing factor (pile size)");
        // Spacing at or below one pile width takes 1.0 for both factors.
        if (ratio <= 1.0) {
            k.Ksp = 1.0;
            k.Km = 1.0;
        } else {
            // Both factors were fitted on spacings up to 7 pile widths: a wider group takes the
            // factors of the widest spacing fitted. The rows factor is a quadratic in the ratio
            // that, taken further, turns negative (a group 100 widths apart had no width at all).
            const double rLimited = ratio > 7.0001 ? 7.0 : ratio;
            // Example: Sa/Pa = 3 with Pa/a_proj = 1/3 gives 1 - 4/3 * 0.667 * (1 - 0.517), about
            // 0.571.
            k.Ksp = 1.0 - 4.0 / 3.0 *
                              (1.0 - Divide(d.Pa, k.a_proj, "the pile spacing factor (projected width)")) *
                              (1.0 - Power(rLimited, -0.6, "the pile spacing factor"));
            const double spacing = 2.4 - 1.1 * rLimited + 0.1 * rLimited * rLimited;
            // Up to 6 rows, Km is linear in NL, and more rows use a fixed form. Example: NL = 3
            // with ratio 3 makes the spacing term 0, so Km = 1.2. Skewed flow or a single pile
            // across resets Km to 1.0.
            k.Km = d.NL <= 6 ? 0.9 + 0.1 * d.NL - 0.0714 * (d.NL - 1) * spacing : 1.5 - 0.357 * spacing;
            if (d.theta > 0.0001)
                k.Km = 1.0;
            if (d.Na == 1)
                k.Km = 1.0;
        }
        // Pile group.
        k.a_pg = k.Ksp * k.a_proj * k.Km;
        k.K1pRev = K1Rule(d.K1p, d.theta);
        // The pile group sees the flow deepened by half of both the stem and cap scour. h3 is the
        // cap bottom's height above that half-lowered bed.
        k.y3 = r.y1 + k.ys_pier / 2.0 + k.ys_f / 2.0;
        k.V3 = Divide(r.V1 * r.y1, k.y3, "the adjusted flow velocity v3");
        k.Fr3 = froude(k.V3, k.y3, "the Froude number of the pile group");
        k.h3 = (r.yf - d.T) + k.ys_pier / 2.0 + k.ys_f / 2.0;
        k.Kh_pg = PileGroupHeightFactor(k.y3, k.h3, k.a_pg);
        // No K2 appears here; the attack angle enters only through a_proj. ys_1 is the same
        // product for one pile of width Pa with no height factor.
        k.ys_pg0 = widthTerm(k.a_pg, k.y3, "the pile group scour component") *
                   (k.Kh_pg * k.y3 * 2.0 * k.K1pRev * d.K3 * 1.0) *
                   Power(k.Fr3, 0.43, "the Froude number term of the pile group");
        k.ys_1 = widthTerm(d.Pa, k.y3, "the single pile scour") * (k.y3 * 2.0 * k.K1pRev * d.K3 * 1.0) *
                 Power(k.Fr3, 0.43, "the Froude number term of the pile group");
        k.ys_pg = k.ys_pg0;
        // A single pile across with along-flow spacing of at least 6 widths is held to 1.2 times
        // the one-pile scour. The flag records when the limit cut the result.
        k.PileLimitApplied = d.Na == 1 && d.SL >= 6.0 * d.Pa && k.ys_pg0 > 1.2 * k.ys_1;
        if (k.PileLimitApplied)
            k.ys_pg = 1.2 * k.ys_1;
        k.ys = k.ys_f + k.ys_pier + k.ys_pg;
        return CheckControlLayers(k.ys, PileGroupCase);
    });
    k.ysKernel = k.ys;
    checkFinite(k, "the pile cap and pile group scour");
}

void MultipleColumnScour() {
    const PierData &d = Pier();
    const PierResults &r = PierRun();
    PierKernelValues &k = startKernel();
    // For skewed flow, the along-flow length NL * PL goes to K2Factor as L over the column width
    // Pa.
    k.a_proj = d.theta < 0.0001 ? d.Pa : d.NL * d.PL;
    k.K1Rev = K1Rule(d.K1, d.theta);
    k.K2 = K2Factor(d.theta, k.a_proj, d.Pa);
    k.Fr = froude(r.V1, r.y1, "the Froude number of the columns");
    const double width = widthTerm(d.Pa, r.y1, "the multiple column scour (column width)");
    // ys_eq carries K2 for the columns taken as one equivalent pier; ys leaves K2 out as a single
    // column. SettleColumnsResult chooses between them.
    k.ys_eq =
        width * (k.K1Rev * 2.0 * k.K2 * d.K3 * 1.0) * Power(k.Fr, 0.43, "the Froude number term") * r.y1;
    k.ys = width * (k.K1Rev * 2.0 * d.K3 * K4) * Power(k.Fr, 0.43, "the Froude number term") * r.y1;
    k.ysKernel = k.ys;
    checkFinite(k, "the multiple column scour");
}

void FloridaPierScour() {
    const PierData &d = Pier();
    PierResults &r = PierRun();
    PierKernelValues &k = startKernel();
    startControlLayers(StemCase);
    // A flow away from the pier is not "no scour": it is an input the method cannot take.
    if (r.V1 < 0.0)
        RaiseError(
            "Error in input: Flow velocity upstream face of the pier right at nose (fps/mps) can not be "
            "negative");
    RunLayerCycles(100, "Error in Florida Pier Scour Method, iteration not converged", [&] {
        k.D50c = controlValue(StemCase, PierSoilD50);
        // D50 is checked before it divides the depth, the pier width and the log argument below.
        if (!(k.D50c > 0.0))
            RaiseError("D50 must be greater than zero for the Florida pier scour method");
        k.Ku = 1.0;
        // 304.8 converts feet to millimetres. The critical shear velocity switches form at 1 mm,
        // and Ku is fixed at 1.0.
        k.D50mm = 304.8 * k.D50c;
        k.ucStar = k.D50mm < 1.0
                       ? k.Ku * (0.0377 + 0.041 * Power(k.D50mm, 1.4, "the Florida critical shear velocity"))
                       : k.Ku * (0.1 * Power(k.D50mm, 0.5, "the Florida critical shear velocity") -
                                 0.0213 / k.D50mm);
        k.FloridaVc = 5.75 * k.ucStar *
                      Log10(5.53 * r.y1 / k.D50c, "the Florida critical velocity (flow depth over D50)");
        // A positive Vc needs 5.53 y1 / D50 above 1. This check also keeps the later ratios V1/Vc
        // and V1p/Vc from dividing by zero.
        if (!(k.FloridaVc > 0.0))
            RaiseError(
                "Critical velocity of the Florida pier scour method is not above zero: the flow depth is "
                "too small for the D50");
        k.V1p = 0.6 * Sqrt(G * r.y1, "the Florida live-bed peak velocity (flow depth)");
        // The live-bed peak ratio is never below 5, so rp - 1 in the interpolation is always at
        // least 4.
        if (k.V1p < 5.0 * k.FloridaVc)
            k.V1p = 5.0 * k.FloridaVc;
        // Piers with K1 up to 1.05 take 1.0. Others depend on the angle's offset from 45 degrees,
        // giving 0.86 at exactly 45.
        k.Ksf =
            d.K1 <= 1.05
                ? 1.0
                : 0.86 + 0.97 * Power(std::fabs(std::numbers::pi * d.theta / 180.0 - std::numbers::pi / 4.0),
                                      4.0, "the Florida shape factor");
        k.aproj = d.a * CosD(d.theta) + d.L * SinD(d.theta);
        k.aStar = k.Ksf * k.aproj;
        k.f1 = Tanh(Power(Divide(r.y1, k.aStar, "the Florida factor f1 (effective pier width)"), 0.4,
                          "the Florida factor f1 (flow depth over effective pier width)"));
        k.V1Vc = r.V1 / k.FloridaVc;
        k.V1pVc = k.V1p / k.FloridaVc;
        // Without flow towards the pier there is no scour and f2 has no value.
        k.f2 = k.V1Vc > 0.0 ? 1.0 - 1.2 * std::log(k.V1Vc) * std::log(k.V1Vc) : 0.0;
        const double ad = Divide(k.aStar, k.D50c, "the Florida factor f3");
        k.f3 = Power(ad, 1.13, "the Florida factor f3") /
               (10.6 + 0.4 * Power(ad, 1.33, "the Florida factor f3"));
        const double rr = k.V1Vc;
        const double rp = k.V1pVc;
        // At rr = 1 both the clear-water form (f2 = 1) and the live-bed form give 2.5 a* f1 f3, so
        // the depth is continuous there. At rr = rp the live-bed form reaches 2.2 a* f1, which
        // matches range 3.
        if (rr < 0.4) {
            k.FloridaRange = 0;
            k.ys = 0.0;
        } else if (rr < 1.0) {
            k.FloridaRange = 1;
            k.ys = 2.5 * k.aStar * k.f1 * k.f2 * k.f3;
        } else if (rr > rp) {
            k.FloridaRange = 3;
            k.ys = 2.2 * k.aStar * k.f1;
        } else {
            k.FloridaRange = 2;
            k.ys = k.aStar * k.f1 * (2.2 * (rr - 1.0) / (rp - 1.0) + 2.5 * k.f3 * (rp - rr) / (rp - 1.0));
        }
        return CheckControlLayers(k.ys, StemCase);
    });
    k.ysKernel = k.ys;
    checkFinite(k, "the Florida pier scour method");
    // The range test uses the D50 of the final control layer. It only sets a flag, and the run
    // continues.
    if (k.D50mm < 0.1 || k.D50mm > 100.0)
        r.D50OutOfRange = true;
}

// The limits apply only to aligned flow on a pier whose K1 is 1 and whose width is positive.
// Example: a = 2, ys = 7 and Fr = 0.5 give a ratio of 3.5, so ys becomes 4.8 with StemLimit 1.
void SettleStemResult() {
    const PierData &d = Pier();
    PierKernelValues &k = PierRun().K;
    k.StemLimit = 0;
    if (!(d.theta < 0.0001 && std::fabs(d.K1 - 1.0) < 0.0001) || !(d.a > 0.0))
        return;
    const double ratio = k.ys / d.a;
    if (k.Fr <= 0.8 && ratio > 2.4) {
        k.StemLimit = 1;
        k.ys = 2.4 * d.a;
    } else if (k.Fr > 0.8 && ratio > 2.4 && ratio < 3.0) {
        k.StemLimit = 2;
        k.ys = 2.4 * d.a;
    } else if (k.Fr > 0.8 && ratio > 3.0) {
        k.StemLimit = 3;
        k.ys = 3.0 * d.a;
    }
}

void SettleColumnsResult() {
    const PierData &d = Pier();
    PierKernelValues &k = PierRun().K;
    // Spacing of at least 5 column lengths counts as wide. There ys_eq is held to 1.2 times the
    // single-column depth.
    if (d.SL >= 5.0 * d.PL) {
        if (k.ys_eq > 1.2 * k.ys) {
            k.ColumnChoice = 1;
            k.ys = 1.2 * k.ys;
        } else {
            // Widely spaced columns: the equivalent pier, which stays within the 1.2 limit.
            k.ColumnChoice = 3;
            k.ys = k.ys_eq;
        }
    } else {
        // With closer columns, the equivalent pier depth is taken with no limit.
        k.ColumnChoice = 2;
        k.ys = k.ys_eq;
    }
}

// Each driver is runCase with its kernel step, so each option gets one or two runs and the larger
// total.
void RunStemCase() {
    runCase(&stemStep);
}

void RunFootingCase() {
    runCase(&footingStep);
}

void RunColumnsCase() {
    runCase(&columnsStep);
}

void RunPileGroupCase() {
    runCase(&pileGroupStep);
}

void RunWidePierCase() {
    runCase(&widePierStep);
}

// Run 2 is made whenever |ysc| is at least 0.0001. It controls unless its total is strictly
// smaller. ControlCase 3 marks totals within 0.0001 of each other.
void SolveComplexPier() {
    const PierData &d = Pier();
    PierResults &r = PierRun();
    saveInputFlow(true);
    r.RunNumber = 1;
    const double dTop = r.y1o - r.yfo;
    const double dBot = r.y1o - r.yfo + d.T;
    // The run's starting depth picks the first component the flow reaches. Example: with dTop = 12
    // and dBot = 15, a depth of 10 starts at the stem and 13 at the footing.
    auto startAt = [&](double y) { return y < dTop ? StemPart : y < dBot ? FootingPart : PileGroupPart; };

    const ComplexOutcome first = complexRun(r.y1o, r.V1o, startAt(r.y1o), r.yfo);
    r.ComplexResult = first.component;
    r.total1 = first.total;
    r.total2 = 0.0;
    r.ControlCase = 1;
    r.ys = first.total;
    if (std::fabs(d.ysc) < 0.0001)
        return;

    r.RunNumber = 2;
    const double y = r.y1o + d.ysc;
    const double V = Divide(r.y1o * r.V1o, y, "the flow velocity after contraction scour");
    // The bed is lowered by the contraction scour: the footing top stands ysc higher above it.
    const ComplexOutcome second = complexRun(y, V, startAt(y), r.yfo + d.ysc);
    r.total2 = second.total;
    if (second.total < first.total)
        return;
    r.ComplexResult = second.component;
    r.ys = second.total;
    r.ControlCase = std::fabs(second.total - first.total) < 0.0001 ? 3 : 2;
}

// The result is true only for the stem and complex options. After the complex trial in RunPier,
// UseFlorida stays set only when the stem controlled.
bool PierUsesFlorida() {
    const int option = Pier().Option;
    return PierRun().UseFlorida && (option == PierOptionStem || option == PierOptionComplex);
}

void RunPier(bool UseFlorida, const std::function<void()> &ReadInput) {
    // Every run starts from nothing: the module data are read again from the window, so no value
    // of an earlier run or project (a K2 the kernels stored, say) reaches this one.
    ResetPierData();
    ResetPierRun();
    PierResults &r = PierRun();
    r.UseFlorida = UseFlorida;
    ReadInput();
    const int option = Pier().Option;
    if (UseFlorida && option != PierOptionStem && option != PierOptionComplex)
        ShowWarning(FloridaNotApplicableText, "Warning");
    // The trial solve writes module data (saveInputFlow) and results. Reading the input again and
    // resetting the run discards these. ResetPierRun also clears UseFlorida, so the flag is set
    // after it.
    if (UseFlorida && option == PierOptionComplex) {
        // A trial solve tells whether the stem controls; only then is the Florida method used.
        SolveComplexPier();
        const bool stemControls = r.ComplexResult == StemPart;
        if (!stemControls)
            ShowWarning(FloridaNotApplicableText, "Warning");
        ReadInput();
        ResetPierRun();
        r.UseFlorida = stemControls;
    }
    // ReportStarted is set before any kernel runs, so a run that raises from here on still has its
    // recorded sections for the report.
    r.ReportStarted = true;
    switch (Pier().Option) {
    case PierOptionStem:
        RunStemCase();
        break;
    case PierOptionFooting:
        RunFootingCase();
        break;
    case PierOptionColumns:
        RunColumnsCase();
        break;
    case PierOptionPileGroup:
        RunPileGroupCase();
        break;
    case PierOptionWidePier:
        RunWidePierCase();
        break;
    case PierOptionComplex:
        SolveComplexPier();
        break;
    default:
        RaiseError("Unknown pier option " + std::to_string(Pier().Option));
    }
    // ResultsValid is set only after every total has passed this test. A run that raises anywhere
    // leaves it false.
    for (const double v : {r.ys, r.total1, r.total2})
        if (!std::isfinite(v))
            RaiseError("Number out of range in the pier scour depth");
    r.ResultsValid = true;
}
