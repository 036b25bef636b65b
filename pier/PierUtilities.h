// The small pier calculators: riprap size at a pier, critical velocity, hyperbolic tangent and
// the effective pier width with debris. Each takes the texts of its window's edits and returns
// the text of its result box, or raises the calculator's own message when an input cannot be
// read; the windows only move texts in and out.
#pragma once

#include <string>

namespace pier {

// Value itself when finite; raises Name + " is out of range" for an infinity or NaN, so none
// reaches a result box, report or file.
double CheckedResult(double Value, const std::string &Name);

// Riprap D50 (ft) at a pier for the velocity V (ft/s), the nose shape (1 round-nose, 2
// rectangular) and the specific gravity Ss of the rock: 0.692 (K V)^2 / (2 g (Ss - 1)), K = 1.5
// or 1.7, g = 32.2 ft/s^2. Raises for Ss not above 1 (the rock would not sink).
double PierRiprapD50(double V, int Shape, double Ss);
// 1 for a shape text containing "ROUND" (any case), 2 for "RECTANG"; raises "This pier shape is
// not implemented" otherwise.
int PierRiprapShape(const std::string &Text);
// The required D50 in the window's units, FloatToText (10, 3). An input that cannot be read raises
// "Error in input: " + the caption of its label; a value outside its range (a negative velocity, a
// specific gravity not above 1, either beyond any river) the range message of its label.
std::string ComputePierRiprap(int UnitsOption, const std::string &VText, const std::string &ShapeText,
                              const std::string &SsText);

// Critical velocity in the window's units, FloatToText (10, 3). An input that cannot be read raises
// "Error in input: " + the caption of its label; a depth or D50 not above 0, or beyond any river,
// the range message.
std::string ComputeCriticalVelocity(int UnitsOption, const std::string &yText, const std::string &D50Text);

// tanh(X), FloatToText (10, 4); "Error in input: X" when X cannot be read.
std::string ComputeHyperTan(const std::string &XText);

// Effective width of a pier of width a with a debris raft H thick and W wide in a flow y deep:
// ((y - K1 H) a + K1 H W) / y with K1 = 0.79 (rectangular raft) or 0.21 (triangular). Raises for a
// flow depth of 0.
double EffectivePierWidth(double a, double H, double W, double y, bool Triangular);
// The effective width in the units entered, FloatToText (10, 3); "Input error in " + the field's
// name for an input that cannot be read; a pier width or flow depth not above 0, a negative debris
// size, or a size beyond any river, raises the range message of its label.
std::string ComputeDebrisWidth(const std::string &aText, const std::string &HText, const std::string &WText,
                               const std::string &yText, bool Triangular);

} // namespace pier
