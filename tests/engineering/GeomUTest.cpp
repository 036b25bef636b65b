// Geometry and math routines against values worked out by hand: powers and their checks, the
// arc cosine behind ArcSin, directions and bearings, station and offset as inverses,
// intersections with their -1e20 sentinels, circles, bulges and clipping.
#include "engineering/GeomU.h"

#include "platform/Exception.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Eps = 1e-9;

// "(no error)" when call raises nothing.
std::string messageOf(const std::function<void()> &call) {
    // Wraps testsupport::errorOf so that a test can compare the raised message, or the placeholder
    // when the call returns normally.
    return testsupport::errorOf(call, "(no error)");
}

// A plain x, y pair for the tables of cases below.
struct Pt {
    double x, y;
};

} // namespace

// Zero to a negative power gives 0 rather than infinity, and any base to the power 0 gives 1,
// including 0 and -3.
TEST(GeomPower, SpecialCasesAndNegativeBases) {
    struct Case {
        double x, y, expected;
    } cases[] = {
        {0, 0, 1},      {0, -1, 0},     {0, 2.5, 0},   {5, 0, 1},     {-2, 3, -8},        {-2, 2, 4},
        {-2, -1, -0.5}, {-3, 0.0, 1.0}, {4, 0.5, 2.0}, {2, 10, 1024}, {8, -1.0 / 3, 0.5},
    };
    // A negative base with a whole exponent keeps its sign: -2 cubed is -8 and -2 to the -1 is
    // -0.5; a positive base takes any real exponent, so 8 to the -1/3 is 0.5.
    for (const Case &c : cases)
        EXPECT_NEAR(Power(c.x, c.y), c.expected, 1e-14) << c.x << "^" << c.y;
    // Exact integral results of a negative base come out exact.
    EXPECT_EQ(Power(-2, 3), -8.0);

    // -8 to the 1/3 raises instead of returning the real cube root -2, because the exponent 1/3 is
    // not a whole number.
    EXPECT_EQ(messageOf([] { Power(-8, 1.0 / 3); }), "Error in x^y with x negative and y not an integer");
    EXPECT_EQ(messageOf([] { Power(-0.5, 0.167); }), "Error in x^y with x negative and y not an integer");
    // Overflow raises instead of returning infinity.
    EXPECT_NE(messageOf([] { Power(10, 400); }), "(no error)");
    EXPECT_NE(messageOf([] { Power(-10, 401); }), "(no error)");
    // Underflow is not an error: 10 to the -400 is below the smallest double and comes back as 0.
    EXPECT_EQ(Power(10, -400), 0.0);
}

TEST(GeomPower, NamedGuardsSayWhichQuantityFailed) {
    // A name passed as the last argument is appended to the message as " in <name>"; when there is
    // no error, the result is the plain value.
    EXPECT_DOUBLE_EQ(Power(4, 0.5, "the flow depth"), 2.0);
    EXPECT_DOUBLE_EQ(Sqrt(9, "the velocity"), 3.0);
    EXPECT_EQ(messageOf([] { Power(-8, 1.0 / 3, "the flow depth of Equation 4"); }),
              "Error in x^y with x negative and y not an integer in the flow depth of Equation 4");
    EXPECT_EQ(messageOf([] { IntPower(1e200, 3, "the unit discharge"); }),
              "Error in x^y, result out of range in the unit discharge");
    // The bad argument is printed with four decimals, so 0 appears as 0.0000.
    EXPECT_EQ(messageOf([] { Log10(0, "the grain size"); }), "Error in log(0.0000) in the grain size");
    EXPECT_EQ(messageOf([] { Sqrt(-1, "the shear velocity"); }), "Error in sqrt(-1.0000) in the shear velocity");
}

TEST(GeomPower, IntPowerMultipliesNTimes) {
    EXPECT_EQ(IntPower(2, 10), 1024.0);
    EXPECT_EQ(IntPower(-3, 3), -27.0);
    EXPECT_EQ(IntPower(1.5, 2), 2.25);
    EXPECT_EQ(IntPower(7, 0), 1.0);
    // A negative count gives 1, the same as 0, not 1/49: no multiplications are made.
    EXPECT_EQ(IntPower(7, -2), 1.0);
    // 1e200 squared overflows a double and raises.
    EXPECT_NE(messageOf([] { IntPower(1e200, 2); }), "(no error)");
}

TEST(GeomMath, LogarithmAndHyperbolicFunctions) {
    EXPECT_NEAR(Log10(1000), 3.0, 1e-15);
    EXPECT_NEAR(Log10(0.01), -2.0, 1e-15);
    EXPECT_EQ(messageOf([] { Log10(0); }), "Error in log(0.0000)");
    EXPECT_EQ(messageOf([] { Log10(-2.5); }), "Error in log(-2.5000)");
    // An argument beyond the reals is named, never printed as INF or NAN.
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity and NaN arguments get the words "value out of range" in place of the number.
    EXPECT_EQ(messageOf([&] { Log10(inf, "the grain size"); }), "Error in log, value out of range in the grain size");
    EXPECT_EQ(messageOf([&] { Sqrt(std::nan(""), "the velocity"); }),
              "Error in sqrt, value out of range in the velocity");
    EXPECT_EQ(messageOf([&] { Sinh(-inf); }), "Error in sinh, value out of range");
    EXPECT_EQ(messageOf([&] { Cosh(std::nan("")); }), "Error in cosh, value out of range");

    // sinh 1 = (e - 1/e) / 2 and cosh 1 = (e + 1/e) / 2.
    EXPECT_NEAR(Sinh(1), 1.1752011936438014, 1e-14);
    EXPECT_NEAR(Cosh(1), 1.5430806348152437, 1e-14);
    EXPECT_NEAR(Tanh(0.5), 0.46211715726000974, 1e-14);
    // Tanh is odd, so -0.5 gives the negated value.
    EXPECT_NEAR(Tanh(-0.5), -0.46211715726000974, 1e-14);
    EXPECT_EQ(Tanh(0), 0.0);
    // Far beyond the range of the exponentials: the limits, never NaN.
    EXPECT_EQ(Tanh(800), 1.0);
    EXPECT_EQ(Tanh(-1e6), -1.0);
    // Sinh and Cosh at 800 exceed the largest double, about e^709, and raise, whereas Tanh above
    // returned its limit.
    EXPECT_NE(messageOf([] { Sinh(800); }), "(no error)");
    EXPECT_NE(messageOf([] { Cosh(-800); }), "(no error)");
}

TEST(GeomMath, DegreeTrigonometryAndBulgeAngles) {
    EXPECT_NEAR(SinD(30), 0.5, 1e-15);
    EXPECT_NEAR(CosD(60), 0.5, 1e-15);
    EXPECT_NEAR(SinD(-30), -0.5, 1e-15);
    // SinD and CosD take degrees, and CosD(420) equals CosD(60) because whole turns drop out.
    EXPECT_NEAR(CosD(420), 0.5, 1e-15);
    EXPECT_NEAR(TanD(45), 1.0, 1e-15);
    EXPECT_NEAR(TanD(135), -1.0, 1e-15);
    // The tangent of 90 degrees is the sentinel, not a huge rounding artefact.
    EXPECT_EQ(TanD(90), 1e30);
    // 450 is 90 plus a full turn and gives the same sentinel.
    EXPECT_EQ(TanD(450), 1e30);
    EXPECT_NEAR(RadToDeg(Pi / 4), 45.0, 1e-13);

    double s, c;
    // SinCos returns both values through its reference arguments; 30 degrees in radians gives 1/2
    // and sqrt(3)/2.
    SinCos(Pi / 6, s, c);
    EXPECT_NEAR(s, 0.5, 1e-15);
    EXPECT_NEAR(c, std::sqrt(3.0) / 2, 1e-15);

    // A bulge is the tangent of a quarter of the included angle, so bulge 1 is tan 45 degrees, a
    // half circle of 180 degrees, and the sign gives the turning direction.
    EXPECT_NEAR(BulgeToAngle(1), 180.0, 1e-12);
    EXPECT_NEAR(BulgeToAngle(-1), -180.0, 1e-12);
    EXPECT_NEAR(AngleToBulge(180), 1.0, 1e-15);
    // -90 degrees gives -tan(22.5 degrees), about -0.4142.
    EXPECT_NEAR(AngleToBulge(-90), -std::tan(Pi / 8), 1e-15);
    // The two conversions undo one another.
    EXPECT_NEAR(BulgeToAngle(AngleToBulge(73.5)), 73.5, 1e-12);

    EXPECT_EQ(DMin(1, 2), 1.0);
    EXPECT_EQ(DMin(2, -1), -1.0);
}

// ArcSin returns the arc cosine in radians: ArcSin(0.5) is acos(0.5) = pi/3, and ArcSin(-0.5) is
// 2pi/3.
TEST(GeomMath, ArcSinIsTheArcCosine) {
    struct Case {
        double x, expected;
    } cases[] = {
        {0.5, Pi / 3}, {-0.5, 2 * Pi / 3}, {0, Pi / 2}, {5e-7, Pi / 2},  {1, 0},
        {1 + 5e-7, 0}, {1 - 5e-7, 0},      {-1, Pi},    {-1 - 5e-7, Pi}, {0.8, std::acos(0.8)},
    };
    // An argument 5e-7 beyond 1 or -1 is treated as 1 or -1 instead of raising, and 5e-7 itself
    // comes out as pi/2 to within 1e-14, though acos(5e-7) is about 5e-7 less.
    for (const Case &c : cases)
        EXPECT_NEAR(ArcSin(c.x), c.expected, 1e-14) << c.x;
    EXPECT_EQ(messageOf([] { ArcSin(1.01); }), "*****ERROR**** Argument larger than 1 in ArcSin");
    // The same message is used beyond -1, though it says larger than 1.
    EXPECT_EQ(messageOf([] { ArcSin(-1.01); }), "*****ERROR**** Argument larger than 1 in ArcSin");
}

// LineAngle is measured counter-clockwise from east, from 0 up to 360 degrees; LineBearing is
// measured clockwise from north, as 90 minus the angle taken into 0 to 360, so angle 135 gives 90
// - 135 + 360 = 315.
TEST(GeomAngles, LineAngleAndBearing) {
    struct Case {
        Pt a, b;
        double angle, bearing;
    } cases[] = {
        {{0, 0}, {0, 5}, 90, 0},     {{0, 0}, {0, -5}, 270, 180}, {{2, 2}, {2, 2}, 0, 90},
        {{0, 0}, {1, 1}, 45, 45},    {{0, 0}, {-1, 1}, 135, 315}, {{0, 0}, {-1, -1}, 225, 225},
        {{0, 0}, {1, -1}, 315, 135}, {{0, 0}, {-3, 0}, 180, 270}, {{1, 1}, {1 + std::sqrt(3.0), 2}, 30, 60},
    };
    // Coincident points give angle 0 and bearing 90; the last case has slope 1/sqrt(3), so angle
    // 30 and bearing 60.
    for (const Case &c : cases) {
        EXPECT_NEAR(LineAngle(c.a.x, c.a.y, c.b.x, c.b.y), c.angle, 1e-12) << c.b.x << "," << c.b.y;
        EXPECT_NEAR(LineBearing(c.a.x, c.a.y, c.b.x, c.b.y), c.bearing, 1e-12) << c.b.x << "," << c.b.y;
    }
    // A hair south of east stays below 360.
    const double a = LineAngle(0, 0, 1e10, -1e-10);
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 360.0);

    EXPECT_EQ(AngleToBearing(30), 60.0);
    EXPECT_EQ(AngleToBearing(180), 270.0);
    EXPECT_EQ(AngleToBearing(60), 30.0); // a bearing converts back to a direction
    // AngleToBearing360 takes 90 minus the angle into 0 to 360: 90 - (-400) = 490 gives 130, and
    // 90 - 500 = -410 gives 310.
    EXPECT_EQ(AngleToBearing360(-30), 120.0);
    EXPECT_EQ(AngleToBearing(-30), 120.0);
    EXPECT_EQ(AngleToBearing360(-400), 130.0);
    EXPECT_EQ(AngleToBearing360(500), 310.0);
}

// The angle turns from the ray P2-P1 to the ray P2-P3, counter-clockwise positive, in (-180, 180].
TEST(GeomAngles, Angle3PIsSignedAtTheMiddlePoint) {
    struct Case {
        Pt p1, p2, p3;
        double expected;
    } cases[] = {
        {{1, 0}, {0, 0}, {-1, 0}, 180}, // third point straight behind the first
        {{-1, 0}, {0, 0}, {1, 0}, 180}, // -180 counts as +180
        {{1, 0}, {0, 0}, {0, 1}, 90},   {{1, 0}, {0, 0}, {0, -1}, -90},
        {{0, 1}, {0, 0}, {1, 0}, -90},  {{1, 1}, {0, 0}, {-1, 0}, 135},
        {{1, 0}, {0, 0}, {1, 0}, 0},    {{1, 0}, {0, 0}, {0.00005, 0}, 0}, // coincident within 1e-4
    };
    // In the last case P3 is 5e-5 from the middle point P2, and the angle comes out 0.
    for (const Case &c : cases)
        EXPECT_NEAR(Angle3P(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y), c.expected, 1e-12)
            << c.p3.x << "," << c.p3.y;
}

TEST(GeomPoints, PolarPointsAndPointsAlongALine) {
    double x, y;
    // RotateVector turns a vector counter-clockwise by the given degrees: (1, 0) by 90 gives (0,
    // 1), and (0, 2) by -45 gives (sqrt 2, sqrt 2).
    RotateVector(90, 1, 0, x, y);
    EXPECT_NEAR(x, 0, Eps);
    EXPECT_NEAR(y, 1, Eps);
    RotateVector(-45, 0, 2, x, y);
    EXPECT_NEAR(x, std::sqrt(2.0), Eps);
    EXPECT_NEAR(y, std::sqrt(2.0), Eps);

    // PolarPoint goes the given distance from the point in the given direction in degrees, so 2
    // north of (1, 1) is (1, 3).
    PolarPoint(1, 1, 90, 2, x, y);
    EXPECT_NEAR(x, 1, Eps);
    EXPECT_NEAR(y, 3, Eps);
    PolarPointRelative(1, 0, 0, 0, 90, 2, x, y);
    EXPECT_NEAR(x, 0, Eps);
    EXPECT_NEAR(y, 2, Eps);

    // PointAlongLine measures a distance along the direction P1 to P2, not a fraction: 10 along
    // the 3-4-5 direction is (6, 8), and a negative distance goes back past P1.
    PointAlongLine(0, 0, 3, 4, 10, x, y);
    EXPECT_NEAR(x, 6, Eps);
    EXPECT_NEAR(y, 8, Eps);
    PointAlongLine(0, 0, 3, 4, -5, x, y);
    EXPECT_NEAR(x, -3, Eps);
    EXPECT_NEAR(y, -4, Eps);
    PointAlongLine(1, 1, 1.00005, 1.00005, 10, x, y); // points 1e-4 or less apart: P1
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 1.0);
}

TEST(GeomPoints, PerpendicularFootAndOffset) {
    double x, y;
    bool found;
    // The foot is the projection of the point onto the line through the two end points.
    PerpendicularFoot(0, 0, 10, 0, 3, 5, x, y, found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(x, 3, Eps);
    EXPECT_NEAR(y, 0, Eps);
    PerpendicularFoot(0, 0, 4, 4, 0, 4, x, y, found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(x, 2, Eps);
    EXPECT_NEAR(y, 2, Eps);
    // (7, 2) projects onto the direction (5, -3) with the factor (35 - 6) / 34 = 29/34.
    PerpendicularFoot(0, 0, 5, -3, 7, 2, x, y, found); // (29/34) (5, -3)
    ASSERT_TRUE(found);
    EXPECT_NEAR(x, 145.0 / 34, Eps);
    EXPECT_NEAR(y, -87.0 / 34, Eps);
    // Two equal end points give no direction, so found is false.
    PerpendicularFoot(1, 1, 1, 1, 3, 3, x, y, found);
    EXPECT_FALSE(found);

    // Offset is positive on the right of A to B and negative on the left.
    EXPECT_NEAR(Offset(0, 0, 10, 0, 3, 5), -5, Eps); // left of A->B
    EXPECT_NEAR(Offset(0, 0, 10, 0, 3, -5), 5, Eps);
    EXPECT_NEAR(Offset(0, 0, 0, 10, 4, 3), 4, Eps); // heading north, east is on the right
    const double onLine = Offset(0, 0, 10, 0, 4, 0);
    EXPECT_EQ(onLine, 0.0);
    EXPECT_FALSE(std::signbit(onLine)); // never "-0.00" in a report

    platform::ScriptedDialogs dialogs;
    // With equal end points, Offset shows one warning and returns the plain distance from A, here
    // from (1, 1) to (4, 5), which is 5.
    EXPECT_NEAR(Offset(1, 1, 1, 1, 4, 5), 5, Eps);
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(dialogs.prompts()[0].text, "function \"Offset\" to the line with same end points");
    EXPECT_EQ(dialogs.prompts()[0].caption, "Warning");
}

TEST(GeomPoints, StationOffsetAndPointAtStationOffsetAreInverse) {
    // Line A(1, 2) -> B(7, 10): unit direction (0.6, 0.8), right normal (0.8, -0.6).
    struct Case {
        double station, offset;
        Pt p;
    } cases[] = {
        {5, 3, {6.4, 4.2}},
        {4, -2, {1.8, 6.4}},
        {-3, 2, {0.8, -1.6}}, // behind A
        {12, -1, {7.4, 12.2}},
        {10, 0, {7, 10}},
        {2.5, 0, {2.5, 4}},
        {0.00005, 4, {1.00003 + 3.2, 2.00004 - 2.4}}, // at A: the foot looks ahead to B
    };
    // Each case runs both ways. For station 5 and offset 3: A + 5(0.6, 0.8) = (4, 6), plus 3(0.8,
    // -0.6) gives (6.4, 4.2), and that point must map back to 5 and 3.
    for (const Case &c : cases) {
        double x, y, station, offset;
        PointAtStationOffset(1, 2, 7, 10, c.station, c.offset, x, y);
        EXPECT_NEAR(x, c.p.x, 1e-9) << c.station << "/" << c.offset;
        EXPECT_NEAR(y, c.p.y, 1e-9) << c.station << "/" << c.offset;
        Stationoffset(1, 2, 7, 10, c.p.x, c.p.y, station, offset);
        EXPECT_NEAR(station, c.station, 1e-9);
        EXPECT_NEAR(offset, c.offset, 1e-9);
    }
    double station, offset;
    // Equal end points give no line to measure along, so Stationoffset raises.
    EXPECT_EQ(messageOf([&] { Stationoffset(3, 3, 3, 3, 5, 5, station, offset); }),
              "error in Stationoffset function");
}

TEST(GeomIntersections, LineIntersectionAndItsSentinel) {
    struct Case {
        Pt p1, p2, q1, q2, expected;
    } cases[] = {
        {{0, 0}, {4, 4}, {0, 4}, {4, 0}, {2, 2}},
        {{0, 1}, {5, 1}, {2, 0}, {2, 5}, {2, 1}},         // P horizontal: X from line Q
        {{0, 0}, {0, 5}, {-1, 3}, {4, 3}, {0, 3}},        // P vertical, Q horizontal
        {{0, 0}, {2, 1}, {2, 1}, {7, -30}, {2, 1}},       // P2 = Q1: that point
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, {-1e20, -1e20}}, // parallel
        {{0, 2}, {5, 2}, {1, 2}, {9, 2}, {-1e20, -1e20}}, // both horizontal, on one another
        {{0, 0}, {5, 0}, {0, 3}, {5, 3}, {-1e20, -1e20}}, // both horizontal
        {{1, 0}, {1, 5}, {3, 0}, {3, 5}, {-1e20, -1e20}}, // both vertical
    };
    // Parallel lines, collinear ones included, give -1e20 for both coordinates instead of raising.
    for (const Case &c : cases) {
        double x, y;
        LineIntersection(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.q1.x, c.q1.y, c.q2.x, c.q2.y, x, y);
        EXPECT_NEAR(x, c.expected.x, 1e-9) << c.q1.x << "," << c.q1.y;
        EXPECT_NEAR(y, c.expected.y, 1e-9) << c.q1.x << "," << c.q1.y;
    }

    double x, y;
    bool found;
    // SegmentIntersection also requires the crossing to lie on both segments.
    SegmentIntersection(0, 0, 4, 4, 0, 4, 4, 0, x, y, found);
    EXPECT_TRUE(found);
    SegmentIntersection(0, 0, 1, 1, 0, 4, 4, 0, x, y, found); // the lines meet at (2, 2)
    EXPECT_FALSE(found);
    // Parallel segments give found false.
    SegmentIntersection(0, 0, 1, 1, 0, 1, 1, 2, x, y, found);
    EXPECT_FALSE(found);
}

TEST(GeomIntersections, PointOnSegmentAndRange) {
    // InSegmentRange allows a small tolerance: 5e-5 beyond B still counts, but 1 beyond does not.
    EXPECT_TRUE(InSegmentRange(0, 0, 10, 5, 4, 2));
    EXPECT_TRUE(InSegmentRange(0, 0, 10, 5, 10.00005, 5));
    EXPECT_FALSE(InSegmentRange(0, 0, 10, 5, 11, 2));

    struct Case {
        Pt p;
        double tol;
        bool expected;
    } cases[] = {
        {{5, 1e-7}, 1e-6, true},   {{5, 1e-3}, 1e-6, false},  {{10.0000005, 0}, 1e-6, true},
        {{-0.01, 0}, 1e-6, false}, {{5, -0.005}, 0.01, true}, {{-0.005, 0}, 0.01, true},
    };
    // A point counts when it is within tol of the segment, both across it and past its ends:
    // -0.005 before A passes with tol 0.01, but -0.01 fails with tol 1e-6.
    for (const Case &c : cases)
        EXPECT_EQ(PointOnSegment(0, 0, 10, 0, c.p.x, c.p.y, c.tol), c.expected) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(PointOnSegment(0, 0, 10, 0, 3, 0));            // short form
    // A segment 1e-5 long is treated as its point A: 5e-5 from A is on it, 0.001 away is not.
    EXPECT_TRUE(PointOnSegment(2, 2, 2.00001, 2, 2.00005, 2)); // degenerate segment: near A
    EXPECT_FALSE(PointOnSegment(2, 2, 2.00001, 2, 2.001, 2));
}

TEST(GeomIntersections, PointOnArc) {
    const double h = std::sqrt(0.5);
    // Counter-clockwise quarter from (1, 0) to (0, 1) about the origin.
    EXPECT_TRUE(PointOnArc(1, 0, 0, 0, 0, 1, h, h));
    EXPECT_TRUE(PointOnArc(1, 0, 0, 0, 0, 1, 1, 0));
    EXPECT_TRUE(PointOnArc(1, 0, 0, 0, 0, 1, 0, 1));
    EXPECT_FALSE(PointOnArc(1, 0, 0, 0, 0, 1, 0, -1));
    EXPECT_FALSE(PointOnArc(1, 0, 0, 0, 0, 1, 0.5, 0.5));                   // inside the circle
    // The last two arguments shift the radius by 0.5 and set the tolerance, so a point at radius
    // 1.5 counts.
    EXPECT_TRUE(PointOnArc(1, 0, 0, 0, 0, 1, 1.5 * h, 1.5 * h, 0.5, 1e-4)); // radius offset
    // Clockwise quarter from (0, 1) to (1, 0).
    EXPECT_TRUE(PointOnArc(0, 1, 0, 0, 1, 0, h, h));
    // (-1, 0) lies on the circle but outside the quarter.
    EXPECT_FALSE(PointOnArc(0, 1, 0, 0, 1, 0, -1, 0));
}

// A positive radius takes the crossing nearer to Q and a negative radius the farther one: the
// circle about (5, 3) of radius 5 crosses y = 0 at 5 plus or minus 4, so Q = (0, 0) gives (1, 0)
// for r 5 and (9, 0) for r -5.
TEST(GeomIntersections, LineCircleIntersectionPicksBySide) {
    struct Case {
        Pt l1, l2, c;
        double r;
        Pt q;
        bool found;
        Pt expected;
    } cases[] = {
        {{-5, 0}, {5, 0}, {0, 0}, 2, {-5, 0}, true, {-2, 0}},
        {{-5, 0}, {5, 0}, {0, 0}, -2, {-5, 0}, true, {2, 0}},
        {{0, 0}, {10, 0}, {5, 3}, 5, {0, 0}, true, {1, 0}}, // distance 3, half chord 4
        {{0, 0}, {10, 0}, {5, 3}, -5, {0, 0}, true, {9, 0}},
        {{0, 0}, {10, 0}, {5, 3}, 5, {10, 0}, true, {9, 0}},
        {{-5, 3}, {5, 3}, {0, 0}, 2, {0, 0}, false, {0, 0}},
        {{-5, 2}, {5, 2}, {0, 0}, 2, {0, 0}, true, {0, 2}}, // tangent
        // Passes the circle by 5e-7: within the tolerance, so it touches instead of raising.
        {{-5, 0.1000005}, {5, 0.1000005}, {0, 0}, 0.1, {0, 0}, true, {0, 0.1000005}},
        {{-5, 0}, {5, 0}, {0, 0}, 0, {0, 0}, true, {0, 0}}, // zero radius on the line
    };
    for (const Case &c : cases) {
        double x, y;
        bool found;
        LineCircleIntersection(c.l1.x, c.l1.y, c.l2.x, c.l2.y, c.c.x, c.c.y, c.r, c.q.x, c.q.y, x, y, found);
        ASSERT_EQ(found, c.found) << c.l1.y << " r=" << c.r;
        if (found) {
            EXPECT_NEAR(x, c.expected.x, 1e-9) << c.l1.y << " r=" << c.r;
            EXPECT_NEAR(y, c.expected.y, 1e-9) << c.l1.y << " r=" << c.r;
        }
    }
}

TEST(GeomIntersections, SegmentArcIntersection) {
    // Counter-clockwise quarter of radius 2 from (2, 0) to (0, 2).
    const double s = std::sqrt(2.0);
    double x, y;
    bool found;
    // The ray y = x meets the radius-2 circle at (sqrt 2, sqrt 2), inside the quarter.
    SegmentArcIntersection(0, 0, 3, 3, 2, 0, 0, 0, 0, 2, x, y, found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(x, s, 1e-9);
    EXPECT_NEAR(y, s, 1e-9);
    // The point nearer to the start, (-s, -s), is off the arc: the farther one is taken.
    SegmentArcIntersection(-3, -3, 3, 3, 2, 0, 0, 0, 0, 2, x, y, found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(x, s, 1e-9);
    EXPECT_NEAR(y, s, 1e-9);
    SegmentArcIntersection(0, 0, 1, 1, 2, 0, 0, 0, 0, 2, x, y, found); // falls short
    EXPECT_FALSE(found);
    // When nothing is found, the outputs are set to 0.
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    // (-s, -s) is on the circle but outside the quarter.
    SegmentArcIntersection(0, 0, -3, -3, 2, 0, 0, 0, 0, 2, x, y, found); // meets the circle off the arc
    EXPECT_FALSE(found);
}

TEST(GeomCircles, CircleThroughThreePoints) {
    struct Case {
        Pt p1, p2, p3;
        double cx, cy, r;
    } cases[] = {
        {{0, 0}, {1, 1}, {2, 0}, 1, 0, 1},
        {{0, 0}, {0, 2}, {1, 1}, 0, 1, 1}, // x1 = x2: the centre's x from P1 and P3
        // x1 and x2 a rounding apart: the centre stays where it is, not 0.007 off.
        {{43, 37}, {43 + 1e-12, -23}, {-47, 7}, 3, 7, 50},
        {{0, 0}, {3, 1}, {6, 0}, 3, -4, 5},
        {{0, 0}, {1, 1}, {2, 2}, 1e20, 1e20, 1e20}, // collinear
    };
    // GetCircle3P returns the centre and radius of the circle through the three points: (0, 0),
    // (3, 1) and (6, 0) all lie 5 from (3, -4); for collinear points, all three outputs are the
    // sentinel 1e20.
    for (const Case &c : cases) {
        double cx, cy, r;
        GetCircle3P(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y, cx, cy, r);
        EXPECT_NEAR(cx, c.cx, 1e-9) << c.p2.x << "," << c.p2.y;
        EXPECT_NEAR(cy, c.cy, 1e-9) << c.p2.x << "," << c.p2.y;
        EXPECT_NEAR(r, c.r, 1e-9) << c.p2.x << "," << c.p2.y;
    }
}

TEST(GeomCircles, BulgeArcsRoundTrip) {
    // A positive bulge turns counter-clockwise: from (0, 0) through (1, -1) to (2, 0) is a
    // counter-clockwise half circle, bulge 1.
    EXPECT_NEAR(ArcBulge3P(0, 0, 1, -1, 2, 0), 1.0, 1e-12);
    EXPECT_NEAR(ArcBulge3P(0, 0, 1, 1, 2, 0), -1.0, 1e-12);

    double cx, cy, r;
    BulgeToArc(0, 0, 2, 0, 1, cx, cy, r);
    EXPECT_NEAR(cx, 1, 1e-12);
    EXPECT_NEAR(cy, 0, 1e-12);
    EXPECT_NEAR(r, 1, 1e-12);
    // A bulge of 5e-5 is treated as a straight segment, and all three outputs are the sentinel
    // 1e20.
    BulgeToArc(0, 0, 2, 0, 0.00005, cx, cy, r);
    EXPECT_EQ(cx, 1e20);
    EXPECT_EQ(cy, 1e20);
    EXPECT_EQ(r, 1e20);

    // Arcs from (0, 0) to (6, 0) on the circle about (3, -4) of radius 5: the short one over
    // (3, 1) turns clockwise (bulge -1/3, sagitta over half chord); the long one under (3, -9)
    // counter-clockwise (bulge 3, the tangent of a quarter of 360 - 73.74 degrees).
    struct Case {
        Pt mid;
        double bulge;
    } cases[] = {{{3, 1}, -1.0 / 3}, {{3, -9}, 3.0}};
    for (const Case &c : cases) {
        const double bulge = ArcBulge3P(0, 0, c.mid.x, c.mid.y, 6, 0);
        EXPECT_NEAR(bulge, c.bulge, 1e-12) << c.mid.y;
        BulgeToArc(0, 0, 6, 0, bulge, cx, cy, r);
        EXPECT_NEAR(cx, 3, 1e-9) << c.mid.y;
        EXPECT_NEAR(cy, -4, 1e-9) << c.mid.y;
        EXPECT_NEAR(r, 5, 1e-9) << c.mid.y;
    }
}

TEST(GeomContainment, PointInQuadAndRect) {
    // PointInRect counts edges and corners as inside and accepts the corners in either order.
    EXPECT_TRUE(PointInRect(5, 2, 0, 0, 10, 5));
    EXPECT_TRUE(PointInRect(5, 2, 10, 5, 0, 0)); // corners given the other way round
    EXPECT_FALSE(PointInRect(11, 2, 0, 0, 10, 5));
    EXPECT_TRUE(PointInRect(10, 5, 0, 0, 10, 5)); // a corner
    EXPECT_TRUE(PointInRect(5, 0, 0, 0, 10, 5));  // on an edge
    // A kite (0,0), (4,-1), (6,3), (1,5).
    EXPECT_TRUE(PointInQuad(3, 2, 0, 0, 4, -1, 6, 3, 1, 5));
    // (6, 0) lies outside the edge (4, -1)-(6, 3), and (0, 4) lies outside the edge (1, 5)-(0, 0).
    EXPECT_FALSE(PointInQuad(6, 0, 0, 0, 4, -1, 6, 3, 1, 5));
    EXPECT_FALSE(PointInQuad(0, 4, 0, 0, 4, -1, 6, 3, 1, 5));
}

TEST(GeomContainment, ClipLineRectangle) {
    struct Case {
        const char *name;
        Pt a, b;
        Pt out1, out2;
    } cases[] = {
        {"through", {-5, 5}, {15, 5}, {0, 5}, {10, 5}},
        {"from inside", {5, 5}, {15, 5}, {10, 5}, {5, 5}},
        {"into inside", {15, 5}, {5, 5}, {10, 5}, {5, 5}},
        {"wholly inside", {2, 3}, {4, 6}, {2, 3}, {4, 6}},
        {"wholly outside", {20, 20}, {30, 40}, {20, 20}, {30, 40}},
        // Through two corners: each corner is met by two edges at one point.
        {"diagonal", {-5, -5}, {15, 15}, {0, 0}, {10, 10}},
        {"from a corner", {0, 10}, {-5, 20}, {0, 10}, {-5, 20}},
    };
    // With one end inside, the boundary crossing comes first and the inside end second, whichever
    // order the ends were given in; a segment wholly outside, or one that only touches a corner,
    // comes back unchanged.
    for (const Case &c : cases) {
        double x1, y1, x2, y2;
        ClipLineRectangle(c.a.x, c.a.y, c.b.x, c.b.y, 0, 0, 10, 10, x1, y1, x2, y2);
        EXPECT_NEAR(x1, c.out1.x, 1e-9) << c.name;
        EXPECT_NEAR(y1, c.out1.y, 1e-9) << c.name;
        EXPECT_NEAR(x2, c.out2.x, 1e-9) << c.name;
        EXPECT_NEAR(y2, c.out2.y, 1e-9) << c.name;
    }
}

// Extreme but finite coordinates: every routine gives finite results or raises a message.
TEST(GeomContainment, NoNaNOrInfinityForFiniteInput) {
    platform::ScriptedDialogs dialogs; // Offset warns on a degenerate line
    // Eight values for each of four coordinates make 8^4 = 4096 combinations, each passed through
    // every routine below.
    const double values[] = {0, 1e-300, 1, -2.5, 1e20, -1e150, 1e300, -1.7e308};
    auto finite = [](const std::vector<double> &xs) {
        for (double x : xs)
            if (!std::isfinite(x))
                return false;
        return true;
    };
    int raised = 0;
    for (double a : values)
        for (double b : values)
            for (double c : values)
                for (double d : values) {
                    // A platform::Exception counts as an acceptable outcome; any other result must
                    // be all finite numbers.
                    auto check = [&](const char *what, const std::function<std::vector<double>()> &f) {
                        try {
                            const auto out = f();
                            EXPECT_TRUE(finite(out)) << what << " " << a << " " << b << " " << c << " " << d;
                        } catch (const platform::Exception &) {
                            ++raised;
                        }
                    };
                    // The outputs start at 0, so no check reads an uninitialised value.
                    double x = 0, y = 0, x2 = 0, y2 = 0, r = 0;
                    bool found = false;
                    check("Power", [&] { return std::vector<double>{Power(a, b), IntPower(a, 3)}; });
                    check("LineAngle", [&] { return std::vector<double>{LineAngle(a, b, c, d)}; });
                    check("Angle3P", [&] { return std::vector<double>{Angle3P(a, b, c, d, 1, 1)}; });
                    check("Offset", [&] { return std::vector<double>{Offset(a, b, c, d, 1, 2)}; });
                    check("Stationoffset", [&] {
                        Stationoffset(a, b, c, d, 3, -1, x, y);
                        return std::vector<double>{x, y};
                    });
                    check("PointAtStationOffset", [&] {
                        PointAtStationOffset(a, b, c, d, 5, -2, x, y);
                        return std::vector<double>{x, y};
                    });
                    check("PerpendicularFoot", [&] {
                        PerpendicularFoot(a, b, c, d, 1, 1, x, y, found);
                        // When no foot is found, the outputs are not read, so an empty list
                        // passes.
                        return found ? std::vector<double>{x, y} : std::vector<double>{};
                    });
                    check("LineIntersection", [&] {
                        LineIntersection(a, b, c, d, 0, 1, 7, -3, x, y);
                        return std::vector<double>{x, y};
                    });
                    check("LineCircleIntersection", [&] {
                        LineCircleIntersection(a, b, c, d, 1, 1, 5, 0, 0, x, y, found);
                        return std::vector<double>{x, y};
                    });
                    check("GetCircle3P", [&] {
                        GetCircle3P(a, b, c, d, 2, 7, x, y, r);
                        return std::vector<double>{x, y, r};
                    });
                    check("BulgeToArc", [&] {
                        BulgeToArc(a, b, c, d, 0.7, x, y, r);
                        return std::vector<double>{x, y, r};
                    });
                    check("ClipLineRectangle", [&] {
                        ClipLineRectangle(a, b, c, d, -3, -3, 10, 10, x, y, x2, y2);
                        return std::vector<double>{x, y, x2, y2};
                    });
                    check("Trig", [&] {
                        return std::vector<double>{Tanh(a),
                                                   TanD(a),
                                                   SinD(a),
                                                   CosD(a),
                                                   AngleToBulge(a),
                                                   BulgeToAngle(a),
                                                   AngleToBearing360(a)};
                    });
                }
    // At least one combination, such as 1e300 cubed in IntPower, must raise, so the catch path is
    // exercised.
    EXPECT_GT(raised, 0); // the largest coordinates do raise
}
