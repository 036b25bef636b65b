// The DXF entity of each shape object: LINE, POLYLINE with its VERTEX records, the triangle's
// closed POLYLINE, the arrow head's SOLID and TEXT. Each entity starts with its layer name, its
// line type (unless the object takes it from the layer) and its colour by the rule of its class.
#include "drawing/DrawGlobalsU.h"
#include "drawing/DxfU.h"
#include "drawing/Primitive.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

void entityStart(std::ostream &File, const char *Name, const TGObject &Object, std::uint16_t LineType) {
    WriteDxfString(File, 0, Name);
    WriteDxfString(File, 8, DxfLayerName(Object.Layer, LineType));
    if (!Object.LineStyleByLayer())
        WriteDxfString(File, 6, LineTypeName(LineType));
}

// The layer table colours the object.
bool colorFromLayer(const TGObject &Object) {
    return Object.ColorByLayer() && LayerStyleIndex(Object.Layer) > 0;
}

// Lines and polylines: wide pens show as colours 5 and 6.
void widthColor(std::ostream &File, const TGObject &Object, int Color, double LineScale) {
    if (colorFromLayer(Object))
        return;
    WriteDxfInt(File, 62, LineScale > 2.9 ? 5 : LineScale > 1.9 ? 6 : Color);
}

void vertex(std::ostream &File, const std::string &Layer, double X, double Y) {
    WriteDxfString(File, 0, "VERTEX");
    WriteDxfString(File, 8, Layer);
    WriteDxfReal(File, 10, X);
    WriteDxfReal(File, 20, Y);
}

} // namespace

void TLine::WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale) {
    entityStart(File, "LINE", *this, LineType);
    widthColor(File, *this, Color, LineScale);
    WriteDxfReal(File, 10, X);
    WriteDxfReal(File, 20, Y);
    WriteDxfReal(File, 11, X2);
    WriteDxfReal(File, 21, Y2);
}

void TPolyLine::WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale) {
    if (Vertices.Count() < 2)
        return;
    // DXF has no transition spiral: a list with spiral marks goes out as chords.
    const auto &items = Vertices.Vertices();
    const bool spiral =
        std::any_of(items.begin(), items.end(), [](const TVertix &v) { return std::fabs(v.Bulge) >= 9.0; });
    const TVertList chords = spiral ? Vertices.ArcsToChords(drawing::drawGlobals().ArcChords) : TVertList();
    const TVertList &list = spiral ? chords : Vertices;

    entityStart(File, "POLYLINE", *this, LineType);
    widthColor(File, *this, Color, LineScale);
    WriteDxfString(File, 66, "1");
    WriteDxfString(File, 70, "0");
    WriteDxfReal(File, 40, 0.0);
    WriteDxfReal(File, 41, 0.0);
    const std::string layer = DxfLayerName(Layer, LineType);
    for (const TVertix &v : list.Vertices()) {
        vertex(File, layer, v.X, v.Y);
        if (std::fabs(v.Bulge) > 1e-4 && std::fabs(v.Bulge) < 9.0)
            WriteDxfReal(File, 42, v.Bulge);
    }
    WriteDxfString(File, 0, "SEQEND");
}

void TTriangle::WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale) {
    entityStart(File, "POLYLINE", *this, LineType);
    widthColor(File, *this, Color, LineScale);
    WriteDxfString(File, 66, "1");
    WriteDxfString(File, 70, "4");
    const std::string layer = DxfLayerName(Layer, LineType);
    vertex(File, layer, X1, Y1);
    vertex(File, layer, X2, Y2);
    vertex(File, layer, X3, Y3);
    vertex(File, layer, X1, Y1);
    WriteDxfString(File, 0, "SEQEND");
}

void TArrow::WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double) {
    entityStart(File, "SOLID", *this, LineType);
    if (!colorFromLayer(*this))
        WriteDxfInt(File, 62, Color);
    double p1x, p1y, p2x, p2y;
    HeadPoints(p1x, p1y, p2x, p2y);
    WriteDxfReal(File, 10, X);
    WriteDxfReal(File, 20, Y);
    WriteDxfReal(File, 11, p1x);
    WriteDxfReal(File, 21, p1y);
    WriteDxfReal(File, 12, p2x);
    WriteDxfReal(File, 22, p2y);
    WriteDxfReal(File, 13, p2x);
    WriteDxfReal(File, 23, p2y);
}

void TText::WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double) {
    // Laid out at its own height, so the file does not depend on the zoom of the last screen
    // drawing (which lays texts out at whole pixel heights).
    LayOut(Height);
    entityStart(File, "TEXT", *this, LineType);
    if (!ColorByLayer())
        WriteDxfInt(File, 62, Color);
    constexpr double degree = 3.14159265358979323846 / 180.0;
    const double a = Angle * degree;
    WriteDxfReal(File, 10, AnchorX + std::sin(a) * TextCellFactor * Height);
    WriteDxfReal(File, 20, AnchorY - std::cos(a) * TextCellFactor * Height);
    WriteDxfReal(File, 40, Height);
    WriteDxfString(File, 1, EncodeForDxf(Text));
    WriteDxfReal(File, 50, Angle);
    WriteDxfReal(File, 41, DxfTextWidthFactor);
    WriteDxfString(File, 7, DxfStyleName(drawing::drawGlobals().DefaultFontName));
    WriteDxfInt(File, 72, HorzJustify);
    WriteDxfInt(File, 73, VertJustify);
    WriteDxfReal(File, 11, X);
    WriteDxfReal(File, 21, Y);
}
