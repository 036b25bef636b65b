// Stateless plane geometry and math over reals: powers and logarithms for the scour formulas,
// degree trigonometry, angles and bearings, polar points, station and offset along a line,
// intersections of lines, segments, circles and arcs, circles through three points and the
// bulge form of polyline arcs. Angles are degrees counter-clockwise from east unless a routine
// says radians; bearings are degrees clockwise from north. Failures raise through RaiseError;
// no routine returns NaN or infinity for finite input.
#pragma once

#include <string>

// Sentinels: lines that do not meet give NoIntersection for both coordinates; the centre and
// radius of a straight segment or of three collinear points are StraightArc; the tangent of
// 90 degrees is +TanInfinity or -TanInfinity.
inline constexpr double NoIntersection = -1e20;
inline constexpr double StraightArc = 1e20;
inline constexpr double TanInfinity = 1e30;

// ---- Numbers ----

// X to the power Y: 1 for Y = 0, 0 for X = 0, a negative X only with an integral Y (else
// "Error in x^y with x negative and y not an integer").
double Power(double X, double Y);
// X multiplied N times; 1 when N is 0 or less.
double IntPower(double X, int N);
// Common logarithm; X <= 0 raises "Error in log(<X>)" (an X beyond the reals "Error in log, value
// out of range": no message shows an infinity or NaN).
double Log10(double X);
// The same routines for a named quantity of a formula: a failure's message ends with
// " in " + Quantity (for instance "Error in x^y with x negative and y not an integer in the
// flow depth of Equation 4"), so the engineer learns which value could not be computed.
double Power(double X, double Y, const std::string &Quantity);
double IntPower(double X, int N, const std::string &Quantity);
double Log10(double X, const std::string &Quantity);
// A / B of a quantity: B = 0 raises "Division by zero in " + Quantity, a result beyond the range
// of reals "Number out of range in " + Quantity.
double Divide(double A, double B, const std::string &Quantity);
// Square root of a quantity; a negative X raises "Error in sqrt(<X>) in " + Quantity.
double Sqrt(double X, const std::string &Quantity);
double Sinh(double X);
double Cosh(double X);
// Sinh/Cosh; +1 or -1 for large arguments.
double Tanh(double X);
double RadToDeg(double A);
double SinD(double A);
double CosD(double A);
// sin/cos of A degrees; +1e30 or -1e30 where the cosine vanishes.
double TanD(double A);
// Sine and cosine of A radians.
void SinCos(double A, double &S, double &C);
// The arc COSINE of X in radians (0 to pi); |X| above 1 by more than 1e-6 raises.
double ArcSin(double X);
// The smaller of A and B; A when they are equal.
double DMin(double A, double B);
// Included angle in degrees of an arc segment with that bulge, and back.
double BulgeToAngle(double Bulge);
double AngleToBulge(double Angle);

// ---- Points, lines and angles ----

double Distance(double x1, double y1, double x2, double y2);
// Both coordinates differ by less than 1e-6 (SamePoint) or by less than Tol.
bool SamePoint(double x1, double y1, double x2, double y2);
bool SamePointTol(double x1, double y1, double x2, double y2, double Tol);
// Direction of P1->P2 in degrees, 0 <= a < 360; 0 for coincident points.
double LineAngle(double x1, double y1, double x2, double y2);
// Bearing of P1->P2 in degrees, 0 to 360.
double LineBearing(double x1, double y1, double x2, double y2);
// Direction to bearing (and bearing back to direction): 90 - A, or 450 - A above 90.
double AngleToBearing(double A);
// AngleToBearing brought into 0..360.
double AngleToBearing360(double A);
// Signed angle at P2 from ray P2->P1 to ray P2->P3, counter-clockwise positive, in (-180, 180].
double Angle3P(double x1, double y1, double x2, double y2, double x3, double y3);
// The vector (DX, DY) turned counter-clockwise by Angle degrees.
void RotateVector(double Angle, double DX, double DY, double &X, double &Y);
void PolarPoint(double X0, double Y0, double Angle, double R, double &X, double &Y);
// PolarPoint from the base point at LineAngle(base -> reference) + DeltaAngle.
void PolarPointRelative(double RefX, double RefY, double BaseX, double BaseY, double DeltaAngle, double R,
                        double &X, double &Y);
// The point Dist from P1 toward P2 (behind P1 for a negative Dist); P1 when P1 and P2 are
// 1e-4 or less apart.
void PointAlongLine(double x1, double y1, double x2, double y2, double Dist, double &X, double &Y);
// Foot of the perpendicular from P on the infinite line AB; Found false when A and B coincide.
void PerpendicularFoot(double Ax, double Ay, double Bx, double By, double Px, double Py, double &X, double &Y,
                       bool &Found);
// Signed perpendicular distance of P from line AB: negative on the left of A->B.
double Offset(double Ax, double Ay, double Bx, double By, double Px, double Py);
// Station of P's foot along A->B from A (negative behind A) and P's signed offset (left negative).
void Stationoffset(double Ax, double Ay, double Bx, double By, double Px, double Py, double &Station,
                   double &OffsetValue);
// Inverse of Stationoffset: the point at Station along A->B, OffsetValue to the right (positive)
// or left (negative).
void PointAtStationOffset(double Ax, double Ay, double Bx, double By, double Station, double OffsetValue,
                          double &X, double &Y);

// ---- Intersections and containment ----

// Intersection of the infinite lines P1P2 and Q1Q2; -1e20, -1e20 when they do not meet.
void LineIntersection(double P1x, double P1y, double P2x, double P2y, double Q1x, double Q1y, double Q2x,
                      double Q2y, double &X, double &Y);
// LineIntersection; Found when the point lies in both segments (InSegmentRange).
void SegmentIntersection(double P1x, double P1y, double P2x, double P2y, double Q1x, double Q1y, double Q2x,
                         double Q2y, double &X, double &Y, bool &Found);
bool InSegmentRange(double x1, double y1, double x2, double y2, double Px, double Py);
bool PointOnSegment(double Ax, double Ay, double Bx, double By, double Px, double Py, double Tol = 1e-6);
// P on the arc from Start about C to End (sweep at most 180 degrees either way), at radius
// |C-Start| + RadiusOffset within Tol.
bool PointOnArc(double StartX, double StartY, double CX, double CY, double EndX, double EndY, double Px,
                double Py, double RadiusOffset = 0.0, double Tol = 1e-4);
// One intersection of line L1L2 with the circle about C of radius |R|: the one nearer to Q when
// R >= 0, the farther one when R < 0.
void LineCircleIntersection(double L1x, double L1y, double L2x, double L2y, double CX, double CY, double R,
                            double Qx, double Qy, double &X, double &Y, bool &Found);
void SegmentArcIntersection(double S1x, double S1y, double S2x, double S2y, double StartX, double StartY,
                            double CX, double CY, double EndX, double EndY, double &X, double &Y,
                            bool &Found);
// Circle through three points; 1e20 for centre and radius when they are collinear.
void GetCircle3P(double x1, double y1, double x2, double y2, double x3, double y3, double &CX, double &CY,
                 double &R);
// Bulge of the arc from P1 through P2 to P3.
double ArcBulge3P(double x1, double y1, double x2, double y2, double x3, double y3);
// Centre and radius of the arc segment P1->P2 with that bulge; 1e20 three times for a straight one.
void BulgeToArc(double x1, double y1, double x2, double y2, double Bulge, double &CX, double &CY, double &R);
// P inside the quadrilateral (corners in order around it) or on one of its corners.
bool PointInQuad(double Px, double Py, double x1, double y1, double x2, double y2, double x3, double y3,
                 double x4, double y4);
bool PointInRect(double Px, double Py, double x1, double y1, double x2, double y2);
// The part of segment (x1,y1)-(x2,y2) inside the rectangle; the segment itself when it crosses
// no edge.
void ClipLineRectangle(double x1, double y1, double x2, double y2, double Xmin, double Ymin, double Xmax,
                       double Ymax, double &X1, double &Y1, double &X2, double &Y2);
