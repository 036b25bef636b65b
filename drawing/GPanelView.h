// The plot panel without its window: the drawing it shows, the one mapping between world
// coordinates (feet or metres, y up) and pixels (y down), the view commands (fit all, zoom out
// and in, pan, zoom window, repeat), the two-click state of pan and zoom window fed by mouse
// events, the redraw into the back buffer, the DXF export, and the rendering of the drawing onto
// a plot page. The window (TGPanel) only supplies its size, its canvases, cursors and repaints,
// so all of this is testable without a screen.
#pragma once

#include "drawing/GDrawingU.h"
#include "drawing/Primitive.h"
#include "platform/Canvas.h"

#include <memory>
#include <string>

class TlmfImage;

namespace drawing {

// LastCommand values.
enum PanelCommand {
    cmdNone = 0,
    cmdZoomOut = 1,
    cmdZoomIn = 2,
    cmdPan = 3,
    cmdZoomWindow = 4,
    cmdFitAll = 5
};

// The plot state for the length of a plot: Begin sets Monochrome and the print pixel factor
// (printer over screen resolution, truncated); leaving the scope, by any way, sets them back to
// false and 1, also when the caller had set Monochrome before.
class PlotStateScope {
  public:
    PlotStateScope() = default;
    ~PlotStateScope();
    PlotStateScope(const PlotStateScope &) = delete;
    PlotStateScope &operator=(const PlotStateScope &) = delete;
    // ScreenDpi and PrinterDpi go to the drawing globals; a printer that cannot report its
    // resolution (0 or less) counts as having the screen's.
    void Begin(int ScreenDpi, int PrinterDpi);
};

// What a plot page is made from.
struct PlotPageRequest {
    std::string FileName; // project file; the header shows it without its folder
    std::string Note;     // follows the rotation in the header
    std::string Date;     // today, in the short date form
    double Scale = 1.0;   // world units per inch of paper
    double Angle = 0.0;   // rotation in degrees, counter-clockwise, less whole turns (PlotTurn)
    int PageWidth = 0;    // printable page in dots
    int PageHeight = 0;
    int ScreenWidth = 0;  // the rotation turns about the world point at the centre of a
    int ScreenHeight = 0; // screen-sized area of the panel
    bool Metric = false;  // world units are metres: the scale reads 1"=<s> m
    std::string Ratio;    // the scale as a ratio ("1:200") when it was given so
};

// "File:<name> Horiz. Scale: 1"=<s>', Rotation:<a>°<note>".
std::string PlotHeaderText(const std::string &FileName, double Scale, double Angle, const std::string &Note);
// The same with the scale as PlotScaleText gives it.
std::string PlotHeaderText(const PlotPageRequest &Request);
// The scale as the header states it: the ratio when there is one, otherwise 1"=<s>' in feet or
// 1"=<s> m in metres.
std::string PlotScaleText(double Scale, bool Metric, const std::string &Ratio = {});
// The caption of a plotting-scale edit, saying the unit of its number and the two forms it takes:
// Name + " (1\"=? ft, or 1:?):" in feet, Name + " (1\"=? m, or 1:?):" in metres (the forms
// PlotScaleText and TryPlotScale use).
std::string PlotScaleCaption(const std::string &Name, bool Metric);
// A plotting scale typed as world units per inch ("20", "5.08") or as a ratio of paper to world
// ("1:240" is 20 ft to the inch, "1:200" 5.08 m to the inch in metres). False for any other
// text or a ratio whose terms are not both greater than 0; Ratio gets "1:<n>" for a ratio and is
// emptied otherwise.
bool TryPlotScale(const std::string &Text, bool Metric, double &Scale, std::string *Ratio = nullptr);
// TryPlotScale, raising "'<text>' is not a valid floating point value" for a text it refuses.
double PlotScaleValue(const std::string &Text, bool Metric, std::string *Ratio = nullptr);

// Where a drawing lands on a plot page: whether all of it lies on the page below the header
// line, and the smallest scale at which it would (0 when any scale does; infinite when none).
struct PlotFit {
    bool Fits = true;
    double MinScale = 0.0;
};
// "The drawing does not fit the printable page at <scale>" with, when some scale would do, " (it
// needs <scale> or more)", the needed scale rounded up and written like the one given.
std::string PlotMisfitText(const PlotFit &Fit, double Scale, bool Metric, const std::string &Ratio);
// The plot scale at which the panel's view fills the page: landscape (1) the larger of the width
// and height ratios, portrait only the height ratio; times the printer's dots per inch.
double SuggestPlotScale(int Orientation, int ClientWidth, int ClientHeight, int PageWidth, int PageHeight,
                        double Scale, int XDpi);
// A suggested scale above 0.5 rounded to whole feet to the inch, or to the centimetre for metres
// to the inch (a whole metre is too coarse a step there); otherwise with four decimals.
std::string SuggestedScaleText(double Scale, bool Metric);
// The smallest scale at least Scale that SuggestedScaleText writes as it is: above 0.5 the next
// whole foot or centimetre up, otherwise the next ten-thousandth up.
double RoundedUpScale(double Scale, bool Metric);
// The smallest scale at which the drawing fits, as the plot dialog takes it and in the form of the
// plot's scale: "1:<n>" (n rounded up) for a plot given as a ratio, otherwise the number of feet
// or metres to the inch, rounded up as SuggestedScaleText writes it. PlotMisfitText names the
// same scale. Empty when no scale fits.
std::string FittingScaleText(const PlotFit &Fit, bool Metric, bool Ratio);
// The turn a rotation of Angle degrees makes on the page: the angle less whole turns. Any other
// turn than 0 turns the drawing (0.5 as much as 720.5).
double PlotTurn(double Angle);
// A real from an edit's text; raises "'<text>' is not a valid floating point value" otherwise.
double TextToReal(const std::string &Text);

class PanelView : public DrawView {
  public:
    // An empty drawing; the current justification back to left, top; the layer style table
    // filled; the panel background made known to the pens.
    PanelView();
    ~PanelView() override;
    PanelView(const PanelView &) = delete;
    PanelView &operator=(const PanelView &) = delete;

    // ---- supplied by the window (or a test)
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Size of the back buffer: the screen's.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // The back buffer's canvas.
    virtual platform::Canvas &BufferCanvas() = 0;
    // Fills the back buffer with BGColor.
    virtual void ClearBitmap() = 0;
    // Shows the back buffer on the control now.
    virtual void RepaintNow() {}
    // The rubber band moved, appeared or went.
    virtual void BandChanged() {}
    virtual void SetBusyCursor(bool) {}
    virtual void SetHandCursor() {}
    virtual void SetDefaultCursor() {}
    // Drawing into the back buffer begins and ends (the window opens its painter).
    virtual void BeginBufferPaint() {}
    virtual void EndBufferPaint() {}

    // Mode 0: the back buffer, or the page while a plot page is rendered.
    platform::Canvas &BackCanvas() final;
    // Pens, brushes and fonts of both canvases as a new panel has them.
    void SetUpCanvases();

    // ---- drawing
    TDrawing &Drawing() const { return *m_drawing; }
    // A fresh drawing with a white colour object and a solid line style of width 1 (layer 1);
    // the view back to its start values. The screen keeps its picture until the next redraw.
    void NewDrawing();
    // NewDrawing, ClearBitmap and a repaint.
    void Clear();
    // Replaces the drawing; the old one goes back to the caller.
    std::unique_ptr<TDrawing> SetDrawing(std::unique_ptr<TDrawing> Drawing);
    bool LayerVisible(int Layer) const override;

    // ---- mapping
    int WorldToPixelX(double X) const override;
    int WorldToPixelY(double Y) const override;
    double PixelToWorldX(int Px) const override;
    double PixelToWorldY(int Py) const;

    // ---- view commands
    // Scale from the world window and the pixel window; nothing for a window without width or
    // height.
    void FitScale();
    void FitAll();
    void ZoomOut();
    void ZoomIn();
    void StartPan();
    void StartZoomWindow();
    void Pan(platform::Point P1, platform::Point P2);
    void ZoomWindow(platform::Point P1, platform::Point P2);
    void RepeatLastCommand();
    // Draws every object on a shown layer into the canvas of Mode; raises "Error in Object ID=..
    // Handle=.." when an object fails.
    void Redraw(int Mode);
    // Shows the newest object at once, without a full redraw.
    void DrawLastObject();
    // Start values: no mode armed, X0 = Y0 = 0, Scale 1, read-out factors 1; the drawing's
    // extents reset when ClearExtents.
    void ResetView(bool ClearExtents);

    // ---- mouse (pixel coordinates of the control)
    void MouseLeftDown(int X, int Y);
    void MouseMove(int X, int Y);
    void MouseRightDown();

    // ---- read-out
    void SetXFactor(double F) { XFactor = F; }
    void SetYFactor(double F) { YFactor = F; }
    double GetMouseX() const;
    double GetMouseY() const;

    void SetDxfColor(int Value) { DxfColor = Value; }
    void SetDxfLineType(std::uint16_t Value) { DxfLineType = Value; }
    void SetLineScale(double Value) { LineScale = Value; }
    void SetViewLeft(double Value) { ViewLeft = Value; }
    void SetViewTop(double Value) { ViewTop = Value; }

    // Writes the drawing as a DXF file through a temporary file; an existing file is replaced only
    // when the whole export succeeded. A Title that is not empty is written above the drawing.
    void ExportDXF(const std::string &FileName, const std::string &Title = {});

    // ---- plotting
    // Replaces the drawing by a copy turned by Angle degrees about (CX, CY), with the same layers.
    void RotateDrawing(double Angle, double CX, double CY);
    // Draws onto the current page canvas at s world units per inch, the page centre showing the
    // world point at the client centre; the view is put back afterwards.
    void RenderToPage(int PageHeight, int PageWidth, double s);
    // Scale := s / printer resolution; s must be a positive number.
    void SetPlotScale(double s);
    // Draws every object into BackCanvas for the page, colour objects skipped while monochrome;
    // raises "Error in Object ID=.. element no. .." when an object fails.
    void RedrawToCanvas();
    // The page of a plot at the printer resolution of the plot state (PrinterDPI): header and
    // date, then the drawing (rotated for the page when asked, and turned back afterwards in every
    // case). Raises for a scale that is not a positive number.
    std::unique_ptr<TlmfImage> PlotPage(const PlotPageRequest &Request);
    // Whether the drawing, turned and placed as PlotPage places it, fits a page of PageWidth by
    // PageHeight dots at Dpi below the header line at scale s.
    PlotFit PlotFitOnPage(double s, double Angle, int PageWidth, int PageHeight, int Dpi) const;

    // ---- fields
    const platform::Color BGColor = platform::clBlack;
    double X0 = 0.0;
    double Y0 = 0.0;
    int PixLeft = 0;
    int PixTop = 0;
    int PixRight = 0;
    int PixBottom = 0;
    double WinXMin = 0.0;
    double WinYMin = 0.0;
    double WinXMax = 0.0;
    double WinYMax = 0.0;
    double MouseX = 0.0;
    double MouseY = 0.0;
    double XFactor = 1.0;
    double YFactor = 1.0;
    int LastCommand = cmdNone;
    bool PanMode = false;
    bool ZoomWindowMode = false;
    bool FirstPointSet = false;
    bool NoBandShown = true;
    platform::Point FirstPoint;
    platform::Point LastPoint;

    // Bounds of Scale that the zoom commands keep to, so that the mapping stays finite.
    static constexpr double MinScale = 1e-9;
    static constexpr double MaxScale = 1e12;

  private:
    void setPixelWindow(int Left, int Top, int Right, int Bottom);
    void computeViewWindow();
    // Steps shared by the view commands: clear, redraw, show, remember the command.
    void redrawView(int Command);
    void finishTwoClick(bool Pan, platform::Point P2);

    std::unique_ptr<TDrawing> m_drawing;
    platform::Canvas *m_pageCanvas = nullptr;
};

} // namespace drawing
