// Shared pieces of the scour windows: the four critical-velocity formulas (English units: feet,
// seconds), the unit tables through which every window converts metric input and output and
// labels its values, the names of the two units options, the reading of typed values and soil
// layer texts into English units, and the page length of the abutment and culvert report.
#pragma once

#include "engineering/StringU.h"

#include <array>
#include <functional>
#include <string>

// Critical velocity (ft/s) for grain size D (ft) and flow depth y (ft).
double CriticalVelocity(double D, double y);
// As CriticalVelocity with the exponent 0.33 for coarse grains, D at least 0.0001 and a result
// of at least 1.0.
double CriticalVelocityClamped(double D, double y);
// With a reduction for grains below 0.01 ft, D at least 0.0001 and a result of at least 1.0.
double CriticalVelocityFine(double D, double y);
// 11.17 y^(1/6) (1.25 D)^(1/3).
double CriticalVelocityDm(double D, double y);

// Quantities of the unit tables (first index); the second index is the units option,
// 1 = English, 2 = metric SI.
enum UnitQuantity {
    uqLength = 1,
    uqDischarge,
    uqShear,
    uqVelocity,
    uqUnitDischarge,
    uqArea,
    uqStreamPower // labels only, no factor
};

// A constant table indexed from 1; an index outside it raises "Index out of range : <i>".
template <typename T, int N> struct OneBasedRow {
    T items[N];
    const T &operator[](int i) const {
        if (i < 1 || i > N)
            RaiseError("Index out of range : " + std::to_string(i));
        return items[i - 1];
    }
};

template <typename T, int Rows, int Cols> struct OneBasedTable {
    OneBasedRow<T, Cols> rows[Rows];
    const OneBasedRow<T, Cols> &operator[](int i) const {
        if (i < 1 || i > Rows)
            RaiseError("Index out of range : " + std::to_string(i));
        return rows[i - 1];
    }
};

// UnitLabels[quantity][units option], e.g. UnitLabels[uqLength][2] is "m".
inline const OneBasedTable<std::string, 7, 2> UnitLabels = {{
    {{"ft", "m"}},
    {{"cfs", "cms"}},
    {{"psf", "N/m^2"}},
    {{"fps", "mps"}},
    {{"cfs/ft", "cms/m"}},
    {{"sf", "sm"}},
    {{"lb/ft/sec", "kW/m\u00b2"}},
}};

// UnitFactors[quantity][units option]: a metric input is divided by its factor before the
// formulas use it, an output multiplied by it. Stream power has no factor. The area factor
// (0.0929) and the unit-discharge factor (0.09291) are two different values.
inline constexpr OneBasedTable<double, 6, 2> UnitFactors = {{
    {{1.0, 0.3048}},
    {{1.0, 0.02832}},
    {{1.0, 47.88}},
    {{1.0, 0.3048}},
    {{1.0, 0.09291}},
    {{1.0, 0.0929}},
}};

// UnitNames[units option].
inline const OneBasedRow<std::string, 2> UnitNames = {{"English Units", "Metric SI Units"}};

// A typed text as a real divided by its unit factor; raises "Input error" when the text is not a
// number or the value leaves the range of reals on the way.
double inputReal(const std::string &text, double factor = 1.0);

// Soil layers typed as "T1*D1+T2*D2+D3": at most MaxTypedSoilLayers layers, each but the last with its
// thickness; the last one has no bottom (BottomlessLayerThickness). Lengths are divided by the
// length factor. Layer i (1-based) is Value[i], Thickness[i]; zero beyond Count.
inline constexpr int MaxTypedSoilLayers = 3;
inline constexpr double BottomlessLayerThickness = 1e10;
struct SoilLayerText {
    int Count = 0;
    std::array<double, MaxTypedSoilLayers + 1> Value{};
    std::array<double, MaxTypedSoilLayers + 1> Thickness{};
};
SoilLayerText parseSoilLayerText(const std::string &text, double lengthFactor);

// The soil-layer loops of the abutment and pier computations: runs Cycle with the cycle number
// 1, 2, ... until it returns true, at most MaxCycles times; then raises Message.
void RunLayerCycles(int MaxCycles, const std::string &Message, const std::function<bool(int)> &Cycle);
// The same for a cycle that needs no number.
void RunLayerCycles(int MaxCycles, const std::string &Message, const std::function<bool()> &Cycle);

// Lines on a page of the abutment and culvert report.
inline constexpr int ReportPageLength = 90;
