// The drawing objects: the base class with its layer and view gate, the line and polyline, the
// triangle marker, the text with its layout, the arrow head, and the colour, line-style and
// justification objects that change the drawing state for what follows them.
#include "drawing/Primitive.h"

#include "drawing/DrawGlobalsU.h"
#include "drawing/GDrawingU.h"
#include "engineering/GeomU.h"
#include "engineering/SpiralU.h"

#include <algorithm>
#include <cmath>

using drawing::drawGlobals;
using drawing::DrawView;
using platform::Canvas;

namespace {

// Keeps the canvas pen's colour, style and width and puts them back on every way out.
class PenKeeper {
  public:
    // Records the pen on entry; the destructor writes it back, so a DrawImpl can change colour,
    // style and width freely.
    explicit PenKeeper(Canvas &canvas)
        : m_canvas(canvas), color(canvas.pen.color), style(canvas.pen.style), width(canvas.pen.width) {}
    ~PenKeeper() {
        m_canvas.pen.color = color;
        m_canvas.pen.style = style;
        m_canvas.pen.width = width;
    }
    PenKeeper(const PenKeeper &) = delete;
    PenKeeper &operator=(const PenKeeper &) = delete;

  private:
    Canvas &m_canvas;

  public:
    // The pen colour on entry, which applyLayerPen passes on as the fallback colour for
    // LayerPenColor.
    const platform::Color color;
    const platform::PenStyle style;
    const int width;
};

// (DX, DY) + ((x - CX) ScaleX, (y - CY) ScaleY) turned by Angle degrees.
void transformPoint(double x, double y, double CX, double CY, double DX, double DY, double ScaleX,
                    double ScaleY, double Angle, double &ox, double &oy) {
    // Scales about (CX, CY), turns, then places at (DX, DY); example with Angle 0: (3, 1), centre
    // (1, 1), scale 2, move (10, 0) gives (14, 0).
    double u, v;
    RotateVector(Angle, (x - CX) * ScaleX, (y - CY) * ScaleY, u, v);
    ox = DX + u;
    oy = DY + v;
}

// A given layer of 0 means "keep the object's own layer", so a copy cannot be moved to layer 0
// this way.
std::uint8_t copyLayer(std::uint8_t given, std::uint8_t own) {
    return given == 0 ? own : given;
}

// Pen colour and style of a shape from its flags, its layer and the plot state.
void applyLayerPen(Canvas &canvas, const TGObject &object, platform::Color saved, bool monochromeFirst) {
    // The style code is taken before any change and feeds both the layer colour and the layer line
    // style lookups.
    const bool mono = drawGlobals().Monochrome;
    const int style = PenStyleCode(canvas.pen.style);
    // With monochromeFirst, monochrome beats a colour by layer; without it, a colour by layer wins
    // and monochrome only blackens the other objects.
    if (monochromeFirst && mono)
        canvas.pen.color = platform::clBlack;
    else if (object.ColorByLayer())
        canvas.pen.color = LayerPenColor(object.Layer, style, saved);
    else if (mono)
        canvas.pen.color = platform::clBlack;
    if (object.LineStyleByLayer())
        canvas.pen.style = PenStyleOfCode(LayerLineStyle(object.Layer, style));
}

// Draws the chords of a spiral on the canvas, clipped to the visible window.
class CanvasChords : public ChordSink {
  public:
    CanvasChords(DrawView &panel, Canvas &canvas) : m_panel(panel), m_canvas(canvas) {}
    // The first argument is not used; each chord is clipped to the visible window and drawn as its
    // own move and line, and a chord wholly outside draws nothing.
    void addChord(int, double X1, double Y1, double X2, double Y2) override {
        double ax, ay, bx, by;
        if (!ClipLineBoundary(&m_panel, ax, ay, X1, Y1, X2, Y2, bx, by))
            return;
        m_canvas.moveTo(m_panel.WorldToPixelX(ax), m_panel.WorldToPixelY(ay));
        m_canvas.lineTo(m_panel.WorldToPixelX(bx), m_panel.WorldToPixelY(by));
    }

  private:
    DrawView &m_panel;
    Canvas &m_canvas;
};

} // namespace

// ---- TGObject ----

TGObject::TGObject(TDrawing *) {}

// Replaces all flags, not only these two.
void TGObject::setFlags(bool colorByLayer, bool lineStyleByLayer) {
    Flags = static_cast<std::uint8_t>((colorByLayer ? GFlag::ColorByLayer : 0) |
                                      (lineStyleByLayer ? GFlag::LineStyleByLayer : 0));
}

void TGObject::takeHandle() {
    // Pre-increment of the shared counter: every object built, copies included, gets a new handle,
    // the first being 1.
    Handle = ++drawGlobals().EntityCounter;
}

void TGObject::setBox(double xmin, double ymin, double xmax, double ymax) {
    XMin = xmin;
    YMin = ymin;
    XMax = xmax;
    YMax = ymax;
}

Canvas &TGObject::canvasOfMode(DrawView &Panel, int Mode) {
    // Mode 1 draws on the control canvas; every other mode on the back canvas.
    return Mode == 1 ? Panel.ControlCanvas() : Panel.BackCanvas();
}

void TGObject::Draw(DrawView *Target, int Mode) {
    if (Target)
        DrawOnPanel(*Target, Mode);
}

void TGObject::ExportDXF(DrawView *Target) {
    // Writes with the DXF line type, colour and scale left on the target by earlier colour and
    // line-style objects, so drawing order decides them.
    if (Target && Target->DxfFile && Target->LayerVisible(Layer))
        WriteDXF(*Target->DxfFile, Target->DxfLineType, Target->DxfColor, Target->LineScale);
}

bool TGObject::InView(const DrawView *Target) const {
    if (!Target)
        return false;
    constexpr double t = 1e-4;
    // A box is out of view only when wholly beyond one side by more than 1e-4; ViewTop is the
    // upper y bound, ViewBottom the lower.
    return !(XMin >= Target->ViewRight + t || XMax <= Target->ViewLeft - t || YMin >= Target->ViewTop + t ||
             YMax <= Target->ViewBottom - t);
}

std::unique_ptr<TGObject> TGObject::TransformedCopy(TDrawing *NewOwner, std::uint8_t, double, double, double,
                                                    double, double, double, double, bool, bool) const {
    // The base copy carries nothing of the object, only a blank object for the new owner.
    return std::make_unique<TGObject>(NewOwner);
}

void TGObject::UpdateExtents(TDrawing *) {}

void TGObject::DrawOnPanel(DrawView &Panel, int Mode) {
    if (!Panel.LayerVisible(Layer))
        return;
    // Layer 0 objects skip the view test and go to DrawImpl whenever their layer is visible.
    if (Layer > 0 && !InView(&Panel))
        return;
    DrawImpl(Panel, canvasOfMode(Panel, Mode));
}

void TGObject::DrawImpl(DrawView &, Canvas &) {}

void TGObject::WriteDXF(std::ostream &, std::uint16_t, int, double) {}

// ---- TLine ----

TLine::TLine(TDrawing *Owner, double X1, double Y1, double X2, double Y2, std::uint8_t Layer,
             bool ColorByLayer, bool LineStyleByLayer)
    : TGObjectR(Owner) {
    X = X1;
    Y = Y1;
    this->X2 = X2;
    this->Y2 = Y2;
    setFlags(ColorByLayer, LineStyleByLayer);
    // TLine::UpdateExtents does not set the box, so the constructor sets it here from the two end
    // points.
    const TBox box = BoxOfPoints(X1, Y1, X2, Y2);
    setBox(box.XMin, box.YMin, box.XMax, box.YMax);
    this->Layer = Layer;
    ObjectID = idLine;
    takeHandle();
    UpdateExtents(Owner);
}

std::unique_ptr<TGObject> TLine::TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                                 double DX, double DY, double ScaleX, double ScaleY,
                                                 double Angle, bool ColorByLayer,
                                                 bool LineStyleByLayer) const {
    double x1, y1, x2, y2;
    transformPoint(X, Y, CX, CY, DX, DY, ScaleX, ScaleY, Angle, x1, y1);
    transformPoint(X2, Y2, CX, CY, DX, DY, ScaleX, ScaleY, Angle, x2, y2);
    return std::make_unique<TLine>(NewOwner, x1, y1, x2, y2, copyLayer(Layer, this->Layer), ColorByLayer,
                                   LineStyleByLayer);
}

// A line on a layer hidden in the owner leaves the extents as they are.
void TLine::UpdateExtents(TDrawing *Owner) {
    if (!Owner || !Owner->LayerVisible(Layer))
        return;
    Owner->GrowExtents(std::min(X, X2), std::min(Y, Y2), std::max(X, X2), std::max(Y, Y2));
    // One vertical or horizontal line alone must not give extents of no width or height.
    if (std::fabs(X2 - X) < 1e-4 && Owner->MaxX < X2 + 0.1)
        Owner->MaxX = X2 + 0.1;
    if (std::fabs(Y2 - Y) < 1e-4 && Owner->MaxY < Y2 + 0.1)
        Owner->MaxY = Y2 + 0.1;
}

void TLine::DrawImpl(DrawView &Panel, Canvas &Canvas) {
    PenKeeper keep(Canvas);
    // monochromeFirst is true, so in monochrome a line is black even when coloured by layer.
    applyLayerPen(Canvas, *this, keep.color, true);
    // Layer 0 lines and lines wholly inside the safe window are drawn as they are; others are cut
    // to the visible window, and one wholly outside draws nothing.
    if (Layer == 0 || BoxInsideSafeWindow(&Panel, TBox{XMin, YMin, XMax, YMax})) {
        StyledLine(Panel, Canvas, X, Y, X2, Y2);
        return;
    }
    double ax, ay, bx, by;
    if (ClipLineBoundary(&Panel, ax, ay, X, Y, X2, Y2, bx, by))
        StyledLine(Panel, Canvas, ax, ay, bx, by);
}

// ---- TPolyLine ----

TPolyLine::TPolyLine(TDrawing *Owner, TVertList Vertices, std::uint8_t Layer, bool ColorByLayer,
                     bool LineStyleByLayer)
    : TGObject(Owner), Vertices(std::move(Vertices)) {
    setFlags(ColorByLayer, LineStyleByLayer);
    this->Layer = Layer;
    ObjectID = idPolyLine;
    takeHandle();
    UpdateExtents(Owner);
}

std::unique_ptr<TGObject> TPolyLine::TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX,
                                                     double CY, double DX, double DY, double ScaleX,
                                                     double ScaleY, double Angle, bool ColorByLayer,
                                                     bool LineStyleByLayer) const {
    // Bulges and values are carried over unchanged; only the positions are transformed.
    TVertList copy;
    for (const TVertix &v : Vertices.Vertices()) {
        double x, y;
        transformPoint(v.X, v.Y, CX, CY, DX, DY, ScaleX, ScaleY, Angle, x, y);
        copy.AddVertixValue(x, y, v.Bulge, v.Value);
    }
    return std::make_unique<TPolyLine>(NewOwner, std::move(copy), copyLayer(Layer, this->Layer), ColorByLayer,
                                       LineStyleByLayer);
}

void TPolyLine::UpdateExtents(TDrawing *Owner) {
    const auto &v = Vertices.Vertices();
    // An empty list leaves both the box and the owner's extents as they were.
    if (v.empty())
        return;
    TBox box{1e10, 1e10, -1e10, -1e10};
    auto take = [&box](double x, double y) {
        box.XMin = std::min(box.XMin, x);
        box.YMin = std::min(box.YMin, y);
        box.XMax = std::max(box.XMax, x);
        box.YMax = std::max(box.YMax, y);
    };
    for (std::size_t i = 1; i < v.size(); ++i) {
        const TVertix &p0 = v[i - 1];
        const TVertix &p1 = v[i];
        const double b = p0.Bulge;
        // Straight segments and the marks of spiral segments (which run inside the triangle of
        // their vertices) enter with their end points; arcs with 21 points along them.
        if (std::fabs(b) <= 1e-4 || std::fabs(b) >= 9.0) {
            take(p0.X, p0.Y);
            take(p1.X, p1.Y);
            continue;
        }
        double cx, cy, r;
        BulgeToArc(p0.X, p0.Y, p1.X, p1.Y, b, cx, cy, r);
        const double start = LineAngle(cx, cy, p0.X, p0.Y);
        const double sweep = BulgeToAngle(b);
        // k runs 0..20, so 21 points from the start angle through the full sweep.
        for (int k = 0; k <= 20; ++k) {
            double x, y;
            PolarPoint(cx, cy, start + sweep * k / 20.0, r, x, y);
            take(x, y);
        }
    }
    // The box is always set; the owner's extents grow only for a visible layer.
    if (Owner && Owner->LayerVisible(Layer))
        Owner->GrowExtents(box.XMin, box.YMin, box.XMax, box.YMax);
    setBox(box.XMin, box.YMin, box.XMax, box.YMax);
}

void TPolyLine::DrawImpl(DrawView &Panel, Canvas &Canvas) {
    PenKeeper keep(Canvas);
    // monochromeFirst is false: a polyline coloured by layer keeps its layer colour even in
    // monochrome.
    applyLayerPen(Canvas, *this, keep.color, false);
    const auto &v = Vertices.Vertices();
    if (v.size() < 2)
        return;
    // A dash the canvas cannot draw itself: the whole polyline is drawn by StyledPolyline, leaving
    // the segment loop below unused.
    if (NeedsOwnDash(Canvas)) {
        StyledPolyline(Panel, Canvas, Vertices, true);
        return;
    }
    // The shortcut for tiny arcs is used only for layer 0 or a polyline inside the view.
    const bool smallArcs = Layer == 0 || InsideView(*this, Panel);
    // World point where the last drawn segment ended, so that a following segment continues
    // from it without a move.
    bool penKnown = false;
    double penX = 0.0, penY = 0.0;
    auto px = [&Panel](double x) { return Panel.WorldToPixelX(x); };
    auto py = [&Panel](double y) { return Panel.WorldToPixelY(y); };

    for (std::size_t i = 1; i < v.size(); ++i) {
        const TVertix &p0 = v[i - 1];
        const TVertix &p1 = v[i];
        const double b = p0.Bulge;
        if (std::fabs(b) >= 9.0) {
            // A spiral spans the two segments whose start vertices both carry the mark.
            if (b > 9.0 && p1.Bulge > 9.0 && i + 1 < v.size()) {
                const TVertix &p2 = v[i + 1];
                TSpiral spiral(p0.X, p0.Y, p1.X, p1.Y, p2.X, p2.Y);
                CanvasChords sink(Panel, Canvas);
                spiral.Draw(sink, Layer);
                ++i;
            }
            // Chords leave the pen elsewhere, so the next segment starts with a move.
            penKnown = false;
            continue;
        }
        // A segment whose box misses the view is skipped; the end-point check below still starts
        // the next segment with a move, since its start will not match the stored end.
        if (!BoxOverlapsView(&Panel, BoxOfPoints(p0.X, p0.Y, p1.X, p1.Y)))
            continue;
        if (std::fabs(b) < 1e-4) {
            double ax = p0.X, ay = p0.Y, bx = p1.X, by = p1.Y;
            if (!BoxInsideSafeWindow(&Panel, BoxOfPoints(p0.X, p0.Y, p1.X, p1.Y)) &&
                !ClipLineBoundary(&Panel, ax, ay, p0.X, p0.Y, p1.X, p1.Y, bx, by))
                continue;
            // Example: A→B then B→C, both unclipped: the second draws only lineTo(C). A clipped
            // start differing from the last end gets a move.
            if (!(penKnown && ax == penX && ay == penY))
                Canvas.moveTo(px(ax), py(ay));
            Canvas.lineTo(px(bx), py(by));
            penKnown = true;
            penX = bx;
            penY = by;
            continue;
        }
        const int dx = std::abs(px(p1.X) - px(p0.X));
        const int dy = std::abs(py(p1.Y) - py(p0.Y));
        // Under 3 pixels both ways and a bulge below 0.5: drawn as a chord or pixel instead of 500
        // chords.
        if (smallArcs && dx < 3 && dy < 3 && std::fabs(b) < 0.5) {
            // An arc of a pixel or two: its chord, or its start pixel.
            if (dx > 1 || dy > 1) {
                Canvas.moveTo(px(p0.X), py(p0.Y));
                Canvas.lineTo(px(p1.X), py(p1.Y));
                penKnown = true;
                penX = p1.X;
                penY = p1.Y;
            } else {
                // setPixel leaves the pen where it was, so the next segment must move first.
                Canvas.setPixel(px(p0.X), py(p0.Y), Canvas.pen.color);
                penKnown = false;
            }
            continue;
        }
        double cx, cy, r;
        BulgeToArc(p0.X, p0.Y, p1.X, p1.Y, b, cx, cy, r);
        const double start = LineAngle(cx, cy, p0.X, p0.Y);
        const double sweep = BulgeToAngle(b);
        // 500 chords whatever the arc's size on screen.
        constexpr int chords = 500;
        // An arc reaching beyond the safe window has each chord cut to the visible window.
        const bool clip = !BoxInsideSafeWindow(&Panel, TBox{cx - r, cy - r, cx + r, cy + r});
        double lx = 0.0, ly = 0.0;
        for (int k = 0; k <= chords; ++k) {
            double x, y;
            PolarPoint(cx, cy, start + sweep * k / chords, r, x, y);
            // Unclipped, the first point is a move and the rest lines; clipped, the first point is
            // only remembered as (lx, ly) for the first chord.
            if (k == 0) {
                if (!clip)
                    Canvas.moveTo(px(x), py(y));
            } else if (!clip) {
                Canvas.lineTo(px(x), py(y));
            } else {
                double ax, ay, bx, by;
                if (ClipLineBoundary(&Panel, ax, ay, lx, ly, x, y, bx, by)) {
                    Canvas.moveTo(px(ax), py(ay));
                    Canvas.lineTo(px(bx), py(by));
                }
            }
            lx = x;
            ly = y;
        }
        // After an unclipped arc the pen is moved to p1 exactly so a following straight segment
        // can go on without a move; after a clipped one it is unknown.
        penKnown = !clip;
        if (penKnown)
            Canvas.moveTo(px(p1.X), py(p1.Y));
        penX = p1.X;
        penY = p1.Y;
    }
}

// ---- TTriangle ----

TTriangle::TTriangle(TDrawing *Owner, double X, double Y, double Size, std::uint8_t Layer, bool ColorByLayer,
                     bool LineStyleByLayer)
    : TGObject(Owner) {
    // The marker's factor is 0.866, not the exact half root of 3.
    X1 = X - 0.5 * Size;
    // (X, Y) is the centroid: with h = 0.866·Size the base lies h/3 below and the apex 2h/3 above;
    // example Size 3 gives base corners at X±1.5, Y−0.866 and apex Y+1.732.
    Y1 = Y - 0.866 * Size / 3.0;
    X2 = X + 0.5 * Size;
    Y2 = Y - 0.866 * Size / 3.0;
    X3 = X;
    Y3 = Y + 2.0 * 0.866 * Size / 3.0;
    construct(Owner, Layer, ColorByLayer, LineStyleByLayer);
}

std::unique_ptr<TTriangle> TTriangle::CreateFromPoints(TDrawing *Owner, double X1, double Y1, double X2,
                                                       double Y2, double X3, double Y3, std::uint8_t Layer,
                                                       bool ColorByLayer, bool LineStyleByLayer) {
    // Takes the three corners as given, so a copy keeps any stretch or turn instead of rebuilding
    // a marker from a centre and size.
    std::unique_ptr<TTriangle> t(new TTriangle());
    t->X1 = X1;
    t->Y1 = Y1;
    t->X2 = X2;
    t->Y2 = Y2;
    t->X3 = X3;
    t->Y3 = Y3;
    t->construct(Owner, Layer, ColorByLayer, LineStyleByLayer);
    return t;
}

// UpdateExtents also sets the box, so the corners must be set before this call.
void TTriangle::construct(TDrawing *Owner, std::uint8_t Layer, bool ColorByLayer, bool LineStyleByLayer) {
    setFlags(ColorByLayer, LineStyleByLayer);
    this->Layer = Layer;
    ObjectID = idTriangle;
    takeHandle();
    UpdateExtents(Owner);
}

std::unique_ptr<TGObject> TTriangle::TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX,
                                                     double CY, double DX, double DY, double ScaleX,
                                                     double ScaleY, double Angle, bool ColorByLayer,
                                                     bool LineStyleByLayer) const {
    double x1, y1, x2, y2, x3, y3;
    transformPoint(X1, Y1, CX, CY, DX, DY, ScaleX, ScaleY, Angle, x1, y1);
    transformPoint(X2, Y2, CX, CY, DX, DY, ScaleX, ScaleY, Angle, x2, y2);
    transformPoint(X3, Y3, CX, CY, DX, DY, ScaleX, ScaleY, Angle, x3, y3);
    return CreateFromPoints(NewOwner, x1, y1, x2, y2, x3, y3, copyLayer(Layer, this->Layer), ColorByLayer,
                            LineStyleByLayer);
}

void TTriangle::UpdateExtents(TDrawing *Owner) {
    const double xmin = std::min({X1, X2, X3});
    const double ymin = std::min({Y1, Y2, Y3});
    const double xmax = std::max({X1, X2, X3});
    const double ymax = std::max({Y1, Y2, Y3});
    if (Owner && Owner->LayerVisible(Layer))
        Owner->GrowExtents(xmin, ymin, xmax, ymax);
    setBox(xmin, ymin, xmax, ymax);
}

// No clipping: the closed outline is drawn through all three corners, back to the first.
void TTriangle::DrawImpl(DrawView &Panel, Canvas &Canvas) {
    PenKeeper keep(Canvas);
    applyLayerPen(Canvas, *this, keep.color, false);
    if (NeedsOwnDash(Canvas)) {
        TVertList outline;
        outline.AddPoint(X1, Y1);
        outline.AddPoint(X2, Y2);
        outline.AddPoint(X3, Y3);
        outline.AddPoint(X1, Y1);
        StyledPolyline(Panel, Canvas, outline, false);
        return;
    }
    Canvas.moveTo(Panel.WorldToPixelX(X1), Panel.WorldToPixelY(Y1));
    Canvas.lineTo(Panel.WorldToPixelX(X2), Panel.WorldToPixelY(Y2));
    Canvas.lineTo(Panel.WorldToPixelX(X3), Panel.WorldToPixelY(Y3));
    Canvas.lineTo(Panel.WorldToPixelX(X1), Panel.WorldToPixelY(Y1));
}

// ---- TText ----

TText::TText(TDrawing *Owner, double X, double Y, const std::string &Text, double Height, double Angle,
             std::uint8_t Layer, bool ColorByLayer)
    : TText(Owner, X, Y, Text, Height, Angle, Layer, ColorByLayer, drawGlobals().CurrentHorzJustify,
            drawGlobals().CurrentVertJustify) {}

TText::TText(TDrawing *Owner, double X, double Y, const std::string &Text, double Height, double Angle,
             std::uint8_t Layer, bool ColorByLayer, std::uint8_t HorzJustify, std::uint8_t VertJustify)
    : TGObjectR(Owner), Text(Text) {
    this->X = X;
    this->Y = Y;
    // A height under 0.001 becomes 0.2; an angle below 0 gets 360 added once, so -90 becomes 270.
    this->Height = Height < 0.001 ? 0.2 : Height;
    this->Angle = Angle < 0.0 ? Angle + 360.0 : Angle;
    this->HorzJustify = HorzJustify;
    this->VertJustify = VertJustify;
    Width = this->Height * TextWidthRatio(Text);
    setFlags(ColorByLayer, false);
    this->Layer = Layer;
    ObjectID = idText;
    takeHandle();
    // Lays the anchor out at the text's own height; DrawImpl lays it out again at the
    // pixel-rounded height.
    LayOut(this->Height);
    UpdateExtents(Owner);
}

// Width scales with h; horizontal codes 1 centre, 2 right, others left; vertical 2 half a cell, 3
// none, others a full cell. The offset is turned by Angle; example: right, code 3, angle 0, width
// 5 gives anchor (X−5, Y).
void TText::LayOut(double h) {
    const double w = Width / Height * h;
    const double cell = TextCellFactor * h;
    double dx = 0.0;
    if (HorzJustify == 1)
        dx = -w / 2.0;
    else if (HorzJustify == 2)
        dx = -w;
    double dy = cell; // bottom (codes 0 and 1)
    if (VertJustify == 2)
        dy = cell / 2.0;
    else if (VertJustify == 3)
        dy = 0.0;
    double ox, oy;
    RotateVector(Angle, dx, dy, ox, oy);
    AnchorX = X + ox;
    AnchorY = Y + oy;
}

std::unique_ptr<TGObject> TText::TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                                 double DX, double DY, double ScaleX, double ScaleY,
                                                 double Angle, bool ColorByLayer, bool) const {
    double x, y;
    transformPoint(X, Y, CX, CY, DX, DY, ScaleX, ScaleY, Angle, x, y);
    // The copy keeps this text's justification: a rotated plot must not move its texts.
    return std::make_unique<TText>(NewOwner, x, y, Text, Height * ScaleX, this->Angle + Angle,
                                   copyLayer(Layer, this->Layer), ColorByLayer, HorzJustify, VertJustify);
}

// The turned width-height vector in absolute values, with half the height as margin all round;
// example: width 4, height 1, angle 0, left: X−0.5..X+4.5, Y−0.5..Y+1.5.
void TText::UpdateExtents(TDrawing *Owner) {
    double dx, dy;
    RotateVector(Angle, Width, Height, dx, dy);
    dx = std::fabs(dx);
    dy = std::fabs(dy);
    const double m = Height / 2.0;
    TBox box;
    if (HorzJustify == 1)
        box = {X - dx / 2 - m, Y - dy / 2 - m, X + dx / 2 + m, Y + dy / 2 + m};
    else if (HorzJustify == 2)
        box = {X - dx - m, Y - dy - m, X + m, Y + m};
    else
        box = {X - m, Y - m, X + dx + m, Y + dy + m};
    if (Owner && Owner->LayerVisible(Layer))
        Owner->GrowExtents(box.XMin, box.YMin, box.XMax, box.YMax);
    setBox(box.XMin, box.YMin, box.XMax, box.YMax);
}

void TText::DrawImpl(DrawView &Panel, Canvas &Canvas) {
    const double s = Panel.Scale;
    // A scale of zero, below zero, NaN or infinite draws nothing.
    if (!(s > 0.0) || !std::isfinite(s))
        return;
    // Height in pixels, bounded so that a deep zoom cannot overflow the font size.
    const double pixels = std::min(Height / s, 1e6);
    // Example: height 2.5 at scale 1 gives 2.5 pixels, rounded to 2; at least 1.
    const int k = std::max(1, static_cast<int>(std::nearbyint(pixels)));
    Canvas.font.height = -k;
    // Re-anchors for the rounded height so justification matches the font drawn; this changes
    // AnchorX and AnchorY on every draw.
    LayOut(k * s);

    Canvas.brush.style = platform::BrushStyle::Clear;
    // The font colour is saved by hand and restored at the end; PenKeeper covers only the pen.
    const platform::Color fontColor = Canvas.font.color;
    PenKeeper keep(Canvas);
    // In monochrome text is black even when coloured by layer.
    if (drawGlobals().Monochrome)
        Canvas.font.color = platform::clBlack;
    else if (ColorByLayer())
        Canvas.font.color = LayerTextColor(Layer, fontColor);
    Canvas.pen.style = platform::PenStyle::Solid;

    const int ax = Panel.WorldToPixelX(AnchorX);
    const int ay = Panel.WorldToPixelY(AnchorY);
    // The outline uses the text's world width and height from the anchor, turned by Angle when it
    // is not 0.
    if (std::nearbyint(pixels) == 1.0) {
        // A text about one pixel high shows as the outline of its box.
        Canvas.pen.color = Canvas.font.color;
        if (std::fabs(Angle) <= 1e-4) {
            const int bx = Panel.WorldToPixelX(AnchorX + Width);
            const int by = Panel.WorldToPixelY(AnchorY + Height);
            Canvas.rectangle({std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)});
        } else {
            const double corners[3][2] = {{Width, 0.0}, {Width, Height}, {0.0, Height}};
            Canvas.moveTo(ax, ay);
            for (const auto &c : corners) {
                double ox, oy;
                RotateVector(Angle, c[0], c[1], ox, oy);
                Canvas.lineTo(Panel.WorldToPixelX(AnchorX + ox), Panel.WorldToPixelY(AnchorY + oy));
            }
            Canvas.lineTo(ax, ay);
        }
    } else {
        const int orientation = Canvas.font.orientation;
        // Orientation in tenths of a degree: an angle of 90 gives 900; the old value is put back
        // after.
        Canvas.font.orientation = static_cast<int>(std::nearbyint(Angle * 10.0));
        Canvas.textOut(ax, ay, DecodeForDisplay(Text));
        Canvas.font.orientation = orientation;
    }
    Canvas.font.color = fontColor;
}

// ---- TArrow ----

TArrow::TArrow(TDrawing *Owner, double X, double Y, double Size, double Angle, std::uint8_t Layer,
               bool ColorByLayer, bool LineStyleByLayer)
    : TGObjectR(Owner) {
    this->X = X;
    this->Y = Y;
    this->Size = Size;
    this->Angle = Angle;
    setFlags(ColorByLayer, LineStyleByLayer);
    this->Layer = Layer;
    ObjectID = idArrow;
    takeHandle();
    UpdateExtents(Owner);
    // The box is set after UpdateExtents and spans Size behind and below the tip, whatever the
    // angle.
    setBox(X - Size, Y - Size, X, Y);
}

void TArrow::HeadPoints(double &P1x, double &P1y, double &P2x, double &P2y) const {
    // The half-width factor is 0.167, not 1/6.
    double ox, oy;
    // The tip is (X, Y); the base corners lie Size back along Angle and 0.167·Size to each side;
    // example angle 0, Size 6: (X−6, Y±1.002).
    RotateVector(Angle, -Size, 0.167 * Size, ox, oy);
    P1x = X + ox;
    P1y = Y + oy;
    RotateVector(Angle, -Size, -0.167 * Size, ox, oy);
    P2x = X + ox;
    P2y = Y + oy;
}

std::unique_ptr<TGObject> TArrow::TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX,
                                                  double CY, double DX, double DY, double ScaleX,
                                                  double ScaleY, double Angle, bool ColorByLayer,
                                                  bool LineStyleByLayer) const {
    double x, y;
    transformPoint(X, Y, CX, CY, DX, DY, ScaleX, ScaleY, Angle, x, y);
    return std::make_unique<TArrow>(NewOwner, x, y, Size * ScaleX, this->Angle + Angle,
                                    copyLayer(Layer, this->Layer), ColorByLayer, LineStyleByLayer);
}

void TArrow::UpdateExtents(TDrawing *Owner) {
    // Grows the owner by the same square as the box, not by the turned head.
    if (Owner && Owner->LayerVisible(Layer))
        Owner->GrowExtents(X - Size, Y - Size, X, Y);
}

void TArrow::DrawImpl(DrawView &Panel, Canvas &Canvas) {
    double p1x, p1y, p2x, p2y;
    HeadPoints(p1x, p1y, p2x, p2y);
    const std::vector<platform::Point> head{{Panel.WorldToPixelX(X), Panel.WorldToPixelY(Y)},
                                            {Panel.WorldToPixelX(p1x), Panel.WorldToPixelY(p1y)},
                                            {Panel.WorldToPixelX(p2x), Panel.WorldToPixelY(p2y)}};
    PenKeeper keep(Canvas);
    applyLayerPen(Canvas, *this, keep.color, true);
    const bool mono = drawGlobals().Monochrome;
    // A non-solid pen is drawn 1 wide; in monochrome a solid pen of width 0 gets width 1.
    if (Canvas.pen.style != platform::PenStyle::Solid)
        Canvas.pen.width = 1;
    else if (mono && Canvas.pen.width == 0)
        Canvas.pen.width = 1;
    Canvas.brush.style = platform::BrushStyle::Solid;
    // The head is filled in the pen's colour; the brush stays solid afterwards.
    Canvas.brush.color = Canvas.pen.color;
    Canvas.polygon(head);
}

// ---- Attribute objects ----

TColorObj::TColorObj(platform::Color Color, std::uint8_t Layer) : Color(Color) {
    this->Layer = Layer;
    ObjectID = idColorObj;
    // No owner and no extents: the object only changes state for what follows it.
    takeHandle();
}

void TColorObj::ExportDXF(DrawView *Target) {
    // Sets the DXF colour for the objects written after it; the layer is not checked.
    if (Target)
        Target->DxfColor = DxfColorOfColor(Color);
}

std::unique_ptr<TGObject> TColorObj::TransformedCopy(TDrawing *, std::uint8_t Layer, double, double, double,
                                                     double, double, double, double, bool, bool) const {
    return std::make_unique<TColorObj>(Color, Layer);
}

// Replaces the base gate: no layer or view test, and the colour set on this canvas stays for every
// later object drawn in this mode.
void TColorObj::DrawOnPanel(DrawView &Panel, int Mode) {
    Canvas &canvas = canvasOfMode(Panel, Mode);
    canvas.pen.color = Color;
    canvas.font.color = Color;
}

TLineStyle::TLineStyle(int Style, int PenWidth, std::uint8_t Layer) : Style(Style), PenWidth(PenWidth) {
    this->Layer = Layer;
    ObjectID = idLineStyle;
    takeHandle();
}

void TLineStyle::ExportDXF(DrawView *Target) {
    if (!Target)
        return;
    Target->DxfLineType = static_cast<std::uint16_t>(DxfLineTypeOfPenStyle(Style));
    // The pen width becomes the DXF line scale for later objects.
    Target->LineScale = PenWidth;
}

std::unique_ptr<TGObject> TLineStyle::TransformedCopy(TDrawing *, std::uint8_t Layer, double, double, double,
                                                      double, double, double, double, bool, bool) const {
    return std::make_unique<TLineStyle>(Style, PenWidth, Layer);
}

void TLineStyle::DrawOnPanel(DrawView &Panel, int Mode) {
    Canvas &canvas = canvasOfMode(Panel, Mode);
    canvas.pen.style = PenStyleOfCode(Style);
    const auto &g = drawGlobals();
    // On a plot page the width counts printer dots: scaled, and never thinner than one screen
    // pixel's worth.
    canvas.pen.width = g.Monochrome ? std::max(PenWidth * g.PrintPixelFactor, g.PrintPixelFactor)
                                    : static_cast<int>(PenWidth);
}

TTextJustify::TTextJustify(std::uint8_t Horizontal, std::uint8_t Vertical, std::uint8_t Layer)
    : Horizontal(Horizontal), Vertical(Vertical) {
    this->Layer = Layer;
    ObjectID = idTextJustify;
    takeHandle();
    // Set at construction, so texts built after it with the short TText constructor take this
    // justification.
    drawGlobals().CurrentHorzJustify = Horizontal;
    drawGlobals().CurrentVertJustify = Vertical;
}

// Overrides Draw itself, so the globals change even with no target; replaying the drawing sets
// each text's justification in turn.
void TTextJustify::Draw(DrawView *, int) {
    drawGlobals().CurrentHorzJustify = Horizontal;
    drawGlobals().CurrentVertJustify = Vertical;
}

void TTextJustify::ExportDXF(DrawView *) {
    // Export replays the justification too, so order matters there as well.
    drawGlobals().CurrentHorzJustify = Horizontal;
    drawGlobals().CurrentVertJustify = Vertical;
}

std::unique_ptr<TGObject> TTextJustify::TransformedCopy(TDrawing *, std::uint8_t Layer, double, double,
                                                        double, double, double, double, double, bool,
                                                        bool) const {
    // The layer is taken as given, even 0, without copyLayer.
    return std::make_unique<TTextJustify>(Horizontal, Vertical, Layer);
}
