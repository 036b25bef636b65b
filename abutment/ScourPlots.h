// The cross-section plots of the abutment and culvert windows as drawing objects: the schematic
// approach section, the actual approach and bridge sections with the bridge ground line and the
// clipped deck chords, the schematic bridge section with its structure (deck, abutments, piers),
// and the scoured bed after a run. Each routine appends to a TDrawing from the module data and
// the last run's results; the window only asks for the scales, fits the view and sets the
// read-out factor. Plot units: stored lengths times the length factor of the project's units,
// elevations further times the vertical exaggeration VE; H is the horizontal scale (plot units
// per inch of paper), which also sizes every annotation. Everything is on layer 1.
//
// The culvert window draws its own structure in the bridge section: DrawScourSection takes the
// structure routine as an argument (the window's virtual hook), and the pen and shape helpers
// below are what such a routine draws with.
#pragma once

#include "engineering/ListU.h"
#include "platform/Canvas.h"

#include <functional>
#include <string>
#include <vector>

class TDrawing;

// Plot state shared by the abutment and culvert windows.
struct ScourPlotData {
    double PlotExaggeration = 0; // VE of the last plot drawn, for the printed plot's note
    double DeckStartX = 0;       // plot x of the first and last vertex of the clipped low chord of
    double DeckEndX = 0;         // the last bridge ground-and-deck drawing
};
ScourPlotData &ScourPlot();
void ResetScourPlot();

namespace scour {

// Colours of the plots (0x00BBGGRR).
inline constexpr platform::Color PlotCyan = 0xFFFF00;
inline constexpr platform::Color PlotWhite = 0xFFFFFF;
inline constexpr platform::Color PlotSilver = 0xC0C0C0;
inline constexpr platform::Color PlotRed = 0x0000FF;
inline constexpr platform::Color PlotGreen = 0x00FF00;
inline constexpr platform::Color PlotMagenta = 0xFF00FF;
inline constexpr platform::Color PlotYellow = 0x00FFFF;
inline constexpr platform::Color PlotGrey = 0x808080;
inline constexpr platform::Color PlotGroundRed = 0x3033FF;
inline constexpr platform::Color PlotDeckOrange = 0x80C0FF;

// Annotation text height in inches of paper.
inline constexpr double PlotTextSize = 0.125;

// 1.0 for English (1) and 0.3048 for metric (2) projects.
double PlotLengthFactor(int Units);

// ---- Scales

// Horizontal and vertical extent of a plot in stored units (before the length factor).
struct PlotRange {
    double Rx = 0;
    double Ry = 0;
};
PlotRange ApproachScaleRange();
PlotRange BridgeScaleRange();
PlotRange ResultsScaleRange();
PlotRange ActualApproachScaleRange();
PlotRange ActualBridgeScaleRange();

struct PlotScales {
    double Horizontal = 0;
    double Vertical = 0;
};
// The scales at which the range fills a panel of Width x Height pixels (taken as 13/15 of its
// size in inches at PixelsPerInch); a panel without a size counts as 802 x 476.
PlotScales SuggestPlotScales(const PlotRange &Range, int Width, int Height, double PixelsPerInch,
                             double LengthFactor);
// VE = H / V; both scales must be positive numbers.
double PlotExaggerationOf(double H, double V);

// ---- Pens and shapes on layer 1

struct PlotPoint {
    double X = 0;
    double Y = 0;
};

void PlotColor(TDrawing &D, platform::Color Color);
// Appended only when the style or width changes.
void PlotLineStyle(TDrawing &D, int Style, int Width);
// Connected lines through the points, each moved by (DX, DY), both object flags set.
void PlotLineString(TDrawing &D, const std::vector<PlotPoint> &Points, double DX = 0, double DY = 0);
// A leader (arrow at P1, elbow P2, text at P3) at text size 0.125 and scale H.
void PlotLeader(TDrawing &D, const std::string &Text, PlotPoint P1, PlotPoint P2, PlotPoint P3, double H,
                bool AnnotationLayers);
// Dimensions on the annotation layers at text size 0.125 and scale H.
void PlotHorzDimension(TDrawing &D, const std::string &Text, PlotPoint P1, PlotPoint P2, double DimPos,
                       double H);
void PlotVertDimension(TDrawing &D, const std::string &Text, PlotPoint P1, PlotPoint P2, double DimPos,
                       double H);

// ---- Plots

// The schematic approach section with its dimensions, and the actual approach ground line when
// the section has points.
void DrawApproachSection(TDrawing &D, double VE, double H);
// The actual bridge ground line and the high and low chords of the deck, cut where they go into
// the ground; sets DeckStartX and DeckEndX from the low chord (0 when none of it is above ground).
void DrawBridgeGroundAndDeck(TDrawing &D, int Units, double VE);
// The actual-section plots (the approach or bridge grid read into the module data, with points).
void DrawActualApproachSection(TDrawing &D, double VE, double H);
void DrawActualBridgeSection(TDrawing &D, double VE, double H);

// The structure of the bridge section: (Units, VE, H, XO, YW, A, B, R2), where A and B are the
// coefficients the structure's roof was fitted with (the bridge: the low-chord line A + B.x, R2
// its fit) and XO, YW the shift of the section.
using SectionGeometry =
    std::function<void(int, double, double, double, double, double &, double &, double &)>;

// The abutment window's structure: chord markers, the deck with both abutments and footings, the
// chord labels, spill-through slopes and the piers.
void BuildAbutmentSectionGeometry(TDrawing &D, int Units, double VE, double H, double XO, double YW,
                                  double &A, double &B, double &R2);
// The schematic section under the bridge: the structure first, then water surfaces, outline,
// bank slopes, dimensions and labels.
void DrawScourSection(TDrawing &D, int Units, double VE, double H, double XO, double YW,
                      const SectionGeometry &Geometry);
// The bridge-section plot after its scale was chosen: ground and deck, then the section.
void DrawBridgeSection(TDrawing &D, double VE, double H, const SectionGeometry &Geometry);

// Why the last run's results cannot be drawn by a window (OwnedHere: the window's own run
// produced them); empty when they can.
std::string ScourResultsRefusal(bool OwnedHere);
// The scour-results plot after its scale was chosen: the section, the scoured bed with its
// elevation labels, then ground and deck.
void DrawScourResults(TDrawing &D, double VE, double H, const SectionGeometry &Geometry);
// Cuts a pier scour hole with 30-degree sides (true scale) into the profile under the pier
// point (PX, PZ), PZ not yet exaggerated.
void InsertPierScourHole(TVertList &Profile, double PX, double PZ, double VE);

} // namespace scour
