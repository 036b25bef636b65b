// The pier report writers. Every line is numbered through the sink (without pages); edit texts
// are echoed exactly as typed, and every computed length and velocity, held in feet and feet per
// second, is multiplied by the project's unit factor and followed by its unit label.
#include "pier/PierReport.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "pier/PierData.h"

#include <cmath>

const char *const PierProgramLine = "Velmoria Scour Program - Pier Scour";

namespace {

// ---- value texts

int units() {
    // Any Units value other than 2 counts as 1, so the unit tables below are only ever indexed at
    // 1 or 2 and an unset or stray option still reports in English units.
    return Pier().Units == 2 ? 2 : 1;
}

// The label that length() and lengthF() append; it follows the same units() index as
// lengthFactor(), so the number and its label always agree.
std::string lengthLabel() {
    return UnitLabels[uqLength][units()];
}

std::string velocityLabel() {
    return UnitLabels[uqVelocity][units()];
}

// Lengths are held in feet; this factor turns them into the reported unit, and the Florida section
// also multiplies Ku by it.
double lengthFactor() {
    return UnitFactors[uqLength][units()];
}

// The factors and ratios: trimmed (no trailing zeros), three significant digits below 1 so that
// the lines that use them can be recomputed from the page.
std::string number(double v, int d) {
    return FactorToTextTrim(10, d, v);
}

// Multiplies the feet value by the units factor before formatting, then appends a space and the
// length label. For example, 2.5 ft under units 2 becomes 2.5 times UnitFactors[uqLength][2],
// trimmed to at most d decimals.
std::string length(double v, int d) {
    return FloatToTextTrim(10, d, v * lengthFactor()) + " " + lengthLabel();
}

std::string velocity(double v, int d) {
    return FloatToTextTrim(10, d, v * UnitFactors[uqVelocity][units()]) + " " + velocityLabel();
}

// Fixed: trailing zeros kept; three significant digits below 1 as above.
std::string numberF(double v, int d) {
    return FactorToText(10, d, v);
}

std::string lengthF(double v, int d) {
    return FloatToText(10, d, v * lengthFactor()) + " " + lengthLabel();
}

std::string velocityF(double v, int d) {
    return FloatToText(10, d, v * UnitFactors[uqVelocity][units()]) + " " + velocityLabel();
}

// ---- the run's inputs

bool isComplex() {
    return Pier().Option == PierOptionComplex;
}

// A contraction scour depth was typed (the complex pier requires one).
bool contractionEntered() {
    // Index 1 of OptionalGiven is the contraction scour depth ysc; the section writers use it to
    // decide whether a revised-flow header precedes the section.
    return Pier().OptionalGiven[1];
}

// An optional value as the run used it: a blank edit counts as 0, whatever an earlier reading
// left in the module data. The complex pier reads all three as required values.
double optionalValue(int index, double value) {
    // Index 1 is ysc, 2 is WSEL and 3 is dz. For example, under a non-complex option with dz left
    // blank and a dz of 1.2 still in the module data, the run used 0 and so this returns 0.
    return isComplex() || Pier().OptionalGiven[index] ? value : 0.0;
}

bool optionalGiven(int index) {
    return isComplex() || Pier().OptionalGiven[index];
}

// ---- common section parts

const char *const StemTitle = " With Pier Footing Not Exposed Condition *****";
const char *const FloridaTitle = " With Pier Footing Not Exposed Condition - Florida Method *****";
const char *const FootingTitle = " With Pier Footing Exposed Condition *****";
const char *const PileGroupTitle = " With Exposed Pile Group Condition *****";
const char *const WidePierTitle = " With Wide Pier In Shallow Water Condition *****";
const char *const ColumnsTitle = " With Multiple Columns Skewed To Flow Condition *****";

const char *const StemNoseText = "Angle of attack exceed 5 degree, the nose shape factor K1 is revised to: ";
const char *const FootingNoseText =
    "Angle of attack exceed 5 degree, the footing/pile cap nose shape factor K1 is revised to: ";
const char *const PileNoseText = "Angle of attack exceed 5 degree, the pile shape factor K1 is revised to: ";

// Empty lines go through Write like any other line, so they are numbered too.
void blank(ReportSink &Out) {
    Out.Write("");
}

// The thickness of every D50 layer above the bottomless one, as this run's bed left it.
void revisedLayerLines(ReportSink &Out, const PierSection &S) {
    // Layers are counted from 1 and the last one has no bottom. With three D50 layers the loop
    // writes layers 1 and 2 only; with one layer it writes nothing.
    for (int i = 1; i < S.PierLayerCount[PierSoilD50]; ++i)
        Out.Write("Revised soil layer " + std::to_string(i) +
                  " thick: " + length(S.PierLayerThickness[i][PierSoilD50], 4));
}

void revisedFlowLines(ReportSink &Out, const PierSection &S) {
    Out.Write("Revised flow depth: " + length(S.y1, 4));
    Out.Write("Revised flow velocity: " + velocity(S.V1, 4));
}

// Writes a blank line, the stars and title, and a blank line. Then come the revised depth and
// velocity, the footing distance when asked, the layer thicknesses and a closing blank line. Each
// title starts with a space and ends with its own closing stars.
void sectionHeader(ReportSink &Out, const PierSection &S, const char *Title, bool WithFooting) {
    blank(Out);
    Out.Write(std::string("***** ") + Title);
    blank(Out);
    revisedFlowLines(Out, S);
    if (WithFooting)
        Out.Write("Revised distance from streambed to top of footing/pile cap: " + length(S.yf, 4));
    revisedLayerLines(Out, S);
    blank(Out);
}

bool layeredD50(const PierSection &S) {
    return S.PierLayerCount[PierSoilD50] > 1;
}

// Any soil property of the run is layered; the grain roughness only counts for the options
// that read it.
bool anyLayered(const PierSection &S) {
    // KsEd is read, and echoed in the head, only for the footing and complex options, so a layered
    // Ks left over from another option does not make a run count as layered.
    const int option = Pier().Option;
    const bool readsKs = option == PierOptionFooting || option == PierOptionComplex;
    return layeredD50(S) || (readsKs && S.PierLayerCount[PierSoilKs] > 1);
}

std::string controlLine(const PierSection &S) {
    // The control layer's D50 is shown to six decimals because grain sizes are small.
    return "Control soil is layer no. " + std::to_string(S.ControlLayer[PierSoilD50]) +
           " with D50=" + length(S.ControlValue[PierSoilD50], 6);
}

void noseLine(ReportSink &Out, const char *Text, double Entered, double Revised) {
    // The small tolerances keep an angle of exactly 5 degrees, or an entered K1 of exactly 1, from
    // writing the line. With theta 15 and K1 1.1, the revised K1 is written after Text.
    if (Pier().theta > 5.0001 && Entered > 1.0001)
        Out.Write(Text + number(Revised, 4));
}

void runTotal(ReportSink &Out, const PierSection &S) {
    // Only the second run of a section, the one after contraction scour, carries the combined
    // total from S.runTotal().
    if (S.RunNumber == 2)
        Out.Write("Total pier scour depth: " + lengthF(S.runTotal(), 3));
}

// The two totals of a complex-pier component: from the flow depth of this run and from the
// flow depth as entered.
void complexTotals(ReportSink &Out, const PierSection &S, double ys) {
    // The second total adds back the difference between the revised and the entered depth. For
    // example, ys 4.0 ft, y1 10.0 ft and y1o 8.0 ft give 6.0 ft, before the unit factor.
    Out.Write("Total pier scour depth with respect to revised flow depth: " + length(ys, 3));
    Out.Write("Total pier scour depth with respect to initial flow depth: " + length(ys + S.y1 - S.y1o, 3));
}

// The pier stem above a footing or pile cap.
void stemComponentLines(ReportSink &Out, const PierKernelValues &v) {
    Out.Write("Froude Number Fr for the pier stem: " + number(v.Fr, 4));
    // The K1 compared against the threshold is the stem's entered K1, not the revised one.
    noseLine(Out, StemNoseText, Pier().K1, v.K1Rev);
    Out.Write("Correction factor for flow angle of attack K2 for pier stem: " + number(v.K2, 4));
    Out.Write("Coefficient of shielding effect Kh pier: " + number(v.Kh_pier, 4));
    Out.Write("Scour component for the pier stem in the flow: " + length(v.ys_pier, 3));
}

// The footing or pile cap from its nose factor to its scour component.
void capFactorLines(ReportSink &Out, const PierKernelValues &v) {
    // The threshold in noseLine is checked against the entered footing K1f.
    noseLine(Out, FootingNoseText, Pier().K1f, v.K1fRev);
    Out.Write("Correction factor for flow angle of attack K2 for footing/pile cap: " + number(v.K2f, 4));
    Out.Write("Froude Number Fr2 for the footing/pile cap: " + number(v.Fr2, 4));
    Out.Write("Velocity of critical flow Vc: " + velocity(v.Vc, 3));
    Out.Write("Correction factor for wide pier in shallow water Kw: " + number(v.Kw, 4));
    Out.Write("Scour component for the exposed footing/pile cap: " + length(v.ys_f, 3));
}

// Builds the echo line from the caption of the edit's label under the current option, a space, the
// text exactly as typed, and the unit when one is given. An edit without a label gets an empty
// caption, so its line starts with a space.
void echo(ReportSink &Out, const PierFormTexts &Form, const std::string &Edit, const std::string &Unit = {}) {
    std::string text = pier::labelCaption(pier::labelOf(Edit), Pier().Option) + " " + Form.text(Edit);
    if (!Unit.empty())
        text += " " + Unit;
    Out.Write(text);
}

// Shared by the footing, pile-group and complex options; the last two write pile edits after it.
void footingEcho(ReportSink &Out, const PierFormTexts &Form) {
    const std::string len = lengthLabel();
    echo(Out, Form, "CapWEd", len);
    echo(Out, Form, "CapLEd", len);
    echo(Out, Form, "CapTEd", len);
    echo(Out, Form, "K1fEd");
    echo(Out, Form, "yfEd", len);
    echo(Out, Form, "FEd", len);
}

} // namespace

std::string PierLinePrefix(ReportSink &Out) {
    return Out.ReportLine();
}

// The head comes first in every report. It holds the title lines, time stamp, project block and
// option, then the input echo in the order the option uses its edits, and it ends with the "Output
// Results:" heading that the sections follow.
void WritePierReportHead(ReportSink &Out, const PierFormTexts &Form, const std::string &TimeStamp) {
    const PierData &d = Pier();
    const std::string method =
        PierUsesFlorida() ? "Use Florida DOT Pier Scour Method" : "Use HEC-18 (CSU) Pier Scour Method";
    for (const std::string &line : ReportTitleLines(PierProgramLine, method))
        Out.Write(line);
    blank(Out);
    Out.Write("Time stamp: " + TimeStamp);
    blank(Out);

    Out.Write("Input data: ");
    blank(Out);
    Out.Write("Project information: ");
    Out.Write(std::string(46, '-'));
    Out.Write("Project name: " + Form.text("PRNameEd"));
    Out.Write("Project number: " + Form.text("PRNOEd"));
    Out.Write("Description: " + Form.text("Desc1Ed"));
    // Thirteen spaces line the second description text up under the first, after "Description: ".
    Out.Write(std::string(13, ' ') + Form.text("Desc2Ed"));
    blank(Out);
    // An option outside 1..6 takes entry 0 of PierOptionNames.
    Out.Write("Pier scour condition: " + PierOptionNames.at(d.Option >= 1 && d.Option <= 6 ? d.Option : 0));
    Out.Write("Units used: " + UnitNames[units()]);

    const std::string len = lengthLabel();
    const int option = d.Option;
    echo(Out, Form, "Y1Ed", len);
    echo(Out, Form, "V1Ed", velocityLabel());
    // The columns option has no aEd or LEd echo; its column sizes come from PaEd and PLEd further
    // down.
    if (option != PierOptionColumns) {
        echo(Out, Form, "aEd", len);
        echo(Out, Form, "LEd", len);
    }
    echo(Out, Form, "ThetaEd", "degree");
    for (const char *edit : {"CSEd", "WSELpEd", "pDegradeEd", "D50Ed"})
        echo(Out, Form, edit, len);
    if (option == PierOptionFooting || option == PierOptionComplex)
        echo(Out, Form, "KsEd", len);
    echo(Out, Form, "K1Ed");
    // K2Flag is set from whether K2Ed was typed; when it is zero, the program's own K2 is reported
    // by the section instead.
    if (d.K2Flag != 0)
        echo(Out, Form, "K2Ed");
    else
        Out.Write("K2 calculated by the program");
    echo(Out, Form, "K3Ed");
    // The footing option echoes only the cap edits, while pile group and complex echo the cap
    // edits and then the pile edits. NLEd, SLEd, PaEd and PLEd are shared with the columns branch,
    // which never runs for those options.
    if (option == PierOptionFooting)
        footingEcho(Out, Form);
    if (option == PierOptionColumns) {
        echo(Out, Form, "NLEd");
        echo(Out, Form, "SLEd", len);
        echo(Out, Form, "PaEd", len);
        echo(Out, Form, "PLEd", len);
    }
    if (option == PierOptionPileGroup || option == PierOptionComplex) {
        footingEcho(Out, Form);
        echo(Out, Form, "NaEd");
        echo(Out, Form, "NLEd");
        echo(Out, Form, "SaEd", len);
        echo(Out, Form, "SLEd", len);
        echo(Out, Form, "PaEd", len);
        echo(Out, Form, "PLEd", len);
        echo(Out, Form, "KaEd");
    }

    blank(Out);
    Out.Write("Output Results:");
    blank(Out);
}

void WriteStemSection(ReportSink &Out, const PierSection &S) {
    const PierData &d = Pier();
    const PierKernelValues &v = S.Values;
    // Outside the complex pier, the header appears only when a contraction depth was typed, and
    // the footing distance is only shown for the complex pier.
    if (isComplex() || contractionEntered())
        sectionHeader(Out, S, StemTitle, isComplex());
    if (layeredD50(S))
        Out.Write(controlLine(S));
    Out.Write("Froude Number Fr: " + number(v.Fr, 4));
    noseLine(Out, StemNoseText, d.K1, v.K1Rev);
    if (d.K2Flag == 0)
        Out.Write("Correction factor for flow angle of attack K2: " + number(v.K2, 4));
    // The depths as the equation gives them; a limit below replaces them for the total.
    if (isComplex())
        complexTotals(Out, S, v.ysKernel);
    else
        Out.Write("Pier local scour depth: " + length(v.ysKernel, 3));

    // StemLimit compares the equation's depth with the pier width a. Case 1 means above 2.4a with
    // Fr up to 0.8, case 2 between 2.4a and 3a with Fr above 0.8, and case 3 above 3a with Fr
    // above 0.8. For example, with a of 2 ft the suggested limits are 4.8 ft and 6 ft. Any other
    // value writes no advice.
    switch (v.StemLimit) {
    case 1:
        Out.Write(
            "Pier local scour exceed the limit of 2.4 times pier width with Froude Number no more than 0.8");
        Out.Write("Based on HEC-18, it is suggested to use maximum limit of " + length(2.4 * d.a, 3));
        break;
    case 2:
        Out.Write(
            "Pier local scour exceed the limit of 2.4 times pier width and smaller than 3 times pier width");
        Out.Write("Based on HEC-18, since Froude Number is higher than 0.8, it is suggested to use " +
                  length(v.ysKernel, 3));
        Out.Write("However, based on VLQRH recommendation, it is suggested to use 2.4 time pier width of " +
                  length(2.4 * d.a, 3));
        break;
    case 3:
        Out.Write("Pier local scour exceed the limit of 3 times pier width with Froude Number >0.8");
        Out.Write("Base on HEC-18, it is suggested to use maximum limit of " + length(3.0 * d.a, 3));
        break;
    default:
        break;
    }
    runTotal(Out, S);
}

void WriteFloridaSection(ReportSink &Out, const PierSection &S) {
    const PierKernelValues &v = S.Values;
    if (isComplex())
        sectionHeader(Out, S, FloridaTitle, true);
    // The before and after headings appear only when the run used a contraction depth other than
    // zero. Run 2 is titled after contraction scour, and any other run before.
    if (std::fabs(optionalValue(1, Pier().ysc)) > 0.0001) {
        if (S.RunNumber == 2) {
            blank(Out);
            Out.Write("** Pier Scour After Contraction Scour **");
        } else {
            Out.Write("** Pier Scour Before Contraction Scour **");
        }
        blank(Out);
        revisedFlowLines(Out, S);
        if (layeredD50(S)) {
            revisedLayerLines(Out, S);
            blank(Out);
        }
    }
    if (layeredD50(S))
        Out.Write(controlLine(S));
    // Ku is printed as a plain number but carries the length factor, so that its value matches the
    // units of the page.
    Out.Write("Ku = " + numberF(v.Ku * lengthFactor(), 4));
    Out.Write("uc* = " + velocityF(v.ucStar, 3));
    Out.Write("Vc = " + velocityF(v.FloridaVc, 3));
    Out.Write("V1p = " + velocityF(v.V1p, 3));
    Out.Write("Ksf = " + numberF(v.Ksf, 3));
    Out.Write("aproj = " + lengthF(v.aproj, 3));
    Out.Write("a* = " + lengthF(v.aStar, 3));
    Out.Write("f1 = " + numberF(v.f1, 3));
    Out.Write("f2 = " + numberF(v.f2, 3));
    Out.Write("f3 = " + numberF(v.f3, 3));
    Out.Write("V1/Vc = " + numberF(v.V1Vc, 3));
    Out.Write("V1p/Vc = " + numberF(v.V1pVc, 3));
    // FloridaRange 0 to 2 selects the first three equations. Any other value is the range above
    // V1p/Vc.
    switch (v.FloridaRange) {
    case 0:
        Out.Write("V1/Vc<0.4, no local pier scour");
        break;
    case 1:
        Out.Write("0.4<=V1/Vc<1.0 case, HEC-18 EQ. 7.5");
        break;
    case 2:
        Out.Write("1.0<=V1/Vc<V1p/Vc case, HEC-18 EQ. 7.6");
        break;
    default:
        Out.Write("V1/Vc>V1p/Vc case, HEC-18 EQ. 7.7");
        break;
    }
    Out.Write("Pier Local Scour Depth Ys: " + lengthF(v.ys, 3));
    runTotal(Out, S);
}

void WriteFootingSection(ReportSink &Out, const PierSection &S) {
    const PierKernelValues &v = S.Values;
    if (isComplex() || contractionEntered())
        sectionHeader(Out, S, FootingTitle, isComplex());
    // When any property is layered, the line shows the D50 control layer and the grain roughness
    // of the Ks control layer.
    if (anyLayered(S)) {
        Out.Write(controlLine(S) + "   Grain roughness=" + length(S.ControlValue[PierSoilKs], 6));
        blank(Out);
    }
    Out.Write("Scour component for the pier stem in the flow: ");
    blank(Out);
    stemComponentLines(Out, v);

    blank(Out);
    Out.Write("Scour component for the exposed footing/pile cap: ");
    blank(Out);
    Out.Write("Adjusted depth of flow upstream of pier y2: " + length(v.y2, 3));
    Out.Write("Distance from the bed after pier stem scour to top of footing/pile cap: " + length(v.h2, 3));
    Out.Write("Adjusted velocity for the flow approaching the pier v2: " + velocity(v.V2, 3));
    Out.Write("Velocity for the flow zone below the top of footing/pile cap: " + velocity(v.Vf, 3));
    capFactorLines(Out, v);

    if (isComplex())
        complexTotals(Out, S, v.ys);
    else
        Out.Write("Total pier local scour depth: " + length(v.ys, 3));
    runTotal(Out, S);
}

void WritePileGroupSection(ReportSink &Out, const PierSection &S) {
    const PierData &d = Pier();
    const PierKernelValues &v = S.Values;
    // For pile groups the header always carries the footing distance, whether from the complex
    // pier or from a typed contraction depth.
    if (isComplex() || contractionEntered())
        sectionHeader(Out, S, PileGroupTitle, true);
    if (anyLayered(S)) {
        Out.Write(controlLine(S));
        blank(Out);
    }
    Out.Write("Scour component for the pier stem in the flow: ");
    blank(Out);
    // For example, with yf 3 ft and T 2 ft, a y1 of 2.5 ft skips the stem but keeps the cap, since
    // 2.5 is above 3 − 2. A y1 of 0.5 ft skips both.
    if (S.y1 <= S.yf)
        Out.Write("Pier stem is not in the water, no contribution to the scour component");
    else
        stemComponentLines(Out, v);

    blank(Out);
    Out.Write("Scour component for the exposed footing/pile cap: ");
    blank(Out);
    if (S.y1 <= S.yf - d.T) {
        Out.Write("Pile cap is not in the water, no contribution to the scour component");
    } else {
        Out.Write("Adjusted depth of flow upstream of pier y2: " + length(v.y2, 3));
        Out.Write("Adjusted velocity for the flow approaching the pier v2: " + velocity(v.V2, 3));
        Out.Write("Bottom of footing/pile cap above the lowered stream bed (h2): " + length(v.hb, 3));
        Out.Write("Equivalent pier width of the footing/pile cap: " + length(v.a_pc, 3));
        capFactorLines(Out, v);
    }

    blank(Out);
    Out.Write("Scour component for the exposed pile group:");
    blank(Out);
    if (d.Na == 1)
        Out.Write("Only one pile column, the pile spacing in width direction is set to 7 times pile size");
    Out.Write("Adjusted depth of flow upstream of pier y3: " + length(v.y3, 3));
    Out.Write("Adjusted velocity for the flow approaching the pier v3: " + velocity(v.V3, 3));
    Out.Write("Sum of overlapping projected width of piles: " + length(v.a_proj, 3));
    Out.Write("Coefficient of pile spacing Ksp: " + number(v.Ksp, 4));
    Out.Write("Coefficient of number of aligned pile rows Km: " + number(v.Km, 4));
    Out.Write("Effective width of the pile group: " + length(v.a_pg, 3));
    noseLine(Out, PileNoseText, d.K1p, v.K1pRev);
    Out.Write("Height of pile group aboved lowered stream bed h3: " + length(v.h3, 3));
    Out.Write("Pile group height factor Kh(pg): " + number(v.Kh_pg, 4));
    Out.Write("Froude Number Fr3 for pile group: " + number(v.Fr3, 4));
    // The spacing limit replaces the group component, so both values it chose between are shown
    // before the result.
    if (v.PileLimitApplied) {
        Out.Write("Scour component for single column group pile before spacing limit: " +
                  length(v.ys_pg0, 3));
        Out.Write("Scour component for single pile: " + length(v.ys_1, 3));
        Out.Write(
            "Pile clear spacing exceed 5 diameter, pile group scour component limit to 1.2 time that for "
            "single pile");
    }
    Out.Write("Scour component for the exposed pile group: " + length(v.ys_pg, 3));

    if (isComplex())
        complexTotals(Out, S, v.ys);
    else
        Out.Write("Total pier local scour depth: " + length(v.ys, 3));
    runTotal(Out, S);
}

void WriteWidePierSection(ReportSink &Out, const PierSection &S) {
    const PierData &d = Pier();
    const PierKernelValues &v = S.Values;
    // The wide pier has no footing, so its header never shows the footing distance and appears
    // only when a contraction depth was typed.
    if (contractionEntered())
        sectionHeader(Out, S, WidePierTitle, false);
    if (anyLayered(S))
        Out.Write(controlLine(S));
    blank(Out);
    Out.Write("Froude Number Fr: " + number(v.Fr, 4));
    if (d.K2Flag == 0)
        Out.Write("Correction factor for flow angle of attack K2: " + number(v.K2, 4));
    Out.Write("Velocity of critical flow Vc: " + velocity(v.Vc, 3));

    // Each warning block opens with an empty line unless a block before it already closed with one.
    bool blockWritten = false;
    // Each block closes with a blank line, so the flag makes only the first block open with one.
    // Three warnings in a row are therefore separated by a single empty line each.
    auto warning = [&](const std::string &First, const char *Reason) {
        if (!blockWritten)
            blank(Out);
        Out.Write(First);
        Out.Write(Reason);
        Out.Write("         Kw is set to 1.0");
        blank(Out);
        blockWritten = true;
    };
    // The kernel ran, so the pier width is not zero; a zero D50 leaves no ratio to report.
    if (d.a != 0.0 && S.y1 / d.a > 0.8)
        warning("Warning: Y1/a= " + numberF(S.y1 / d.a, 4),
                "         Johnson's method is derived from data that has flow depth to pier width ratio less "
                "than 0.8");
    if (v.D50c != 0.0 && d.a / v.D50c < 50.0)
        warning("Warning: a/D50= " + numberF(d.a / v.D50c, 3),
                "         Johnson's method is derived from data that has ratio of pier width to D50 larger "
                "than 50");
    if (v.Fr >= 1.0)
        warning("Warning: Froude Number= " + numberF(v.Fr, 4),
                "         Johnson's method is derived from data that has Froude Number less than 1");

    Out.Write("Correction factor for wide pier in shallow water Kw: " + number(v.Kw, 4));
    Out.Write("Pier local scour depth: " + length(v.ys, 3));
    runTotal(Out, S);
}

void WriteColumnsSection(ReportSink &Out, const PierSection &S) {
    const PierKernelValues &v = S.Values;
    if (contractionEntered())
        sectionHeader(Out, S, ColumnsTitle, false);
    Out.Write("Effective pier width: " + length(v.a_proj, 3));
    Out.Write("Froude Number Fr for the pier: " + number(v.Fr, 4));
    noseLine(Out, StemNoseText, Pier().K1, v.K1Rev);
    Out.Write("Pier local scour depth for single column: " + length(v.ysKernel, 3));
    Out.Write("Pier local scour depth for equivalent pier: " + length(v.ys_eq, 3));
    // ColumnChoice 1 caps the depth at 1.2 times the single-column depth, and 2 takes the
    // equivalent pier. Any other value adds neither line. This section writes no run total.
    if (v.ColumnChoice == 1) {
        Out.Write("Base on HEC-18, with column spacing larger than 5 column size, use 1.2 time single column "
                  "scour as max.");
        Out.Write("This maximum limit is " + length(1.2 * v.ysKernel, 3));
    } else if (v.ColumnChoice == 2) {
        Out.Write("Base on HEC-18, with column spacing smaller than 5 column size, use the equivalent pier "
                  "width");
        Out.Write("Pier local scour depth is: " + length(v.ys_eq, 3));
    }
}

void WritePierSection(ReportSink &Out, const PierSection &S) {
    // Each section kind goes to exactly one writer; a kind outside the switch writes nothing.
    switch (S.Kind) {
    case PierSectionKind::Stem:
        WriteStemSection(Out, S);
        break;
    case PierSectionKind::Florida:
        WriteFloridaSection(Out, S);
        break;
    case PierSectionKind::Footing:
        WriteFootingSection(Out, S);
        break;
    case PierSectionKind::PileGroup:
        WritePileGroupSection(Out, S);
        break;
    case PierSectionKind::WidePier:
        WriteWidePierSection(Out, S);
        break;
    case PierSectionKind::Columns:
        WriteColumnsSection(Out, S);
        break;
    }
}

void WriteCaseSummary(ReportSink &Out) {
    const PierData &d = Pier();
    const PierResults &r = PierRun();
    blank(Out);
    // Only ControlCase 1 reads as before contraction scour; every other value reads as after.
    Out.Write(r.ControlCase == 1 ? "Control case is before contraction scour case"
                                 : "Control case is after contraction scour case");
    Out.Write("Total pier scour depth at pier: " + lengthF(r.ys, 3));
    const double dz = optionalValue(3, d.dz);
    // When WSEL was given, elevations are written; when only dz was given, a depth is written;
    // when neither was given, no line follows. For example, WSEL 100, y1o 10 and ys 5 give 85, and
    // dz 1 gives 86, in feet before the unit factor.
    if (optionalGiven(2)) {
        const double elevation = d.WSEL - r.y1o - r.ys;
        Out.Write("Total pier scour elevation: " + lengthF(elevation, 2));
        Out.Write("Aggr/Degr + total pier scour elevation: " + lengthF(elevation + dz, 2));
    } else if (optionalGiven(3)) {
        Out.Write("Aggr/Degr + total pier scour: " + lengthF(r.ys - dz, 2));
    }
}

void WriteComplexSummary(ReportSink &Out) {
    const PierData &d = Pier();
    const PierResults &r = PierRun();
    blank(Out);
    Out.Write("Summary of results: ");
    blank(Out);
    switch (r.ControlCase) {
    case 1:
        Out.Write("Control Method: Assume contraction scour does not occur");
        break;
    case 2:
        Out.Write("Control Method: Assume contraction scour does occur");
        break;
    default:
        Out.Write(
            "Control Method: With and without contraction scour yields the same total pier scour depth");
        break;
    }
    const int component = r.ComplexResult;
    Out.Write("Control option: " + PierOptionNames.at(component >= 1 && component <= 6 ? component : 0));
    // The split into contraction and local depth is shown only when the control method includes
    // contraction scour. The local depth is the total minus ysc.
    if (r.ControlCase == 2 || r.ControlCase == 3) {
        Out.Write("Contraction scour depth at pier: " + length(d.ysc, 3));
        Out.Write("Local scour depth at pier: " + length(r.ys - d.ysc, 3));
    }
    const double elevation = d.WSEL - r.y1o - r.ys;
    Out.Write("Total scour depth at pier: " + length(r.ys, 3));
    Out.Write("Total pier scour elevation: " + length(elevation, 3));
    // The complex pier reads dz as a required value, so it is added directly without the
    // given-flag check.
    Out.Write("Aggr/Degr + total Pier Scour Elevation: " + length(elevation + d.dz, 3));
}

void WritePierSummary(ReportSink &Out) {
    if (isComplex())
        WriteComplexSummary(Out);
    else
        WriteCaseSummary(Out);
}

// Clearing first means a run that never started leaves an empty report rather than an old one.
void WritePierReport(ReportSink &Out, const PierFormTexts &Form, const std::string &TimeStamp) {
    Out.Clear();
    const PierResults &r = PierRun();
    if (!r.ReportStarted)
        return;
    WritePierReportHead(Out, Form, TimeStamp);
    for (const PierSection &s : r.Sections)
        WritePierSection(Out, s);
    // The sections are written even for invalid results, so the report shows how far the run got,
    // but the summary and Florida warning need valid results.
    if (!r.ResultsValid)
        return;
    WritePierSummary(Out);
    if (r.UseFlorida && r.D50OutOfRange) {
        // The warning line is numbered through the sink, while the empty line pushed straight into
        // Lines after it gets no number.
        Out.MarkNextLine();
        Out.Write(FloridaRangeWarningText);
        Out.Lines.push_back(""); // closes the warning, without a number
    }
}
