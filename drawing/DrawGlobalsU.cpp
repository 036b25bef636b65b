// The one instance of the drawing state, its reset, and the layer style table of the styled
// layers that the drawing objects and the DXF writer read.
#include "drawing/DrawGlobalsU.h"

#include <array>

namespace drawing {

DrawGlobals &drawGlobals() {
    static DrawGlobals g;
    return g;
}

void resetDrawGlobals() {
    drawGlobals() = DrawGlobals{};
}

} // namespace drawing

namespace {

struct LayerStyle {
    const char *name;
    const char *lineType;
    int color;
};

// Entry k = 1 .. 20 belongs to layer 62 - k: layer 61 first, layer 42 last.
constexpr std::array<LayerStyle, 20> kLayerStyles{{
    {"TEXT", "CONTINUOUS", 4},    {"DIMENSIONS", "CONTINUOUS", 9},
    {"HIDE2", "HIDE2", 1},        {"CEN2", "CENTER2", 3},
    {"HID", "HIDDEN", 1},         {"STREAM", "STREAM", 4},
    {"EXCONT", "CONTINUOUS", 14}, {"PROCONT", "CONTINUOUS", 6},
    {"TREE", "CONTINUOUS", 3},    {"EXROAD", "HIDDEN", 1},
    {"DASH", "DASHED", 1},        {"RE", "CONTINUOUS", 5},
    {"GUIDE", "CONTINUOUS", 2},   {"HATCH", "CONTINUOUS", 2},
    {"SHADE", "CONTINUOUS", 17},  {"BORD", "CONTINUOUS", 7},
    {"ACADASE", "CONTINUOUS", 7}, {"ACOUSTIC", "DNDLONG", 2},
    {"DEFAULT", "CONTINUOUS", 7}, {"COGOTEXT", "CONTINUOUS", 4},
}};

} // namespace

void FillLayerStyleTable() {
    auto &g = drawing::drawGlobals();
    // Appending a second copy would give layers 22 to 41 entries of their own; keep one copy.
    g.LayerNames.clear();
    g.LayerLineTypes.clear();
    g.LayerColors.clear();
    for (const LayerStyle &s : kLayerStyles) {
        g.LayerNames.emplace_back(s.name);
        g.LayerLineTypes.emplace_back(s.lineType);
        g.LayerColors.push_back(s.color);
    }
}

int LayerStyleIndex(int Layer) {
    const int k = 62 - Layer;
    const int count = static_cast<int>(drawing::drawGlobals().LayerNames.size());
    return (k >= 1 && k <= count) ? k : 0;
}
