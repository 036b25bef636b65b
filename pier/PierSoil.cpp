// Parser of the layered-soil texts of the pier window and the layer operations of the kernels'
// layer loops, on the layer tables of the pier module data.
#include "pier/PierSoil.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "pier/PierData.h"

#include <algorithm>
#include <cmath>

namespace {

// Property numbers outside 1 to 3 are rejected here, so every entry point below returns 0, raises
// or does nothing instead of indexing the layer tables with them.
bool validProperty(int k) {
    return k >= 1 && k <= 3;
}

// The stored count is clamped to 0..MaxPierSoilLayers so the layer loops never run past the
// tables, whatever count the module data holds.
int layerCount(int k) {
    if (!validProperty(k))
        return 0;
    return std::clamp(Pier().PierLayerCount[k], 0, MaxPierSoilLayers);
}

} // namespace

void ParsePierSoilLayers(const std::string &Text, int k) {
    static_assert(MaxPierSoilLayers == MaxTypedSoilLayers &&
                  PierBottomlessThickness == BottomlessLayerThickness);
    if (!validProperty(k))
        RaiseError("Input error");
    // The length factor of column 2 is taken only for units option 2; any other option divides by
    // column 1.
    const SoilLayerText layers = parseSoilLayerText(Text, UnitFactors[uqLength][Pier().Units == 2 ? 2 : 1]);
    PierData &p = Pier();
    p.PierLayerCount[k] = layers.Count;
    // All MaxPierSoilLayers rows are written, not just layers.Count, so rows beyond the parsed
    // count take whatever the parse left in them.
    for (int i = 1; i <= MaxPierSoilLayers; ++i) {
        p.PierLayerValue[i][k] = layers.Value[i];
        p.PierLayerThickness[i][k] = layers.Thickness[i];
    }
}

double SumLayerThickness(int k, int n) {
    if (!validProperty(k))
        return 0;
    double sum = 0;
    // The sum stops at MaxPierSoilLayers; an n of 0 or less gives 0.
    for (int i = 1; i <= std::min(n, MaxPierSoilLayers); ++i)
        sum += Pier().PierLayerThickness[i][k];
    return sum;
}

int LayerAtDepth(int k, double depth) {
    // With no layers the depth still falls in layer 1; the loop stops short of n so the last layer
    // takes every deeper depth. With thicknesses 2 and 3 and two layers, depth 2 gives layer 1 and
    // depth 9 gives layer 2.
    const int n = std::max(layerCount(k), 1);
    for (int i = 1; i < n; ++i)
        if (SumLayerThickness(k, i) >= depth)
            return i;
    return n;
}

double LayerTopDepth(int layer, int k) {
    return layer <= 1 ? 0.0 : SumLayerThickness(k, layer - 1);
}

bool CheckControlLayers(double &depth, int Case) {
    if (Case < 1 || Case > MaxPierControlCase)
        return true;
    bool settled = true;
    auto test = [&](int k) {
        const int i = LayerAtDepth(k, depth);
        // The control layer is a reference into the module data, so the bump persists and the
        // kernel's next pass reads the deeper layer.
        int &c = Pier().PierControlLayer[Case][k];
        if (c >= i) {
            if (c > i)
                depth = LayerTopDepth(c, k);
        } else {
            settled = false;
            ++c;
        }
    };
    test(PierSoilD50);
    // Grain roughness is tested only for the footing case; every other case tests D50 alone.
    if (Case == 2)
        test(PierSoilKs);
    return settled;
}

bool CheckLayerThickness(int option) {
    if (option != PierOptionFooting && option != PierOptionComplex)
        return true;
    const PierData &p = Pier();
    if (p.PierLayerCount[PierSoilD50] != p.PierLayerCount[PierSoilKs])
        return false;
    const int n = layerCount(PierSoilD50);
    // A single layer is bottomless, so its thickness is not compared.
    if (n > 1)
        for (int i = 1; i <= n; ++i)
            if (std::fabs(p.PierLayerThickness[i][PierSoilD50] - p.PierLayerThickness[i][PierSoilKs]) >
                0.0001)
                return false;
    return true;
}

void ReduceLayerThickness(double NewDepth, double InputDepth) {
    PierData &p = Pier();
    const double drop = NewDepth - InputDepth;
    double above = 0; // saved D50 thickness of the layers above layer i
    for (int i = 1; i <= layerCount(PierSoilD50); ++i) {
        // Each row is cut by what the drop leaves below the D50 layers above it: drop 3 with saved
        // D50 thicknesses 2 and 4 gives 0, then 3. A drop of 0 or less restores the saved
        // thicknesses.
        const double d = std::max(drop - above, 0.0);
        for (int k = 1; k <= 3; ++k)
            p.PierLayerThickness[i][k] = std::max(p.PierSavedThickness[i][k] - d, 0.0);
        above += p.PierSavedThickness[i][PierSoilD50];
    }
}
