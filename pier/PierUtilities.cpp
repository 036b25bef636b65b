// The small pier calculators, from edit texts to result texts.
#include "pier/PierUtilities.h"

#include "engineering/GeomU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pier {

namespace {

// A real from an edit text, or the calculator's message.
double readValue(const std::string &Text, const std::string &Message) {
    double v = 0;
    if (!TryStrToFloat(Text, v))
        RaiseError(Message);
    return v;
}

std::string upperCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

void checkUnits(int UnitsOption, const std::string &Message) {
    if (UnitsOption != 1 && UnitsOption != 2)
        RaiseError(Message);
}

} // namespace

double CheckedResult(double Value, const std::string &Name) {
    if (!std::isfinite(Value))
        RaiseError(Name + " is out of range");
    return Value;
}

double PierRiprapD50(double V, int Shape, double Ss) {
    if (!(Ss > 1.0))
        RaiseError("Specific gravity of riprap rock must be greater than 1");
    const double K = Shape == 1 ? 1.5 : 1.7;
    return CheckedResult(0.692 * (K * V) * (K * V) / (Ss - 1.0) * 0.5 / 32.2, "Required D50");
}

int PierRiprapShape(const std::string &Text) {
    const std::string s = upperCase(Text);
    if (s.find("ROUND") != std::string::npos)
        return 1;
    if (s.find("RECTANG") != std::string::npos)
        return 2;
    RaiseError("This pier shape is not implemented");
}

std::string ComputePierRiprap(int UnitsOption, const std::string &VText, const std::string &ShapeText,
                              const std::string &SsText) {
    const std::string message = "Input data error!";
    double V = 0, Ss = 0;
    int shape = 0;
    try {
        checkUnits(UnitsOption, message);
        V = readValue(VText, message) / UnitFactors[uqVelocity][UnitsOption];
        Ss = readValue(SsText, message);
        shape = PierRiprapShape(ShapeText);
    } catch (const platform::Exception &) {
        RaiseError(message);
    }
    const double D50 = PierRiprapD50(V, shape, Ss);
    return FloatToText(10, 3, D50 * UnitFactors[uqLength][UnitsOption]);
}

std::string ComputeCriticalVelocity(int UnitsOption, const std::string &yText, const std::string &D50Text) {
    const std::string message = "Input error!";
    checkUnits(UnitsOption, message);
    const double y = readValue(yText, message) / UnitFactors[uqLength][UnitsOption];
    const double D50 = readValue(D50Text, message) / UnitFactors[uqLength][UnitsOption];
    const double Vc = CheckedResult(CriticalVelocity(D50, y), "Critical velocity");
    return FloatToText(10, 3, Vc * UnitFactors[uqVelocity][UnitsOption]);
}

std::string ComputeHyperTan(const std::string &XText) {
    return FloatToText(10, 4, Tanh(readValue(XText, "Input error")));
}

double EffectivePierWidth(double a, double H, double W, double y, bool Triangular) {
    if (y == 0)
        RaiseError("The depth of flow at the upstream nose of the pier can not be 0");
    const double K1 = Triangular ? 0.21 : 0.79;
    return CheckedResult(((y - K1 * H) * a + K1 * H * W) / y, "Effective width of pier");
}

std::string ComputeDebrisWidth(const std::string &aText, const std::string &HText, const std::string &WText,
                               const std::string &yText, bool Triangular) {
    const double a = readValue(aText, "Input error in Width of pier perpendicular to flow");
    const double H = readValue(HText, "Input error in Height/Thickness of debris");
    const double W = readValue(WText, "Input error in Width of debris perpendicular to flow");
    const double y = readValue(yText, "Input error in Depth of flow at upstream nose of pier");
    const double ad = EffectivePierWidth(a, H, W, y, Triangular);
    return FloatToText(10, 3, ad);
}

} // namespace pier
