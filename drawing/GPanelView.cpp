// The plot panel's view: world-pixel mapping, fit, zoom, pan and zoom window, the two-click state
// of the mouse, redraws, the DXF export and the rendering of a plot page.
#include "drawing/GPanelView.h"

#include "drawing/DrawGlobalsU.h"
#include "drawing/DxfU.h"
#include "drawing/ReportPager.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "drawing/lmf.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

namespace drawing {

namespace {

// Clamps a double into the int range before the cast, because casting NaN or an out-of-range
// double to int is undefined: NaN gives 0 and 3e9 gives INT_MAX. The cast truncates toward zero,
// so callers round first with nearbyint.
int saturate(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// Shows the busy cursor for the life of the scope and clears it in the destructor, so a redraw or
// export that throws still gets its cursor back.
class BusyScope {
  public:
    explicit BusyScope(PanelView &view) : m_view(view) { m_view.SetBusyCursor(true); }
    ~BusyScope() { m_view.SetBusyCursor(false); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

  private:
    PanelView &m_view;
};

// Brackets drawing into the back buffer with BeginBufferPaint and EndBufferPaint, but only when
// active. Inactive, it calls neither, so a page render or a mode-1 draw never opens the window's
// painter. EndBufferPaint also runs when the drawing throws.
class BufferPaintScope {
  public:
    BufferPaintScope(PanelView &view, bool active) : m_view(view), m_active(active) {
        if (m_active)
            m_view.BeginBufferPaint();
    }
    ~BufferPaintScope() {
        if (m_active)
            m_view.EndBufferPaint();
    }
    BufferPaintScope(const BufferPaintScope &) = delete;
    BufferPaintScope &operator=(const BufferPaintScope &) = delete;

  private:
    PanelView &m_view;
    bool m_active;
};

// The object's ObjectID as text, for the error messages of Redraw and RedrawToCanvas.
std::string objectText(const TGObject &object) {
    return std::to_string(object.ObjectID);
}

// The header font of a plot page: Arial of 8 points at Dpi.
void setPlotHeaderFont(platform::Canvas &canvas, int Dpi) {
    canvas.font.name = "Arial";
    // 8 points at 72 points to the inch: at 600 dpi that is 8 * 600 / 72 = 66.67, rounded to 67
    // dots and stored negated.
    canvas.font.height = -static_cast<int>(std::nearbyint(8.0 * Dpi / 72.0));
}

// Height of the header line of a plot page at Dpi, as the page measures it.
int plotHeaderLineHeight(int Dpi) {
    // Measures on a throwaway page with the same font setup that PlotPage uses, so PlotFitOnPage
    // reserves the same header height that the real page draws.
    TlmfImage page;
    TlmfCanvas canvas(page);
    setPlotHeaderFont(canvas, Dpi);
    return canvas.textHeight("I");
}

} // namespace

// ---- plot state and texts ----

PlotStateScope::~PlotStateScope() {
    // Runs whether or not Begin was called, so a scope that never began still resets both values.
    drawGlobals().Monochrome = false;
    drawGlobals().PrintPixelFactor = 1;
}

void PlotStateScope::Begin(int ScreenDpi, int PrinterDpi) {
    auto &g = drawGlobals();
    g.ScreenDPI = ScreenDpi > 0 ? ScreenDpi : 96;
    g.PrinterDPI = PrinterDpi > 0 ? PrinterDpi : g.ScreenDPI;
    // Integer division truncates: screen 96 with printer 600 gives 6, not 6.25; a printer of 72
    // gives 0, which max lifts to 1.
    g.PrintPixelFactor = std::max(1, g.PrinterDPI / g.ScreenDPI);
    g.Monochrome = true;
}

std::string PlotScaleText(double Scale, bool Metric, const std::string &Ratio) {
    // A ratio given by the user is shown as it was normalised by TryPlotScale, in place of the
    // derived number.
    if (!Ratio.empty())
        return Ratio;
    return "1\"=" + FloatToTextTrim(10, 4, Scale) + (Metric ? " m" : "'");
}

std::string PlotScaleCaption(const std::string &Name, bool Metric) {
    return Name + " (1\"=? " + (Metric ? "m" : "ft") + ", or 1:?):";
}

std::string PlotHeaderText(const std::string &FileName, double Scale, double Angle, const std::string &Note) {
    PlotPageRequest r;
    r.FileName = FileName;
    r.Scale = Scale;
    r.Angle = Angle;
    r.Note = Note;
    return PlotHeaderText(r);
}

std::string PlotHeaderText(const PlotPageRequest &Request) {
    // With Scale 20 in feet and Angle 0 this reads "File:site.prj Horiz. Scale: 1"=20',
    // Rotation:0°". The escape bytes are the UTF-8 degree sign.
    return "File:" + platform::fileNamePart(Request.FileName) +
           " Horiz. Scale: " + PlotScaleText(Request.Scale, Request.Metric, Request.Ratio) + "," +
           " Rotation:" + FloatToTextTrim(10, 4, Request.Angle) + "\xC2\xB0" + Request.Note;
}

bool TryPlotScale(const std::string &Text, bool Metric, double &Scale, std::string *Ratio) {
    if (Ratio)
        Ratio->clear();
    // Without a colon the whole text is read as the scale itself, with no range check here.
    const std::size_t colon = Text.find(':');
    if (colon == std::string::npos)
        return TryStrToFloat(Text, Scale);
    double paper = 0.0, world = 0.0;
    if (!TryStrToFloat(Text.substr(0, colon), paper) || !TryStrToFloat(Text.substr(colon + 1), world))
        return false;
    // NaN fails each > comparison, so it is refused along with zero and negative terms.
    if (!(paper > 0.0) || !(world > 0.0) || !std::isfinite(paper) || !std::isfinite(world))
        return false;
    const double n = world / paper; // world inches (or metres) to one of paper
    // A huge world term over a tiny paper term can overflow n to infinity, for example
    // 1e300:1e-300; such a ratio is refused.
    if (!std::isfinite(n) || !(n > 0.0))
        return false;
    // World units per inch of paper: metres (0.0254 m to the inch) or feet (12 inches).
    Scale = Metric ? n * 0.0254 : n / 12.0;
    // The ratio is stored reduced to one unit of paper, so "2:400" is kept as "1:200".
    if (Ratio)
        *Ratio = "1:" + FloatToTextTrim(10, 4, n);
    return true;
}

std::string PlotMisfitText(const PlotFit &Fit, double Scale, bool Metric, const std::string &Ratio) {
    std::string text =
        "The drawing does not fit the printable page at " + PlotScaleText(Scale, Metric, Ratio);
    // MinScale 0 (any scale fits), infinite (none fits) or beyond 1e12 offers no needed scale,
    // only the first sentence.
    if (!(Fit.MinScale > 0.0) || !std::isfinite(Fit.MinScale) || Fit.MinScale > 1e12)
        return text;
    // The scale FittingScaleText offers, written as the plot's scale is.
    const std::string needed = Ratio.empty() ? PlotScaleText(RoundedUpScale(Fit.MinScale, Metric), Metric)
                                             : FittingScaleText(Fit, Metric, true);
    return text + " (it needs " + needed + " or more)";
}

std::string FittingScaleText(const PlotFit &Fit, bool Metric, bool Ratio) {
    if (!(Fit.MinScale > 0.0) || !std::isfinite(Fit.MinScale) || Fit.MinScale > 1e12)
        return {};
    if (Ratio)
        return "1:" + FloatToTextTrim(15, 0, std::ceil(Metric ? Fit.MinScale / 0.0254 : Fit.MinScale * 12.0));
    return SuggestedScaleText(RoundedUpScale(Fit.MinScale, Metric), Metric);
}

double PlotTurn(double Angle) {
    // fmod keeps the sign: -370 gives -10 and 720.5 gives 0.5. An infinite or NaN angle counts as
    // no turn.
    return std::isfinite(Angle) ? std::fmod(Angle, 360.0) : 0.0;
}

double PlotScaleValue(const std::string &Text, bool Metric, std::string *Ratio) {
    double v = 0.0;
    if (!TryPlotScale(Text, Metric, v, Ratio))
        RaiseError("'" + Text + "' is not a valid floating point value");
    return v;
}

double SuggestPlotScale(int Orientation, int ClientWidth, int ClientHeight, int PageWidth, int PageHeight,
                        double Scale, int XDpi) {
    double s = 1.0;
    if (PageWidth > 0 && PageHeight > 0) {
        // Client pixels over page dots, times world units per pixel, gives world units per dot;
        // XDpi turns that into per inch. For example, 800 / 6600 * 0.1 * 600 = 7.27. A page
        // without size leaves s at 1 and returns XDpi itself.
        const double byHeight = static_cast<double>(ClientHeight) / PageHeight * Scale;
        if (Orientation == 1)
            s = std::max(static_cast<double>(ClientWidth) / PageWidth * Scale, byHeight);
        else
            s = byHeight;
    }
    return s * XDpi;
}

std::string SuggestedScaleText(double Scale, bool Metric) {
    if (Scale > 0.5)
        return Metric ? FloatToTextTrim(15, 2, Scale) : FloatToText(15, 0, std::nearbyint(Scale));
    return FloatToText(10, 4, Scale);
}

double RoundedUpScale(double Scale, bool Metric) {
    if (Scale > 0.5)
        return Metric ? std::ceil(Scale * 100.0) / 100.0 : std::ceil(Scale);
    return std::ceil(Scale * 1e4) / 1e4;
}

double TextToReal(const std::string &Text) {
    double v = 0.0;
    if (!TryStrToFloat(Text, v))
        RaiseError("'" + Text + "' is not a valid floating point value");
    return v;
}

// ---- PanelView ----

PanelView::PanelView() : m_drawing(std::make_unique<TDrawing>()) {
    auto &g = drawGlobals();
    // These go into drawGlobals() rather than into this view's fields, so constructing a view
    // resets them for every user of those globals.
    g.CurrentHorzJustify = 0;
    g.CurrentVertJustify = 3;
    g.PanelBackground = BGColor;
    FillLayerStyleTable();
    DxfColor = 7;
    DxfLineType = 1;
    LineScale = 0.0;
    Scale = 1.0;
}

PanelView::~PanelView() = default;

platform::Canvas &PanelView::BackCanvas() {
    // While PlotPage has set m_pageCanvas, every mode-0 draw goes to the page in place of the back
    // buffer.
    return m_pageCanvas ? *m_pageCanvas : BufferCanvas();
}

void PanelView::SetUpCanvases() {
    // The line colour contrasts with the background: black on a white background, white otherwise.
    const platform::Color line = BGColor == platform::clWhite ? platform::clBlack : platform::clWhite;
    platform::Canvas &back = BufferCanvas();
    back.pen = {BGColor, platform::PenStyle::Solid, 1};
    back.brush = {BGColor, platform::BrushStyle::Solid};
    // Pen and brush first take BGColor; then the pen gets the line colour and the brush is
    // cleared, so shapes are outlined, not filled.
    back.pen.color = line;
    back.brush.style = platform::BrushStyle::Clear;
    back.font.name = "Arial";
    platform::Canvas &control = ControlCanvas();
    control.pen = {platform::clWhite, platform::PenStyle::Solid, 1};
    control.brush = {BGColor, platform::BrushStyle::Clear};
    control.font.name = "Arial";
    control.font.color = 0xFFFF00;
}

// ---- drawing ----

void PanelView::NewDrawing() {
    m_drawing = std::make_unique<TDrawing>();
    // ResetView runs after the replacement, so ResetExtents acts on the new drawing.
    ResetView(true);
    m_drawing->AddColor(platform::clWhite, 1);
    m_drawing->AddLineStyle(0, 1, 1, true);
}

void PanelView::Clear() {
    NewDrawing();
    ClearBitmap();
    RepaintNow();
}

std::unique_ptr<TDrawing> PanelView::SetDrawing(std::unique_ptr<TDrawing> Drawing) {
    if (!Drawing)
        Drawing = std::make_unique<TDrawing>();
    std::swap(m_drawing, Drawing);
    return Drawing;
}

bool PanelView::LayerVisible(int Layer) const {
    return m_drawing->LayerVisible(Layer);
}

// ---- mapping ----

int PanelView::WorldToPixelX(double X) const {
    // Scale is world units per pixel, and X0 sits at pixel column PixLeft. With PixLeft 1, X0 100
    // and Scale 0.5, the world X 110 lands at pixel 1 + 20 = 21.
    return saturate(PixLeft + std::nearbyint((X - X0) / Scale));
}

int PanelView::WorldToPixelY(double Y) const {
    // Pixel rows grow downward while world Y grows upward, and Y0 sits at row PixBottom - PixTop.
    // With PixTop 1, PixBottom 599, Y0 0 and Scale 1, Y 10 lands at row 588, and
    // PixelToWorldY(588) gives 10 back.
    return saturate(std::nearbyint(PixBottom - (Y - Y0) / Scale) - PixTop);
}

double PanelView::PixelToWorldX(int Px) const {
    return (static_cast<double>(Px) - PixLeft) * Scale + X0;
}

double PanelView::PixelToWorldY(int Py) const {
    return (static_cast<double>(PixBottom) - PixTop - Py) * Scale + Y0;
}

// The pixel window anchors X0 and Y0; changing it without moving them shifts the whole picture.
void PanelView::setPixelWindow(int Left, int Top, int Right, int Bottom) {
    PixLeft = Left;
    PixTop = Top;
    PixRight = Right;
    PixBottom = Bottom;
}

// These are world bounds of the client area; ViewTop is the world Y of pixel row 0, so it is the
// larger Y. The Safe bounds are those of a band of ±32768 pixels around the client origin.
void PanelView::computeViewWindow() {
    ViewLeft = PixelToWorldX(0);
    ViewTop = PixelToWorldY(0);
    ViewRight = PixelToWorldX(ClientWidth());
    ViewBottom = PixelToWorldY(ClientHeight());
    SafeLeft = PixelToWorldX(-32768);
    SafeRight = PixelToWorldX(32768);
    SafeTop = PixelToWorldY(-32768);
    SafeBottom = PixelToWorldY(32768);
}

// ---- view commands ----

void PanelView::FitScale() {
    // A window without width or height would divide by zero, so Scale is left as it was.
    if (WinXMax == WinXMin || WinYMax == WinYMin)
        return;
    // rx and ry are pixels per world unit on each axis.
    const double rx = (PixRight - PixLeft) / (WinXMax - WinXMin);
    const double ry = (PixBottom - PixTop) / (WinYMax - WinYMin);
    // An empty drawing (extents reset) or a panel without room gives no scale.
    if (!(rx > 0.0) || !(ry > 0.0) || !std::isfinite(rx) || !std::isfinite(ry))
        return;
    // The smaller ratio wins, so both axes fit. An 800 by 600 pixel window over 400 by 100 world
    // units gives rx 2 and ry 6, so Scale is 0.5: the 400 units fill 800 pixels and the 100 units
    // take 200.
    Scale = std::clamp(rx > ry ? 1.0 / ry : 1.0 / rx, MinScale, MaxScale);
}

void PanelView::redrawView(int Command) {
    BusyScope busy(*this);
    ClearBitmap();
    Redraw(0);
    RepaintNow();
    // LastCommand is set only after the redraw returns, so a redraw that throws leaves the
    // previous command for RepeatLastCommand.
    LastCommand = Command;
}

void PanelView::FitAll() {
    // The pixel window keeps a margin of one pixel on each side of the client.
    setPixelWindow(1, 1, ClientWidth() - 1, ClientHeight() - 1);
    const TDrawing &d = *m_drawing;
    const bool hasExtents = d.MinX <= d.MaxX && d.MinY <= d.MaxY && std::isfinite(d.MinX) &&
                            std::isfinite(d.MaxX) && std::isfinite(d.MinY) && std::isfinite(d.MaxY);
    // A drawing without shapes keeps the view as it is.
    if (hasExtents) {
        X0 = WinXMin = d.MinX;
        Y0 = WinYMin = d.MinY;
        WinXMax = d.MaxX;
        WinYMax = d.MaxY;
        FitScale();
        const double cx = (WinXMin + WinXMax) / 2.0;
        const double cy = (WinYMin + WinYMax) / 2.0;
        const double qx = PixelToWorldX((PixRight + PixLeft) / 2);
        const double qy = PixelToWorldY((PixBottom + PixTop) / 2);
        // The mapping is linear in X0 and Y0, so shifting them by the centre minus the point at
        // the pixel window's centre moves the middle of the extents to the middle of the panel
        // without changing Scale.
        X0 += cx - qx;
        Y0 += cy - qy;
    }
    redrawView(cmdFitAll);
}

void PanelView::ZoomOut() {
    // A refused zoom changes nothing: no redraw and no new LastCommand.
    if (Scale * 2.0 > MaxScale)
        return;
    const int w = ClientWidth(), h = ClientHeight();
    setPixelWindow(0, 0, w, h);
    const double cx = PixelToWorldX(w / 2);
    const double cy = PixelToWorldY(h / 2);
    // This keeps the world point cx at the centre while Scale doubles. With X0 0, Scale 1 and
    // width 800, cx is 400 and X0 becomes -400; then 400 * 2 - 400 = 400 is still at the centre.
    X0 = 2.0 * X0 - cx;
    Y0 = 2.0 * Y0 - cy;
    Scale *= 2.0;
    redrawView(cmdZoomOut);
}

void PanelView::ZoomIn() {
    if (Scale / 2.0 < MinScale)
        return;
    const int w = ClientWidth(), h = ClientHeight();
    setPixelWindow(0, 0, w, h);
    const double cx = PixelToWorldX(w / 2);
    const double cy = PixelToWorldY(h / 2);
    // Halving Scale, (X0 + cx) / 2 keeps cx at the centre: (cx - X0) / 2 + (X0 + cx) / 2 = cx.
    X0 = (X0 + cx) / 2.0;
    Y0 = (Y0 + cy) / 2.0;
    Scale /= 2.0;
    redrawView(cmdZoomIn);
}

void PanelView::StartPan() {
    // Only arms the mode; the two clicks in MouseLeftDown do the work. BandChanged, with
    // NoBandShown set, lets the window drop any old band.
    LastCommand = cmdPan;
    PanMode = true;
    // An armed zoom window would take the clicks meant for the pan.
    ZoomWindowMode = false;
    FirstPointSet = false;
    NoBandShown = true;
    SetHandCursor();
    BandChanged();
}

void PanelView::StartZoomWindow() {
    LastCommand = cmdZoomWindow;
    ZoomWindowMode = true;
    PanMode = false;
    FirstPointSet = false;
    NoBandShown = true;
    SetHandCursor();
    BandChanged();
}

// Moves the world so that the point under P1 ends up under P2: after X0 += x1 - x2,
// PixelToWorldX(P2.x) gives x1.
void PanelView::Pan(platform::Point P1, platform::Point P2) {
    const double x1 = PixelToWorldX(P1.x), y1 = PixelToWorldY(P1.y);
    const double x2 = PixelToWorldX(P2.x), y2 = PixelToWorldY(P2.y);
    X0 += x1 - x2;
    Y0 += y1 - y2;
}

void PanelView::ZoomWindow(platform::Point P1, platform::Point P2) {
    // The corners may come in any order. The top pixel row is the larger world Y, which is why
    // WinYMin comes from bottom.
    const int left = std::min(P1.x, P2.x), right = std::max(P1.x, P2.x);
    const int top = std::min(P1.y, P2.y), bottom = std::max(P1.y, P2.y);
    WinXMin = PixelToWorldX(left);
    WinXMax = PixelToWorldX(right);
    WinYMin = PixelToWorldY(bottom);
    WinYMax = PixelToWorldY(top);
    X0 = WinXMin;
    Y0 = WinYMin;
    // The window's lower-left corner lands at the panel's lower-left; it is not centred as FitAll
    // centres. Two clicks on one row or column leave Scale as it was, yet X0 and Y0 still move to
    // the corner.
    setPixelWindow(0, 0, ClientWidth(), ClientHeight());
    FitScale();
}

void PanelView::RepeatLastCommand() {
    // Pan and zoom window are re-armed rather than repeated; cmdNone does nothing.
    switch (LastCommand) {
    case cmdZoomOut:
        ZoomOut();
        break;
    case cmdZoomIn:
        ZoomIn();
        break;
    case cmdFitAll:
        FitAll();
        break;
    case cmdPan:
        StartPan();
        break;
    case cmdZoomWindow:
        StartZoomWindow();
        break;
    default:
        break;
    }
}

void PanelView::Redraw(int Mode) {
    const TDrawing &d = *m_drawing;
    // An empty drawing returns before even the view window is recomputed.
    if (d.Count() == 0)
        return;
    computeViewWindow();
    // The buffer painter is opened only for modes other than 1, and only while no plot page is
    // being drawn.
    BufferPaintScope paint(*this, Mode != 1 && !m_pageCanvas);
    for (const auto &object : d.Items()) {
        if (!d.LayerVisible(object->Layer))
            continue;
        try {
            object->Draw(this, Mode);
        } catch (...) {
            // Reports the failing object in place of the caught exception; the paint scope still
            // closes as the error leaves.
            RaiseError("Error in Object ID=" + objectText(*object) +
                       " Handle=" + std::to_string(object->Handle));
        }
    }
}

void PanelView::DrawLastObject() {
    const TDrawing &d = *m_drawing;
    if (d.Count() == 0)
        return;
    TGObject &last = d.Item(d.Count() - 1);
    {
        // The inner block closes the buffer painter before the mode-1 draw that follows. Layer
        // visibility is not checked here.
        BufferPaintScope paint(*this, !m_pageCanvas);
        last.Draw(this, 0);
    }
    last.Draw(this, 1);
    RepaintNow();
}

// LastCommand and the pixel window are left as they are.
void PanelView::ResetView(bool ClearExtents) {
    PanMode = false;
    ZoomWindowMode = false;
    FirstPointSet = false;
    NoBandShown = true;
    X0 = 0.0;
    Y0 = 0.0;
    Scale = 1.0;
    if (ClearExtents)
        m_drawing->ResetExtents();
    XFactor = 1.0;
    YFactor = 1.0;
}

// ---- mouse ----

void PanelView::finishTwoClick(bool pan, platform::Point P2) {
    // Both the click state and the mode are cleared before drawing, so a failing redraw does not
    // leave the mode armed. The default cursor replaces the hand only after the busy scope has
    // ended, and only if nothing threw.
    FirstPointSet = false;
    if (pan)
        PanMode = false;
    else
        ZoomWindowMode = false;
    {
        BusyScope busy(*this);
        ClearBitmap();
        if (pan)
            Pan(FirstPoint, P2);
        else
            ZoomWindow(FirstPoint, P2);
        Redraw(0);
        RepaintNow();
    }
    SetDefaultCursor();
}

void PanelView::MouseLeftDown(int X, int Y) {
    // The world position under the mouse is updated on every click, for the read-out.
    MouseX = PixelToWorldX(X);
    MouseY = PixelToWorldY(Y);
    if ((PanMode || ZoomWindowMode) && !FirstPointSet) {
        FirstPoint = {X, Y};
        FirstPointSet = true;
    } else if (PanMode && FirstPointSet) {
        finishTwoClick(true, {X, Y});
    } else if (ZoomWindowMode && FirstPointSet) {
        finishTwoClick(false, {X, Y});
    }
}

void PanelView::MouseMove(int X, int Y) {
    MouseX = PixelToWorldX(X);
    MouseY = PixelToWorldY(Y);
    // A band exists only between the two clicks; FirstPoint and LastPoint are its ends.
    if ((PanMode || ZoomWindowMode) && FirstPointSet) {
        LastPoint = {X, Y};
        NoBandShown = false;
        BandChanged();
    }
}

// A right click cancels an armed mode; with no mode armed it repeats the last command.
void PanelView::MouseRightDown() {
    if (PanMode) {
        PanMode = false;
    } else if (ZoomWindowMode) {
        ZoomWindowMode = false;
    } else {
        RepeatLastCommand();
        return;
    }
    SetDefaultCursor();
    BandChanged();
}

double PanelView::GetMouseX() const {
    // A factor of 0 shows the raw world value, so a zero factor never divides.
    return XFactor != 0.0 ? MouseX / XFactor : MouseX;
}

double PanelView::GetMouseY() const {
    return YFactor != 0.0 ? MouseY / YFactor : MouseY;
}

// ---- DXF ----

void PanelView::ExportDXF(const std::string &FileName, const std::string &Title) {
    BusyScope busy(*this);
    std::ostringstream out;
    // The whole DXF is built in memory first, so nothing reaches the file when WriteDrawingDxf
    // throws.
    WriteDrawingDxf(out, *m_drawing, *this, Title);
    platform::writeFileSafely(FileName, out.str());
}

// ---- plotting ----

void PanelView::RotateDrawing(double Angle, double CX, double CY) {
    // The assignment destroys the previous drawing.
    m_drawing = m_drawing->TurnedCopy(Angle, CX, CY);
}

void PanelView::SetPlotScale(double s) {
    if (!(s > 0.0) || !std::isfinite(s))
        RaiseError("The plotting scale must be a number greater than 0");
    const int dpi = drawGlobals().PrinterDPI > 0 ? drawGlobals().PrinterDPI : 96;
    // World units per inch over dots per inch gives world units per dot: 20 ft to the inch at 600
    // dpi gives 0.0333 ft per dot.
    Scale = std::clamp(s / dpi, MinScale, MaxScale);
}

void PanelView::RenderToPage(int PageHeight, int PageWidth, double s) {
    // Taken under the screen mapping, before the page's pixel window and scale replace it.
    const double sx = PixelToWorldX(ClientWidth() / 2);
    const double sy = PixelToWorldY(ClientHeight() / 2);

    // The screen view comes back on every way out.
    struct Keep {
        PanelView &v;
        int left, top, right, bottom;
        double x0, y0, scale;
        ~Keep() {
            v.setPixelWindow(left, top, right, bottom);
            v.X0 = x0;
            v.Y0 = y0;
            v.Scale = scale;
        }
    } keep{*this, PixLeft, PixTop, PixRight, PixBottom, X0, Y0, Scale};

    setPixelWindow(0, 0, PageWidth, PageHeight);
    SetPlotScale(s);
    const double qx = PixelToWorldX(PageWidth / 2);
    const double qy = PixelToWorldY(PageHeight / 2);
    // qx is the world X at the page centre under the new scale with the old X0; moving X0 by qx -
    // sx puts sx there.
    X0 -= qx - sx;
    Y0 -= qy - sy;
    BusyScope busy(*this);
    RedrawToCanvas();
}

void PanelView::RedrawToCanvas() {
    // These bounds come from the pixel window of the page, unlike computeViewWindow, which uses
    // the client size; the Safe bounds are left untouched. Layers are not checked here.
    ViewLeft = PixelToWorldX(PixLeft);
    ViewTop = PixelToWorldY(PixTop);
    ViewRight = PixelToWorldX(PixRight);
    ViewBottom = PixelToWorldY(PixBottom);
    const bool mono = drawGlobals().Monochrome;
    const TDrawing &d = *m_drawing;
    for (int i = 0; i < d.Count(); ++i) {
        TGObject &object = d.Item(i);
        // Colour objects are skipped while Monochrome, so they have no effect on the page.
        if (mono && object.ObjectID == idColorObj)
            continue;
        try {
            object.Draw(this, 0);
        } catch (...) {
            RaiseError("Error in Object ID=" + objectText(object) + " element no. " + std::to_string(i));
        }
    }
}

std::unique_ptr<TlmfImage> PanelView::PlotPage(const PlotPageRequest &Request) {
    // The scale is checked before anything is turned, so a refused scale leaves the drawing as it
    // was.
    if (!(Request.Scale > 0.0) || !std::isfinite(Request.Scale))
        RaiseError("The plotting scale must be a number greater than 0");
    // Whole turns change nothing on the page; leaving them out keeps the angles of texts and arrows
    // exact when the drawing is turned back (a huge angle would swallow them).
    const double turn = PlotTurn(Request.Angle);
    const bool rotate = turn != 0.0;
    // The centre comes from the request's screen size, as PlotFitOnPage takes it from ScreenWidth
    // and ScreenHeight, so both turn about the same point.
    const double cx = PixelToWorldX(Request.ScreenWidth / 2);
    const double cy = PixelToWorldY(Request.ScreenHeight / 2);
    if (rotate)
        RotateDrawing(turn, cx, cy);
    auto record = [&] {
        auto page = std::make_unique<TlmfImage>();
        page->setWidth(Request.PageWidth);
        page->setHeight(Request.PageHeight);
        TlmfCanvas canvas(*page);
        setPlotHeaderFont(canvas, drawGlobals().PrinterDPI);
        const int lh = canvas.textHeight("I");
        // The date ends two line heights before the right edge; the header starts two line heights
        // from the left and may use up to dateX - 4 * lh.
        const int dateX = Request.PageWidth - canvas.textWidth(Request.Date) - 2 * lh;
        // A long file name loses the middle of its name, so that the header ends two line heights
        // before the date.
        const std::string name = platform::fileNamePart(Request.FileName);
        const std::string header = PlotHeaderText(Request);
        const std::string prefix = "File:";
        // The rest of the header is cut out after "File:" and the name, which relies on
        // PlotHeaderText starting with exactly those.
        canvas.textOut(2 * lh, lh / 2,
                       elideMiddle(canvas, prefix, name, header.substr(prefix.size() + name.size()),
                                   dateX - 4 * lh));
        canvas.textOut(dateX, lh / 2, Request.Date);

        // Clears m_pageCanvas on every exit from the lambda; being declared after canvas, it runs
        // before canvas is destroyed, so no pointer to the local canvas stays behind.
        struct PageCanvas {
            platform::Canvas *&slot;
            ~PageCanvas() { slot = nullptr; }
        } pageCanvas{m_pageCanvas};
        m_pageCanvas = &canvas;
        RenderToPage(Request.PageHeight, Request.PageWidth, Request.Scale);
        return page;
    };
    std::unique_ptr<TlmfImage> page;
    try {
        page = record();
    } catch (...) {
        // Turning back by -turn replaces the drawing with a further copy; it does not restore the
        // original object.
        if (rotate)
            RotateDrawing(-turn, cx, cy);
        throw;
    }
    if (rotate)
        RotateDrawing(-turn, cx, cy);
    return page;
}

PlotFit PanelView::PlotFitOnPage(double s, double Angle, int PageWidth, int PageHeight, int Dpi) const {
    PlotFit fit;
    // Invalid input returns the default PlotFit, which fits at any scale.
    if (!(s > 0.0) || !std::isfinite(s) || Dpi <= 0 || PageWidth <= 0 || PageHeight <= 0)
        return fit;
    // The ink of the drawing as the page shows it, turned as PlotPage turns it. The room that a
    // plot keeps around itself for the screen's fitted view is not ink, and need not fit.
    TBox ink;
    bool drawn = false;
    // Only a turned copy is measured, so m_drawing stays as it was and the method can stay const.
    if (const double turn = PlotTurn(Angle); turn != 0.0) {
        const double cx = PixelToWorldX(ScreenWidth() / 2);
        const double cy = PixelToWorldY(ScreenHeight() / 2);
        drawn = m_drawing->TurnedCopy(turn, cx, cy)->InkExtents(ink);
    } else {
        drawn = m_drawing->InkExtents(ink);
    }
    if (!drawn)
        return fit; // nothing drawn
    const double minX = ink.XMin, minY = ink.YMin, maxX = ink.XMax, maxY = ink.YMax;
    // The page centre shows the world point at the client centre (RenderToPage); the drawing
    // must keep below the header line and inside the printable page.
    const double sx = PixelToWorldX(ClientWidth() / 2);
    const double sy = PixelToWorldY(ClientHeight() / 2);
    const int lh = plotHeaderLineHeight(Dpi);
    // Half a line above the header, the line itself, and half a line below: with lh 67, that is 33
    // + 67 + 33 = 133 dots.
    const double top = lh / 2 + lh + lh / 2; // dots below the top edge kept for the header
    const double left = PageWidth / 2;       // dots from the centre to each edge
    // For an odd width the right side gets the extra dot: 5101 splits into 2550 left and 2551
    // right, matching the centre PageWidth / 2 that RenderToPage uses.
    const double right = PageWidth - PageWidth / 2;
    const double up = PageHeight / 2 - top;
    const double down = PageHeight - PageHeight / 2;
    // Each side needs (world distance from the centre) x Dpi / s dots.
    double need = 0.0;
    bool possible = true;
    // A side reaching world units beyond the centre fits when world * Dpi / s <= room, that is s
    // >= world * Dpi / room. 100 ft at 600 dpi into 2550 dots needs 23.53. A side that does not
    // reach past the centre sets no bound.
    auto side = [&](double world, double room) {
        if (world <= 0.0)
            return;
        if (room <= 0.0) {
            possible = false;
            return;
        }
        need = std::max(need, world * Dpi / room);
    };
    side(sx - minX, left);
    side(maxX - sx, right);
    side(maxY - sy, up);
    side(sy - minY, down);
    fit.MinScale = possible ? need : std::numeric_limits<double>::infinity();
    // A dot of rounding (text heights are whole dots on the page) is not a misfit.
    fit.Fits = possible && (sx - minX) * Dpi / s <= left + 1.0 && (maxX - sx) * Dpi / s <= right + 1.0 &&
               (maxY - sy) * Dpi / s <= up + 1.0 && (sy - minY) * Dpi / s <= down + 1.0;
    return fit;
}

} // namespace drawing
