// The small pier calculators, from edit texts to result texts.
#include "pier/PierUtilities.h"

#include "engineering/GeomU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "pier/InputRanges.h"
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

// The inputs of the calculators: the caption of each edit's label as the window shows it, and the
// range of its value.
struct CalcField {
    const char *caption;
    FieldRange range;
};
const CalcField kRipV{"Flow velocity at pier (fps/mps):", VelocityRange};
const CalcField kRipShape{"Pier nose shape:", AnyNumberRange};
const CalcField kRipSs{"Specific gravity of riprap rock:", SpecificGravityRange};
const CalcField kVcDepth{"Flow depth (ft/m):", DepthRange};
const CalcField kVcD50{"Median particle size  D50 (ft/m):", GrainSizeRange};
const CalcField kTanhX{"X:", AnyNumberRange};
const CalcField kDebrisA{"Width of pier perpendicular to llow (ft/m):", SizeRange};
const CalcField kDebrisH{"Height/Thickness  of debris (ft/m):", LengthRange};
const CalcField kDebrisW{"Width of debris perpendicular to flow (ft/m):", LengthRange};
const CalcField kDebrisY{"Depth of flow at upstream nose of the pier (ft/m):", DepthRange};

// A value of a calculator's edit: "Error in input: " + the caption when it cannot be read (or,
// for a calculator whose message names the field in its own words, "Input error in " + Name,
// followed by the caption where that names the box otherwise), the range message when it lies
// outside its range.
double readField(const std::string &Text, const CalcField &Field, const std::string &Name = {}) {
    const double v = readValue(Text, Name.empty() ? "Error in input: " + InputCaption(Field.caption)
                                                  : "Input error in " + FieldAsLabelled(Name, Field.caption));
    CheckInputRange(v, Field.range, Field.caption);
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
    checkUnits(UnitsOption, "Input data error!");
    const double V = readField(VText, kRipV) / UnitFactors[uqVelocity][UnitsOption];
    int shape = 0;
    try {
        shape = PierRiprapShape(ShapeText);
    } catch (const platform::Exception &e) {
        RaiseError("Error in input: " + InputCaption(kRipShape.caption) + ": " + e.message());
    }
    const double Ss = readField(SsText, kRipSs);
    const double D50 = PierRiprapD50(V, shape, Ss);
    return FloatToText(10, 3, D50 * UnitFactors[uqLength][UnitsOption]);
}

std::string ComputeCriticalVelocity(int UnitsOption, const std::string &yText, const std::string &D50Text) {
    checkUnits(UnitsOption, "Input error!");
    const double y = readField(yText, kVcDepth) / UnitFactors[uqLength][UnitsOption];
    const double D50 = readField(D50Text, kVcD50) / UnitFactors[uqLength][UnitsOption];
    const double Vc = CheckedResult(CriticalVelocity(D50, y), "Critical velocity");
    return FloatToText(10, 3, Vc * UnitFactors[uqVelocity][UnitsOption]);
}

std::string ComputeHyperTan(const std::string &XText) {
    return FloatToText(10, 4, Tanh(readField(XText, kTanhX)));
}

double EffectivePierWidth(double a, double H, double W, double y, bool Triangular) {
    if (y == 0)
        RaiseError("The depth of flow at the upstream nose of the pier can not be 0");
    const double K1 = Triangular ? 0.21 : 0.79;
    return CheckedResult(((y - K1 * H) * a + K1 * H * W) / y, "Effective width of pier");
}

std::string ComputeDebrisWidth(const std::string &aText, const std::string &HText, const std::string &WText,
                               const std::string &yText, bool Triangular) {
    // An unreadable text keeps its own message; a value outside its range names the edit's label.
    const double a = readField(aText, kDebrisA, "Width of pier perpendicular to flow");
    const double H = readField(HText, kDebrisH, "Height/Thickness of debris");
    const double W = readField(WText, kDebrisW, "Width of debris perpendicular to flow");
    const double y = readField(yText, kDebrisY, "Depth of flow at upstream nose of pier");
    const double ad = EffectivePierWidth(a, H, W, y, Triangular);
    return FloatToText(10, 3, ad);
}

} // namespace pier
