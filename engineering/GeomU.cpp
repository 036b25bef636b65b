// Plane geometry and math routines shared by the formulas, vertex lists, spirals, drawings and
// plots. Each routine follows the tolerances the rest of the program relies on: 1e-6 for
// coincident points and vertical lines, 1e-4 for points and lengths in intersection, segment
// and arc tests, 1e-20 for circle and tangent degeneracy.
#include "engineering/GeomU.h"

#include "engineering/StringU.h"
#include "platform/Exception.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double Pi = std::numbers::pi;

// Powers are taken in extended precision and rounded once, so exact cases such as (-2)^3 come
// out exact.
double checkedPower(long double value) {
    // A magnitude beyond the double range becomes infinity on narrowing and is refused here
    // instead of being returned.
    const double result = static_cast<double>(value);
    if (!std::isfinite(result))
        RaiseError("Error in x^y, result out of range");
    return result;
}

// A result that left the range of doubles (coordinates near 1e308) raises instead of passing
// an infinity or NaN on.
double inRange(double value, const char *routine) {
    if (!std::isfinite(value))
        RaiseError(std::string("Error in ") + routine + ", value out of range");
    return value;
}

// Angles in degrees reduced to [0, 360) exactly, so multiples of 90 degrees give exact sines
// and cosines.
double reduceDegrees(double A) {
    // std::fmod keeps the sign of A, so -90 gives -90 and the shift makes it 270; 720 gives 0.
    double r = std::fmod(A, 360.0);
    if (r < 0)
        r += 360.0;
    return r;
}

// The pair of intersections of the segment with the rectangle edges, merged within 1e-4.
struct ClipHits {
    // Four slots, one per rectangle edge, so add never needs more room.
    double x[4];
    double y[4];
    int count = 0;

    void add(double X, double Y) {
        // A hit within 1e-4 on both axes of one already kept is dropped, so a corner met by two
        // edges counts once.
        for (int i = 0; i < count; ++i)
            if (SamePointTol(x[i], y[i], X, Y, 1e-4))
                return;
        x[count] = X;
        y[count] = Y;
        ++count;
    }
};

// The argument of a routine as its failure message shows it: "log(-2.5000)"; a value that left
// the range of reals is never printed ("log, value out of range").
std::string argumentText(const char *routine, double X) {
    if (!std::isfinite(X))
        return std::string(routine) + ", value out of range";
    return std::string(routine) + "(" + FloatToText(15, 4, X) + ")";
}

} // namespace

// ---- Numbers ----

double Power(double X, double Y) {
    // Y is tested first, so 0^0 gives 1.
    if (Y == 0)
        return 1.0;
    if (X == 0)
        return 0.0;
    if (X < 0) {
        if (std::trunc(Y) != Y)
            RaiseError("Error in x^y with x negative and y not an integer");
        // Only integral Y get here. The magnitude uses |X| and the sign follows Y's parity.
        // Example: (-2)^3 has magnitude 8, and fmod(3, 2) = 1 is odd, so the result is -8. For Y =
        // -3, fmod gives -1, which is still odd.
        const long double magnitude =
            std::exp(static_cast<long double>(Y) * std::log(-static_cast<long double>(X)));
        const bool odd = std::fmod(Y, 2.0) != 0;
        return checkedPower(odd ? -magnitude : magnitude);
    }
    return checkedPower(std::exp(static_cast<long double>(Y) * std::log(static_cast<long double>(X))));
}

double IntPower(double X, int N) {
    // Repeated squaring: the same product as N multiplications, in a few steps.
    long double result = 1.0L;
    long double factor = X;
    // Example N = 5 (binary 101): the first bit takes X into the result and squares the factor to
    // X², the zero bit only squares it to X⁴, and the last bit multiplies it in, giving X⁵.
    for (unsigned n = N > 0 ? static_cast<unsigned>(N) : 0u; n != 0; n >>= 1) {
        if (n & 1u)
            result *= factor;
        factor *= factor;
    }
    return checkedPower(result);
}

double Log10(double X) {
    // Written as !(X > 0) so that NaN, zero and negatives are all refused; infinity is refused
    // separately.
    if (!(X > 0) || !std::isfinite(X))
        RaiseError("Error in " + argumentText("log", X));
    return std::log10(X);
}

namespace {

// Runs a guarded routine and names the quantity in its failure message.
template <class F>
double named(const std::string &Quantity, F routine) {
    try {
        // A platform::Exception from the routine is raised again with " in " and the quantity
        // appended, so a failing Log10 reads "Error in log(-2.5000) in" followed by the quantity's
        // name.
        return routine();
    } catch (const platform::Exception &e) {
        RaiseError(e.message() + " in " + Quantity);
    }
}

} // namespace

double Power(double X, double Y, const std::string &Quantity) {
    return named(Quantity, [&] { return Power(X, Y); });
}

double IntPower(double X, int N, const std::string &Quantity) {
    return named(Quantity, [&] { return IntPower(X, N); });
}

double Log10(double X, const std::string &Quantity) {
    return named(Quantity, [&] { return Log10(X); });
}

double Divide(double A, double B, const std::string &Quantity) {
    // Only an exact zero divisor is reported as division by zero; a tiny divisor that overflows
    // the quotient is reported as out of range.
    if (B == 0.0)
        RaiseError("Division by zero in " + Quantity);
    const double r = A / B;
    if (!std::isfinite(r))
        RaiseError("Number out of range in " + Quantity);
    return r;
}

double Sqrt(double X, const std::string &Quantity) {
    // NaN fails X >= 0, so it is refused along with negatives and infinity.
    if (!(X >= 0) || !std::isfinite(X))
        RaiseError("Error in " + argumentText("sqrt", X) + " in " + Quantity);
    return std::sqrt(X);
}

double Sinh(double X) {
    // exp overflows past about |X| = 709.8, so larger arguments raise here.
    const double result = (std::exp(X) - std::exp(-X)) / 2;
    if (!std::isfinite(result))
        RaiseError("Error in " + argumentText("sinh", X));
    return result;
}

double Cosh(double X) {
    const double result = (std::exp(X) + std::exp(-X)) / 2;
    if (!std::isfinite(result))
        RaiseError("Error in " + argumentText("cosh", X));
    return result;
}

double Tanh(double X) {
    // Beyond 20 the ratio is 1 to the last bit; the exponentials alone would overflow past 710.
    if (X > 20)
        return 1.0;
    if (X < -20)
        return -1.0;
    return Sinh(X) / Cosh(X);
}

double RadToDeg(double A) {
    // Raises only when scaling to degrees overflows; the angle is not reduced to any range.
    return inRange(A / Pi * 180, "RadToDeg");
}

double SinD(double A) {
    const double r = reduceDegrees(A);
    // Quadrant angles are returned exactly instead of through std::sin, where sin(π) gives about
    // 1.2e-16 rather than 0.
    if (r == 0 || r == 180)
        return 0.0;
    if (r == 90)
        return 1.0;
    if (r == 270)
        return -1.0;
    return std::sin(r * Pi / 180);
}

double CosD(double A) {
    // The same exact quadrant values as SinD, so CosD(90) is 0 and not about 6e-17.
    const double r = reduceDegrees(A);
    if (r == 90 || r == 270)
        return 0.0;
    if (r == 0)
        return 1.0;
    if (r == 180)
        return -1.0;
    return std::cos(r * Pi / 180);
}

double TanD(double A) {
    const double s = SinD(A);
    const double c = CosD(A);
    // CosD yields an exact zero at 90 and 270, which lands here; TanInfinity is returned instead
    // of dividing by zero.
    if (std::fabs(c) < 1e-20)
        return s * c >= 0 ? TanInfinity : -TanInfinity;
    return s / c;
}

void SinCos(double A, double &S, double &C) {
    // Unlike SinD and CosD, A is in radians and is not reduced.
    S = std::sin(A);
    C = std::cos(A);
}

double ArcSin(double X) {
    // Arguments up to 1e-6 beyond ±1 are accepted as rounding and pulled back to ±1 below.
    if (std::fabs(X) - 1 > 1e-6)
        RaiseError("*****ERROR**** Argument larger than 1 in ArcSin");
    if (std::fabs(X - 1) < 1e-6)
        X = 1;
    else if (X < -1)
        X = -1;
    // The result is the angle in [0, π] radians whose cosine is X, from atan of sqrt(1 - X²)/X. X
    // = 0.5 gives atan(1.732) = π/3, X = -0.5 gives π - π/3 = 2π/3, and X near 0 gives π/2.
    if (std::fabs(X) < 1e-6)
        return Pi / 2;
    const double q = std::sqrt(1 - X * X) / X;
    return X > 0 ? std::atan(q) : Pi + std::atan(q);
}

double DMin(double A, double B) {
    return B < A ? B : A;
}

double BulgeToAngle(double Bulge) {
    // A bulge is the tangent of a quarter of the arc's sweep: bulge 1 gives 4 × 45 = 180 degrees,
    // a half circle. Negative bulges give negative sweeps.
    return 4 * std::atan(Bulge) * 180 / Pi;
}

double AngleToBulge(double Angle) {
    // The inverse: 180 degrees gives TanD(45) = 1.
    return TanD(Angle / 4);
}

// ---- Points, lines and angles ----

double Distance(double x1, double y1, double x2, double y2) {
    // std::hypot avoids overflowing the squares, so only a distance that itself leaves the double
    // range raises.
    const double d = std::hypot(x2 - x1, y2 - y1);
    if (!std::isfinite(d))
        RaiseError("Error in distance, coordinates out of range");
    return d;
}

bool SamePoint(double x1, double y1, double x2, double y2) {
    return SamePointTol(x1, y1, x2, y2, 1e-6);
}

bool SamePointTol(double x1, double y1, double x2, double y2, double Tol) {
    // A strict box test on each axis: points exactly Tol apart on one axis are not the same.
    return std::fabs(x1 - x2) < Tol && std::fabs(y1 - y2) < Tol;
}

// Degrees counterclockwise from +x, in [0, 360). Coincident points within 1e-6 give 0, and a
// near-vertical line is snapped to 90 or 270.
double LineAngle(double x1, double y1, double x2, double y2) {
    const bool sameX = std::fabs(x1 - x2) < 1e-6;
    if (sameX && std::fabs(y1 - y2) < 1e-6)
        return 0.0;
    if (sameX)
        return y2 >= y1 ? 90.0 : 270.0;
    // An infinite ratio is fine (atan gives 90 degrees); infinite differences are not.
    const double a = RadToDeg(std::atan(inRange(y2 - y1, "LineAngle") / inRange(x2 - x1, "LineAngle")));
    double result;
    // atan covers only (-90, 90), so the quadrant is restored here. (0,0)→(-1,-1) gives 45 + 180 =
    // 225, and (0,0)→(1,-1) gives -45 + 360 = 315.
    if (x2 < x1)
        result = a + 180;
    else if (y2 >= y1)
        result = a;
    else
        result = a + 360;
    // A direction a hair below east rounds to 360 itself.
    if (result >= 360)
        result -= 360;
    return result;
}

double LineBearing(double x1, double y1, double x2, double y2) {
    return AngleToBearing360(LineAngle(x1, y1, x2, y2));
}

double AngleToBearing(double A) {
    // Converts counterclockwise-from-east to clockwise-from-north: 0 gives 90, 90 gives 0, and 180
    // gives 450 - 180 = 270.
    return A <= 90 ? 90 - A : 450 - A;
}

double AngleToBearing360(double A) {
    double b = AngleToBearing(A);
    // Brings inputs outside [0, 360) back into range: -300 gives 390 and then 30.
    if (b > 360)
        b -= 360;
    else if (b < 0)
        b += 360;
    return b;
}

double Angle3P(double x1, double y1, double x2, double y2, double x3, double y3) {
    // The signed turn at the vertex (x2, y2) from the ray to point 1 to the ray to point 3,
    // positive counterclockwise; any two points within 1e-4 of each other give 0.
    if (SamePointTol(x1, y1, x2, y2, 1e-4) || SamePointTol(x2, y2, x3, y3, 1e-4) ||
        SamePointTol(x1, y1, x3, y3, 1e-4))
        return 0.0;
    const double a1 = LineAngle(x2, y2, x1, y1);
    const double a3 = LineAngle(x2, y2, x3, y3);
    const double d = a3 - a1;
    // Example with the vertex at (0,0) and point 1 at (1,0): point 3 at (0,1) gives 90 - 0 = 90,
    // and at (0,-1) gives 270, folded to -90. A difference within 1e-4 of -180 is turned positive,
    // so a straight angle reads about +180.
    if (d >= 0 && d <= 180)
        return d;
    if (d > 180)
        return d - 360;
    if (d >= -180 + 1e-4)
        return d;
    return d + 360;
}

void RotateVector(double Angle, double DX, double DY, double &X, double &Y) {
    // The vector is split into length and direction, and the direction is turned by Angle degrees;
    // a zero vector stays (0, 0).
    const double length = Distance(0, 0, DX, DY);
    const double a = LineAngle(0, 0, DX, DY) + Angle;
    X = length * CosD(a);
    Y = length * SinD(a);
}

void PolarPoint(double X0, double Y0, double Angle, double R, double &X, double &Y) {
    // Angle is in degrees counterclockwise from +x; a negative R places the point on the opposite
    // side.
    X = inRange(X0 + R * CosD(Angle), "PolarPoint");
    Y = inRange(Y0 + R * SinD(Angle), "PolarPoint");
}

void PolarPointRelative(double RefX, double RefY, double BaseX, double BaseY, double DeltaAngle, double R,
                        double &X, double &Y) {
    // The direction is measured from Base toward Ref and then turned by DeltaAngle.
    PolarPoint(BaseX, BaseY, LineAngle(BaseX, BaseY, RefX, RefY) + DeltaAngle, R, X, Y);
}

void PointAlongLine(double x1, double y1, double x2, double y2, double Dist, double &X, double &Y) {
    const double length = Distance(x1, y1, x2, y2);
    // A line shorter than 1e-4 has no direction, so P1 is returned whatever Dist is. Otherwise
    // Dist may be negative or run past P2.
    if (length <= 1e-4) {
        X = x1;
        Y = y1;
        return;
    }
    X = inRange(x1 + Dist * (x2 - x1) / length, "PointAlongLine");
    Y = inRange(y1 + Dist * (y2 - y1) / length, "PointAlongLine");
}

void PerpendicularFoot(double Ax, double Ay, double Bx, double By, double Px, double Py, double &X, double &Y,
                       bool &Found) {
    // Outputs are cleared first, so a caller that ignores Found still sees (0, 0).
    Found = false;
    X = 0;
    Y = 0;
    if (SamePoint(Ax, Ay, Bx, By))
        return;
    try {
        double Qx, Qy;
        // A helper point 1000 units from P, at right angles to AB, gives the perpendicular through
        // P, and intersecting it with AB gives the foot. When P is within 1e-4 of B,
        // LineIntersection's joint shortcut returns B itself.
        PolarPoint(Px, Py, LineAngle(Ax, Ay, Bx, By) - 90, 1000, Qx, Qy);
        LineIntersection(Ax, Ay, Bx, By, Px, Py, Qx, Qy, X, Y);
        // Coordinates below -1e19 on both axes are read as LineIntersection's no-intersection
        // result.
        Found = !(X < -1e19 && Y < -1e19);
    } catch (const platform::Exception &) {
        Found = false;
    }
}

namespace {

// Distance of P from F, signed negative on the left of A->B or on the line itself; never -0.
double signedOffset(double Ax, double Ay, double Bx, double By, double Px, double Py, double Fx, double Fy) {
    const double d = Distance(Px, Py, Fx, Fy);
    return (d > 0 && Angle3P(Bx, By, Ax, Ay, Px, Py) >= 0) ? -d : d;
}

} // namespace

double Offset(double Ax, double Ay, double Bx, double By, double Px, double Py) {
    // A zero-length line gives a warning and the plain, unsigned distance from A.
    if (SamePoint(Ax, Ay, Bx, By)) {
        ShowWarning("function \"Offset\" to the line with same end points", "Warning");
        return Distance(Ax, Ay, Px, Py);
    }
    double Fx, Fy;
    bool found;
    PerpendicularFoot(Ax, Ay, Bx, By, Px, Py, Fx, Fy, found);
    if (!found)
        RaiseError("error in offset function");
    // Example: A (0,0), B (1,0), P (0.5, 1). The foot is (0.5, 0) and the turn at A from B to P is
    // positive, so the offset is -1; P at (0.5, -1) gives +1.
    return signedOffset(Ax, Ay, Bx, By, Px, Py, Fx, Fy);
}

void Stationoffset(double Ax, double Ay, double Bx, double By, double Px, double Py, double &Station,
                   double &OffsetValue) {
    double Fx, Fy;
    bool found;
    PerpendicularFoot(Ax, Ay, Bx, By, Px, Py, Fx, Fy, found);
    if (!found)
        RaiseError("error in Stationoffset function");
    OffsetValue = signedOffset(Ax, Ay, Bx, By, Px, Py, Fx, Fy);
    const double s = Distance(Ax, Ay, Fx, Fy);
    // The station is the distance from A to the foot, negative when P's direction from A is more
    // than 90 degrees off AB: P (-1, 1) on A (0,0)→B (1,0) gives station -1.
    Station = (s > 0 && std::fabs(Angle3P(Bx, By, Ax, Ay, Px, Py)) > 90) ? -s : s;
}

void PointAtStationOffset(double Ax, double Ay, double Bx, double By, double Station, double OffsetValue,
                          double &X, double &Y) {
    double Fx, Fy;
    // The station is measured from A along A→B; a negative station extends back past A.
    PointAlongLine(Ax, Ay, Bx, By, Station, Fx, Fy);
    // Turning from the foot back toward A, +90 is the right of A->B; near A the foot looks
    // ahead to B instead, where -90 is the right.
    if (Station > 1e-4)
        PolarPointRelative(Ax, Ay, Fx, Fy, OffsetValue >= 0 ? 90 : -90, std::fabs(OffsetValue), X, Y);
    else
        PolarPointRelative(Bx, By, Fx, Fy, OffsetValue >= 0 ? -90 : 90, std::fabs(OffsetValue), X, Y);
}

// ---- Intersections and containment ----

void LineIntersection(double P1x, double P1y, double P2x, double P2y, double Q1x, double Q1y, double Q2x,
                      double Q2y, double &X, double &Y) {
    // Lines that join end to start (P2 on Q1 within 1e-4) meet at the joint, which is returned
    // before any parallel test.
    if (SamePointTol(P2x, P2y, Q1x, Q1y, 1e-4)) {
        X = P2x;
        Y = P2y;
        return;
    }
    X = NoIntersection;
    Y = NoIntersection;
    // Two near-horizontal lines count as parallel, and so do lines whose determinant is below
    // 1e-4; both cases leave X and Y at NoIntersection.
    const bool pLevel = std::fabs(P1y - P2y) < 1e-4;
    const bool qLevel = std::fabs(Q1y - Q2y) < 1e-4;
    if (pLevel && qLevel)
        return;
    const double det = (Q2y - Q1y) * (P2x - P1x) - (P2y - P1y) * (Q2x - Q1x);
    if (!std::isfinite(det))
        RaiseError("Error in intersection");
    if (std::fabs(det) < 1e-4)
        return;
    // cp and cq are the cross products of each line's two points, the constant terms of the line
    // equations; y comes from Cramer's rule.
    const double cp = P2y * P1x - P1y * P2x;
    const double cq = Q2y * Q1x - Q1y * Q2x;
    const double y = (cq * (P2y - P1y) - cp * (Q2y - Q1y)) / det;
    double x;
    // x is solved from whichever line is not horizontal, because only there is the division by its
    // rise defined.
    if (std::fabs(P1y - P2y) > 1e-4)
        x = (P2x - P1x) * y / (P2y - P1y) + cp / (P2y - P1y);
    else if (std::fabs(Q1y - Q2y) > 1e-4)
        x = (Q2x - Q1x) * y / (Q2y - Q1y) + cq / (Q2y - Q1y);
    else
        return;
    if (!std::isfinite(x) || !std::isfinite(y))
        RaiseError("Error in intersection");
    X = x;
    Y = y;
}

void SegmentIntersection(double P1x, double P1y, double P2x, double P2y, double Q1x, double Q1y, double Q2x,
                         double Q2y, double &X, double &Y, bool &Found) {
    LineIntersection(P1x, P1y, P2x, P2y, Q1x, Q1y, Q2x, Q2y, X, Y);
    // Found needs the point within both segments' ranges; X and Y hold the line intersection
    // either way.
    Found = InSegmentRange(P1x, P1y, P2x, P2y, X, Y) && InSegmentRange(Q1x, Q1y, Q2x, Q2y, X, Y);
}

bool InSegmentRange(double x1, double y1, double x2, double y2, double Px, double Py) {
    // A box test on each axis, not a collinearity test: the differences to the two ends have
    // opposite signs when P lies between them. With x1 = 0 and x2 = 10, Px = 5 gives -25 (inside)
    // and Px = 11 gives 11 (outside). The endpoint check catches points just past an end.
    if ((x1 - Px) * (x2 - Px) < 1e-4 && (y1 - Py) * (y2 - Py) < 1e-4)
        return true;
    return SamePointTol(x1, y1, Px, Py, 1e-4) || SamePointTol(x2, y2, Px, Py, 1e-4);
}

bool PointOnSegment(double Ax, double Ay, double Bx, double By, double Px, double Py, double Tol) {
    const double length = Distance(Ax, Ay, Bx, By);
    // A segment shorter than 1e-4 is treated as a point at A.
    if (length < 1e-4)
        return Distance(Ax, Ay, Px, Py) <= 1e-4;
    double station, offset;
    try {
        // P counts as on the segment when it is within Tol of the line and its station lies
        // between -Tol and length + Tol; a failed perpendicular means not on it.
        Stationoffset(Ax, Ay, Bx, By, Px, Py, station, offset);
    } catch (const platform::Exception &) {
        return false;
    }
    return std::fabs(offset) <= Tol && station >= -Tol && station <= length + Tol;
}

bool PointOnArc(double StartX, double StartY, double CX, double CY, double EndX, double EndY, double Px,
                double Py, double RadiusOffset, double Tol) {
    // P must lie at the arc's radius, shifted by RadiusOffset for a parallel arc, within Tol.
    const double r0 = Distance(CX, CY, StartX, StartY) + RadiusOffset;
    if (!(std::fabs(r0 - Distance(CX, CY, Px, Py)) < Tol))
        return false;
    // u is the signed sweep from start to end about the centre, and v the turn from start to P. P
    // is on the arc when v lies between 0 and u with u's sign, with both ends included within
    // 1e-4.
    const double u = Angle3P(StartX, StartY, CX, CY, EndX, EndY);
    const double v = Angle3P(StartX, StartY, CX, CY, Px, Py);
    if (std::fabs(v) < 1e-4 || std::fabs(u - v) < 1e-4)
        return true;
    if (u >= 0)
        return v >= 0 && v <= u;
    return v < 0 && std::fabs(v) < std::fabs(u);
}

void LineCircleIntersection(double L1x, double L1y, double L2x, double L2y, double CX, double CY, double R,
                            double Qx, double Qy, double &X, double &Y, bool &Found) {
    Found = false;
    X = 0;
    Y = 0;
    // The sign of R selects the crossing: R >= 0 takes the one nearer Q, and a negative R takes
    // the farther one.
    const bool nearer = R >= 0;
    const double r = std::fabs(R);
    const double a = Angle3P(L2x, L2y, L1x, L1y, CX, CY);
    const double d = Distance(L1x, L1y, CX, CY);
    // Worked case: line (0,0)→(10,0), centre (5,3), R = 5. Here a ≈ 30.96 degrees and d = √34, so
    // t = sin(a)·d = 3 is the centre's distance from the line. ArcSin(0.6) here is 0.927 radians,
    // whose sine is 0.8, so the half chord h is 4. Then s = cos(a)·d - h = 1, and the crossings
    // are at x = 1 and x = 9.
    const double t = std::fabs(SinD(a) * d);
    // The line passes more than 1e-6 outside the circle: Found stays false and X, Y stay 0.
    if (r < t - 1e-6)
        return;
    // Near a tangent t may pass r by rounding; the chord is then of zero length.
    const double ratio = r > 0 ? DMin(t / r, 1.0) : 1.0;
    const double h = SinD(RadToDeg(ArcSin(ratio))) * r;
    const double s = CosD(a) * d - h;
    const double direction = LineAngle(L1x, L1y, L2x, L2y);
    double x1, y1, x2, y2;
    PolarPoint(L1x, L1y, direction, s, x1, y1);
    PolarPoint(L1x, L1y, direction, s + 2 * h, x2, y2);
    const double d1 = Distance(Qx, Qy, x1, y1);
    const double d2 = Distance(Qx, Qy, x2, y2);
    const bool takeSecond = nearer ? d2 <= d1 : d2 >= d1;
    X = takeSecond ? x2 : x1;
    Y = takeSecond ? y2 : y1;
    Found = true;
}

void SegmentArcIntersection(double S1x, double S1y, double S2x, double S2y, double StartX, double StartY,
                            double CX, double CY, double EndX, double EndY, double &X, double &Y,
                            bool &Found) {
    const double r = Distance(StartX, StartY, CX, CY);
    // Both crossings with the full circle are tried, the one nearer S1 first; the first that lies
    // on the arc and within the segment is returned.
    for (double radius : {r, -r}) {
        bool found;
        LineCircleIntersection(S1x, S1y, S2x, S2y, CX, CY, radius, S1x, S1y, X, Y, found);
        if (found && PointOnArc(StartX, StartY, CX, CY, EndX, EndY, X, Y) &&
            InSegmentRange(S1x, S1y, S2x, S2y, X, Y)) {
            Found = true;
            return;
        }
    }
    Found = false;
    X = 0;
    Y = 0;
}

void GetCircle3P(double x1, double y1, double x2, double y2, double x3, double y3, double &CX, double &CY,
                 double &R) {
    const double D = 2 * ((x1 - x2) * (y1 - y3) - (x1 - x3) * (y1 - y2));
    // D vanishes for collinear points; then all three outputs are the StraightArc marker.
    if (std::fabs(D) < 1e-20) {
        CX = CY = R = StraightArc;
        return;
    }
    // Example (1,0), (0,1), (-1,0): D = 4 and the numerator of cy is 0, so cy = 0. Then |x1 - x3|
    // = 2 beats |x1 - x2| = 1, so point 3 gives cx = 0 and r = 1.
    const double cy = ((x1 - x2) * (y1 * y1 - y3 * y3) - (x1 - x3) * (y1 * y1 - y2 * y2) +
                       (x1 - x2) * (x1 * x1 - x3 * x3) - (x1 - x3) * (x1 * x1 - x2 * x2)) /
                      D;
    // The centre's x from the pair of points farther apart in x: equal x gives no answer, and
    // nearly equal x (a rounding apart) would magnify every rounding error of the numerator.
    const bool useThird = std::fabs(x1 - x3) > std::fabs(x1 - x2);
    const double xk = useThird ? x3 : x2;
    const double yk = useThird ? y3 : y2;
    const double cx = ((y1 * y1 - yk * yk) - 2 * cy * (y1 - yk) + (x1 * x1 - xk * xk)) * 0.5 / (x1 - xk);
    const double r = std::hypot(x1 - cx, y1 - cy);
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r))
        RaiseError("Error in GetCircle3P");
    CX = cx;
    CY = cy;
    R = r;
}

double ArcBulge3P(double x1, double y1, double x2, double y2, double x3, double y3) {
    double cx, cy, r;
    GetCircle3P(x1, y1, x2, y2, x3, y3, cx, cy, r);
    // The middle point's side of the chord 1→3 sets the direction: on the left (negative offset)
    // the arc runs clockwise. Theta is then forced to share that sign, so sweeps over 180 degrees
    // come out whole. Example: (1,0), (0,1), (-1,0) gives theta 180 and bulge 1.
    const bool clockwise = Offset(x1, y1, x3, y3, x2, y2) < 0;
    double theta = Angle3P(x1, y1, cx, cy, x3, y3);
    if (clockwise && theta > 0)
        theta -= 360;
    else if (!clockwise && theta < 0)
        theta += 360;
    return AngleToBulge(theta);
}

void BulgeToArc(double x1, double y1, double x2, double y2, double Bulge, double &CX, double &CY, double &R) {
    if (std::fabs(Bulge) < 1e-4) {
        CX = CY = R = StraightArc;
        return;
    }
    const double theta = 4 * std::atan(Bulge);
    // theta is the sweep in radians, and half the chord over sin(|theta|/2) is the radius; for
    // bulge 1, theta = π and R is half the chord.
    R = Distance(x1, y1, x2, y2) / 2 / std::sin(std::fabs(theta / 2));
    // Seen from P1, the centre lies 90 - |theta|/2 degrees off the chord direction, on the side
    // given by theta's sign; for bulge 1 that angle is 0, which puts the centre at the chord's
    // midpoint.
    double e = RadToDeg(Pi / 2 - std::fabs(theta / 2));
    if (theta <= 0)
        e = -e;
    PolarPointRelative(x2, y2, x1, y1, e, R, CX, CY);
}

bool PointInQuad(double Px, double Py, double x1, double y1, double x2, double y2, double x3, double y3,
                 double x4, double y4) {
    const double xs[5] = {x1, x2, x3, x4, x1};
    const double ys[5] = {y1, y2, y3, y4, y1};
    double sum = 0;
    // The unsigned angles each edge subtends at P are summed: an inside point sees a full 360 and
    // an outside one less. A point on an edge sees 180 from that edge and 180 from the rest, so it
    // counts as inside.
    for (int k = 0; k < 4; ++k)
        sum += std::fabs(Angle3P(xs[k], ys[k], Px, Py, xs[k + 1], ys[k + 1]));
    if (sum > 359.9)
        return true;
    // A point on a corner gives 0 for both edges meeting there and fails the sum, so corners are
    // checked separately.
    for (int k = 0; k < 4; ++k)
        if (SamePointTol(xs[k], ys[k], Px, Py, 1e-4))
            return true;
    return false;
}

bool PointInRect(double Px, double Py, double x1, double y1, double x2, double y2) {
    // Either pair of opposite corners will do, since the angle sum ignores orientation.
    return PointInQuad(Px, Py, x1, y1, x2, y1, x2, y2, x1, y2);
}

void ClipLineRectangle(double x1, double y1, double x2, double y2, double Xmin, double Ymin, double Xmax,
                       double Ymax, double &X1, double &Y1, double &X2, double &Y2) {
    // The edges in the order left, bottom, right, top, each as a segment.
    const double edges[4][4] = {{Xmin, Ymin, Xmin, Ymax},
                                {Xmin, Ymin, Xmax, Ymin},
                                {Xmax, Ymin, Xmax, Ymax},
                                {Xmin, Ymax, Xmax, Ymax}};
    ClipHits hits;
    for (const auto &e : edges) {
        double x, y;
        bool found;
        SegmentIntersection(x1, y1, x2, y2, e[0], e[1], e[2], e[3], x, y, found);
        if (found)
            hits.add(x, y);
    }
    // A segment through a corner meets two edges at one point; those hits were merged above.
    if (hits.count > 2)
        RaiseError("Error in ClipLineRectangle, intersection points exceed 2");
    // Two hits: the clipped piece runs between them, in edge order rather than in the segment's
    // direction.
    if (hits.count == 2) {
        X1 = hits.x[0];
        Y1 = hits.y[0];
        X2 = hits.x[1];
        Y2 = hits.y[1];
    } else if (hits.count == 1) {
        X1 = hits.x[0];
        Y1 = hits.y[0];
        // One hit: the segment crosses one edge, and the end strictly inside the rectangle is
        // kept; if the first end is not inside, the second is taken.
        const bool firstInside = x1 > Xmin && x1 < Xmax && y1 > Ymin && y1 < Ymax;
        X2 = firstInside ? x1 : x2;
        Y2 = firstInside ? y1 : y2;
    } else {
        // No hits: the segment is returned unchanged, whether it lies wholly inside or wholly
        // outside.
        X1 = x1;
        Y1 = y1;
        X2 = x2;
        Y2 = y2;
    }
}
