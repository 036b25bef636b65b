// The clothoid transition spiral: construction from three polyline vertices, points and bearings
// along it, the station and offset of a point, its intersection with a line, and its chords.
// Positions along the spiral use the clothoid series: tangent turn theta(s) = Delta (s/L)^2,
// x = s(1 - theta^2/10 + theta^4/216 - theta^6/9360) along the start tangent and
// y = s(theta/3 - theta^3/42 + theta^5/1320) across it. The length from the short tangent takes
// one term more (Delta^7/75600), so at large turns the end lies slightly past B on the short
// tangent (3.5 cm on a 114 m spiral turning 90 degrees, far below a millimetre at 30 degrees).
#include "engineering/SpiralU.h"

#include <cmath>
#include <numbers>

#include "engineering/GeomU.h"
#include "engineering/StringU.h"

namespace {

constexpr double degToRad = std::numbers::pi / 180.0;

} // namespace

TSpiral::TSpiral(double x1, double y1, double x2, double y2, double x3, double y3) {
    const double d1 = Distance(x1, y1, x2, y2);
    const double d3 = Distance(x2, y2, x3, y3);
    // The end with the longer tangent is the zero-curvature start A.
    if (d3 >= d1) {
        m_ax = x3, m_ay = y3, m_bx = x1, m_by = y1;
        m_tLong = d3, m_tShort = d1;
        m_reversed = false;
    } else {
        m_ax = x1, m_ay = y1, m_bx = x3, m_by = y3;
        m_tLong = d1, m_tShort = d3;
        m_reversed = true;
    }
    m_pix = x2, m_piy = y2;
    if (m_tShort < 1e-4)
        RaiseError("Error in TSpiral.Create, a tangent end point coincides with the tangents' intersection");

    const double a = Angle3P(m_ax, m_ay, m_pix, m_piy, m_bx, m_by);
    m_turnSign = a > 0 ? 1 : -1;
    m_deflection = 180.0 - std::fabs(a);
    // Straight-through tangents (no turn) or a tangent folded back on the other leave no spiral.
    if (m_deflection < 1e-6 || m_deflection > 180.0 - 1e-6)
        RaiseError("Error in TSpiral.Create, the three points are collinear");

    const double d = m_deflection * degToRad;
    const double d2 = d * d;
    m_length = m_tShort * std::sin(d) /
               (d / 3.0 - d * d2 / 42.0 + d * d2 * d2 / 1320.0 - d * d2 * d2 * d2 / 75600.0);
    if (!(m_length > 1e-9) || !std::isfinite(m_length))
        RaiseError("Error in TSpiral.Create, the three points are collinear");
}

double TSpiral::Length() const {
    return std::fabs(m_length);
}

double TSpiral::TangentBearing() const {
    return LineBearing(m_ax, m_ay, m_pix, m_piy);
}

double TSpiral::tangentDirection() const {
    return AngleToBearing(TangentBearing());
}

void TSpiral::pointFromStart(double s, double &X, double &Y, double &Theta) const {
    const double r = s / m_length;
    Theta = r * r * m_deflection * degToRad * m_turnSign;
    const double t2 = Theta * Theta;
    const double x = s * (1.0 - t2 * (0.1 - t2 / 216.0 + t2 * t2 / 9360.0));
    const double y = -s * (1.0 / 3.0 - t2 / 42.0 + t2 * t2 / 1320.0) * Theta;
    double direction = tangentDirection() + LineAngle(0.0, 0.0, x, y);
    if (direction > 360.0)
        direction -= 360.0;
    PolarPoint(m_ax, m_ay, direction, std::hypot(x, y), X, Y);
}

void TSpiral::PointAtStation(double Station, double &X, double &Y, double &Bearing) const {
    const double s = m_reversed ? Station : m_length - Station;
    if (s > m_length + 1e-4)
        RaiseError("Arc greater than spiral length");
    double theta;
    pointFromStart(s, X, Y, theta);
    // Turned to point in the polyline's direction of travel.
    double direction = tangentDirection() - theta / degToRad;
    if (!m_reversed)
        direction += 180.0;
    Bearing = AngleToBearing360(direction);
}

void TSpiral::StationOffset(double Px, double Py, double &X, double &Y, double &Station, double &OffsetValue,
                            bool &Found) const {
    Found = false;
    try {
        if (std::fabs(Angle3P(m_pix, m_piy, m_ax, m_ay, Px, Py)) > 90.0 ||
            std::fabs(Angle3P(m_pix, m_piy, m_bx, m_by, Px, Py)) > 90.0)
            return;
        double s =
            m_length - std::fabs(SinD(LineAngle(m_ax, m_ay, m_pix, m_piy))) * Distance(Px, Py, m_bx, m_by);
        double qx = 0, qy = 0, heading = 0;
        bool settled = false;
        for (int i = 0; i < 1000; ++i) {
            double theta;
            pointFromStart(s, qx, qy, theta);
            heading = tangentDirection() - theta / degToRad;
            const double ds = CosD(LineAngle(qx, qy, Px, Py) - heading) * Distance(qx, qy, Px, Py);
            if (std::fabs(ds) <= 5e-5) {
                settled = true;
                break;
            }
            s += ds;
            if (s > m_length)
                s = m_length;
            if (s < 0.0)
                s = 0.0;
        }
        if (!settled)
            return;
        X = qx;
        Y = qy;
        // The side is judged against the spiral's tangent at the foot (a point behind it on the
        // tangent), which also holds at the start, where the foot and A coincide.
        double behindX, behindY;
        PolarPoint(qx, qy, heading + 180.0, 1.0, behindX, behindY);
        const double a = Angle3P(behindX, behindY, qx, qy, Px, Py);
        const double distance = Distance(qx, qy, Px, Py);
        if (m_reversed)
            OffsetValue = a >= 0 ? distance : -distance;
        else
            OffsetValue = a <= 0 ? distance : -distance;
        Station = m_reversed ? s : m_length - s;
        Found = true;
    } catch (...) {
        Found = false;
    }
}

namespace {

// Distance of P from the infinite line through L1, L2; false when the line has no direction.
bool distanceToLine(double L1x, double L1y, double L2x, double L2y, double Px, double Py, double &D) {
    double fx, fy;
    bool found;
    PerpendicularFoot(L1x, L1y, L2x, L2y, Px, Py, fx, fy, found);
    if (!found)
        return false;
    D = Distance(Px, Py, fx, fy);
    return true;
}

} // namespace

void TSpiral::LineIntersection(double &X, double &Y, double &Station, double X1, double Y1, double X2,
                               double Y2, double Rx, double Ry, bool Extend, bool &Found) const {
    Found = false;
    if (Extend) {
        const double length = Distance(X1, Y1, X2, Y2);
        double ax, ay, bx, by;
        PointAlongLine(X2, Y2, X1, Y1, length + 10000.0, ax, ay);
        PointAlongLine(X1, Y1, X2, Y2, length + 10000.0, bx, by);
        X1 = ax, Y1 = ay, X2 = bx, Y2 = by;
    }
    double distB, distA;
    if (!distanceToLine(X1, Y1, X2, Y2, m_bx, m_by, distB) ||
        !distanceToLine(X1, Y1, X2, Y2, m_ax, m_ay, distA))
        return;
    if (distB > m_length - 1e-4 || distA > m_length + 1e-4)
        return;

    // March from A toward B: a step of W (the spiral point's distance from the line) cannot pass
    // the line, so the first contact is approached from one side.
    double s = distA;
    bool recorded = false, left = false, second = false;
    double cx = 0, cy = 0, cs = 0; // the recorded contact
    double qx = 0, qy = 0, qs = 0; // the second contact
    for (int step = 0; step < 1001; ++step) {
        if (s > 1e10)
            break;
        double px, py, theta, w;
        pointFromStart(s, px, py, theta);
        if (!distanceToLine(X1, Y1, X2, Y2, px, py, w))
            return;
        if (w > 5e-5) {
            if (recorded)
                left = true;
            s += w;
            if (s > m_length) {
                if (!recorded)
                    return;
                break;
            }
        } else if (left) {
            second = true;
            qx = px, qy = py, qs = s;
            break;
        } else {
            recorded = true;
            cx = px, cy = py, cs = s;
            s += 5e-5;
            if (s > m_length)
                break;
        }
    }
    if (!recorded)
        return;
    double rs = cs;
    X = cx;
    Y = cy;
    if (second && Distance(cx, cy, Rx, Ry) > Distance(qx, qy, Rx, Ry)) {
        X = qx;
        Y = qy;
        rs = qs;
    }
    Station = m_reversed ? rs : m_length - rs;
    Found = true;
}

void TSpiral::Draw(ChordSink &Sink, int Layer) const {
    DrawChords(Sink, 200, Layer);
}

void TSpiral::DrawChords(ChordSink &Sink, int N, int Layer) const {
    if (N < 1)
        return;
    const double step = m_length / N;
    double px, py, bearing;
    PointAtStation(0.0, px, py, bearing);
    for (int k = 1; k <= N; ++k) {
        double x, y;
        // The last station is the length itself, so rounding never takes it past the end.
        PointAtStation(k == N ? m_length : k * step, x, y, bearing);
        Sink.addChord(Layer, px, py, x, y);
        px = x;
        py = y;
    }
}
