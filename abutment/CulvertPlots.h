// The bottomless culvert's structure in the section plot. A rectangular culvert is drawn like a
// bridge (deck, side walls as abutments, footings); an arched culvert draws crown markers, a roof
// of a parabola fitted through the crown heights over side walls with their footings, and the
// label of the culvert's low chord. Plot units and arguments are those of the bridge section
// (abutment/ScourPlots.h).
#pragma once

class TDrawing;

namespace scour {

// Appends the culvert's structure for the section shifted by (XO, YW). An arched culvert returns
// the coefficients of its roof y = A + B.x + C.x^2 (plot units, before the shift) in A, B and C;
// a rectangular culvert returns what the bridge structure returns (the low-chord line and its R2).
void BuildCulvertSectionGeometry(TDrawing &D, int Units, double VE, double H, double XO, double YW, double &A,
                                 double &B, double &C);

} // namespace scour
