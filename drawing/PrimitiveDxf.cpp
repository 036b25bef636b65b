// The DXF entity of each shape object (LINE, POLYLINE with its VERTEX records, the triangle's
// closed POLYLINE, the arrow head's SOLID, TEXT). The entity bodies belong with the DXF writer's
// group routines and its layer and line-type names; until those exist an export writes no
// entities. TText::LayOut gives a text's anchor even when it was never drawn, and
// TArrow::HeadPoints the corners of a head.
#include "drawing/Primitive.h"

void TLine::WriteDXF(std::ostream &, std::uint16_t, int, double) {}

void TPolyLine::WriteDXF(std::ostream &, std::uint16_t, int, double) {}

void TTriangle::WriteDXF(std::ostream &, std::uint16_t, int, double) {}

void TArrow::WriteDXF(std::ostream &, std::uint16_t, int, double) {}

void TText::WriteDXF(std::ostream &, std::uint16_t, int, double) {}
