// Abutment scour with future channel movement: the computation, the import from the last run and
// the report.
#include "abutment/AbutMove.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourReport.h"
#include "engineering/GeomU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace scour {

namespace {

const char *const UtilitiesProgramLine = "Velmoria Scour Program - Scour Utilities";
const char *const MovementTitle = "Abutment Scour With Future Channel Movement";

// Returns the text stored under a control name, or an empty string when the name is absent. The
// empty string is a function-level static because the result is a reference, which must outlive
// the call.
const std::string &textOf(const MovementTexts &t, const std::string &name) {
    static const std::string empty;
    const auto it = t.find(name);
    return it == t.end() ? empty : it->second;
}

// Values the movement window accepts (in the units it shows, feet or metres): depths, factors
// and the submergence correction cannot be negative, the safety factor must be above 0;
// elevations and the aggradation may be negative.
constexpr InputFieldRange Factor = {0, false, 100};
// Differs from Factor only in its true flag; the comment above says the safety factor must be
// above 0, while the other factors may be 0.
constexpr InputFieldRange PositiveFactor = {0, true, 100};
constexpr InputFieldRange Depth = {0, false, 1e4};
// Elevations and the aggradation change get ranges on both sides of 0 because both may be
// negative.
constexpr InputFieldRange Elevation = {-1e5, false, 1e5};
constexpr InputFieldRange Change = {-1e4, false, 1e4};

// The value of an edit; a refusal names the field, with the caption of its label (Label) where
// the two differ.
double field(const MovementTexts &t, const char *edit, const char *fieldName, const char *label,
             const InputFieldRange &range) {
    // The refusal names the field through FieldAsLabelled with the window's caption. Every label
    // name passed by computeMovement is a key of movementCaptions, so at() finds it.
    const std::string name = FieldAsLabelled(fieldName, movementCaptions().at(label));
    double v = 0;
    // A blank or non-numeric text raises here, before any range test.
    if (!TryStrToFloat(textOf(t, edit), v))
        RaiseError("Input error: " + name);
    // Unit option 1 and quantity 0 (no unit-table row) are passed, so the limits apply to the
    // value as typed, in whichever units the window shows.
    const std::string fault = RangeFault(range, v, 1, 0);
    if (!fault.empty())
        RaiseError("Input error: " + name + " (" + fault + ")");
    return v;
}

// Wraps every result of computeMovement, so an overflow or NaN raises one message instead of
// reaching the result edits.
double finite(double v) {
    if (!std::isfinite(v))
        RaiseError("The abutment scour with channel movement is beyond the range of reals");
    return v;
}

} // namespace

// Function-local static map: built once on first call and read by field() for the names in its
// refusals.
const std::map<std::string, std::string> &movementCaptions() {
    static const std::map<std::string, std::string> captions = {
        {"Label20", "Project:"},
        {"Label2", "Calibration/safety factor (SF):"},
        {"Label1", "Main Channel Data From KORVANE output: "},
        {"Label3", "Adjustment to hydraulic depth (y0)adj (ft/m):"},
        {"Label4", "Interpolated scour flow depth (y2) (ft/m):"},
        {"Label5", "Downstream water surface elevation (ft/m):"},
        {"Label18", "Sediment transportation parameter (k2):"},
        {"Label36", "Aggradation (+) or degradation (-) (ft/m): "},
        {"Label6", "Data of the abutment under consideration from KORVANE output:"},
        {"Label7", "Abutment local velocity factor (Kv): "},
        {"Label8", "Abutment spiral flow factor (Kf):"},
        {"Label9", "Pressure flow coefficient (Kp):"},
        {"Label11", "Coefficient for abutment shape factor (Kt):"},
        {"Label10", "Coefficient of embankment angle (Ke): "},
        {"Label12", "Correction factor for low chord submergence (ft/m):"},
        {"Label13", "Estimated Abutment Scour Considering Future Movement of Channel:"},
        {"Label14", "Abutment scour flow depth (y2a) (ft/m):"},
        {"Label15", "Initial abutment scour depth (ysa) (ft/m):"},
        {"Label16", "Final abutment scour flow depth (ysa)adj (ft/m):"},
        {"Label17", "Abutment scour elevation (ft/m):"},
    };
    return captions;
}

// Any side other than 3 gets the LEFT heading, which matches movementSideFromAnswer, since it
// yields only 1 or 3.
std::string movementSideHeading(int Side) {
    return Side == 3 ? "Data of the RIGHT abutment from KORVANE output:"
                     : "Data of the LEFT abutment from KORVANE output:";
}

// All twelve fields are read first, in window order. The first bad one raises before anything is
// computed, so no partial MovementResults is returned.
MovementResults computeMovement(const MovementTexts &t, double LengthFactor) {
    const double SF = field(t, "SFEd", "Calibration/safety factor", "Label2", PositiveFactor);
    const double y0 = field(t, "y0Ed", "Adjutment to hydraulic depth (y0)adj", "Label3", Depth);
    const double y2 = field(t, "y2Ed", "Interpolated scour flow depth (y2)", "Label4", Depth);
    const double WS = field(t, "WSEd", "Downstream water surface elevation", "Label5", Elevation);
    const double k2 = field(t, "K2Ed", "Sediment transportation factor (k2)", "Label18", Factor);
    const double aggradation = field(t, "DegradeEd", "Aggradation (+) or degradation (-)", "Label36", Change);
    const double Kv = field(t, "KvEd", "Abutment local velocity factor (Kv)", "Label7", Factor);
    const double Kf = field(t, "KfEd", "Abutment spiral flow factor (Kf)", "Label8", Factor);
    const double Kp = field(t, "KpEd", "Pressure flow coefficient (Kp)", "Label9", Factor);
    const double Kt = field(t, "KtEd", "coefficient for abutment shape factor(Kt)", "Label11", Factor);
    const double Ke = field(t, "KeEd", "coefficient for embankment angle(Ke)", "Label10", Factor);
    const double CF = field(t, "CFEd", "Correction factor for low chord submergence", "Label12", Depth);

    MovementResults r;
    // y2a = Kv^k2 · Kf · y2 · Kp; e.g. Kv 1.5, k2 1, Kf 2, y2 4 and Kp 1 give 12.
    r.y2a = finite(Power(Kv, k2, "the abutment scour flow depth (y2a)") * Kf * y2 * Kp);
    // The initial depth is the scour flow depth above the adjusted hydraulic depth, floored at 0.
    // With y2a 12 and y0 8 it is 4; a y0 above y2a gives 0.
    r.ysa = std::max(finite(r.y2a - y0), 0.0);
    // The factored depth Kt·ysa·Ke·SF is raised to MinimumAbutmentScour scaled by LengthFactor
    // into the typed units. With Kt 1, Ke 1 and SF 1.2, the 4 above becomes 4.8, which is kept
    // only if it exceeds the scaled minimum.
    r.ysaAdj = std::max(finite(Kt * r.ysa * Ke * SF), MinimumAbutmentScour * LengthFactor);
    // Elevation = WS − y0 − ysaAdj − CF + aggradation; e.g. 100 − 8 − 6 − 0.5 + (−1) = 84.5. A
    // degradation lowers the result and an aggradation raises it.
    r.ScourElevation = finite(WS - y0 - r.ysaAdj - CF + aggradation);
    return r;
}

// The four keys are the result edits that movementReportLines reads back for its Results block.
MovementTexts movementResultTexts(const MovementResults &R) {
    return {{"y2aEd", FloatToTextTrim(10, 3, R.y2a)},
            {"ysaEd", FloatToTextTrim(10, 3, R.ysa)},
            {"ysaaEd", FloatToTextTrim(10, 3, R.ysaAdj)},
            {"AbscELEd", FloatToTextTrim(10, 3, R.ScourElevation)}};
}

// Upper-cases a copy, so "r" and "R" both choose side 3; "Left" holds no R and gives 1.
int movementSideFromAnswer(const std::string &Answer) {
    std::string up = Answer;
    std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return std::toupper(c); });
    return up.find('R') != std::string::npos ? 3 : 1;
}

// Reads ResultsValid of the shared run results, so it has to run before any of those results are
// read.
void requireValidLastRun() {
    if (!ScourRun().ResultsValid)
        RaiseError("There are no results of a completed abutment or culvert run to import: "
                   "run a method in the abutment or culvert window first");
}

// Fails first through requireValidLastRun. s indexes the per-side arrays (1 or 3), while the
// main-channel values are read at index 2.
MovementImport importMovementFromLastRun(int s) {
    requireValidLastRun();
    const ScourResults &r = ScourRun();
    const ScourData &d = Scour();
    MovementImport out;
    out.Metric = d.UnitsOption == 2;
    // Lengths are multiplied by the length factor of the run's units option (2 metric, otherwise
    // 1) before being shown; the dimensionless factors pass unchanged.
    const double fL = UnitFactors[uqLength][out.Metric ? 2 : 1];
    const auto length = [fL](double v) { return FloatToTextTrim(10, 3, v * fL); };
    const auto factor = [](double v) { return FloatToTextTrim(10, 3, v); };
    // SF is written with precision 4 where the other values use 3. ProjectEd carries the project
    // name, so the report can echo it.
    out.Texts = {
        {"ProjectEd", d.ReportProjectName},         {"SFEd", FloatToTextTrim(10, 4, d.SafetyFactor)},
        {"y0Ed", length(r.AdjustedDepth[2])},       {"y2Ed", length(r.ContractionDepth[2])},
        {"WSEd", length(d.DownstreamWSEL)},         {"K2Ed", factor(d.SedimentParameter[2])},
        {"DegradeEd", length(d.LongTermChange[2])}, {"KvEd", factor(r.VelocityFactorKv[s])},
        {"KfEd", factor(r.SpiralFlowFactor[s])},    {"KpEd", factor(r.PressureFactor[s])},
        {"KtEd", factor(r.ShapeFactorK1[s])},       {"KeEd", factor(r.SkewFactorK2[s])},
        {"CFEd", length(d.Submergence[s])},
    };
    return out;
}

// Texts missing from t come out empty through textOf, so a caption absent from the map leaves only
// the value on its line.
std::vector<std::string> movementReportLines(const MovementTexts &t, int UnitsOption) {
    // The unit label is indexed by the units option itself (1 English, 2 metric SI), matching the
    // UnitNames lookup below.
    const std::string lab = UnitLabels[uqLength][UnitsOption];
    const auto line = [&t](const char *label, const char *edit) {
        return textOf(t, label) + " " + textOf(t, edit);
    };
    // Appends the length unit label after the caption and the value. It is used only for the
    // lengths, not for SF or the dimensionless factors.
    const auto lengthLine = [&](const char *label, const char *edit) {
        return line(label, edit) + " " + lab;
    };

    // The two fixed texts build the utilities title block; the input echo and the results are
    // appended after it.
    std::vector<std::string> out = ReportTitleLines(UtilitiesProgramLine, MovementTitle);
    const std::vector<std::string> lines = {
        "",
        "Project: " + textOf(t, "ProjectEd"),
        "",
        "Input Data: ",
        "",
        line("Label20", "ProjectEd"),
        "Unit used: " + UnitNames[UnitsOption],
        line("Label2", "SFEd"),
        "",
        "Main channel data:",
        "",
        lengthLine("Label3", "y0Ed"),
        lengthLine("Label4", "y2Ed"),
        lengthLine("Label5", "WSEd"),
        line("Label18", "K2Ed"),
        lengthLine("Label36", "DegradeEd"),
        "",
        textOf(t, "Label6"),
        "",
        line("Label7", "KvEd"),
        line("Label8", "KfEd"),
        line("Label9", "KpEd"),
        line("Label11", "KtEd"),
        line("Label10", "KeEd"),
        lengthLine("Label12", "CFEd"),
        "",
        "Results: ",
        "",
        lengthLine("Label14", "y2aEd"),
        lengthLine("Label15", "ysaEd"),
        lengthLine("Label16", "ysaaEd"),
        lengthLine("Label17", "AbscELEd"),
    };
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

} // namespace scour
