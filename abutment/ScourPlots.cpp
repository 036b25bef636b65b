// The cross-section plots as drawing objects, built from the module data and the last run's
// results.
#include "abutment/ScourPlots.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "drawing/GDrawingU.h"
#include "engineering/GeomU.h"
#include "engineering/MatrixU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cmath>

ScourPlotData &ScourPlot() {
    static ScourPlotData data;
    return data;
}

void ResetScourPlot() {
    ScourPlot() = ScourPlotData();
}

namespace scour {

namespace {

constexpr std::uint8_t Layer = 1;
// tan 30 degrees: the side slope of every scour hole, in true scale.
const double Tan30 = std::tan(30.0 * 3.14159265358979323846 / 180.0);

std::string lengthText(double Value) {
    return FloatToText(10, 2, Value);
}

// A leader or dimension text of an elevation.
std::string elevationText(double Value) {
    return "EL. " + FloatToText(10, 2, Value);
}

PlotRange rangeOf(double MinX, double MaxX, double MinY, double MaxY) {
    return {MaxX - MinX, MaxY - MinY};
}

double bridgeTop() {
    const ScourData &s = Scour();
    // The highest upstream low chord; with no deck at all, the upstream water surface.
    bool anyDeck = false;
    double top = 0;
    for (int i = 1; i <= 3; ++i)
        if (s.DeckUp(i)) {
            top = anyDeck ? std::max(top, *s.LowChordUp[i] - s.DownstreamWSEL)
                          : *s.LowChordUp[i] - s.DownstreamWSEL;
            anyDeck = true;
        }
    if (!anyDeck)
        top = s.UpstreamWSEL - s.DownstreamWSEL;
    return s.BridgeWidth[2] / 30.0 + top;
}

// Whether the downstream water surface stands above the low chord of part i (pressure flow);
// never under a part without a deck there.
bool submergedDownstream(int i) {
    const ScourData &s = Scour();
    return s.DeckDown(i) && s.DownstreamWSEL > *s.LowChordDown[i];
}

// How far below the downstream water surface the flow depth of submerged part i counts from: the
// low chord's submergence, with the weight of a part only partly under the deck (as the run takes
// it, so that the bed drawn is the bed the results give).
double drawnSubmergence(int i) {
    const ScourData &s = Scour();
    return (s.DownstreamWSEL - *s.LowChordDown[i]) * ScourRun().PressureWeight[i];
}

double bridgeWidthTotal() {
    const ScourData &s = Scour();
    return s.BridgeWidth[1] + s.BridgeWidth[2] + s.BridgeWidth[3];
}

// The section of the bridge grid in plot units.
TVertList bridgeGround(double lf, double VE) {
    const ScourData &s = Scour();
    TVertList g;
    for (int i = 1; i <= s.BridgePointCount; ++i)
        g.AddPoint(s.BridgeStation[i] * lf, s.BridgeElevation[i] * lf * VE);
    return g;
}

TVertList approachGround(double lf, double VE) {
    const ScourData &s = Scour();
    TVertList g;
    for (int i = 1; i <= s.ApproachPointCount; ++i)
        g.AddPoint(s.ApproachStation[i] * lf, s.ApproachElevation[i] * lf * VE);
    return g;
}

// The part edges and bottoms of the schematic section under the bridge (before the shift).
struct BridgeParts {
    double xL, xCL, xCR, xR;
    double bed[4];
    double dUS;
};

BridgeParts bridgeParts(double lf, double VE) {
    const ScourData &s = Scour();
    BridgeParts p{};
    p.xL = (-s.BridgeWidth[1] - 0.5 * s.BridgeWidth[2]) * lf;
    p.xCL = -0.5 * s.BridgeWidth[2] * lf;
    p.xCR = 0.5 * s.BridgeWidth[2] * lf;
    p.xR = (0.5 * s.BridgeWidth[2] + s.BridgeWidth[3]) * lf;
    for (int i = 1; i <= 3; ++i) {
        if (!submergedDownstream(i))
            p.bed[i] = -s.BridgeDepth[i] * VE * lf;
        else
            p.bed[i] = (-drawnSubmergence(i) - s.BridgeDepth[i]) * VE * lf;
    }
    p.dUS = (s.UpstreamWSEL - s.DownstreamWSEL) * lf * VE;
    return p;
}

// Room of two text heights around a finished plot, so that a fitted view keeps every label
// (whose drawn text is taller than its extents) clear of the panel's edges.
void padExtents(TDrawing &D, double H) {
    if (!(D.MinX <= D.MaxX && D.MinY <= D.MaxY))
        return;
    const double pad = 2.0 * PlotTextSize * H;
    D.GrowExtents(D.MinX - pad, D.MinY - pad, D.MaxX + pad, D.MaxY + pad);
}

double bridgeShift(double lf) {
    const ScourData &s = Scour();
    return s.BridgePointCount >= 1 ? (s.BridgeLeftBank + s.BridgeRightBank) / 2.0 * lf : 0.0;
}

// The three Manning n dimensions over an actual section, their lines above its first point.
void actualSectionLabels(TDrawing &D, const TVertList &P, double LeftBank, double RightBank, const Triple &N,
                         double lf, double H) {
    const double yLeft = P.InterpolateY(0, LeftBank * lf);
    const double yRight = P.InterpolateY(0, RightBank * lf);
    PlotLineStyle(D, 0, 1);
    const TVertix &first = P.GetVertix(0);
    const TVertix &last = P.GetVertix(P.Count() - 1);
    const double pos = first.Y + 0.25 * H;
    const PlotPoint left{LeftBank * lf, yLeft}, right{RightBank * lf, yRight};
    PlotHorzDimension(D, FloatToTextTrim(10, 4, N[1]), {first.X, first.Y}, left, pos, H);
    PlotHorzDimension(D, FloatToTextTrim(10, 4, N[2]), left, right, pos, H);
    PlotHorzDimension(D, FloatToTextTrim(10, 4, N[3]), right, {last.X, last.Y}, pos, H);
}

// A spill-through abutment's slope rises from its toe, the setback from the channel's edge, to
// the water's edge at the end of the overbank's top flow width; a toe at that edge leaves no slope
// to draw. Names both inputs with their values.
std::string spillThroughSetbackWarning(int Side, int Units) {
    const ScourData &s = Scour();
    const bool left = Side == 1;
    const double lf = PlotLengthFactor(Units);
    const std::string unit = " " + UnitLabels[uqLength][Units];
    const std::string side = left ? "left" : "right";
    return "The " + side + " abutment setback data does not match that for spill-through abutment:\n" +
           InputFieldNames[left ? 27 : 28] + " = " + FloatToText(10, 2, s.Setback[Side] * lf) + unit + "\n" +
           InputFieldNames[left ? 38 : 40] + " = " + FloatToText(10, 2, s.BridgeWidth[Side] * lf) + unit +
           "\nThe toe of a spill-through abutment that the water reaches stands inside the waterway and "
           "its slope rises to the water's edge, so the setback must be less than the top flow width.";
}

} // namespace

double PlotLengthFactor(int Units) {
    return UnitFactors[uqLength][Units];
}

// ---- Scales

PlotRange ApproachScaleRange() {
    const ScourData &s = Scour();
    return {s.ApproachWidth[1] + s.ApproachWidth[2] + s.ApproachWidth[3], s.ApproachDepth[2]};
}

PlotRange BridgeScaleRange() {
    const ScourData &s = Scour();
    return {bridgeWidthTotal() + 12.0, bridgeTop() - (-s.UpstreamDepth[2] - 6.0)};
}

PlotRange ResultsScaleRange() {
    const ScourData &s = Scour();
    const ScourResults &r = ScourRun();
    // A run without abutment results draws the overbanks' contraction beds at the abutments.
    const bool abutments = ReportsAbutmentScour(r.RunMode);
    auto atAbutment = [&](int side) {
        return (abutments ? r.AbutmentScourElevation[side] : r.ContractionScourElevation[side]) -
               s.DownstreamWSEL;
    };
    const double bottom = std::min({atAbutment(1), r.ContractionScourElevation[2] - s.DownstreamWSEL,
                                    atAbutment(3), -s.UpstreamDepth[2] - 6.0});
    return {bridgeWidthTotal() + 12.0, bridgeTop() - bottom};
}

PlotRange ActualApproachScaleRange() {
    const ScourData &s = Scour();
    double minX = 1e20, maxX = -1e20, minY = 1e20, maxY = -1e20;
    for (int i = 1; i <= s.ApproachPointCount; ++i) {
        minX = std::min(minX, s.ApproachStation[i]);
        maxX = std::max(maxX, s.ApproachStation[i]);
        minY = std::min(minY, s.ApproachElevation[i]);
        maxY = std::max(maxY, s.ApproachElevation[i]);
    }
    return rangeOf(minX, maxX, minY, maxY);
}

PlotRange ActualBridgeScaleRange() {
    const ScourData &s = Scour();
    double minX = 1e20, maxX = -1e20, minY = 1e20, maxY = -1e20;
    for (int i = 1; i <= s.BridgePointCount; ++i) {
        minX = std::min(minX, s.BridgeStation[i]);
        maxX = std::max(maxX, s.BridgeStation[i]);
        minY = std::min(minY, s.BridgeElevation[i]);
        maxY = std::max(maxY, s.BridgeElevation[i]);
    }
    // The low chord as drawn: cut where it goes into the ground (a chord written 0 over an
    // embankment does not reach below the section).
    const TVertList ground = bridgeGround(1.0, 1.0);
    for (int i = 1; i <= s.DeckPointCount; ++i) {
        minX = std::min(minX, s.DeckStation[i]);
        maxX = std::max(maxX, s.DeckStation[i]);
        const double low = s.DeckLowChord[i];
        minY = std::min(minY,
                        ground.Count() > 0 ? std::max(low, ground.InterpolateY(1, s.DeckStation[i])) : low);
        maxY = std::max(maxY, s.DeckHighChord[i]);
    }
    return rangeOf(minX, maxX, minY, maxY);
}

PlotScales SuggestPlotScales(const PlotRange &Range, int Width, int Height, double PixelsPerInch,
                             double LengthFactor) {
    const double ppi = PixelsPerInch > 0 ? PixelsPerInch : 96.0;
    const double inch = ppi * 0.8666666666666667;
    const double widthInches = (Width > 0 ? Width : 802) / inch;
    const double heightInches = (Height > 0 ? Height : 476) / inch;
    return {Range.Rx / widthInches * LengthFactor, Range.Ry / heightInches * LengthFactor};
}

double PlotExaggerationOf(double H, double V) {
    if (!(H > 0) || !(V > 0) || !std::isfinite(H) || !std::isfinite(V))
        RaiseError("The horizontal and vertical scales must be greater than 0");
    // A ratio that overflows or underflows (to 0) would put infinities into the drawing.
    const double ve = H / V;
    if (!std::isnormal(ve))
        RaiseError("The horizontal and vertical scales must be greater than 0");
    return ve;
}

// ---- Pens and shapes

void PlotColor(TDrawing &D, platform::Color Color) {
    D.AddColor(Color, Layer);
}

void PlotLineStyle(TDrawing &D, int Style, int Width) {
    D.AddLineStyle(Style, Width, Layer, false);
}

void PlotLineString(TDrawing &D, const std::vector<PlotPoint> &Points, double DX, double DY) {
    if (Points.empty())
        return;
    D.MoveTo(Points.front().X + DX, Points.front().Y + DY);
    for (std::size_t i = 1; i < Points.size(); ++i)
        D.LineTo(Layer, true, Points[i].X + DX, Points[i].Y + DY, true);
}

void PlotLeader(TDrawing &D, const std::string &Text, PlotPoint P1, PlotPoint P2, PlotPoint P3, double H,
                bool AnnotationLayers) {
    D.AddLeader(Text, 1, P1.X, P1.Y, P2.X, P2.Y, P3.X, P3.Y, PlotTextSize, H, Layer, AnnotationLayers);
}

void PlotHorzDimension(TDrawing &D, const std::string &Text, PlotPoint P1, PlotPoint P2, double DimPos,
                       double H) {
    D.AddHorzDimension(Text, Layer, P1.X, P1.Y, P2.X, P2.Y, DimPos, PlotTextSize, H, true);
}

void PlotVertDimension(TDrawing &D, const std::string &Text, PlotPoint P1, PlotPoint P2, double DimPos,
                       double H) {
    D.AddVertDimension(Text, Layer, P1.X, P1.Y, P2.X, P2.Y, DimPos, PlotTextSize, H, true);
}

// ---- Approach and actual sections

void DrawApproachSection(TDrawing &D, double VE, double H) {
    ScourPlot().PlotExaggeration = VE;
    const ScourData &s = Scour();
    const double lf = PlotLengthFactor(s.UnitsOption);
    const double yW = s.ApproachWSEL * lf * VE;
    const double XO = s.ApproachPointCount >= 1 ? (s.ApproachLeftBank + s.ApproachRightBank) / 2.0 * lf : 0.0;
    const Triple &w = s.ApproachWidth;
    const double xL = (-0.5 * w[2] - w[1]) * lf + XO;
    const double xCL = -0.5 * w[2] * lf + XO;
    const double xCR = 0.5 * w[2] * lf + XO;
    const double xR = (0.5 * w[2] + w[3]) * lf + XO;
    const double dL = -s.ApproachDepth[1] * VE * lf;
    const double dC = -s.ApproachDepth[2] * VE * lf;
    const double dR = -s.ApproachDepth[3] * VE * lf;

    PlotColor(D, PlotCyan);
    D.AddLine(Layer, true, xL, yW, xR, yW, true);

    PlotColor(D, PlotWhite);
    PlotLineStyle(D, 0, 3);
    PlotLineString(D, {{xL, yW},
                       {xL, yW + dL},
                       {xCL, yW + dL},
                       {xCL, yW + dC},
                       {xCR, yW + dC},
                       {xCR, yW + dR},
                       {xR, yW + dR},
                       {xR, yW}});

    PlotLineStyle(D, 0, 1);
    PlotColor(D, PlotSilver);
    PlotHorzDimension(D, lengthText(xR - xL), {xL, yW}, {xR, yW}, yW + 0.5 * H, H);
    PlotHorzDimension(D, lengthText(xCL - xL), {xL, yW + dL}, {xCL, yW + dL}, yW + dL + 0.25 * H, H);
    PlotHorzDimension(D, lengthText(xCR - xCL), {xCL, yW + dC}, {xCR, yW + dC}, yW + dC - 0.25 * H, H);
    PlotHorzDimension(D, lengthText(xR - xCR), {xCR, yW + dR}, {xR, yW + dR}, yW + dR + 0.25 * H, H);
    PlotVertDimension(D, lengthText(s.ApproachDepth[1] * lf), {xL, yW + dL}, {xL, yW}, xL - 0.25 * H, H);
    PlotVertDimension(D, lengthText(s.ApproachDepth[3] * lf), {xR, yW + dR}, {xR, yW}, xR + 0.375 * H, H);
    PlotVertDimension(D, lengthText(s.ApproachDepth[2] * lf), {xCL, yW + dC}, {xCL, yW}, xCL - 0.25 * H, H);

    if (s.ApproachPointCount >= 1) {
        PlotLineStyle(D, 1, 1);
        PlotColor(D, PlotRed);
        std::vector<PlotPoint> ground;
        for (int i = 1; i <= s.ApproachPointCount; ++i)
            ground.push_back({s.ApproachStation[i] * lf, s.ApproachElevation[i] * lf * VE});
        PlotLineString(D, ground);
    }
    padExtents(D, H);
}

void DrawBridgeGroundAndDeck(TDrawing &D, int Units, double VE) {
    const ScourData &s = Scour();
    const double lf = PlotLengthFactor(Units);
    const TVertList G = bridgeGround(lf, VE);
    if (s.BridgePointCount > 0) {
        PlotLineStyle(D, 1, 1);
        PlotColor(D, PlotGroundRed);
        D.AddPolyLine(G, Layer, false, true);
    }
    if (s.DeckPointCount <= 0)
        return;

    // Each chord is cut where it goes into the ground; without a ground line it stands whole.
    auto clipped = [&](const auto &chord) {
        TVertList C;
        const int n = s.DeckPointCount;
        if (G.Count() == 0) {
            for (int k = 1; k <= n; ++k)
                C.AddPoint(s.DeckStation[k] * lf, chord[k] * lf * VE);
            return C;
        }
        for (int k = 1; k <= n - 1; ++k) {
            const bool last = k == n - 1;
            const double xa = s.DeckStation[k] * lf, xb = s.DeckStation[k + 1] * lf;
            const double ga = G.InterpolateY(1, xa), gb = G.InterpolateY(1, xb);
            const double ha = chord[k] * lf * VE, hb = chord[k + 1] * lf * VE;
            double x = 0, y = 0;
            bool found = false;
            if (ha >= ga && hb >= gb) {
                C.AddPoint(xa, ha);
                if (last)
                    C.AddPoint(xb, hb);
            } else if (ha <= ga && hb >= gb) {
                G.LineIntersection(xa, ha, xb, hb, x, y, found);
                if (found)
                    C.AddPoint(x, y);
                if (last)
                    C.AddPoint(xb, hb);
            } else if (ha >= ga && hb <= gb) {
                G.LineIntersection(xa, ha, xb, hb, x, y, found);
                if (found) {
                    C.AddPoint(xa, ha);
                    C.AddPoint(x, y);
                }
            }
        }
        return C;
    };
    TVertList Hi = clipped(s.DeckHighChord);
    TVertList Lo = clipped(s.DeckLowChord);
    // A low chord wholly in the ground leaves no deck ends.
    ScourPlot().DeckStartX = Lo.Count() > 0 ? Lo.GetVertix(0).X : 0.0;
    ScourPlot().DeckEndX = Lo.Count() > 0 ? Lo.GetVertix(Lo.Count() - 1).X : 0.0;

    PlotLineStyle(D, 4, 1);
    PlotColor(D, PlotDeckOrange);
    D.AddPolyLine(std::move(Hi), Layer, false, true);
    D.AddPolyLine(std::move(Lo), Layer, false, true);
}

void DrawActualApproachSection(TDrawing &D, double VE, double H) {
    const ScourData &s = Scour();
    ScourPlot().PlotExaggeration = VE;
    const double lf = PlotLengthFactor(s.UnitsOption);
    TVertList P = approachGround(lf, VE);
    if (P.Count() == 0)
        return;
    PlotLineStyle(D, 1, 1);
    PlotColor(D, PlotRed);
    D.AddPolyLine(P, Layer, true, true);
    actualSectionLabels(D, P, s.ApproachLeftBank, s.ApproachRightBank, s.ApproachN, lf, H);
    padExtents(D, H);
}

void DrawActualBridgeSection(TDrawing &D, double VE, double H) {
    const ScourData &s = Scour();
    ScourPlot().PlotExaggeration = VE;
    const double lf = PlotLengthFactor(s.UnitsOption);
    DrawBridgeGroundAndDeck(D, s.UnitsOption, VE);
    const TVertList P = bridgeGround(lf, VE);
    if (P.Count() > 0)
        actualSectionLabels(D, P, s.BridgeLeftBank, s.BridgeRightBank, s.BridgeN, lf, H);
    padExtents(D, H);
}

// ---- Bridge section

namespace {

// What the steps of the bridge section share: the plot's factors and offsets, the parts' edges,
// where the abutments stand and how far the deck reaches past them, and the footings' levels.
struct SectionFrame {
    int Units;
    double VE, H, XO, YW, lf;
    BridgeParts p;
    double LAO; // the left abutment's offset (stored units)
    double E;   // the deck's allowance beyond the right abutment (stored units)
    bool leftSpill, rightSpill;
    double xLs, xRs; // the abutments' setback stations
    double xLA, xRA; // the abutments' faces: the setback, or the part edge of a spill-through one
    double m[4];     // the parts' middles
    double yBot, s3, s6;
    PlotPoint at(double x, double y) const { return PlotPoint{x + XO, y + YW}; }
    double chordY(double elevation) const { return (elevation - Scour().DownstreamWSEL) * VE * lf; }
};

SectionFrame sectionFrame(int Units, double VE, double H, double XO, double YW) {
    const ScourData &s = Scour();
    SectionFrame f{};
    f.Units = Units;
    f.VE = VE;
    f.H = H;
    f.XO = XO;
    f.YW = YW;
    f.lf = PlotLengthFactor(Units);
    const double lf = f.lf;
    f.LAO = s.LeftAbutmentOffset;
    f.p = bridgeParts(lf, VE);

    f.E = (ScourPlot().DeckEndX - ScourPlot().DeckStartX) / lf - bridgeWidthTotal() - f.LAO;
    if (f.E < 0)
        f.E = s.DeckPointCount >= 1 ? 0.0 : f.LAO;

    f.leftSpill = s.AbutmentType[1] == 3;
    f.rightSpill = s.AbutmentType[3] == 3;
    f.xLs = (-s.Setback[1] - 0.5 * s.BridgeWidth[2]) * lf;
    f.xRs = (0.5 * s.BridgeWidth[2] + s.Setback[3]) * lf;
    f.xLA = f.leftSpill ? f.p.xL : f.xLs;
    f.xRA = f.rightSpill ? f.p.xR : f.xRs;
    if (f.xLA > f.xRA)
        ShowWarning("Setback data error! Left abutment cannot be on the right side of the right abutment!",
                    "Warning");

    f.m[0] = 0;
    f.m[1] = (f.p.xCL + f.xLA) / 2.0;
    f.m[2] = (f.p.xCL + f.p.xCR) / 2.0;
    f.m[3] = (f.p.xCR + f.xRA) / 2.0;
    f.yBot = -s.UpstreamDepth[2] * VE * lf;
    f.s3 = 3 * lf * VE;
    f.s6 = 6 * lf * VE;
    return f;
}

// Markers at the part middles: the downstream low chords, then the upstream low and high chords.
void drawChordMarkers(TDrawing &D, const SectionFrame &f) {
    const ScourData &s = Scour();
    const double side = 0.1 * f.H;
    PlotLineStyle(D, 0, 2);
    PlotColor(D, PlotMagenta);
    for (int i = 1; i <= 3; ++i)
        if (s.DeckDown(i))
            D.AddTriangle(Layer, true, f.m[i] + f.XO, f.chordY(*s.LowChordDown[i]) + f.YW, side, true);
    PlotColor(D, PlotYellow);
    for (int i = 1; i <= 3; ++i)
        if (s.DeckUp(i))
            D.AddTriangle(Layer, true, f.m[i] + f.XO, f.chordY(*s.LowChordUp[i]) + f.YW, side, true);
    for (int i = 1; i <= 3; ++i)
        if (s.DeckUp(i))
            D.AddTriangle(Layer, true, f.m[i] + f.XO, f.chordY(*s.HighChordUp[i]) + f.YW, side, true);
}

// The upstream low chord as a line a + b x over the section, and the deck's depth over it.
struct DeckLine {
    double a, b;
    int decks;   // the parts with a deck upstream
    double rise; // the deck's drawn depth
    double low(double x) const { return a + b * x; }
    double top(double x) const { return low(x) + rise; }
};

// The low chord fitted through the parts with a deck upstream (A + B x, with the fit's R2);
// level at the upstream water surface when no part has a deck, level at their mean low chord when
// they stand at one station.
DeckLine fitDeckLine(const SectionFrame &f, double &A, double &B, double &R2) {
    const ScourData &s = Scour();
    const double mx[4] = {0, f.m[1], 0.0, f.m[3]};
    std::vector<double> fx, fy;
    double depth = 0;
    for (int i = 1; i <= 3; ++i)
        if (s.DeckUp(i)) {
            fx.push_back(mx[i]);
            fy.push_back(f.chordY(*s.LowChordUp[i]));
            depth += *s.HighChordUp[i] - *s.LowChordUp[i];
        }
    const int decks = static_cast<int>(fx.size());
    const double xSpan =
        decks == 0 ? 0.0 : *std::max_element(fx.begin(), fx.end()) - *std::min_element(fx.begin(), fx.end());
    if (decks == 0) {
        A = f.p.dUS;
        B = 0.0;
        R2 = 99.0;
    } else if (xSpan < 1e-9) {
        A = 0;
        for (const double y : fy)
            A += y / decks;
        B = 0.0;
        R2 = 99.0;
    } else {
        TDoubleArray X(decks), Y(decks);
        for (int i = 0; i < decks; ++i) {
            X.Put(i + 1, fx[static_cast<size_t>(i)]);
            Y.Put(i + 1, fy[static_cast<size_t>(i)]);
        }
        LinearFit(A, B, R2, decks, X, Y);
    }
    const double Dk = decks == 0 ? 0.0 : depth / decks * f.lf;
    return DeckLine{A, B, decks, f.VE * Dk};
}

std::vector<PlotPoint> joined(std::initializer_list<std::vector<PlotPoint>> pieces) {
    std::vector<PlotPoint> points;
    for (const std::vector<PlotPoint> &piece : pieces)
        points.insert(points.end(), piece.begin(), piece.end());
    return points;
}

// The deck, the abutment walls and their footings: one outline under a deck over all three parts,
// otherwise each wall up to the low chord line and a slab over each run of parts with a deck.
void drawDeckAndAbutments(TDrawing &D, const SectionFrame &f, const DeckLine &deck) {
    const ScourData &s = Scour();
    const double lf = f.lf, LAO = f.LAO, E = f.E, xLA = f.xLA, xRA = f.xRA;
    const double yBot = f.yBot, s3 = f.s3, s6 = f.s6;
    PlotColor(D, PlotGrey);
    const double xl = xLA - LAO * lf; // the deck's left end at the abutment face
    const double xr = xRA + E * lf;   // and its right end
    const double x1 = xLA - (LAO + 3) * lf, x2 = xRA + (E + 3) * lf;
    // Each abutment's footing, walked from the outer face of its wall round to the inner one.
    const std::vector<PlotPoint> rightFooting{{x2, yBot - s3},
                                              {xRA + (E + 6) * lf, yBot - s3},
                                              {xRA + (E + 6) * lf, yBot - s6},
                                              {xRA + (E - 1) * lf, yBot - s6},
                                              {xRA + (E - 1) * lf, yBot - s3},
                                              {xr, yBot - s3}};
    const std::vector<PlotPoint> leftFooting{{xl, yBot - s3},
                                             {xLA + (1 - LAO) * lf, yBot - s3},
                                             {xLA + (1 - LAO) * lf, yBot - s6},
                                             {xLA - (6 + LAO) * lf, yBot - s6},
                                             {xLA - (6 + LAO) * lf, yBot - s3},
                                             {x1, yBot - s3}};
    if (deck.decks == 3) {
        // One outline: the deck top, the right wall and footing, the low chord, the left ones.
        PlotLineString(D,
                       joined({{{x1, deck.top(x1)}, {x2, deck.top(x2)}},
                               rightFooting,
                               {{xr, deck.low(xr)}, {xl, deck.low(xl)}},
                               leftFooting,
                               {{x1, deck.top(x1)}}}),
                       f.XO, f.YW);
        return;
    }
    PlotLineString(D, joined({{{x2, deck.low(x2)}}, rightFooting, {{xr, deck.low(xr)}, {x2, deck.low(x2)}}}),
                   f.XO, f.YW);
    PlotLineString(D, joined({{{xl, deck.low(xl)}}, leftFooting, {{x1, deck.low(x1)}, {xl, deck.low(xl)}}}),
                   f.XO, f.YW);
    // The parts' stretches of the deck, from its left end to its right end; neighbouring
    // stretches with a deck make one slab.
    const double lo = std::min(x1, x2), hi = std::max(x1, x2);
    const double edge[5] = {0, x1, std::clamp(f.p.xCL, lo, hi), std::clamp(f.p.xCR, lo, hi), x2};
    for (int i = 1; i <= 3; ++i) {
        if (!s.DeckUp(i))
            continue;
        int j = i;
        while (j < 3 && s.DeckUp(j + 1))
            ++j;
        const double xa = edge[i], xb = edge[j + 1];
        if (xb - xa > 1e-9)
            PlotLineString(D,
                           {{xa, deck.low(xa)},
                            {xb, deck.low(xb)},
                            {xb, deck.top(xb)},
                            {xa, deck.top(xa)},
                            {xa, deck.low(xa)}},
                           f.XO, f.YW);
        i = j;
    }
}

// "U/S LOW CHORD" and "U/S HIGH CHORD" over the right overbank, or the channel where the right
// abutment stands at its edge; where that part has no deck, over the channel's, the left
// overbank's or the right overbank's deck.
void drawChordLabels(TDrawing &D, const SectionFrame &f, const DeckLine &deck) {
    const ScourData &s = Scour();
    const BridgeParts &p = f.p;
    PlotLineStyle(D, 0, 1);
    PlotColor(D, PlotWhite);
    const int usual = f.xRA > p.xCR + 0.0001 ? 3 : 2;
    const double labelAt[4] = {0, f.m[1], p.xCR - (p.xCR - p.xCL) / 3.0,
                               usual == 3 ? f.xRA - (f.xRA - p.xCR) / 3.0 : f.m[3]};
    for (const int i : {usual, 2, 1, 3}) {
        if (!s.DeckUp(i))
            continue;
        const double xlab = labelAt[i];
        for (const auto &[text, y] : {std::pair<const char *, double>{"U/S LOW CHORD", deck.low(xlab)},
                                      {"U/S HIGH CHORD", deck.top(xlab)}}) {
            const PlotPoint P1 = f.at(xlab, y);
            const PlotPoint P2{P1.X, P1.Y + 0.25 * f.H};
            PlotLeader(D, text, P1, P2, {P2.X + 0.1 * f.H, P2.Y}, f.H, true);
        }
        break;
    }
}

// A spill-through abutment's slope (Side 1 left, 3 right): a toe wall and a slab one unit thick
// from the toe at the setback up through the abutment's point at the water line to the deck's
// end (End stored units beyond the abutment face). A toe beyond the water's edge stands dry (the
// water never reaches the abutment, as the report says): its toe wall alone, without a message.
void drawSpillThroughSlope(TDrawing &D, const SectionFrame &f, int Side, double End) {
    const ScourData &s = Scour();
    const double lf = f.lf;
    const double K = (s.BridgeDepth[2] - s.UpstreamDepth[2]) * f.VE * lf;
    const double unit = f.VE * lf;
    const bool left = Side == 1;
    const double xS = left ? f.xLs : f.xRs, xA = left ? f.xLA : f.xRA;
    const double out = left ? -lf : lf; // away from the channel
    const double t = K - unit * (s.Setback[Side] > 0.0001 ? s.BridgeDepth[Side] : s.BridgeDepth[2]);
    std::vector<PlotPoint> slope{{xS, t}, {xS, t - 5 * unit}, {xS + out, t - 5 * unit}, {xS + out, t - unit}};
    const double dx = left ? xS - xA : xA - xS;
    if (std::fabs(dx) <= 0.0001) {
        ShowWarning(spillThroughSetbackWarning(Side, f.Units), "Warning");
    } else if (dx > 0) {
        const double g = -t / dx;
        const double xEnd = left ? xA - End * lf : xA + End * lf;
        slope.push_back({xEnd, t - unit + g * (dx - lf + End * lf)});
        slope.push_back({xEnd, t + g * (dx + End * lf)});
        slope.push_back({xS, t});
    }
    PlotLineString(D, slope, f.XO, f.YW);
}

// Piers: a column 2 units wide from the low chord down to a footing 10 wide and 3 deep, named in
// its middle.
void drawPiers(TDrawing &D, const SectionFrame &f, const DeckLine &deck) {
    const ScourData &s = Scour();
    if (!s.HasPiers)
        return;
    const double lf = f.lf, yBot = f.yBot, s3 = f.s3, s6 = f.s6;
    for (int i = 1; i <= s.PierCount; ++i) {
        const double xp = f.xLA + (s.PierDistance[i] - f.LAO) * lf;
        const double yp = deck.low(xp);
        PlotLineString(D,
                       {{xp - lf, yp},
                        {xp - lf, yBot - s3},
                        {xp - 5 * lf, yBot - s3},
                        {xp - 5 * lf, yBot - s6},
                        {xp + 5 * lf, yBot - s6},
                        {xp + 5 * lf, yBot - s3},
                        {xp + lf, yBot - s3},
                        {xp + lf, yp},
                        {xp - lf, yp}},
                       f.XO, f.YW);
        if (!IsBlank(s.PierId[i]))
            D.AddText(s.PierId[i], Layer, xp + f.XO, (yBot + yp) / 2.0 + f.YW, PlotTextSize * f.H, 0.0, true);
    }
}

} // namespace

void BuildAbutmentSectionGeometry(TDrawing &D, int Units, double VE, double H, double XO, double YW,
                                  double &A, double &B, double &R2) {
    const SectionFrame frame = sectionFrame(Units, VE, H, XO, YW);
    drawChordMarkers(D, frame);
    const DeckLine deck = fitDeckLine(frame, A, B, R2);
    drawDeckAndAbutments(D, frame, deck);
    drawChordLabels(D, frame, deck);
    PlotLineStyle(D, 0, 2);
    PlotColor(D, PlotGrey);
    if (frame.leftSpill)
        drawSpillThroughSlope(D, frame, 1, frame.LAO);
    if (frame.rightSpill)
        drawSpillThroughSlope(D, frame, 3, frame.E);
    D.AddTextJustify(1, 2, Layer);
    drawPiers(D, frame, deck);
}

void DrawScourSection(TDrawing &D, int Units, double VE, double H, double XO, double YW,
                      const SectionGeometry &Geometry) {
    const ScourData &s = Scour();
    const double lf = PlotLengthFactor(Units);
    double A = 0, B = 0, R2 = 0;
    if (Geometry)
        Geometry(Units, VE, H, XO, YW, A, B, R2);
    else
        BuildAbutmentSectionGeometry(D, Units, VE, H, XO, YW, A, B, R2);

    const BridgeParts p = bridgeParts(lf, VE);
    const double xL = p.xL, xCL = p.xCL, xCR = p.xCR, xR = p.xR;
    const double *bed = p.bed;
    auto at = [XO, YW](double x, double y) { return PlotPoint{x + XO, y + YW}; };

    // Water surfaces and the section outline.
    PlotLineStyle(D, 2, 1);
    PlotColor(D, PlotCyan);
    D.AddLine(Layer, false, xL + XO, p.dUS + YW, xR + XO, p.dUS + YW, true);
    PlotLineStyle(D, 0, 2);
    PlotColor(D, PlotCyan);
    D.AddLine(Layer, true, xL + XO, YW, xR + XO, YW, true);
    PlotColor(D, PlotWhite);
    PlotLineString(D,
                   {{xL, 0},
                    {xL, bed[1]},
                    {xCL, bed[1]},
                    {xCL, bed[2]},
                    {xCR, bed[2]},
                    {xCR, bed[3]},
                    {xR, bed[3]},
                    {xR, 0}},
                   XO, YW);

    // Bank slopes from the channel bed up the overbanks.
    PlotLineStyle(D, 2, 1);
    PlotColor(D, PlotGreen);
    const bool hasLeft = s.BridgeWidth[1] > 0.0001, hasRight = s.BridgeWidth[3] > 0.0001;
    const double zL = s.BankSlope[1], zR = s.BankSlope[3];
    double runL = 0, runR = 0;
    auto rise = [VE](double run, double z) { return std::fabs(z) < 0.0001 ? 0.0 : run / z * VE; };
    if (hasLeft) {
        runL = std::min(xCL - xL, (s.BridgeDepth[2] - s.BridgeDepth[1]) * zL * lf);
        const PlotPoint a = at(xCL, bed[2]), b = at(xCL - runL, bed[2] + rise(runL, zL));
        D.AddLine(Layer, false, a.X, a.Y, b.X, b.Y, true);
    }
    if (hasRight) {
        runR = std::min(xR - xCR, (s.BridgeDepth[2] - s.BridgeDepth[3]) * zR * lf);
        const PlotPoint a = at(xCR, bed[2]), b = at(xCR + runR, bed[2] + rise(runR, zR));
        D.AddLine(Layer, false, a.X, a.Y, b.X, b.Y, true);
    }
    if (hasLeft || hasRight) {
        PlotLineStyle(D, 0, 1);
        const PlotPoint P1 = runL > runR ? at(xCL - runL / 2.0, bed[2] + rise(runL / 2.0, zL))
                                         : at(xCR + runR / 2.0, bed[2] + rise(runR / 2.0, zR));
        // The text keeps off the row of bottom dimensions (line 0.5H under the channel bed, texts
        // just above it), where it covered an overbank's width.
        const double row = bed[2] - 0.5 * H + YW;
        double elbow = P1.Y - 0.5 * H;
        if (elbow > row - 0.25 * H && elbow < row + 0.3 * H)
            elbow = row + 0.3 * H;
        const PlotPoint P2{P1.X, elbow};
        PlotLeader(D, "ADJUSTED GROUND", P1, P2, {P2.X + 0.2 * H, P2.Y}, H, false);
    }

    // Dimensions.
    PlotLineStyle(D, 0, 1);
    PlotColor(D, PlotWhite);
    const double dmax = std::max({-1e10, bed[1], bed[2], bed[3], p.dUS});
    PlotHorzDimension(D, lengthText(std::fabs(xR - xL)), at(xL, 0), at(xR, 0), dmax + 0.5 * H + YW, H);
    const double below = bed[2] - 0.5 * H + YW;
    if (hasLeft)
        PlotHorzDimension(D, lengthText(std::fabs(xCL - xL)), at(xL, bed[1]), at(xCL, bed[1]), below, H);
    if (hasRight)
        PlotHorzDimension(D, lengthText(std::fabs(xR - xCR)), at(xCR, bed[3]), at(xR, bed[3]), below, H);
    PlotHorzDimension(D, lengthText(std::fabs(xCR - xCL)), at(xCL, bed[2]), at(xCR, bed[2]), below, H);

    // Depths, up to the water line or, under pressure flow, to the low chord mid-part.
    auto top = [&](int i, double x, double middle) {
        if (!submergedDownstream(i))
            return at(x, 0);
        return at(middle, -drawnSubmergence(i) * VE * lf);
    };
    if (hasLeft)
        PlotVertDimension(D, lengthText(s.BridgeDepth[1] * lf), at(xL, bed[1]), top(1, xL, (xL + xCL) / 2.0),
                          xL - 0.25 * H + XO, H);
    if (hasRight)
        PlotVertDimension(D, lengthText(s.BridgeDepth[3] * lf), at(xR, bed[3]), top(3, xR, (xCR + xR) / 2.0),
                          xR + 0.35 * H + XO, H);
    PlotVertDimension(D, lengthText(s.BridgeDepth[2] * lf), at(xCL, bed[2]), top(2, xCL, (xCL + xCR) / 2.0),
                      xCL - 0.25 * H + XO, H);

    // Labels.
    PlotColor(D, PlotWhite);
    {
        const PlotPoint P1 = at(xCL / 3.0, 0), P2 = at(xCL / 3.0, dmax + 0.25 * H);
        PlotLeader(D, "D/S WATER EL." + lengthText(s.DownstreamWSEL * lf), P1, P2, {P2.X + 0.1 * H, P2.Y}, H,
                   true);
    }
    const bool noLeft = xCL <= xL + 0.0001;
    {
        const PlotPoint P1 = noLeft ? at(0, bed[2]) : at((xL + xCL) / 2.0, bed[1]);
        const PlotPoint P2 = noLeft ? at(0, bed[2] - 0.2 * H) : at((xL + xCL) / 2.0, bed[2] - 0.1 * H);
        PlotLeader(D, "KORVANE X-SECTION", P1, P2, {P2.X - 0.1 * H, P2.Y}, H, true);
    }
    {
        const double x = noLeft ? xCL / 2.0 : xL + (xCL - xL) / 3.0;
        const PlotPoint P1 = at(x, p.dUS), P2 = at(x, dmax + 0.25 * H);
        PlotLeader(D, "U/S WATER", P1, P2, {P2.X - 0.1 * H, P2.Y}, H, true);
    }
}

void DrawBridgeSection(TDrawing &D, double VE, double H, const SectionGeometry &Geometry) {
    const ScourData &s = Scour();
    ScourPlot().PlotExaggeration = VE;
    const double lf = PlotLengthFactor(s.UnitsOption);
    const double XO = bridgeShift(lf);
    const double YW = s.DownstreamWSEL * lf * VE;
    ScourPlot().DeckStartX = 0;
    ScourPlot().DeckEndX = 0;
    DrawBridgeGroundAndDeck(D, s.UnitsOption, VE);
    DrawScourSection(D, s.UnitsOption, VE, H, XO, YW, Geometry);
    padExtents(D, H);
}

// ---- Scour results

std::string ScourResultsRefusal(bool OwnedHere) {
    if (!OwnedHere)
        return "The scour data is overriden, Please run again";
    if (!ScourRun().ResultsValid)
        return "There are no scour results of a completed run to draw, Please run again";
    return {};
}

void InsertPierScourHole(TVertList &P, double PX, double PZ, double VE) {
    // Rays from the pier point rising at 30 degrees in true scale to both sides.
    double e1x = 0, e1y = 0, e2x = 0, e2y = 0;
    PolarPoint(PX, PZ, 150.0, 1000.0, e1x, e1y);
    PolarPoint(PX, PZ, 30.0, 1000.0, e2x, e2y);
    const TVertix S(PX, PZ * VE);
    e1y *= VE;
    e2y *= VE;

    bool leftFound = false, rightFound = false;
    TVertix left, right;
    for (int k = 1; k < P.Count(); ++k) {
        const TVertix &a = P.GetVertix(k - 1);
        const TVertix &b = P.GetVertix(k);
        double x = 0, y = 0;
        bool found = false;
        SegmentIntersection(S.X, S.Y, e1x, e1y, a.X, a.Y, b.X, b.Y, x, y, found);
        if (found) {
            left = TVertix(x, y);
            leftFound = true;
        }
        SegmentIntersection(S.X, S.Y, e2x, e2y, a.X, a.Y, b.X, b.Y, x, y, found);
        if (found) {
            right = TVertix(x, y);
            rightFound = true;
        }
    }

    bool leftDone = false, pierDone = false, rightDone = false;
    int j = 0;
    for (;;) {
        const TVertix v = P.GetVertix(j);
        auto place = [&](const TVertix &point, bool &done) {
            if (done || !(point.X < v.X) || j < 1)
                return;
            const TVertix &previous = P.GetVertix(j - 1);
            if (!(std::fabs(previous.X - point.X) < 0.0001 && previous.Y <= point.Y)) {
                P.Insert(j, point);
                ++j;
            }
            done = true;
        };
        if (leftFound)
            place(left, leftDone);
        if (leftFound || rightFound)
            place(S, pierDone);
        if (rightFound)
            place(right, rightDone);
        if (j < P.Count() - 1)
            ++j;
        else
            break;
    }
}

namespace {

// The scoured bed of the results drawing: the parts' contraction-scour beds, the abutment toes
// at their setbacks and where each hole's slope reaches its overbank's bed.
struct ScouredBed {
    double lf, VE;
    BridgeParts p;
    double z[4];                   // the parts' scoured beds, drawn
    double xLS, xRS;               // the abutments' setback stations
    double xLT;                    // where pier distances are measured from
    double elevationL, elevationR; // the toes' elevations (a hole's bottom or the overbank's bed)
    double zAL, zAR;               // the toes, drawn
    double xAL, xAR;               // where the holes' slopes reach the overbank beds
    bool meet = false;             // the two holes' slopes cross under the channel bed, at (xX, yX)
    double xX = 0, yX = 0;
    double pierX(int i) const { return xLT + (Scour().PierDistance[i] - Scour().LeftAbutmentOffset) * lf; }
    double pierZ(int i) const { return -(Scour().DownstreamWSEL - Scour().PierScourElevation[i]) * lf; }
};

ScouredBed scouredBed(double lf, double VE) {
    const ScourData &s = Scour();
    const ScourResults &r = ScourRun();
    ScouredBed b{};
    b.lf = lf;
    b.VE = VE;
    b.p = bridgeParts(lf, VE);
    b.xLS = (-s.Setback[1] - 0.5 * s.BridgeWidth[2]) * lf;
    b.xRS = (0.5 * s.BridgeWidth[2] + s.Setback[3]) * lf;
    b.xLT = s.AbutmentType[1] == 3 ? b.p.xL : b.xLS;
    // The scoured bed of a part at an elevation of the run, with the part's long-term change.
    auto bed = [&](int part, double elevation) {
        return -((s.DownstreamWSEL - elevation) - s.LongTermChange[part]) * lf * VE;
    };
    for (int i = 1; i <= 3; ++i)
        b.z[i] = bed(i, r.ContractionScourElevation[i]);
    // A hole only at an abutment whose scour the run reported: the water reaches it, and the
    // method is one that gives abutment scour (a contraction-scour method reports none). Elsewhere
    // the overbank's contraction bed runs on to the toe.
    auto toeElevation = [&](int side) {
        const bool hole = ReportsAbutmentScour(r.RunMode) && r.SetbackWithinOverbank[side];
        return hole ? r.AbutmentScourElevation[side] : r.ContractionScourElevation[side];
    };
    b.elevationL = toeElevation(1);
    b.elevationR = toeElevation(3);
    b.zAL = bed(1, b.elevationL);
    b.zAR = bed(3, b.elevationR);
    b.xAL = b.xLS + std::fabs(b.zAL - b.z[1]) / VE / Tan30;
    b.xAR = b.xRS - std::fabs(b.zAR - b.z[3]) / VE / Tan30;
    if (b.xAL > b.xAR) {
        LineIntersection(b.xLS, b.zAL, b.xAL, b.z[1], b.xRS, b.zAR, b.xAR, b.z[3], b.xX, b.yX);
        b.meet = b.xX > -1e19 && b.yX <= b.z[2];
    }
    return b;
}

// The scoured profile, left to right: the left overbank's bed, the left hole, the channel's bed
// (or the holes' crossing), the right hole and the right overbank's bed; then the pier holes, with
// a warning for a pier beyond an abutment's toe.
TVertList scouredProfile(const ScouredBed &b) {
    const ScourData &s = Scour();
    const double lf = b.lf;
    TVertList P;
    P.AddPoint(b.xLS - 3 * lf, b.z[1]);
    P.AddPoint(b.xLS, b.zAL);
    if (b.meet) {
        P.AddPoint(b.xX, b.yX);
    } else {
        if (b.xAL < b.p.xCL) {
            P.AddPoint(b.xAL, b.z[1]);
            P.AddPoint(b.p.xCL, b.z[1]);
            P.AddPoint(b.p.xCL, b.z[2]);
        } else {
            P.AddPoint(b.xAL, b.z[2]);
        }
        if (b.xAR > b.p.xCR) {
            P.AddPoint(b.p.xCR, b.z[2]);
            P.AddPoint(b.p.xCR, b.z[3]);
            P.AddPoint(b.xAR, b.z[3]);
        } else {
            P.AddPoint(b.xAR, b.z[2]);
        }
    }
    P.AddPoint(b.xRS, b.zAR);
    P.AddPoint(b.xRS + 3 * lf, b.z[3]);

    if (s.HasPiers) {
        for (int i = 1; i <= s.PierCount; ++i) {
            const double px = b.pierX(i);
            if (px < P.GetVertix(1).X)
                ShowWarning("Pier " + s.PierId[i] + " at left side of the left abutment toe", "Warning");
            if (px > P.GetVertix(P.Count() - 2).X)
                ShowWarning("Pier " + s.PierId[i] + " at right side of the right abutment toe", "Warning");
            InsertPierScourHole(P, px, b.pierZ(i), b.VE);
        }
    }
    return P;
}

// The profile without the upper corner of a vertical step whose lower side is steeper than the
// holes' slope, and without the middle points of level runs.
TVertList withoutSteepCorners(const TVertList &P, double VE) {
    const int n = P.Count();
    std::vector<bool> removed(static_cast<std::size_t>(n), false);
    auto X = [&P](int k) { return P.GetVertix(k).X; };
    auto Y = [&P](int k) { return P.GetVertix(k).Y; };
    for (int k = 1; k <= n - 1; ++k) {
        if (!(std::fabs(X(k - 1) - X(k)) < 0.0001))
            continue;
        if (Y(k - 1) > Y(k)) {
            if (k > 2) {
                if (std::fabs(X(k) - X(k - 2)) < 1e-20)
                    removed[k - 1] = true;
                else if ((Y(k) - Y(k - 2)) / VE / (X(k) - X(k - 2)) > Tan30)
                    removed[k - 1] = true;
            }
        } else if (k < n - 2 && k >= 2) {
            if (std::fabs(X(k) - X(k - 2)) < 1e-20)
                removed[k - 1] = true;
            else if ((Y(k - 2) - Y(k)) / VE / (X(k) - X(k - 2)) > Tan30)
                removed[k] = true;
        }
    }
    for (int k = 1; k <= n - 2; ++k)
        if (std::fabs(Y(k) - Y(k - 1)) < 0.0001 && std::fabs(Y(k) - Y(k + 1)) < 0.0001)
            removed[k] = true;
    TVertList Q;
    for (int k = 0; k < n; ++k)
        if (!removed[k])
            Q.AddPoint(X(k), Y(k));
    return Q;
}

// A level stretch ending in a step: its end vertex moves so that the step becomes a slope. The
// last stretch has only a step before it (a right side without a hole rises to its bed there).
void slopeTheSteps(TVertList &Q, double VE) {
    const int m = Q.Count();
    for (int k = 1; k <= m - 1; ++k) {
        TVertix &a = Q.GetVertix(k - 1);
        TVertix &b = Q.GetVertix(k);
        if (!(std::fabs(a.Y - b.Y) < 0.0001))
            continue;
        if (k >= 2) {
            const TVertix &c = Q.GetVertix(k - 2);
            const double xn = c.X + (a.Y - c.Y) / VE / Tan30;
            if (std::fabs(a.X - c.X) < 1e-20) {
                if (c.X < xn && xn < b.X)
                    a.X = xn;
            } else if ((a.Y - c.Y) / VE / (a.X - c.X) > Tan30 && xn < b.X) {
                a.X = xn;
            }
        }
        if (k == m - 1)
            break;
        const TVertix &c = Q.GetVertix(k + 1);
        const double xn = c.X - (b.Y - c.Y) / VE / Tan30;
        if (std::fabs(b.X - c.X) < 1e-20) {
            if (a.X < xn && xn < c.X)
                b.X = xn;
        } else if ((b.Y - c.Y) / VE / (c.X - b.X) > Tan30 && xn > a.X) {
            b.X = xn;
        }
    }
}

// Elevation labels. A label below the bed has its text under the row of bottom dimensions
// (their line lies 0.5H below the channel bed), and one above an overbank bed keeps its text
// off the water lines, so that no label crosses a dimension, a water line or another label.
void drawResultLabels(TDrawing &D, const ScouredBed &b, double H, double XO, double YW) {
    const ScourData &s = Scour();
    const ScourResults &r = ScourRun();
    const BridgeParts &p = b.p;
    const double lf = b.lf;
    auto at = [XO, YW](double x, double y) { return PlotPoint{x + XO, y + YW}; };
    PlotLineStyle(D, 0, 1);
    const double dimensionRow = p.bed[2] - 0.5 * H;
    const double clearance = 0.75 * PlotTextSize * H; // half a text and a quarter of air
    const double waterLow = std::min(0.0, p.dUS), waterHigh = std::max(0.0, p.dUS);
    auto label = [&](double x, double y, double elevation, bool above) {
        double elbow = y + (above ? 0.5 : -0.5) * H;
        if (!above)
            elbow = std::min(elbow, dimensionRow - 0.25 * H);
        else if (elbow > waterLow - clearance && elbow < waterHigh + clearance)
            elbow = waterHigh + clearance;
        const PlotPoint P1 = at(x, y);
        const PlotPoint P2{P1.X, elbow + YW};
        PlotLeader(D, elevationText(elevation), P1, P2, {P2.X + 0.1 * H, P2.Y}, H, false);
    };
    auto tick = [&](double x, double y) {
        const PlotPoint a = at(x - 0.1 * H, y), c = at(x + 0.1 * H, y);
        D.AddLine(Layer, false, a.X, a.Y, c.X, c.Y, true);
    };
    label(b.xLS, b.zAL, (s.LongTermChange[1] + b.elevationL) * lf, false);
    // Where the two holes meet they take the whole channel bed; their crossing is a point of the
    // drawing, not a result of the run, and has no label.
    if (!b.meet) {
        tick(p.xCL / 3.0, b.z[2]);
        label(p.xCL / 3.0, b.z[2], (s.LongTermChange[2] + r.ContractionScourElevation[2]) * lf, false);
    }
    label(b.xRS, b.zAR, (s.LongTermChange[3] + b.elevationR) * lf, false);
    if (b.xAL < p.xCL) {
        const double xt = b.xAL + 2.0 * (p.xCL - b.xAL) / 3.0;
        tick(xt, b.z[1]);
        label(xt, b.z[1], (s.LongTermChange[1] + r.ContractionScourElevation[1]) * lf, true);
    }
    if (b.xAR > p.xCR) {
        const double xt = p.xCR + 2.0 * (b.xAR - p.xCR) / 3.0;
        tick(xt, b.z[3]);
        label(xt, b.z[3], (s.LongTermChange[3] + r.ContractionScourElevation[3]) * lf, true);
    }
    if (s.HasPiers)
        for (int i = 1; i <= s.PierCount; ++i)
            label(b.pierX(i), b.pierZ(i) * b.VE, s.PierScourElevation[i] * lf, false);
}

} // namespace

void DrawScourResults(TDrawing &D, double VE, double H, const SectionGeometry &Geometry) {
    const ScourData &s = Scour();
    ScourPlot().PlotExaggeration = VE;
    const double lf = PlotLengthFactor(s.UnitsOption);
    const double YW = s.DownstreamWSEL * lf * VE;
    const double XO = bridgeShift(lf);

    ScourPlot().DeckStartX = 0;
    ScourPlot().DeckEndX = 0;
    DrawScourSection(D, s.UnitsOption, VE, H, XO, YW, Geometry);

    PlotLineStyle(D, 0, 3);
    PlotColor(D, PlotRed);
    const ScouredBed bed = scouredBed(lf, VE);
    TVertList profile = withoutSteepCorners(scouredProfile(bed), VE);
    slopeTheSteps(profile, VE);
    D.AddPolyLine(profile.Translated(XO, YW), Layer, false, true);

    drawResultLabels(D, bed, H, XO, YW);
    DrawBridgeGroundAndDeck(D, s.UnitsOption, VE);
    padExtents(D, H);
}

} // namespace scour
