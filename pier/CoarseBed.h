// Clear-water pier scour in coarse bed material (HEC-18 section 7.11) for a bed of up to three
// soil layers, before and after contraction scour: the window's input texts are read into the
// module data (feet and seconds), the scour is found layer by layer, and the results, status
// texts and printed report are produced here as text, so the window only moves texts.
#pragma once

#include "engineering/ScourLibU.h"

#include <map>
#include <string>
#include <vector>

// Grain-size layers of one kind (1 = D50, 2 = D84), indexed 1..3 from the top down.
struct CoarseLayers {
    int Count = 0;
    double Size[4] = {};
    double Thickness[4] = {}; // working thickness
    double Entered[4] = {};   // thickness as entered (before the bed is lowered)
    int Control = 1;          // control layer
};

// The last layer of a list is this thick (feet), so every depth falls into some layer.
inline constexpr double CoarseBottomThickness = BottomlessLayerThickness;

struct CoarseData {
    int UnitsOption = 1;
    double y1 = 0, V1 = 0, Vc = 0, a = 0, L = 0, theta = 0, ysc = 0, WSEL = 0, aggr = 0;
    double Ss = 0, K1 = 0, K2 = 0;
    bool K2Computed = false; // K2 was blank and came from CoarseK2
    double y10 = 0, V10 = 0; // y1 and V1 as entered
    double ys = 0, ys1 = 0, ys2 = 0;
    double D50c = 0, D84c = 0;
    bool GrainWarning = false, ClearWaterWarning = false;
    CoarseLayers Layers[3]; // [1] D50, [2] D84; [0] unused
};

// The coarse-bed window's data, kept until the program ends.
extern CoarseData Coarse;

// The texts of the window's input boxes by control name, and the RadioGroup2 item index.
struct CoarseFormTexts {
    int UnitsItem = 0;
    std::map<std::string, std::string> Texts;

    const std::string &text(const std::string &name) const;
    void setText(const std::string &name, const std::string &value) { Texts[name] = value; }
};

// The input boxes in the order of the data file: Y1Ed, V1Ed, aEd, LEd, ThetaEd, CSEd, WSELpEd,
// pDegradeEd, D50Ed, KsEd, SaEd, K1Ed, K2Ed, VcEd.
const std::vector<std::string> &CoarseInputNames();
// The caption of an input or result label of the window (used again in the printed report).
const std::string &CoarseLabelCaption(const std::string &labelName);
// The caption of the label beside an input box ("Width of pier stem (ft/m):" for "aEd"); empty
// for another control.
const std::string &CoarseBoxCaption(const std::string &box);

// Layers of a kind (1 D50, 2 D84) from the notation "T1*D1+T2*D2+D3" into Coarse; lengths divided
// by the length factor of Coarse.UnitsOption. Nothing is stored unless the whole text is sound.
void ParseCoarseLayers(const std::string &Text, int Kind);
// (cos theta + min(L/a, 12) sin theta)^0.65, theta in degrees.
double CoarseK2(double a, double L, double theta);
// Reads every input box into Coarse; a text that cannot be read raises "Input data error: " + the
// field's name, a value outside its range "Error in input: " + the caption of its label.
void ReadCoarseInput(const CoarseFormTexts &Form);

// Lowers the layers of each kind by the depth y below the entered bed (y - y1 as entered),
// measured down that kind's own thicknesses.
void ReduceCoarseLayers(double y);
double CoarseLayerSum(int Kind, int N);
int CoarseLayerAtDepth(int Kind, double Depth);
double CoarseLayerTopDepth(int Layer, int Kind);
// Settles the control layers for the scour depth ys (which may be lifted to the top of a
// control layer); true when both kinds are settled.
bool CheckCoarseControlLayers(double &ys);
// The scour depth of the pass in progress into Coarse.ys, in at most 100 cycles.
void SolveCoarseScour();
// Raises the grain and clear-water warnings that apply to the pass just solved, showing each
// warning box once per run (ComputeCoarseScour clears both at its start).
void CheckCoarseWarnings();

// What Compute shows.
struct CoarseResults {
    std::string K2Text; // the K2 used (computed or typed), for its result box; never for K2Ed
    std::string Ys1, Ys2, YsEL, AgEL;
    std::string WarnLab, VcWarnLab;
};
// The K2 used, to 3 decimals (three significant digits below 1), after ReadCoarseInput.
std::string CoarseK2Text();
// Both passes and the totals over the data ReadCoarseInput stored; a status label is N.G. when
// the check failed in either pass.
CoarseResults ComputeCoarseScour();

// What the printed report shows: the input texts, the units, the status and result texts.
struct CoarseReportTexts {
    CoarseFormTexts Form;
    int UnitsOption = 1;
    std::string WarnLab, VcWarnLab;
    std::string Ys1, Ys2, YsEL, AgEL;
    std::string K2; // the K2 used (its result box); its line is left out when empty
};
// The printed report's lines; raises "Need to compute before printing the results" when Ys1 is
// blank.
std::vector<std::string> CoarseReportLines(const CoarseReportTexts &Report, const std::string &TimeStamp);
