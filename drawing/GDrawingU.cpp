// The drawing: its list of objects, extents and layer flags, and the factory operations through
// which plot routines build it, among them the dimension and leader annotations.
#include "drawing/GDrawingU.h"

#include "drawing/DrawGlobalsU.h"
#include "engineering/GeomU.h"

#include <algorithm>
#include <cmath>

namespace {

// Paper sizes in inches.
constexpr double kGap = 0.03125;       // extension-line gap and overshoot, text offset
// Both sizes are multiplied by Scale in the dimension and leader routines to become world units.
// For example, Scale 48 gives a gap of 1.5 and an arrow head of 4.5.
constexpr double kArrowSize = 0.09375; // arrow head length

} // namespace

TDrawing::TDrawing() {
    // The extents start inverted, so the first GrowExtents replaces them with its box.
    ResetExtents();
    // Every layer starts hidden except 0, 1, 61 and 60, which is DimensionLayer, so annotations
    // are shown by default.
    m_layerVisible.fill(false);
    for (int layer : {0, 1, 60, 61})
        m_layerVisible[static_cast<std::size_t>(layer)] = true;
}

TDrawing::~TDrawing() = default;

// The raw pointer is taken before the move. It stays valid after later appends because growing the
// vector moves only the unique_ptrs, not the objects. It lasts until Clear or the drawing's
// destruction.
template <class T> T *TDrawing::append(std::unique_ptr<T> Object) {
    T *raw = Object.get();
    m_items.push_back(std::move(Object));
    return raw;
}

TGObject *TDrawing::Add(std::unique_ptr<TGObject> Object) {
    // T is deduced as TGObject here, so the result carries no concrete type.
    return append(std::move(Object));
}

void TDrawing::Clear() {
    // Only the objects go. The extents, pen, justification and line-style state and the layer
    // flags stay as they are.
    m_items.clear();
}

void TDrawing::ResetExtents() {
    // Minima above maxima mark "nothing yet". For example, GrowExtents(0, 0, 2, 3) after a reset
    // leaves exactly 0, 0, 2, 3.
    MinX = 1e10;
    MinY = 1e10;
    MaxX = -1e10;
    MaxY = -1e10;
}

void TDrawing::GrowExtents(double XMin, double YMin, double XMax, double YMax) {
    MinX = std::min(MinX, XMin);
    MinY = std::min(MinY, YMin);
    MaxX = std::max(MaxX, XMax);
    MaxY = std::max(MaxY, YMax);
}

bool TDrawing::InkExtents(TBox &Box) const {
    // Box is written only when at least one finite point was taken, so on false the caller's box
    // is untouched.
    bool any = false;
    TBox box{1e300, 1e300, -1e300, -1e300};
    auto take = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        box.XMin = std::min(box.XMin, x);
        box.YMin = std::min(box.YMin, y);
        box.XMax = std::max(box.XMax, x);
        box.YMax = std::max(box.YMax, y);
        any = true;
    };
    for (const auto &item : m_items) {
        const TGObject &object = *item;
        // Layers outside 0..255 count as hidden, so their objects are skipped.
        if (!LayerVisible(object.Layer))
            continue;
        // Only lines, polylines, triangles, arrows and texts contribute. Every other kind, such as
        // colour, line-style and justification objects, adds nothing.
        switch (object.ObjectID) {
        case idLine:
        case idPolyLine:
        case idTriangle:
            // An object whose stored minimum exceeds its maximum contributes nothing, so an
            // inverted box cannot widen the result.
            if (object.XMin <= object.XMax && object.YMin <= object.YMax) {
                take(object.XMin, object.YMin);
                take(object.XMax, object.YMax);
            }
            break;
        case idArrow: {
            const auto &arrow = static_cast<const TArrow &>(object);
            double p1x, p1y, p2x, p2y;
            // The arrow's stored box is not used. The tip and the two barb points returned by
            // HeadPoints are taken one by one.
            arrow.HeadPoints(p1x, p1y, p2x, p2y);
            take(arrow.X, arrow.Y);
            take(p1x, p1y);
            take(p2x, p2y);
            break;
        }
        case idText: {
            // The cell at the text's own height, placed by its justification about the insertion
            // point as TText::LayOut places it: its width along the text, its height across it.
            const auto &text = static_cast<const TText &>(object);
            const double cell = TextCellFactor * text.Height;
            // For example, with Width 4, cell 1.2, HorzJustify 2 and VertJustify 2, left is -4 and
            // top is 0.6. The unrotated cell spans x -4..0 and y -0.6..0.6 about the insertion
            // point.
            const double left = text.HorzJustify == 1 ? -text.Width / 2.0 : text.HorzJustify == 2 ? -text.Width : 0.0;
            const double top = text.VertJustify == 2 ? cell / 2.0 : text.VertJustify == 3 ? 0.0 : cell;
            const double corners[4][2] = {
                {left, top}, {left + text.Width, top}, {left + text.Width, top - cell}, {left, top - cell}};
            for (const auto &c : corners) {
                double ox, oy;
                // All four corners are turned by the text's angle and taken, so a rotated cell is
                // covered by its axis-aligned bounding box.
                RotateVector(text.Angle, c[0], c[1], ox, oy);
                take(text.X + ox, text.Y + oy);
            }
            break;
        }
        default:
            break;
        }
    }
    if (any)
        Box = box;
    return any;
}

std::unique_ptr<TDrawing> TDrawing::TurnedCopy(double Angle, double CX, double CY) const {
    auto copy = std::make_unique<TDrawing>();
    copy->CopyLayers(*this);
    // Origin and target are both (CX, CY) with unit scales, so each object is only turned. It
    // keeps its layer and its by-layer colour and line-style flags, and the copy is its owner.
    for (const auto &object : m_items)
        copy->Add(object->TransformedCopy(copy.get(), object->Layer, CX, CY, CX, CY, 1.0, 1.0, Angle,
                                          object->ColorByLayer(), object->LineStyleByLayer()));
    // The factory state goes along, so that objects added later compare with the right values.
    copy->PenX = PenX;
    copy->PenY = PenY;
    copy->LastHorzJustify = LastHorzJustify;
    copy->LastVertJustify = LastVertJustify;
    copy->CurrentLineStyle = CurrentLineStyle;
    copy->CurrentLineScale = CurrentLineScale;
    return copy;
}

bool TDrawing::LayerVisible(int Layer) const {
    // The range test keeps the std::array index in bounds for any int.
    return Layer >= 0 && Layer <= 255 && m_layerVisible[static_cast<std::size_t>(Layer)];
}

void TDrawing::SetLayerVisible(int Layer, bool Visible) {
    // Out-of-range layers are ignored silently.
    if (Layer >= 0 && Layer <= 255)
        m_layerVisible[static_cast<std::size_t>(Layer)] = Visible;
}

void TDrawing::CopyLayers(const TDrawing &Source) {
    m_layerVisible = Source.m_layerVisible;
}

double TDrawing::TextLength(const std::string &Text, double Height) const {
    // The width is proportional to the height. For example, a ratio of 3.5 at height 0.2 gives
    // 0.7.
    return TextWidthRatio(Text) * Height;
}

// ---- Factory operations ----

TLine *TDrawing::AddLine(std::uint8_t Layer, bool ColorByLayer, double X1, double Y1, double X2, double Y2,
                         bool LineStyleByLayer) {
    return append(std::make_unique<TLine>(this, X1, Y1, X2, Y2, Layer, ColorByLayer, LineStyleByLayer));
}

void TDrawing::MoveTo(double X, double Y) {
    PenX = X;
    PenY = Y;
}

TLine *TDrawing::LineTo(std::uint8_t Layer, bool ColorByLayer, double X, double Y, bool LineStyleByLayer) {
    // The line starts at the old pen position, so the pen may move only after the line is built.
    TLine *line = AddLine(Layer, ColorByLayer, PenX, PenY, X, Y, LineStyleByLayer);
    MoveTo(X, Y);
    return line;
}

TPolyLine *TDrawing::AddPolyLine(TVertList Vertices, std::uint8_t Layer, bool ColorByLayer,
                                 bool LineStyleByLayer) {
    return append(
        std::make_unique<TPolyLine>(this, std::move(Vertices), Layer, ColorByLayer, LineStyleByLayer));
}

TColorObj *TDrawing::AddColor(platform::Color Color, std::uint8_t Layer) {
    return append(std::make_unique<TColorObj>(Color, Layer));
}

TLineStyle *TDrawing::AddLineStyle(int Style, int Scale, std::uint8_t Layer, bool Force) {
    // Nothing is appended and nullptr is returned when the style is unchanged. Callers must allow
    // for a null result. The current values are updated before the object is appended.
    if (Style == CurrentLineStyle && Scale == CurrentLineScale && !Force)
        return nullptr;
    CurrentLineStyle = Style;
    CurrentLineScale = Scale;
    return append(std::make_unique<TLineStyle>(Style, Scale, Layer));
}

TTextJustify *TDrawing::AddTextJustify(std::uint8_t Horizontal, std::uint8_t Vertical, std::uint8_t Layer) {
    // Every call appends an object and records the new justification, which AddAlignedText reads
    // to restore it.
    LastHorzJustify = Horizontal;
    LastVertJustify = Vertical;
    return append(std::make_unique<TTextJustify>(Horizontal, Vertical, Layer));
}

TText *TDrawing::AddText(const std::string &Text, std::uint8_t Layer, double X, double Y, double Height,
                         double Angle, bool UseTextLayer) {
    // With UseTextLayer the given Layer is ignored in favour of the global text layer.
    const auto layer = UseTextLayer ? static_cast<std::uint8_t>(drawing::drawGlobals().TextLayer) : Layer;
    return append(std::make_unique<TText>(this, X, Y, Text, Height, Angle, layer, UseTextLayer));
}

TText *TDrawing::AddAlignedText(const std::string &Text, int Code, double X, double Y, double Height,
                                double Angle, std::uint8_t Layer, bool UseTextLayer) {
    // The previous values are saved before the switch because AddTextJustify overwrites
    // LastHorzJustify and LastVertJustify. All justification objects here go on layer 1.
    const auto previousH = static_cast<std::uint8_t>(LastHorzJustify);
    const auto previousV = static_cast<std::uint8_t>(LastVertJustify);
    switch (Code) {
    case 0:
        AddTextJustify(1, 1, 1);
        break;
    case 1:
        AddTextJustify(0, 2, 1);
        break;
    case -1:
        AddTextJustify(2, 2, 1);
        break;
    case 2:
        AddTextJustify(1, 2, 1);
        break;
    case 3:
        AddTextJustify(0, 1, 1);
        break;
    case -3:
        AddTextJustify(2, 1, 1);
        break;
    default:
        break;
    }
    TText *text = AddText(Text, Layer, X, Y, Height, Angle, UseTextLayer);
    // The restoring object is appended for every code, including codes that added no justification
    // first.
    AddTextJustify(previousH, previousV, 1);
    return text;
}

TTriangle *TDrawing::AddTriangle(std::uint8_t Layer, bool ColorByLayer, double X, double Y, double Size,
                                 bool LineStyleByLayer) {
    return append(std::make_unique<TTriangle>(this, X, Y, Size, Layer, ColorByLayer, LineStyleByLayer));
}

TArrow *TDrawing::AddArrow(std::uint8_t Layer, bool ColorByLayer, double X, double Y, double Size,
                           double Angle, bool LineStyleByLayer) {
    return append(std::make_unique<TArrow>(this, X, Y, Size, Angle, Layer, ColorByLayer, LineStyleByLayer));
}

void TDrawing::AddArrowLine(std::uint8_t Layer, bool ColorByLayer, double X1, double Y1, double X2, double Y2,
                            double X3, double Y3, double Size, bool LineStyleByLayer) {
    AddLine(Layer, ColorByLayer, X1, Y1, X2, Y2, LineStyleByLayer);
    AddLine(Layer, ColorByLayer, X2, Y2, X3, Y3, LineStyleByLayer);
    // The angle runs from P2 to P1, so the head points at P1.
    AddArrow(Layer, ColorByLayer, X1, Y1, Size, LineAngle(X2, Y2, X1, Y1), LineStyleByLayer);
}

void TDrawing::AddHorzDimension(const std::string &Text, std::uint8_t Layer, double X1, double Y1, double X2,
                                double Y2, double DimPos, double TextSize, double Scale,
                                bool UseAnnotationLayers) {
    const double s = Scale;
    // The absolute value keeps a size for negative input, whose sign only chooses the outside
    // layout below. A size under 1e-4, including 0, becomes the default text size.
    double t = std::fabs(TextSize);
    if (t < 1e-4)
        t = drawing::drawGlobals().DefaultTextSize;
    const double g = kGap * s;
    const double a = kArrowSize * s;
    const bool use = UseAnnotationLayers;
    const std::uint8_t lineLayer = use ? DimensionLayer : Layer;
    // The text length is measured at the scaled height that the text is drawn at.
    const double L = TextLength(Text, s * t);

    // A is the point with the smaller x (P1 only when X2 > X1).
    const bool firstIsA = X2 > X1;
    const double xa = firstIsA ? X1 : X2, ya = firstIsA ? Y1 : Y2;
    const double xb = firstIsA ? X2 : X1, yb = firstIsA ? Y2 : Y1;
    // +1 makes the extension line run upward when the point is at or below the dimension line. For
    // example, with ya 0, DimPos 5 and Scale 8 (g 0.25), it goes from (xa, 0.25) to (xa, 5.25).
    const double da = ya <= DimPos ? 1.0 : -1.0;
    const double db = yb <= DimPos ? 1.0 : -1.0;

    // Extension lines: from g off the measured point to g past the dimension line.
    MoveTo(xa, ya + da * g);
    LineTo(lineLayer, use, xa, DimPos + da * g, false);
    MoveTo(xb, yb + db * g);
    LineTo(lineLayer, use, xb, DimPos + db * g, false);

    // The text fits when its length is strictly less than the span and TextSize is positive. For
    // example, L 1.5 over a span of 1.5 takes the outside layout.
    if (L < std::fabs(X2 - X1) && TextSize > 0.0) {
        MoveTo(xa, DimPos);
        LineTo(lineLayer, use, xb, DimPos, false);
        // Angles are in degrees. The heads at the ends point outward: 180 is left at A, 0 is right
        // at B.
        AddArrow(lineLayer, use, xa, DimPos, a, 180.0, false);
        AddArrow(lineLayer, use, xb, DimPos, a, 0.0, false);
        // The text is centred g above the line and goes on Layer, not the dimension layer.
        AddAlignedText(Text, 0, (xa + xb) / 2.0, DimPos + g, s * t, 0.0, Layer, use);
        return;
    }
    // The text does not fit: short dimension lines outside, arrows pointing inwards, the text
    // beside the second point given.
    const double outside = (t + kArrowSize) * s;
    MoveTo(xa, DimPos);
    LineTo(lineLayer, use, xa - outside, DimPos, false);
    MoveTo(xb, DimPos);
    LineTo(lineLayer, use, xb + outside, DimPos, false);
    AddArrow(lineLayer, use, xa, DimPos, a, 0.0, false);
    AddArrow(lineLayer, use, xb, DimPos, a, 180.0, false);
    // When X2 > X1, P2 is B and the text sits to its right. Otherwise P2 is A and the text sits to
    // its left, right-aligned with code -3.
    if (X2 > X1)
        AddAlignedText(Text, 3, xb + outside / 2.0, DimPos + g, s * t, 0.0, Layer, use);
    else
        AddAlignedText(Text, -3, xa - outside / 2.0, DimPos + g, s * t, 0.0, Layer, use);
}

void TDrawing::AddVertDimension(const std::string &Text, std::uint8_t Layer, double X1, double Y1, double X2,
                                double Y2, double DimPos, double TextSize, double Scale,
                                bool UseAnnotationLayers) {
    const double s = Scale;
    double t = std::fabs(TextSize);
    if (t < 1e-4)
        t = drawing::drawGlobals().DefaultTextSize;
    const double g = kGap * s;
    const double a = kArrowSize * s;
    const bool use = UseAnnotationLayers;
    const std::uint8_t lineLayer = use ? DimensionLayer : Layer;
    const double L = TextLength(Text, s * t);

    // A is the lower point (P1 only when Y2 > Y1).
    const bool firstIsA = Y2 > Y1;
    const double xa = firstIsA ? X1 : X2, ya = firstIsA ? Y1 : Y2;
    const double xb = firstIsA ? X2 : X1, yb = firstIsA ? Y2 : Y1;
    double da, db;
    // Each extension line runs from its point toward DimPos. For example, with xa 0, xb 10 and
    // DimPos 4, da is +1 and db is -1, so A's line goes right and B's goes left.
    if (DimPos <= xa && DimPos <= xb) {
        da = db = -1.0;
    } else if (DimPos >= xa && DimPos >= xb) {
        da = db = 1.0;
    } else if (xa < DimPos && DimPos < xb) {
        da = 1.0;
        db = -1.0;
    } else {
        da = -1.0;
        db = 1.0;
    }

    MoveTo(xa + da * g, ya);
    LineTo(lineLayer, use, DimPos + da * g, ya, false);
    MoveTo(xb + db * g, yb);
    LineTo(lineLayer, use, DimPos + db * g, yb, false);

    if (L < std::fabs(Y2 - Y1) && TextSize > 0.0) {
        MoveTo(DimPos, ya);
        LineTo(lineLayer, use, DimPos, yb, false);
        AddArrow(lineLayer, use, DimPos, ya, a, 270.0, false);
        AddArrow(lineLayer, use, DimPos, yb, a, 90.0, false);
        // The text is turned 90 degrees and placed g to the left of the dimension line, halfway
        // between the points.
        AddAlignedText(Text, 0, DimPos - g, (ya + yb) / 2.0, s * t, 90.0, Layer, use);
        return;
    }
    const double outside = (t + kArrowSize) * s;
    MoveTo(DimPos, ya);
    LineTo(lineLayer, use, DimPos, ya - outside, false);
    MoveTo(DimPos, yb);
    LineTo(lineLayer, use, DimPos, yb + outside, false);
    AddArrow(lineLayer, use, DimPos, ya, a, 90.0, false);
    AddArrow(lineLayer, use, DimPos, yb, a, 270.0, false);
    // As in the horizontal case, the text goes beyond the second point given, above B or below A.
    if (Y2 > Y1)
        AddAlignedText(Text, 3, DimPos - g, yb + outside / 2.0, s * t, 90.0, Layer, use);
    else
        AddAlignedText(Text, -3, DimPos - g, ya - outside / 2.0, s * t, 90.0, Layer, use);
}

void TDrawing::AddLeader(const std::string &Text, int, double X1, double Y1, double X2, double Y2, double X3,
                         double Y3, double TextSize, double Scale, std::uint8_t Layer,
                         bool UseAnnotationLayers) {
    // Every terminator is an arrow head at the target.
    const double s = Scale;
    const double g = kGap * s;
    const bool use = UseAnnotationLayers;
    const std::uint8_t lineLayer = use ? DimensionLayer : Layer;
    // Unlike the dimensions, the arrow line takes its line style by layer. TextSize is used as
    // given, with no default substituted.
    AddArrowLine(lineLayer, use, X1, Y1, X2, Y2, X3, Y3, kArrowSize * s, true);
    // The text goes on the side of P3 away from the elbow: left-aligned to the right, or
    // right-aligned to the left, g off P3.
    if (X3 > X2)
        AddAlignedText(Text, 1, X3 + g, Y3, s * TextSize, 0.0, Layer, use);
    else
        AddAlignedText(Text, -1, X3 - g, Y3, s * TextSize, 0.0, Layer, use);
}
