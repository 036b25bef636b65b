// Pier scour in coarse bed material: input reading, soil layers, the scour search, the two
// passes around the contraction scour, the warnings and the printed report.
#include "pier/CoarseBed.h"

#include "document/ReportWriter.h"
#include "engineering/GeomU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "pier/InputRanges.h"
#include "pier/PierUtilities.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cmath>

// ReadCoarseInput fills this data and ComputeCoarseScour works on it, so the input must be read
// before each computation.
CoarseData Coarse;

namespace {

// Returned by reference for a name that is not found, so it must outlive every caller.
const std::string kEmpty;

const char *const kProgramLine = "Velmoria Scour Program - Pier Scour";
const char *const kMethodTitle = "HEC-18 7.11 Pier Scour in Coarse Bed Material";

// The factors are indexed by quantity and by Coarse.UnitsOption, which is 1 or 2 once
// ReadCoarseInput has run. Dividing a typed value by the factor gives feet or feet per second.
double lengthFactor() {
    return UnitFactors[uqLength][Coarse.UnitsOption];
}
double velocityFactor() {
    return UnitFactors[uqVelocity][Coarse.UnitsOption];
}

// Raises on any text that is not a number. ReadCoarseInput catches the error and reports it again
// under the field's name.
double number(const std::string &Text) {
    double v = 0;
    if (!TryStrToFloat(Text, v))
        RaiseError("Can not assign a double from " + Text + " ");
    return v;
}

} // namespace

const std::string &CoarseFormTexts::text(const std::string &name) const {
    auto it = Texts.find(name);
    // A box that was never set reads as blank.
    return it == Texts.end() ? kEmpty : it->second;
}

const std::vector<std::string> &CoarseInputNames() {
    // This order is the data-file order that WriteCoarseDataText and ReadCoarseDataText both
    // follow; VcEd comes last, not beside V1Ed.
    static const std::vector<std::string> names = {"Y1Ed", "V1Ed",    "aEd",        "LEd",   "ThetaEd",
                                                   "CSEd", "WSELpEd", "pDegradeEd", "D50Ed", "KsEd",
                                                   "SaEd", "K1Ed",    "K2Ed",       "VcEd"};
    return names;
}

const std::string &CoarseLabelCaption(const std::string &labelName) {
    static const std::map<std::string, std::string> captions = {
        {"Label4", "Flow depth upstream face of the pier (ft/m):"},
        {"Label5", "Flow velocity upstream face of the pier right at nose V (fps/mps):"},
        {"Label16", "Critical velocity upstream stream bed Vc (fps/mps):"},
        {"Label6", "Width of pier stem (ft/m):"},
        {"Label7", "Length of pier stem (ft/m):"},
        {"Label8", "Flow attack angle (degree):"},
        {"Label27", "Contraction scour depth at pier (ys)f  (ft/m):"},
        {"Label30", "Water surface elevation upstream face of the pier (ft/m): "},
        {"Label36", "Aggradation (+) or degradation (-) (ft/m): "},
        {"Label19", "Median grain size D50 (ft/m): "},
        {"Label13", "84% finer grain size D84 (ft/m):"},
        {"Label15", "Sediment specific gravity: "},
        {"Label9", "Pier stem nose shape correction factor (K1):"},
        {"Label28", "Override angle of attack correction factor (Leave blank for default)(K2):"},
        {"Label10", "Total pier scour depth before contraction scour: "},
        {"Label11", "Total pier scour after contraction scour:"},
        {"Label12", "Total pier scour elevation:"},
        {"Label14", "Aggr/Degr + total pier scour elevation:"},
        {"Label37", "Angle of attack correction factor used (K2):"},
    };
    // Any name that is not in the map, including an empty one, gives the empty caption.
    auto it = captions.find(labelName);
    return it == captions.end() ? kEmpty : it->second;
}

namespace {

// The input boxes in the report's order, with their labels and units.
struct CoarseRow {
    const char *label, *box;
    int unit; // 0 none, 1 length, 2 velocity
};
// The rows give the order of the report's input lines, and unit chooses which unit label
// CoarseReportLines appends to each line.
const CoarseRow kCoarseRows[] = {
    {"Label4", "Y1Ed", 1},   {"Label5", "V1Ed", 2},     {"Label16", "VcEd", 2},
    {"Label6", "aEd", 1},    {"Label7", "LEd", 1},      {"Label8", "ThetaEd", 0},
    {"Label27", "CSEd", 1},  {"Label30", "WSELpEd", 1}, {"Label36", "pDegradeEd", 1},
    {"Label19", "D50Ed", 1}, {"Label13", "KsEd", 1},    {"Label15", "SaEd", 0},
    {"Label9", "K1Ed", 0},   {"Label28", "K2Ed", 0},
};

} // namespace

const std::string &CoarseBoxCaption(const std::string &box) {
    for (const CoarseRow &row : kCoarseRows)
        if (box == row.box)
            return CoarseLabelCaption(row.label);
    // A box that is not in the table asks for the caption of an empty name, which always comes
    // back empty.
    return CoarseLabelCaption({});
}

void ParseCoarseLayers(const std::string &Text, int Kind) {
    // The same notation as the pier window's soil layers; parsed whole before the layers change.
    const SoilLayerText parsed = parseSoilLayerText(Text, lengthFactor());
    CoarseLayers &layers = Coarse.Layers[Kind];
    // Only Count, Size and Thickness for 1..Count are written; Entered and Control are set later
    // by ComputeCoarseScour and SolveCoarseScour.
    layers.Count = parsed.Count;
    for (int i = 1; i <= parsed.Count; ++i) {
        layers.Size[i] = parsed.Value[i];
        layers.Thickness[i] = parsed.Thickness[i];
    }
}

double CoarseK2(double a, double L, double theta) {
    // This check guards the L / a division below.
    if (a == 0)
        RaiseError("The pier width can not be 0");
    // The ratio is capped at 12, so L=30 and a=2 use 12, not 15. With theta=30 and ratio 4:
    // 0.866+4*0.5=2.866, and 2.866^0.65 is about 1.98. With theta=0 the result is 1 whatever the
    // ratio.
    const double ratio = std::min(L / a, 12.0);
    return pier::CheckedResult(Power(CosD(theta) + ratio * SinD(theta), 0.65, "the attack angle factor K2"),
                               "K2");
}

void ReadCoarseInput(const CoarseFormTexts &Form) {
    using namespace pier;
    // The fields in the order they are read: the name of the reading error, the box, the label
    // whose caption names the box in a range error, and the range of the value.
    struct Field {
        const char *name;
        const char *box;
        const char *label;
        FieldRange range;
    };
    // The switch below is keyed on each row's position, so moving a row means moving its case too.
    // Row 0 has no box and takes its value from UnitsItem.
    static const Field fields[] = {
        {"Units opetion", "", "", AnyNumberRange},
        {"Water depth just upstream of pier", "Y1Ed", "Label4", DepthRange},
        {"Flow velocity just upstream of pier at nose", "V1Ed", "Label5", VelocityRange},
        {"Critical flow velocity upstream bed material", "VcEd", "Label16", PositiveVelocityRange},
        {"Pier width", "aEd", "Label6", SizeRange},
        {"Pier length", "LEd", "Label7", LengthRange},
        {"Flow attach angle", "ThetaEd", "Label8", AngleRange},
        {"Contraction scour depth at pier", "CSEd", "Label27", LengthRange},
        {"Water surface elevation at upstream of the pier", "WSELpEd", "Label30", ElevationRange},
        {"Aggrdation/Degradation at pier", "pDegradeEd", "Label36", SignedLengthRange},
        {"Median grain size D50", "D50Ed", "Label19", LayersRange},
        {"D84 grain size", "KsEd", "Label13", LayersRange},
        {"Sediment specific gravity", "SaEd", "Label15", SpecificGravityRange},
        {"K1 correction factor for pier nose shape", "K1Ed", "Label9", FactorRange},
        {"K2 correction factor for angle of attack of the flow", "K2Ed", "Label28", FactorRange},
    };
    CoarseData &c = Coarse;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const Field &f = fields[i];
        const std::string text = Form.text(f.box);
        double value = 0; // the value as typed, for the range check
        try {
            // No number is parsed for the units row, for the two layer rows (read as layer text)
            // or for a blank K2; value stays 0 for those.
            if (i > 0 && f.range.Low != InputRange::Layers && !(i == 14 && IsBlank(text)))
                value = number(text);
            switch (i) {
            case 0:
                if (Form.UnitsItem < 0 || Form.UnitsItem > 1)
                    RaiseError("units");
                // UnitsOption is set by the first row, so every later row converts with the factor
                // of the units just chosen.
                c.UnitsOption = Form.UnitsItem + 1;
                break;
            case 1:
                c.y1 = value / lengthFactor();
                break;
            case 2:
                c.V1 = value / velocityFactor();
                break;
            case 3:
                c.Vc = value / velocityFactor();
                break;
            case 4:
                c.a = value / lengthFactor();
                break;
            case 5:
                c.L = value / lengthFactor();
                break;
            case 6:
                // The sign is dropped, so -20 and 20 give the same K2.
                c.theta = std::fabs(value);
                break;
            case 7:
                c.ysc = value / lengthFactor();
                break;
            case 8:
                c.WSEL = value / lengthFactor();
                break;
            case 9:
                c.aggr = value / lengthFactor();
                break;
            case 10:
            case 11:
                // Row 10 fills the D50 layers (kind 1) and row 11 the D84 layers (kind 2).
                ParseCoarseLayers(text, i == 10 ? 1 : 2);
                break;
            case 12:
                c.Ss = value;
                break;
            case 13:
                c.K1 = value;
                break;
            case 14:
                // K2 itself is computed only after the loop, because it needs a, L and theta, and
                // theta is read later than K2's own row would allow.
                c.K2Computed = IsBlank(text);
                if (!c.K2Computed)
                    c.K2 = value;
                break;
            }
        } catch (const platform::Exception &e) {
            // A layer text that breaks the notation says how; any other failure names the field.
            RaiseError(InputDataError(FieldAsLabelled(f.name, CoarseLabelCaption(f.label)), e.message()));
        }
        // Refused before anything is computed, naming the box as the window shows it.
        const std::string fault = f.range.Low == InputRange::Layers ? LayerTextFault(text, f.range)
                                  : i == 0 || (i == 14 && c.K2Computed) ? std::string()
                                                                        : RangeFault(value, f.range);
        if (!fault.empty())
            RaiseError(InputRangeMessage(CoarseLabelCaption(f.label), fault));
    }
    // With the box blank, K2 comes from the pier's proportions and the angle (the width is above
    // 0 by now).
    if (c.K2Computed)
        c.K2 = CoarseK2(c.a, c.L, c.theta);
}

void ReduceCoarseLayers(double y) {
    // The bed drop below the entered bed takes the same depth off each kind, measured down that
    // kind's own layers: a layer of either kind that lies wholly above the new bed is gone.
    const double drop = std::max(0.0, y - Coarse.y10);
    for (int kind = 1; kind <= 2; ++kind) {
        CoarseLayers &layers = Coarse.Layers[kind];
        double left = drop;
        for (int i = 1; i <= layers.Count; ++i) {
            // Thickness is rebuilt from Entered on every call, so repeated calls do not lower the
            // bed twice.
            layers.Thickness[i] = std::max(0.0, layers.Entered[i] - left);
            left = std::max(0.0, left - layers.Entered[i]);
        }
    }
}

double CoarseLayerSum(int Kind, int N) {
    double sum = 0;
    // Only indexes 1..3 exist in the layer arrays, so no more than three thicknesses are summed.
    for (int i = 1; i <= N && i <= 3; ++i)
        sum += Coarse.Layers[Kind].Thickness[i];
    return sum;
}

// Returns the first layer whose bottom is at or below Depth, so a depth exactly on a boundary
// counts as the upper layer. A depth past every layer gives Count, and Count 0 gives 0.
int CoarseLayerAtDepth(int Kind, double Depth) {
    const int n = Coarse.Layers[Kind].Count;
    for (int i = 1; i <= n; ++i)
        if (CoarseLayerSum(Kind, i) >= Depth)
            return i;
    return n;
}

double CoarseLayerTopDepth(int Layer, int Kind) {
    // Layer 1, and any lower number, has its top at the entered bed.
    return Layer <= 1 ? 0.0 : CoarseLayerSum(Kind, Layer - 1);
}

// For each kind, a scour that ends below the control layer moves control down one layer and makes
// the cycle unsettled. If the scour ends above a control layer that has already moved down, ys is
// set to that layer's top. Example: thicknesses 2 and bottom, ys=3 moves control to 2; the next
// cycle gives ys=1.5, which is set to 2. Kind 2 sees ys as kind 1 left it.
bool CheckCoarseControlLayers(double &ys) {
    bool settled = true;
    for (int kind = 1; kind <= 2; ++kind) {
        CoarseLayers &layers = Coarse.Layers[kind];
        const int L = CoarseLayerAtDepth(kind, ys);
        if (layers.Control >= L) {
            if (layers.Control > L)
                ys = CoarseLayerTopDepth(layers.Control, kind);
        } else {
            settled = false;
            ++layers.Control;
        }
    }
    return settled;
}

void SolveCoarseScour() {
    CoarseData &c = Coarse;
    // Both control layers go back to the top layer at each solve, so pass 2 searches again from
    // the top.
    c.Layers[1].Control = 1;
    c.Layers[2].Control = 1;
    // Written as a negation so that NaN is refused too; (Ss-1) must be positive for the square
    // root below.
    if (!(c.Ss > 1))
        RaiseError("The sediment specific gravity must be greater than 1");
    // Each unsettled cycle moves at least one control layer down.
    for (int cycle = 1; cycle <= 100; ++cycle) {
        c.D50c = c.Layers[1].Size[c.Layers[1].Control];
        c.D84c = c.Layers[2].Size[c.Layers[2].Control];
        if (!(c.D50c > 0))
            RaiseError("The D50 grain size must be greater than 0");
        if (!(c.D84c > 0))
            RaiseError("The D84 grain size must be greater than 0");
        // The 32.2 is gravity in ft/s², which fits the stored values being in feet and seconds.
        const double H = c.V1 / Sqrt((c.Ss - 1) * 32.2 * c.D50c, "the coarse-bed velocity ratio H");
        const double sigma = c.D84c / c.D50c;
        // ys = 1.1 K1 K2 a^0.62 y1^0.38 tanh(H² / (1.97 sigma^1.5)), using the control layers'
        // sizes.
        double ys = 1.1 * c.K1 * c.K2 * Power(c.a, 0.62, "the coarse-bed pier scour (pier width)") *
                    Power(c.y1, 0.38, "the coarse-bed pier scour (flow depth)") *
                    Tanh(H * H / (1.97 * Power(sigma, 1.5, "the coarse-bed gradation D84/D50")));
        ys = pier::CheckedResult(ys, "Pier scour depth");
        const bool settled = CheckCoarseControlLayers(ys);
        // ys is stored even when the cycle is unsettled; the next cycle replaces it.
        c.ys = ys;
        if (settled)
            return;
    }
    // This is reached only after 100 unsettled cycles.
    RaiseError("Error in Coarse Bed Pier Scour Method, iteration not converged");
}

void CheckCoarseWarnings() {
    // A warning raised by an earlier pass of the same run stays raised and is not shown again.
    CoarseData &c = Coarse;
    // D50c*12*25.4 turns feet into millimetres. The warning is raised when D50 is below 20 mm or
    // D84/D50 is below 1.5, using the control-layer sizes of the pass just solved.
    if (!c.GrainWarning && (c.D50c * 12 * 25.4 < 20 || c.D84c / c.D50c < 1.5)) {
        c.GrainWarning = true;
        ShowWarning("Grain size is not within the coarse bed applicable range, use with caution!", "Warning");
    }
    // This uses the V1 of the current pass, which pass 2 has reduced.
    if (!c.ClearWaterWarning && c.V1 >= c.Vc) {
        c.ClearWaterWarning = true;
        ShowWarning("V1>=Vc, Not a clear-water scour condition, use with caution!", "Warning");
    }
}

std::string CoarseK2Text() {
    return FactorToText(10, 3, Coarse.K2);
}

CoarseResults ComputeCoarseScour() {
    CoarseData &c = Coarse;
    // The entered depth and velocity are kept here because pass 2 overwrites y1 and V1.
    c.y10 = c.y1;
    c.V10 = c.V1;
    // The flags are cleared once per run, so each warning box appears at most once per Compute.
    c.GrainWarning = false;
    c.ClearWaterWarning = false;

    // Pass 1: the bed as it is.
    for (int kind = 1; kind <= 2; ++kind)
        std::copy(std::begin(c.Layers[kind].Thickness), std::end(c.Layers[kind].Thickness),
                  std::begin(c.Layers[kind].Entered));
    // Here y equals y10, so the drop is 0 and the working thicknesses equal the entered ones.
    ReduceCoarseLayers(c.y1);
    SolveCoarseScour();
    c.ys1 = c.ys;
    CheckCoarseWarnings();

    // Pass 2: the bed lowered by the contraction scour, the same discharge over a deeper flow.
    c.y1 = c.ysc + c.y10;
    // This check guards the velocity division below.
    if (c.y1 == 0)
        RaiseError("The flow depth after contraction scour can not be 0");
    // The discharge per unit width is kept. Example: y10=4, V10=6 and ysc=2 give y1=6 and
    // V1=4*6/6=4.
    c.V1 = c.y10 * c.V10 / c.y1;
    for (int kind = 1; kind <= 2; ++kind)
        std::copy(std::begin(c.Layers[kind].Thickness), std::end(c.Layers[kind].Thickness),
                  std::begin(c.Layers[kind].Entered));
    // The drop here is y1-y10, which equals ysc, so the top layers lose the contraction scour
    // depth.
    ReduceCoarseLayers(c.y1);
    SolveCoarseScour();
    c.ys2 = c.ys;
    CheckCoarseWarnings();

    // The total is the larger of pass 1 alone and contraction plus pass 2. For example, ys1=5,
    // ysc=2 and ys2=4 give 6.
    c.ys = c.ys1 >= c.ysc + c.ys2 ? c.ys1 : c.ysc + c.ys2;

    const double lf = lengthFactor();
    const std::string label = " " + UnitLabels[uqLength][c.UnitsOption];
    // Each result is multiplied back into the typed units and checked before it is formatted.
    auto show = [&](double v, const char *what) {
        return FloatToText(10, 2, pier::CheckedResult(v * lf, what)) + label;
    };
    CoarseResults r;
    r.K2Text = CoarseK2Text();
    r.Ys1 = show(c.ys1, "Total pier scour depth");
    r.Ys2 = show(c.ysc + c.ys2, "Total pier scour depth");
    // The bed lies at WSEL less the entered depth, and scour lowers it further. AgEL then adds the
    // aggradation, so a negative (degradation) value lowers it more.
    r.YsEL = show(c.WSEL - c.y10 - c.ys, "Total pier scour elevation");
    r.AgEL = show(c.WSEL - c.y10 - c.ys + c.aggr, "Total pier scour elevation");
    // The flags persist across both passes, so N.G. reports a failure in either pass.
    r.WarnLab = c.GrainWarning ? "Grain Size N.G." : "Grain Size O.K.";
    r.VcWarnLab = c.ClearWaterWarning ? "Clear-water Scour N.G." : "Clear-water Scour O.K.";
    return r;
}

std::vector<std::string> CoarseReportLines(const CoarseReportTexts &Report, const std::string &TimeStamp) {
    // A blank Ys1 is taken to mean that nothing has been computed yet.
    if (IsBlank(Report.Ys1))
        RaiseError("Need to compute before printing the results");
    // Any UnitsOption other than 2 prints English units.
    const int units = Report.UnitsOption == 2 ? 2 : 1;
    const std::string length = UnitLabels[uqLength][units];
    const std::string velocity = UnitLabels[uqVelocity][units];
    std::vector<std::string> lines = ReportTitleLines(kProgramLine, kMethodTitle);
    lines.insert(lines.end(),
                 {"", "Time stamp: " + TimeStamp, "", "Input data: ", "", "Units used: " + UnitNames[units]});
    for (const CoarseRow &row : kCoarseRows) {
        // The report shows each box's text as typed, not the converted value.
        std::string line = CoarseLabelCaption(row.label) + " " + Report.Form.text(row.box);
        if (row.unit == 1)
            line += " " + length;
        else if (row.unit == 2)
            line += " " + velocity;
        lines.push_back(line);
    }
    lines.insert(lines.end(), {"", "Results: ", "", Report.WarnLab, Report.VcWarnLab, ""});
    if (!Report.K2.empty())
        lines.push_back(CoarseLabelCaption("Label37") + " " + Report.K2);
    lines.push_back(CoarseLabelCaption("Label10") + " " + Report.Ys1);
    lines.push_back(CoarseLabelCaption("Label11") + " " + Report.Ys2);
    lines.push_back(CoarseLabelCaption("Label12") + " " + Report.YsEL);
    lines.push_back(CoarseLabelCaption("Label14") + " " + Report.AgEL);
    return lines;
}
