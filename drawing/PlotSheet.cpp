// The kept plot: copies the panel's drawing and view, and records pages from the copy.
#include "drawing/PlotSheet.h"

#include "drawing/DrawGlobalsU.h"

namespace drawing {

// KeptTextState is the first base, so it is built before PanelView and reads the justification and
// background before the PanelView constructor runs.
KeptTextState::KeptTextState()
    : Horz(drawGlobals().CurrentHorzJustify), Vert(drawGlobals().CurrentVertJustify),
      Background(drawGlobals().PanelBackground) {}

void KeptTextState::Restore() const {
    drawGlobals().CurrentHorzJustify = Horz;
    drawGlobals().CurrentVertJustify = Vert;
    drawGlobals().PanelBackground = Background;
}

PlotSheet::PlotSheet(const PanelView &Panel, const PlotPageRequest &Request_)
    : KeptTextState(), PanelView(), Request(Request_), m_clientWidth(Panel.ClientWidth()),
      m_clientHeight(Panel.ClientHeight()), m_screenWidth(Panel.ScreenWidth()),
      m_screenHeight(Panel.ScreenHeight()) {
    // Puts back the justification and background read before the PanelView base was built, since
    // building a panel view resets them.
    Restore();
    // The sheet draws from its own copy of the panel's drawing, so later edits on the panel do not
    // reach it.
    SetDrawing(Panel.Drawing().TurnedCopy(0.0, 0.0, 0.0));
    // Copies the view so world-to-pixel mapping and clipping windows match the panel at the moment
    // the plot was made.
    X0 = Panel.X0;
    Y0 = Panel.Y0;
    Scale = Panel.Scale;
    PixLeft = Panel.PixLeft;
    PixTop = Panel.PixTop;
    PixRight = Panel.PixRight;
    PixBottom = Panel.PixBottom;
    ViewLeft = Panel.ViewLeft;
    ViewTop = Panel.ViewTop;
    ViewRight = Panel.ViewRight;
    ViewBottom = Panel.ViewBottom;
    SafeLeft = Panel.SafeLeft;
    SafeTop = Panel.SafeTop;
    SafeRight = Panel.SafeRight;
    SafeBottom = Panel.SafeBottom;
}

// Only the page size in the kept request changes; the scale and other fields stay, so each call
// lays the same plot out at the same scale, and the last size stays stored.
std::unique_ptr<TlmfImage> PlotSheet::Page(int PageWidth, int PageHeight) {
    Request.PageWidth = PageWidth;
    Request.PageHeight = PageHeight;
    return PlotPage(Request);
}

} // namespace drawing
