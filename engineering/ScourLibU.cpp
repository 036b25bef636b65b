// The critical-velocity formulas, the reading of typed values and soil layer texts, and the
// soil-layer loop. Every non-integral power goes through Power, so a negative depth or grain size
// raises its message instead of giving NaN.
#include "engineering/ScourLibU.h"

#include "engineering/GeomU.h"

#include <cmath>

namespace {

// 11.5 y^(0.123 / D^0.2) D^0.35: the fine-grain form shared by the formulas.
double fineGrainVelocity(double D, double y) {
    // The exponent on y falls as D grows: at D = 0.01, D^0.2 is about 0.398, so y is raised to
    // about 0.309.
    return 11.5 * Power(y, 0.123 / Power(D, 0.2)) * Power(D, 0.35);
}

} // namespace

double CriticalVelocity(double D, double y) {
    if (D >= 0.1)
        return 11.5 * Power(y, 0.167) * Power(D, 1.0 / 3.0);
    if (D > 0.001)
        return fineGrainVelocity(D, y);
    // Grains of 0.001 ft or less leave D out: the result is the square root of the depth.
    return y < 0 ? Power(y, 0.5) : std::sqrt(y);
}

double CriticalVelocityClamped(double D, double y) {
    double V;
    if (D >= 0.1) {
        V = 11.5 * Power(y, 0.167) * Power(D, 0.33);
    } else {
        if (D < 0.0001)
            D = 0.0001;
        V = fineGrainVelocity(D, y);
    }
    // Results below 1 ft/s are raised to 1.0.
    return V < 1 ? 1.0 : V;
}

double CriticalVelocityFine(double D, double y) {
    double V;
    if (D >= 0.1) {
        V = 11.5 * Power(y, 0.167) * Power(D, 1.0 / 3.0);
    } else if (D >= 0.01) {
        V = fineGrainVelocity(D, y);
    } else {
        if (D < 0.0001)
            D = 0.0001;
        // At D = 0.01, D^0.15 is about 0.501, so the reduction is nearly zero and this branch
        // meets the one above; at D = 0.0001 it takes off about 1.3 ft/s.
        V = fineGrainVelocity(D, y) - (0.5 - Power(D, 0.15)) * 4 * 1.3;
    }
    return V < 1 ? 1.0 : V;
}

double CriticalVelocityDm(double D, double y) {
    return 11.17 * Power(y, 1.0 / 6.0) * Power(1.25 * D, 1.0 / 3.0);
}

double inputReal(const std::string &text, double factor) {
    double v = 0;
    if (!TryStrToFloat(text, v))
        RaiseError("Input error");
    v /= factor;
    // Also catches a zero factor, which gives an infinity or NaN after the division.
    if (!std::isfinite(v))
        RaiseError("Input error");
    return v;
}

SoilLayerText parseSoilLayerText(const std::string &text, double lengthFactor) {
    SoilLayerText layers;
    // The layer count is one more than the number of "+" signs, so "2*0.01+0.005" gives two
    // layers; it is checked before any field is read.
    const int n = CharCount(text, "+") + 1;
    if (n > MaxTypedSoilLayers)
        RaiseError("Maximum soil layer can not exceed 3");
    for (int i = 1; i <= n; ++i) {
        const std::string field = GetField(text, "+", i);
        const int stars = CharCount(field, "*");
        if (stars == 0) {
            // Only the last field may be a bare grain size.
            if (i < n)
                RaiseError("The soil layer requires Thickness*D50 of the upper layers");
            layers.Value[i] = inputReal(field, lengthFactor);
        } else {
            if (stars > 1)
                RaiseError("Input error");
            layers.Thickness[i] = inputReal(GetField(field, "*", 1), lengthFactor);
            layers.Value[i] = inputReal(GetField(field, "*", 2), lengthFactor);
        }
    }
    // The last layer's typed thickness, if any, is replaced by the bottomless value.
    layers.Thickness[n] = BottomlessLayerThickness;
    layers.Count = n;
    return layers;
}

void RunLayerCycles(int MaxCycles, const std::string &Message, const std::function<bool(int)> &Cycle) {
    for (int i = 1; i <= MaxCycles; ++i)
        if (Cycle(i))
            return;
    // Reached after MaxCycles cycles return false, or at once when MaxCycles is below 1.
    RaiseError(Message);
}

void RunLayerCycles(int MaxCycles, const std::string &Message, const std::function<bool()> &Cycle) {
    // The cycle number is dropped; Cycle is held by reference only while the call runs.
    RunLayerCycles(MaxCycles, Message, [&Cycle](int) { return Cycle(); });
}
