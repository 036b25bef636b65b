// A drawing of 10,000 objects, built through the drawing's factory operations as the plot
// routines build theirs: a sheet of cross-section plots, each with its colour and line styles,
// grid, ground polyline, water surface with its marker, dashed bank lines, axis texts, a centred
// title, a width dimension, an arrow and a leader note. Timed: building it, and redrawing it
// through a plot view onto the recording canvas of recorded pages, as the panel's redraw does.
#include "drawing/DrawGlobalsU.h"
#include "drawing/GDrawingU.h"
#include "drawing/Primitive.h"
#include "drawing/lmf.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int ObjectCount = 10000;
// World sheet and the panel showing all of it.
constexpr double SheetWidth = 20000.0, SheetHeight = 11250.0;
constexpr int PanelWidth = 1920, PanelHeight = 1080;

// A plot panel over a recorded page: world point (0, 0) at the bottom-left pixel.
class PageView : public drawing::DrawView {
  public:
    PageView(const TDrawing &drawing) : m_drawing(drawing), m_canvas(Page) {
        Page.setWidth(PanelWidth);
        Page.setHeight(PanelHeight);
        Scale = SheetWidth / PanelWidth;
        ViewLeft = 0;
        ViewRight = SheetWidth;
        ViewTop = SheetHeight;
        ViewBottom = 0;
        SafeLeft = PixelToWorldX(-32768);
        SafeRight = PixelToWorldX(32768);
        SafeTop = (PanelHeight + 32768) * Scale;
        SafeBottom = (PanelHeight - 32768) * Scale;
    }

    TlmfImage Page;

    bool LayerVisible(int Layer) const override { return m_drawing.LayerVisible(Layer); }
    int WorldToPixelX(double X) const override { return toPixel(X / Scale); }
    int WorldToPixelY(double Y) const override { return toPixel(PanelHeight - Y / Scale); }
    double PixelToWorldX(int Px) const override { return Px * Scale; }
    platform::Canvas &BackCanvas() override { return m_canvas; }
    platform::Canvas &ControlCanvas() override { return m_canvas; }

    // The panel's redraw: a fresh page, every object on a shown layer in drawing order.
    void redraw() {
        Page.Clear();
        m_canvas.pen = {};
        m_canvas.brush = {};
        m_canvas.font = {};
        for (const auto &object : m_drawing.Items())
            if (m_drawing.LayerVisible(object->Layer))
                object->Draw(this, 0);
    }

  private:
    static int toPixel(double v) {
        const double r = std::nearbyint(v);
        return r >= INT_MAX ? INT_MAX : r <= INT_MIN ? INT_MIN : static_cast<int>(r);
    }

    const TDrawing &m_drawing;
    TlmfCanvas m_canvas;
};

// One cross-section plot in the box of width W and height H at (X0, Y0); Serial varies it.
void addSectionPlot(TDrawing &d, double x0, double y0, double w, double h, int serial) {
    const std::uint8_t plot = 1, styled = 50;
    d.AddColor(serial % 2 ? 0x00FF00 : 0x00FFFF, plot);
    d.AddLineStyle(0, 1, plot, true);
    for (int k = 0; k <= 5; ++k) {
        d.AddLine(plot, true, x0, y0 + h * k / 5, x0 + w, y0 + h * k / 5, true);
        d.AddLine(plot, true, x0 + w * k / 5, y0, x0 + w * k / 5, y0 + h, true);
    }
    TVertList ground;
    for (int p = 0; p < 40; ++p) {
        const double t = p / 39.0;
        const double depth =
            std::exp(-std::pow((t - 0.5) * 5.0, 2.0)) * 0.6 + 0.05 * std::sin(serial + 7.0 * t);
        ground.AddPoint(x0 + w * t, y0 + h * (0.8 - depth));
    }
    d.AddPolyLine(std::move(ground), plot, false, false);
    d.AddColor(0xFF0000, plot);
    d.AddLine(plot, false, x0 + 0.2 * w, y0 + 0.6 * h, x0 + 0.8 * w, y0 + 0.6 * h, false);
    d.AddTriangle(plot, false, x0 + 0.5 * w, y0 + 0.6 * h, 0.04 * h, false);
    d.AddLineStyle(1, 1, styled, true);
    d.AddLine(styled, true, x0 + 0.3 * w, y0, x0 + 0.3 * w, y0 + h, true);
    d.AddLine(styled, true, x0 + 0.7 * w, y0, x0 + 0.7 * w, y0 + h, true);
    d.AddLineStyle(0, 1, plot, true);
    for (int k = 0; k <= 5; k += 1)
        d.AddText(std::to_string(100 + 2 * k), plot, x0 - 0.08 * w, y0 + h * k / 5, 0.035 * h, 0, true);
    d.AddAlignedText("Section " + std::to_string(serial), 2, x0 + 0.5 * w, y0 + 1.02 * h, 0.05 * h, 0, plot,
                     true);
    d.AddHorzDimension(std::to_string(serial * 10) + "'", plot, x0 + 0.3 * w, y0, x0 + 0.7 * w, y0,
                       y0 - 0.06 * h, 0.1, h / 8.0, true);
    d.AddArrow(plot, false, x0 + 0.5 * w, y0 + 0.62 * h, 0.03 * h, 90, false);
    d.AddLeader("Bank", 0, x0 + 0.3 * w, y0 + 0.5 * h, x0 + 0.25 * w, y0 + 0.7 * h, x0 + 0.15 * w,
                y0 + 0.7 * h, 0.1, h / 8.0, plot, true);
}

// Plots on a grid across the sheet until the drawing holds at least ObjectCount objects.
std::unique_ptr<TDrawing> sheetOfPlots() {
    auto d = std::make_unique<TDrawing>();
    d->SetLayerVisible(50, true);
    const int columns = 18, rows = 10;
    const double cellW = SheetWidth / columns, cellH = SheetHeight / rows;
    for (int serial = 0; d->Count() < ObjectCount; ++serial) {
        const int c = serial % columns, r = (serial / columns) % rows;
        addSectionPlot(*d, c * cellW + 0.15 * cellW, r * cellH + 0.15 * cellH, 0.75 * cellW, 0.7 * cellH,
                       serial);
    }
    return d;
}

void DrawingBuild(benchmark::State &state) {
    drawing::resetDrawGlobals();
    int count = 0;
    for (auto _ : state) {
        count = sheetOfPlots()->Count();
        benchmark::DoNotOptimize(count);
    }
    state.counters["objects"] = count;
}
BENCHMARK(DrawingBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawingRedraw(benchmark::State &state) {
    drawing::resetDrawGlobals();
    FillLayerStyleTable();
    const std::unique_ptr<TDrawing> d = sheetOfPlots();
    PageView view(*d);
    for (auto _ : state) {
        view.redraw();
        benchmark::DoNotOptimize(view.Page.count());
    }
    state.counters["objects"] = d->Count();
    state.counters["records"] = static_cast<double>(view.Page.count());
}
BENCHMARK(DrawingRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
