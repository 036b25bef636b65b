// The clothoid transition spiral: construction from three polyline vertices, points and bearings
// along it, the station and offset of a point, its intersection with a line, and its chords.
#include "engineering/SpiralU.h"

#include "engineering/StringU.h"

TSpiral::TSpiral(double x1, double y1, double x2, double y2, double x3, double y3)
    : m_ax(x1), m_ay(y1), m_pix(x2), m_piy(y2), m_bx(x3), m_by(y3), m_tLong(0), m_tShort(0), m_length(0),
      m_deflection(0), m_turnSign(1), m_reversed(true)
{
    RaiseError("TSpiral not built yet");
}

double TSpiral::Length() const { return m_length < 0 ? -m_length : m_length; }
double TSpiral::TangentBearing() const { return 0.0; }
void TSpiral::PointAtStation(double, double &, double &, double &) const {}
void TSpiral::StationOffset(double, double, double &, double &, double &, double &, bool &Found) const
{
    Found = false;
}
void TSpiral::LineIntersection(double &, double &, double &, double, double, double, double, double, double,
                               bool, bool &Found) const
{
    Found = false;
}
void TSpiral::Draw(ChordSink &Sink, int Layer) const { DrawChords(Sink, 200, Layer); }
void TSpiral::DrawChords(ChordSink &, int, int) const {}
void TSpiral::pointFromStart(double, double &, double &, double &) const {}
double TSpiral::tangentDirection() const { return 0.0; }
