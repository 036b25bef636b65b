// The program-wide state of drawings and drawing objects, gathered in one place so that a test
// can put it back to its start values: the entity counter, the plot state (monochrome pens and
// the print pixel factor), the current text justification, the layer colours and the layer
// style table of the styled layers 42 to 61, the resolutions, the drawing font and text size,
// and the dash settings of the own dash rendering.
#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace drawing {

struct DrawGlobals {
    // Entity number of the last drawing object created; each new shape or attribute object
    // adds 1 and takes the new value as its Handle. Never lowered while the program runs.
    std::int32_t EntityCounter = 0;
    // True while a plot page is rendered: shapes draw in black, line styles scale their widths.
    bool Monochrome = false;
    // The justification that a new text takes (horizontal 0 left, 1 centre, 2 right; vertical
    // 0 and 1 bottom, 2 middle, 3 top). Justification objects set it; a new plot panel resets
    // it to left, top.
    std::uint8_t CurrentHorzJustify = 0;
    std::uint8_t CurrentVertJustify = 0;

    platform::Color TextLayerColor = 0xFFFF00;      // cyan: layer 61, annotation text
    platform::Color DimensionLayerColor = 0xC0C0C0; // silver: layer 60, annotation lines
    // Background of the plot panel; decides how DXF colours 0 and 7 are shown.
    platform::Color PanelBackground = platform::clBlack;

    // Layer style table: entry k (1-based, k = 1 .. size) belongs to layer 62 - k. Empty until
    // FillLayerStyleTable runs (when a plot panel is created).
    std::vector<std::string> LayerNames;
    std::vector<std::string> LayerLineTypes;
    std::vector<int> LayerColors; // DXF colour numbers

    int ScreenDPI = 96;
    int PrinterDPI = 96;
    // While a plot page is rendered: PrinterDPI / ScreenDPI truncated; 1 otherwise.
    int PrintPixelFactor = 1;
    std::string DefaultFontName = "Arial";
    double DefaultTextSize = 0.125; // inches, for dimensions given no text size
    int TextLayer = 61;

    int DashPixels = 8;
    int SpacePixels = 6;
    int DotPixels = 2;
    std::string CustomDashPattern = "---- ";
    int ArcChords = 200;
};

// The one instance.
DrawGlobals &drawGlobals();
// Puts every value back to its start value (the layer style table empty).
void resetDrawGlobals();

} // namespace drawing

// Fills the layer style table of the layers 61 down to 42 (names, line types, DXF colours).
// Filling it again leaves it as it is.
void FillLayerStyleTable();
// The table entry k (1-based) of Layer, 0 when the layer has none (only layers 42 to 61 once the
// table is filled).
int LayerStyleIndex(int Layer);
