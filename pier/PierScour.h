// The pier module's computation: the HEC-18 (CSU) pier scour kernels for the pier stem, the
// wide pier in shallow water, the exposed footing or pile cap, the exposed pile cap and pile
// group and multiple columns skewed to the flow, the Florida DOT kernel for the pier stem, the
// run drivers that repeat a kernel for the flow deepened by contraction scour, the complex-pier
// solver that walks down from the stem to the footing and the pile group, and the run of the
// Run menu. It works on the pier module data (pier/PierData.h) in internal English units and
// keeps what a run produces in one results record: the values of the last kernel call, one
// section record per kernel call (everything the report prints about that call) and the
// controlling totals. The record is cleared at the start of every run and marked valid only
// when the run has completed. The input stays as read: the flow of the current run is held in
// the record, not written back into the module data.
#pragma once

#include "engineering/ScourLibU.h" // RunLayerCycles
#include "pier/PierData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Values a kernel computes (internal feet and feet per second). A kernel sets the ones of its
// case and leaves the others zero. Names follow the pier symbols; a prime is written "Rev"
// (K1' is K1Rev), a star "_" (a*pc is a_pc).
struct PierKernelValues {
    double ys = 0;       // the kernel's scour depth (cases 2 and 4: the sum of the components),
                         // after the stem limit or the column selection of the driver
    double ysKernel = 0; // ys as the kernel computed it, before that limit or selection
    double Fr = 0;       // V1 / sqrt(32.2 y1)
    double K1Rev = 0;    // K1' = K1Rule(K1, theta)
    double K2 = 0;       // attack-angle factor (the override when the K2 flag is set, cases 1, 5)
    double D50c = 0;     // D50 of the control layer
    double Ksc = 0;      // grain roughness of the control layer (case 2)
    double Kw = 0;       // wide-pier factor (cases 2, 4, 5)
    double Vc = 0;       // velocity of critical flow sqrt(32.2 y) at the component's depth
    double Kh_pier = 0;
    double ys_pier = 0;
    double y2 = 0, V2 = 0;
    double h2 = 0; // case 2: lowered bed to the footing top
    double Vf = 0; // case 2: velocity of the flow zone below the footing top
    double Fr2 = 0;
    double hb = 0;     // case 4: pile cap bottom above the lowered bed
    double a_pc = 0;   // case 4: equivalent pile cap width a*pc
    double K1fRev = 0; // K1f'
    double K2f = 0;
    double ys_f = 0;
    double a_proj = 0; // case 4: projected pile width; option 3: equivalent column-line length
    double Ksp = 0, Km = 0;
    double a_pg = 0;   // a*pg = Ksp a_proj Km
    double K1pRev = 0; // K1p'
    double y3 = 0, V3 = 0, Fr3 = 0, h3 = 0;
    double Kh_pg = 0;
    double ys_pg0 = 0, ys_pg = 0, ys_1 = 0;
    bool PileLimitApplied = false; // ys_pg limited to 1.2 ys_1 (one column of widely spaced piles)
    double ys_eq = 0;              // option 3: scour of the equivalent pier

    // Stem limit of a round pier aligned with the flow, applied by SettleStemResult:
    // 0 none; 1 Fr <= 0.8 and ys/a > 2.4, ys = 2.4 a; 2 Fr > 0.8 and 2.4 < ys/a < 3, ys = 2.4 a;
    // 3 Fr > 0.8 and ys/a > 3, ys = 3 a.
    int StemLimit = 0;
    // Option 3 result, chosen by SettleColumnsResult: 0 not chosen yet; 1 wide spacing, the
    // equivalent pier above 1.2 single column: ys = 1.2 single; 2 close spacing: ys = ys_eq;
    // 3 wide spacing with ys_eq within the 1.2 limit: ys = ys_eq.
    int ColumnChoice = 0;

    // Florida DOT method.
    double Ku = 0;
    double D50mm = 0;
    double ucStar = 0;    // uc*, critical shear velocity
    double FloridaVc = 0; // critical velocity of the bed material
    double V1p = 0;       // live-bed peak velocity
    double Ksf = 0;
    double aproj = 0; // projected width a cos(theta) + L sin(theta)
    double aStar = 0; // a* = Ksf aproj
    double f1 = 0, f2 = 0, f3 = 0;
    double V1Vc = 0, V1pVc = 0; // V1/Vc and V1p/Vc
    int FloridaRange = 0;       // 0 no scour, 1 eq. 7.5, 2 eq. 7.6, 3 eq. 7.7
};

// The kernel of a report section.
enum class PierSectionKind { Stem, Florida, Footing, PileGroup, WidePier, Columns };

// One kernel call as the report shows it: the kernel, the run it belongs to, the flow it ran
// for, the soil as it stood (thicknesses after the bed lowering, control layers) and its values.
struct PierSection {
    PierSectionKind Kind = PierSectionKind::Stem;
    int RunNumber = 1;     // 1 flow as entered, 2 after contraction scour
    double y1 = 0, V1 = 0; // flow depth and velocity of this run ("Revised flow depth")
    double yf = 0;         // footing top above the bed in this run
    double y1o = 0;        // the entered flow depth; the run total is ys + y1 - y1o
    PierLayerTable PierLayerThickness{};
    std::array<int, 4> PierLayerCount{};
    std::array<int, 4> ControlLayer{};    // [k]: control layer of D50 (1) and Ks (3); 0 unused
    std::array<double, 4> ControlValue{}; // [k]: value of that layer
    PierKernelValues Values;
    // ys + y1 - y1o: the section's total measured from the bed as entered.
    double runTotal() const { return Values.ys + y1 - y1o; }
};

// Results of the last run.
struct PierResults {
    bool ResultsValid = false;  // set only when a run has completed
    bool ReportStarted = false; // the run reached its report (the head and sections follow)
    bool UseFlorida = false;    // the run's Florida choice (cleared when a complex pier is not
                                // stem-controlled)

    // Flow of the current kernel call; the kernels read these, the drivers set them.
    double y1 = 0, V1 = 0, yf = 0;
    // Flow as entered, saved by every driver at its start.
    double y1o = 0, V1o = 0, yfo = 0;
    int RunNumber = 0;             // 1 flow as entered, 2 after contraction scour
    int ControlCase = 0;           // 1 before, 2 after contraction scour, 3 both equal (complex pier)
    int ComplexResult = 0;         // option code of the controlling complex-pier component: 1, 2 or 4
    double total1 = 0, total2 = 0; // complex pier: totals of the two runs
    double ys = 0;                 // controlling total pier scour depth from the bed as entered
    bool D50OutOfRange = false;    // Florida: D50 outside 0.1 mm to 100 mm

    PierKernelValues K;                // values of the last kernel call
    std::vector<PierSection> Sections; // one per kernel call of the reported run, in order
};

// The one results record.
PierResults &PierRun();
// Clears every result; nothing valid.
void ResetPierRun();
// Sets the flow the kernels read (tests and the drivers).
void SetPierFlow(double y1, double V1, double yf);

// ---- Factors ----
inline constexpr double PierGravity = 32.2; // ft/s^2
// K1, or 1.0 when theta exceeds 5.0001 degrees.
double K1Rule(double K1, double theta);
// (cos theta + r sin theta)^0.65 with r = L / a limited to 12.
double K2Factor(double theta, double L, double a);
// Equivalent width of a pile cap of width b and thickness T whose bottom is h above the bed,
// for flow depth y2 (limited to 3.5 b).
double EquivalentCapWidth(double y2, double h, double b, double T);
// Pile group height factor Kh(pg) for flow depth y3 (limited to 3.5 a*pg) and group height h3.
double PileGroupHeightFactor(double y3, double h3, double a_pg);

// ---- Kernels (read the module data and PierRun's flow, leave their values in PierRun().K) ----
void PierStemScour();       // case 1
void WidePierScour();       // case 5
void ExposedFootingScour(); // case 2
void PileCapGroupScour();   // case 4
void MultipleColumnScour(); // option 3
void FloridaPierScour();    // case 1 by the Florida DOT method

// Settling of a kernel's result, made as its section is written: the HEC-18 limits of a round
// pier stem aligned with the flow, and the choice between single column and equivalent pier.
void SettleStemResult();
void SettleColumnsResult();

// ---- Drivers (work on the module data, record a section per kernel call) ----
void RunStemCase();      // option 1
void RunFootingCase();   // option 2
void RunColumnsCase();   // option 3
void RunPileGroupCase(); // option 4
void RunWidePierCase();  // option 5
void SolveComplexPier(); // option 6

// The Run menu's computation. ReadInput reads and checks the window's input into the module
// data (raising the input error); it is called once, and once more after the trial solve of a
// complex pier by the Florida method. Shows the warning when the Florida method does not apply.
// Errors propagate with the results not valid; ReportStarted tells whether the old report is
// to be replaced by the head and the sections recorded before the failure.
void RunPier(bool UseFlorida, const std::function<void()> &ReadInput);
// The run uses the Florida kernel for the pier stem (its report head names the Florida method).
bool PierUsesFlorida();

// Texts of the run.
extern const char *const FloridaNotApplicableText;
extern const char *const FloridaRangeWarningText;
