// A plot kept for the print preview: a copy of the plot panel's drawing and view as they were
// when the plot was made, with the page request (file, note, scale, rotation, units). When the
// paper or its orientation changes before printing, the page is laid out again from this copy
// at the same scale, so a printed sheet always measures the scale its header states, whatever
// the panel shows by then.
#pragma once

#include "drawing/GPanelView.h"
#include "drawing/lmf.h"

#include <memory>

namespace drawing {

// The program's current text justification and panel background, kept by a kept plot: a new
// panel view resets them, a copy of a plot must not.
struct KeptTextState {
    KeptTextState();
    void Restore() const;
    std::uint8_t Horz;
    std::uint8_t Vert;
    platform::Color Background;
};

class PlotSheet : private KeptTextState, public PanelView {
  public:
    // Copies Panel's drawing (objects, layers) and view; leaves the program's current text
    // justification as it was.
    PlotSheet(const PanelView &Panel, const PlotPageRequest &Request);

    PlotPageRequest Request;

    // The page at the request's scale on a page of PageWidth by PageHeight dots, at the printer
    // resolution of the plot state in force.
    std::unique_ptr<TlmfImage> Page(int PageWidth, int PageHeight);

    int ClientWidth() const override { return m_clientWidth; }
    int ClientHeight() const override { return m_clientHeight; }
    int ScreenWidth() const override { return m_screenWidth; }
    int ScreenHeight() const override { return m_screenHeight; }
    platform::Canvas &BufferCanvas() override { return m_canvas; }
    platform::Canvas &ControlCanvas() override { return m_canvas; }
    void ClearBitmap() override {}

  private:
    int m_clientWidth;
    int m_clientHeight;
    int m_screenWidth;
    int m_screenHeight;
    TlmfImage m_scratch; // what the sheet draws outside a page goes nowhere that is shown
    TlmfCanvas m_canvas{m_scratch};
};

} // namespace drawing
