// The drawing objects and the routines they share. TGObject is the base of every object that a
// drawing holds in drawing order: the shapes (line, polyline, triangle marker, text, arrow head)
// and the attribute objects (colour, line style, text justification) that change the drawing
// state for what follows them. Objects draw only through the view interface DrawView (the plot
// panel, or a test view) onto a platform::Canvas. Beside the classes: the CAD text codes of
// drawing texts, the DXF colour palette, the pen colour and style an object takes from its
// layer, box tests, clipping of a segment to the visible window and the own rendering of
// dashed lines.
#pragma once

#include "engineering/ListU.h"
#include "platform/Canvas.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

class TDrawing;

namespace drawing {

// What a drawing object needs of the view it draws on. The plot panel implements it; the
// objects never keep a reference to it. A null view stands for any target that is not a plot
// panel: objects neither draw on it nor export to it.
class DrawView {
  public:
    virtual ~DrawView() = default;

    // True when the view's current drawing shows the layer.
    virtual bool LayerVisible(int Layer) const = 0;
    // Pixel of a world point in the current view (y grows downwards on the canvas).
    virtual int WorldToPixelX(double X) const = 0;
    virtual int WorldToPixelY(double Y) const = 0;
    // World x of a pixel column; n pixels are PixelToWorldX(n) - PixelToWorldX(0) world units.
    virtual double PixelToWorldX(int Px) const = 0;
    // Mode 0: the back buffer, or the page while a plot page is rendered.
    virtual platform::Canvas &BackCanvas() = 0;
    // Mode 1: the control itself, to show a new object at once.
    virtual platform::Canvas &ControlCanvas() = 0;

    // The visible window in world units (ViewTop > ViewBottom), recomputed by every redraw.
    double ViewLeft = 0.0;
    double ViewTop = 0.0;
    double ViewRight = 0.0;
    double ViewBottom = 0.0;
    // The world rectangle whose pixel coordinates lie between -32768 and 32768.
    double SafeLeft = 0.0;
    double SafeTop = 0.0;
    double SafeRight = 0.0;
    double SafeBottom = 0.0;
    // World units per pixel, the same for both axes.
    double Scale = 1.0;

    // DXF export state: the open file of an export, the current DXF colour number, line-type
    // number and line-type scale. The colour and line-style objects change them.
    std::ostream *DxfFile = nullptr;
    int DxfColor = 7;
    std::uint16_t DxfLineType = 1;
    double LineScale = 0.0;
};

} // namespace drawing

// Bits of TGObject::Flags.
struct GFlag {
    static constexpr std::uint8_t ColorByLayer = 1;     // pen colour from the layer
    static constexpr std::uint8_t LineStyleByLayer = 2; // pen style from the layer
};

// Type numbers of the classes.
enum : std::uint8_t {
    idLine = 1,
    idPolyLine = 2,
    idText = 8,
    idColorObj = 11,
    idLineStyle = 12,
    idTextJustify = 13,
    idTriangle = 14,
    idArrow = 15,
};

class TGObject {
  public:
    // A bare object: no flags, ObjectID 0, nothing else set. Owner is not kept.
    explicit TGObject(TDrawing *Owner = nullptr);
    virtual ~TGObject() = default;
    TGObject(const TGObject &) = delete;
    TGObject &operator=(const TGObject &) = delete;

    std::uint8_t Flags = 0;
    std::uint8_t ObjectID = 0;
    std::uint8_t Layer = 0;
    std::int32_t Handle = 0; // entity number, unique since the program started
    // Bounding box in world units; 0 in the attribute objects.
    double XMin = 0.0;
    double YMin = 0.0;
    double XMax = 0.0;
    double YMax = 0.0;

    bool ColorByLayer() const { return (Flags & GFlag::ColorByLayer) != 0; }
    bool LineStyleByLayer() const { return (Flags & GFlag::LineStyleByLayer) != 0; }

    // Draws on a plot panel (DrawOnPanel); a null target draws nothing.
    virtual void Draw(drawing::DrawView *Target, int Mode);
    // Writes the object's entity into the panel's DXF file when the panel shows its layer.
    virtual void ExportDXF(drawing::DrawView *Target);
    // The bounding box overlaps the panel's visible window (tolerance 1e-4); false for no panel.
    virtual bool InView(const drawing::DrawView *Target) const;
    // A copy built in NewOwner: each defining point p becomes (DX, DY) + ((p - C) scaled by
    // ScaleX, ScaleY) turned by Angle degrees; on Layer, or on the object's own layer when Layer
    // is 0 (attribute objects take Layer as given).
    virtual std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX,
                                                      double CY, double DX, double DY, double ScaleX,
                                                      double ScaleY, double Angle, bool ColorByLayer,
                                                      bool LineStyleByLayer) const;
    // Grows the owner drawing's extents by the object (shapes only).
    virtual void UpdateExtents(TDrawing *Owner);
    // Layer and view gate, canvas of the mode, then DrawImpl.
    virtual void DrawOnPanel(drawing::DrawView &Panel, int Mode);
    virtual void DrawImpl(drawing::DrawView &Panel, platform::Canvas &Canvas);
    // The object's DXF entity; written by the DXF writer's entity routines.
    virtual void WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale);

  protected:
    void setFlags(bool colorByLayer, bool lineStyleByLayer);
    // Adds 1 to the entity counter and takes it as Handle.
    void takeHandle();
    void setBox(double xmin, double ymin, double xmax, double ymax);
    static platform::Canvas &canvasOfMode(drawing::DrawView &Panel, int Mode);
};

// An object with a reference point.
class TGObjectR : public TGObject {
  public:
    using TGObject::TGObject;
    double X = 0.0;
    double Y = 0.0;
};

// ---- Lines and polylines ----

class TLine : public TGObjectR {
  public:
    TLine(TDrawing *Owner, double X1, double Y1, double X2, double Y2, std::uint8_t Layer, bool ColorByLayer,
          bool LineStyleByLayer);
    double X2 = 0.0;
    double Y2 = 0.0;

    std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                              double DX, double DY, double ScaleX, double ScaleY,
                                              double Angle, bool ColorByLayer,
                                              bool LineStyleByLayer) const override;
    void UpdateExtents(TDrawing *Owner) override;
    void DrawImpl(drawing::DrawView &Panel, platform::Canvas &Canvas) override;
    void WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale) override;
};

class TPolyLine : public TGObject {
  public:
    // Takes the vertices over.
    TPolyLine(TDrawing *Owner, TVertList Vertices, std::uint8_t Layer, bool ColorByLayer,
              bool LineStyleByLayer);
    TVertList Vertices;

    std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                              double DX, double DY, double ScaleX, double ScaleY,
                                              double Angle, bool ColorByLayer,
                                              bool LineStyleByLayer) const override;
    void UpdateExtents(TDrawing *Owner) override;
    void DrawImpl(drawing::DrawView &Panel, platform::Canvas &Canvas) override;
    void WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale) override;
};

// ---- Triangle marker, text, arrow head ----

// Equilateral triangle marker, apex up.
class TTriangle : public TGObject {
  public:
    // Centred (centroid) at (X, Y) with side Size.
    TTriangle(TDrawing *Owner, double X, double Y, double Size, std::uint8_t Layer, bool ColorByLayer,
              bool LineStyleByLayer);
    static std::unique_ptr<TTriangle> CreateFromPoints(TDrawing *Owner, double X1, double Y1, double X2,
                                                       double Y2, double X3, double Y3, std::uint8_t Layer,
                                                       bool ColorByLayer, bool LineStyleByLayer);
    double X1 = 0.0, Y1 = 0.0;
    double X2 = 0.0, Y2 = 0.0;
    double X3 = 0.0, Y3 = 0.0;

    std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                              double DX, double DY, double ScaleX, double ScaleY,
                                              double Angle, bool ColorByLayer,
                                              bool LineStyleByLayer) const override;
    void UpdateExtents(TDrawing *Owner) override;
    void DrawImpl(drawing::DrawView &Panel, platform::Canvas &Canvas) override;
    void WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale) override;

  private:
    TTriangle() = default;
    void construct(TDrawing *Owner, std::uint8_t Layer, bool ColorByLayer, bool LineStyleByLayer);
};

// Annotation text at the insertion point (X, Y), justified by the current justification.
class TText : public TGObjectR {
  public:
    TText(TDrawing *Owner, double X, double Y, const std::string &Text, double Height, double Angle,
          std::uint8_t Layer, bool ColorByLayer);
    // The same with its own justification codes (a copy keeps the justification of its original).
    TText(TDrawing *Owner, double X, double Y, const std::string &Text, double Height, double Angle,
          std::uint8_t Layer, bool ColorByLayer, std::uint8_t HorzJustify, std::uint8_t VertJustify);

    std::string Text; // with CAD text codes
    double Height = 0.0;
    double Width = 0.0; // Height x TextWidthRatio(Text), measured once
    double Angle = 0.0;
    // Top-left corner of the text cell as the last layout placed it.
    double AnchorX = 0.0;
    double AnchorY = 0.0;
    std::uint8_t HorzJustify = 0;
    std::uint8_t VertJustify = 0;

    // Places the anchor for a character height of h world units. A new text is laid out at its
    // own height; every screen drawing lays it out again at its height rounded to whole pixels.
    void LayOut(double h);

    std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                              double DX, double DY, double ScaleX, double ScaleY,
                                              double Angle, bool ColorByLayer,
                                              bool LineStyleByLayer) const override;
    void UpdateExtents(TDrawing *Owner) override;
    void DrawImpl(drawing::DrawView &Panel, platform::Canvas &Canvas) override;
    void WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale) override;
};

// Cell height of a text over its character height (26/21).
inline constexpr double TextCellFactor = 1.2380952380952381;
// The width factor a text is written to a DXF file with: a CAD program draws each character of
// its stroke font at most this many heights wide.
inline constexpr double DxfTextWidthFactor = 0.75;

// Filled arrow head with its tip at (X, Y), pointing at Angle degrees.
class TArrow : public TGObjectR {
  public:
    TArrow(TDrawing *Owner, double X, double Y, double Size, double Angle, std::uint8_t Layer,
           bool ColorByLayer, bool LineStyleByLayer);
    double Size = 0.0;
    double Angle = 0.0;

    // The two back corners: tip + (-Size, +-0.167 Size) turned by Angle.
    void HeadPoints(double &P1x, double &P1y, double &P2x, double &P2y) const;

    std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                              double DX, double DY, double ScaleX, double ScaleY,
                                              double Angle, bool ColorByLayer,
                                              bool LineStyleByLayer) const override;
    void UpdateExtents(TDrawing *Owner) override;
    void DrawImpl(drawing::DrawView &Panel, platform::Canvas &Canvas) override;
    void WriteDXF(std::ostream &File, std::uint16_t LineType, int Color, double LineScale) override;
};

// ---- Attribute objects ----

// Colours what follows: pen and font colour on a panel, the DXF colour in an export.
class TColorObj : public TGObject {
  public:
    TColorObj(platform::Color Color, std::uint8_t Layer);
    platform::Color Color = 0;

    void ExportDXF(drawing::DrawView *Target) override;
    std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                              double DX, double DY, double ScaleX, double ScaleY,
                                              double Angle, bool ColorByLayer,
                                              bool LineStyleByLayer) const override;
    void DrawOnPanel(drawing::DrawView &Panel, int Mode) override;
};

// Pen style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 custom pattern) and width in
// pixels of what follows.
class TLineStyle : public TGObject {
  public:
    TLineStyle(int Style, int PenWidth, std::uint8_t Layer);
    std::int32_t Style = 0;
    std::int32_t PenWidth = 1;

    void ExportDXF(drawing::DrawView *Target) override;
    std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                              double DX, double DY, double ScaleX, double ScaleY,
                                              double Angle, bool ColorByLayer,
                                              bool LineStyleByLayer) const override;
    void DrawOnPanel(drawing::DrawView &Panel, int Mode) override;
};

// Sets the current justification that the texts constructed after it take; also whenever it is
// drawn or exported, whatever the target.
class TTextJustify : public TGObject {
  public:
    TTextJustify(std::uint8_t Horizontal, std::uint8_t Vertical, std::uint8_t Layer);
    std::uint8_t Horizontal = 0;
    std::uint8_t Vertical = 0;

    void Draw(drawing::DrawView *Target, int Mode) override;
    void ExportDXF(drawing::DrawView *Target) override;
    std::unique_ptr<TGObject> TransformedCopy(TDrawing *NewOwner, std::uint8_t Layer, double CX, double CY,
                                              double DX, double DY, double ScaleX, double ScaleY,
                                              double Angle, bool ColorByLayer,
                                              bool LineStyleByLayer) const override;
};

// ---- CAD text codes ----

// The shown form of a drawing text: "%%d", "%%p", "%%c" become the degree, plus-minus and
// diameter signs, "%%u" and "%%o" are removed, "%%nnn" becomes the symbol of number nnn, "%%%"
// a percent sign; one kind of written fraction becomes its character. Special characters are
// UTF-8.
std::string DecodeForDisplay(const std::string &Text);
// Every "1/4" becomes the quarter sign; else every "1/2" the half sign; else every "3/4" the
// three-quarters sign.
void ReplaceFractions(std::string &Text);
// The character of symbol numbers 127 to 149; empty for any other number.
std::string SymbolChar(std::uint8_t Code);
// The DXF form of a text: every degree sign and "^" becomes "%%127", every plus-minus sign
// "%%128".
std::string EncodeForDxf(const std::string &Text);
// The DXF text style standing for a screen font (exact, case-sensitive names).
std::string DxfStyleName(const std::string &FontName);
// Width of Text in the drawing font at 12 points over the pixel height of that font.
double TextWidthRatio(const std::string &Text);

// ---- Colours, layers and pens ----

// Canvas colour of each DXF colour number.
extern const std::array<platform::Color, 256> DxfPalette;
// Canvas colour of a DXF colour number; colour 0 on a black panel is white, 7 on a white one
// black.
platform::Color DxfColorToRGB(int Number);
// DXF colour number whose palette colour is nearest (sum of the component differences).
int NearestDxfColor(platform::Color Color);
// DXF colour number of a colour object's colour: the common colours by name, else the nearest.
int DxfColorOfColor(platform::Color Color);
// DXF line-type number of a line-style object's pen style.
int DxfLineTypeOfPenStyle(int Style);

// Pen style codes of the drawing objects (0 solid .. 5 custom pattern, 7 clear) and the
// platform's pen styles.
int PenStyleCode(platform::PenStyle Style);
platform::PenStyle PenStyleOfCode(int Code);

int PenStyleOfLineType(const std::string &LineType);
// Pen colour of an object with ColorByLayer; black on layers up to 62 while monochrome.
platform::Color LayerPenColor(int Layer, int PenStyle, platform::Color Current);
platform::Color LayerTextColor(int Layer, platform::Color Current);
// Pen style of an object with LineStyleByLayer.
int LayerLineStyle(int Layer, int Current);

// ---- Boxes, clipping and dashes ----

struct TBox {
    double XMin = 0.0;
    double YMin = 0.0;
    double XMax = 0.0;
    double YMax = 0.0;
};

TBox BoxOfPoints(double x1, double y1, double x2, double y2);
// Strict overlap with the visible window; true for no panel.
bool BoxOverlapsView(const drawing::DrawView *Panel, const TBox &Box);
// Strictly inside the safe window; true for no panel.
bool BoxInsideSafeWindow(const drawing::DrawView *Panel, const TBox &Box);
// The object's box lies strictly inside the visible window.
bool InsideView(const TGObject &Object, const drawing::DrawView &Panel);

// Cuts the segment (X1in, Y1in)-(X2in, Y2in) to the panel's visible window, keeping its
// direction: (X1, Y1)-(X2, Y2) is the part inside. False, with the outputs unchanged, when the
// segment misses the window. With no panel the segment is returned whole.
bool ClipLineBoundary(const drawing::DrawView *Panel, double &X1, double &Y1, double X1in, double Y1in,
                      double X2in, double Y2in, double &X2, double &Y2);

// The canvas pen cannot be trusted to draw its own pattern: a wide non-solid pen, or the custom
// pattern.
bool NeedsOwnDash(const platform::Canvas &Canvas);
// "-" dash, "." dot, " " gap, repeated along a line; styles 0 and 6 have none (raises).
std::string PatternOfStyle(int Style);
// A segment in the canvas pen, its end pixel included; own dashes where needed.
void StyledLine(drawing::DrawView &Panel, platform::Canvas &Canvas, double X1, double Y1, double X2,
                double Y2);
// A polyline in the canvas pen with own dashes, clipped to the visible window, the pattern
// running on across the vertices of each visible run.
void StyledPolyline(drawing::DrawView &Panel, platform::Canvas &Canvas, const TVertList &Vertices,
                    bool ConvertArcs);
void DashedLine(drawing::DrawView &Panel, platform::Canvas &Canvas, const std::string &Pattern, double X1,
                double Y1, double X2, double Y2);
// Connected straight segments with one continuous pattern.
void DashedPolyline(drawing::DrawView &Panel, platform::Canvas &Canvas, const TVertList &Points,
                    const std::string &Pattern);
