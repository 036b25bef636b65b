// TDrawing, the display list of a plot: the drawing objects in drawing order, which it owns, with
// the extents of the objects on visible layers, a visibility flag for each of the 256 layers, a
// pen position, and the attribute values last appended. Plot routines fill it only through its
// factory operations: lines and pen moves, polylines, texts and aligned texts, triangle markers,
// arrow heads and arrow lines, horizontal and vertical dimensions, leader notes, colour,
// line-style and justification changes.
#pragma once

#include "drawing/Primitive.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Annotation layer of dimension and leader lines and arrow heads.
inline constexpr std::uint8_t DimensionLayer = 60;

class TDrawing {
  public:
    // Empty, extents reset, layers 0, 1, 60 and 61 shown.
    TDrawing();
    ~TDrawing();
    TDrawing(const TDrawing &) = delete;
    TDrawing &operator=(const TDrawing &) = delete;

    double MinX = 0.0, MinY = 0.0, MaxX = 0.0, MaxY = 0.0;
    double PenX = 0.0, PenY = 0.0;
    std::int32_t LastHorzJustify = 0;
    std::int32_t LastVertJustify = 0;
    std::int32_t CurrentLineStyle = 0;
    std::int32_t CurrentLineScale = 1;

    // The objects, index 0 first.
    int Count() const { return static_cast<int>(m_items.size()); }
    TGObject &Item(int Index) const { return *m_items.at(static_cast<std::size_t>(Index)); }
    const std::vector<std::unique_ptr<TGObject>> &Items() const { return m_items; }
    // Appends an object (a copy made by TransformedCopy, for instance); returns it.
    TGObject *Add(std::unique_ptr<TGObject> Object);
    // Frees every object and empties the list.
    void Clear();

    // Minima 1e10, maxima -1e10: the extents of an empty drawing.
    void ResetExtents();
    // Grows the extents to contain the box (no tolerance).
    void GrowExtents(double XMin, double YMin, double XMax, double YMax);
    // The box of the ink of the objects on shown layers: lines, polylines, markers, arrow heads
    // and the cells of texts, without the room that the extents keep around texts and plots.
    // False when nothing is drawn.
    bool InkExtents(TBox &Box) const;

    bool LayerVisible(int Layer) const;
    void SetLayerVisible(int Layer, bool Visible);
    void CopyLayers(const TDrawing &Source);
    // A new drawing with this one's layers, its objects turned by Angle degrees about (CX, CY)
    // (0: copied as they are), and its factory state (pen, last justification, line style).
    std::unique_ptr<TDrawing> TurnedCopy(double Angle, double CX, double CY) const;

    // Width in world units of Text at that height.
    double TextLength(const std::string &Text, double Height) const;

    // ---- Factory operations: each builds an object with this drawing as owner (growing the
    // extents) and appends it.

    TLine *AddLine(std::uint8_t Layer, bool ColorByLayer, double X1, double Y1, double X2, double Y2,
                   bool LineStyleByLayer);
    void MoveTo(double X, double Y);
    // A line from the pen position; the pen moves to (X, Y).
    TLine *LineTo(std::uint8_t Layer, bool ColorByLayer, double X, double Y, bool LineStyleByLayer);
    // The polyline owns the vertices.
    TPolyLine *AddPolyLine(TVertList Vertices, std::uint8_t Layer, bool ColorByLayer, bool LineStyleByLayer);
    TColorObj *AddColor(platform::Color Color, std::uint8_t Layer);
    // Appends only when Style or Scale differ from the current ones, or when forced.
    TLineStyle *AddLineStyle(int Style, int Scale, std::uint8_t Layer, bool Force);
    TTextJustify *AddTextJustify(std::uint8_t Horizontal, std::uint8_t Vertical, std::uint8_t Layer);
    // On the text layer when UseTextLayer, which is also the text's ColorByLayer.
    TText *AddText(const std::string &Text, std::uint8_t Layer, double X, double Y, double Height,
                   double Angle, bool UseTextLayer);
    // A justification object for Code, the text, and a justification object restoring the
    // previous justification. Codes (horizontal, vertical): 0 (1, 1), 1 (0, 2), -1 (2, 2),
    // 2 (1, 2), 3 (0, 1), -3 (2, 1); any other code adds no justification before the text.
    TText *AddAlignedText(const std::string &Text, int Code, double X, double Y, double Height, double Angle,
                          std::uint8_t Layer, bool UseTextLayer);
    TTriangle *AddTriangle(std::uint8_t Layer, bool ColorByLayer, double X, double Y, double Size,
                           bool LineStyleByLayer);
    TArrow *AddArrow(std::uint8_t Layer, bool ColorByLayer, double X, double Y, double Size, double Angle,
                     bool LineStyleByLayer);
    // Lines P1-P2 and P2-P3 and an arrow head of length Size at P1 pointing from P2 to P1.
    void AddArrowLine(std::uint8_t Layer, bool ColorByLayer, double X1, double Y1, double X2, double Y2,
                      double X3, double Y3, double Size, bool LineStyleByLayer);
    // Dimensions between two points with the dimension line at y = DimPos (horizontal) or
    // x = DimPos (vertical). TextSize and the arrow size are inches on paper; Scale is the world
    // units per inch. A TextSize of 0 or less puts the text outside.
    void AddHorzDimension(const std::string &Text, std::uint8_t Layer, double X1, double Y1, double X2,
                          double Y2, double DimPos, double TextSize, double Scale, bool UseAnnotationLayers);
    void AddVertDimension(const std::string &Text, std::uint8_t Layer, double X1, double Y1, double X2,
                          double Y2, double DimPos, double TextSize, double Scale, bool UseAnnotationLayers);
    // An arrow line from the target P1 over the elbow P2 to P3, and the text beside P3.
    void AddLeader(const std::string &Text, int Terminator, double X1, double Y1, double X2, double Y2,
                   double X3, double Y3, double TextSize, double Scale, std::uint8_t Layer,
                   bool UseAnnotationLayers);

  private:
    template <class T> T *append(std::unique_ptr<T> Object);

    std::vector<std::unique_ptr<TGObject>> m_items;
    std::array<bool, 256> m_layerVisible{};
};
