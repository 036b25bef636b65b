// Tests of the vertex list and the list of reals: cross-section interpolation and station
// insertion against values worked out by hand, and the polyline stationing with
// straight, arc and spiral segments.
#include "engineering/ListU.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engineering/SpiralU.h"

namespace {

std::string messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "(no error)";
}

TVertList listOf(std::initializer_list<std::pair<double, double>> points) {
    TVertList list;
    for (const auto &[x, y] : points)
        list.AddPoint(x, y);
    return list;
}

TEST(ListUSection, InterpolateY) {
    const TVertList uneven = listOf({{0, 4}, {10, 0}, {20, 10}});
    const TVertList descending = listOf({{20, 10}, {10, 0}, {0, 4}});
    // A section starting with a vertical wall: no slope to interpolate on.
    const TVertList wall = listOf({{2, 5}, {2, 1}, {6, 1}});
    const struct {
        const char *what;
        const TVertList &section;
        int mode;
        double x, y;
    } cases[] = {
        {"inside", uneven, 0, 5, 2},
        {"at a vertex", uneven, 0, 10, 0},
        {"at the last vertex", uneven, 0, 20, 10},
        {"left, mode 0", uneven, 0, -5, 0},
        {"left, mode 1", uneven, 1, -5, 4},
        {"left, mode 2 extrapolates", uneven, 2, -5, 6},
        {"right, mode 1", uneven, 1, 25, 10},
        {"right, mode 2 extrapolates", uneven, 2, 25, 15},
        {"descending, beyond the first", descending, 1, 25, 10},
        {"descending, beyond the last", descending, 2, -5, 6},
        {"vertical wall gives its first point", wall, 0, 2, 5},
        {"after the wall", wall, 0, 4, 1},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.section.InterpolateY(c.mode, c.x), c.y, 1e-12) << c.what;
    EXPECT_EQ(TVertList().InterpolateY(2, 3), 0.0);
}

TEST(ListUSection, InsertAtXAndIndexAtX) {
    TVertList section = listOf({{0, 4}, {10, 0}, {20, 10}});
    InsertAtX(section, 5);
    ASSERT_EQ(section.Count(), 4);
    EXPECT_EQ(section.GetVertix(1).X, 5);
    EXPECT_EQ(section.GetVertix(1).Y, 2);
    InsertAtX(section, 15);
    ASSERT_EQ(section.Count(), 5);
    EXPECT_EQ(section.GetVertix(3).X, 15);
    EXPECT_EQ(section.GetVertix(3).Y, 5);

    // Within 1e-4 of an existing vertex (ends included) nothing changes.
    for (double x : {10.00005, 9.99995, 0.0, -0.00005, 20.0, 20.00009}) {
        InsertAtX(section, x);
        EXPECT_EQ(section.Count(), 5) << x;
    }
    // Beyond either end raises: there is no ground to take an elevation from.
    for (double x : {20.001, -0.001})
        EXPECT_EQ(messageOf([&] { InsertAtX(section, x); }), "X out of range in InsertAtX") << x;
    EXPECT_EQ(section.Count(), 5);

    // The vertex at or nearest to a station (bank stations).
    EXPECT_EQ(section.IndexAtX(10), 2);
    EXPECT_EQ(section.IndexAtX(14), 3);
    EXPECT_EQ(section.IndexAtX(-3), 0);
    EXPECT_EQ(section.IndexAtX(40), 4);
}

TEST(ListU, BuildingCopyingAndIndexChecks) {
    TVertList list;
    list.AddVertixValue(1, 2, 0.5, 7);
    list.AddVertix(3, 4, -0.25);
    list.AddPoint(5, 6);
    const TVertList copy = list.Copy();
    list.GetVertix(0).X = 100; // the copy has its own vertices
    EXPECT_EQ(copy.GetVertix(0).X, 1);
    EXPECT_EQ(copy.GetVertix(0).Value, 7);

    const TVertList moved = copy.Translated(10, 20);
    EXPECT_EQ(moved.GetVertix(0).X, 11);
    EXPECT_EQ(moved.GetVertix(0).Y, 22);
    EXPECT_EQ(moved.GetVertix(0).Bulge, 0.5);
    EXPECT_EQ(moved.GetVertix(0).Value, 0);

    const TVertList flippedY = copy.Mirrored(1);
    const TVertList flippedX = copy.Mirrored(2);
    EXPECT_EQ(flippedY.GetVertix(1).X, 3);
    EXPECT_EQ(flippedY.GetVertix(1).Y, -4);
    EXPECT_EQ(flippedY.GetVertix(1).Bulge, 0.25);
    EXPECT_EQ(flippedX.GetVertix(1).X, -3);
    EXPECT_EQ(flippedX.GetVertix(1).Y, 4);
    EXPECT_EQ(flippedX.GetVertix(0).Bulge, -0.5);
    EXPECT_EQ(flippedX.GetVertix(0).Value, 0);

    EXPECT_EQ(messageOf([&] { list.GetVertix(3); }), "Index 3 out of bound");
    EXPECT_EQ(messageOf([&] { list.GetVertix(-1); }), "Index -1 out of bound");
    list.ClearVertices();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.NearestIndex(0, 0), -1);

    TDoubleList reals;
    reals.Add(1.5);
    reals.Add(2.0);
    reals.Add(2.05);
    EXPECT_EQ(reals.Get(2), 2.05);
    EXPECT_EQ(messageOf([&] { reals.Get(3); }), "Index 3 out of bound");
    EXPECT_EQ(messageOf([&] { reals.Get(-1); }), "Index -1 out of bound");
    EXPECT_EQ(reals.IndexOf(2.04, 0.05), 1); // the first within the tolerance
    EXPECT_EQ(reals.IndexOf(2.05, 0.0), 2);
    EXPECT_EQ(reals.IndexOf(9, 0.1), -1);
}

TEST(ListU, ClosedFiguresAndNearestVertex) {
    const struct {
        double dx, dy;
        bool closed;
    } ends[] = {{0, 0, true}, {0.5e-4, -0.5e-4, true}, {1e-4, 0, false}, {0, -1e-4, false}, {0, 0.3, false}};
    for (const auto &e : ends) {
        TVertList l = listOf({{0, 0}, {4, 0}, {4, 4}, {e.dx, e.dy}});
        EXPECT_EQ(l.IsClosed(), e.closed) << e.dx << "," << e.dy;
        l.CloseLoop();
        EXPECT_EQ(l.Count(), e.closed ? 4 : 5);
        EXPECT_TRUE(l.IsClosed());
    }

    TVertList square = listOf({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_FALSE(square.PointInside(2, 2)); // not closed yet
    square.CloseLoop();
    EXPECT_TRUE(square.PointInside(2, 2));
    EXPECT_TRUE(square.PointInside(3.9, 0.1));
    EXPECT_FALSE(square.PointInside(5, 2));
    EXPECT_FALSE(square.PointInside(-1, -1));

    // Equal distances give the first vertex.
    EXPECT_EQ(square.NearestIndex(2, -1), 0);
    EXPECT_EQ(square.NearestIndex(3.5, 3), 2);
}

// (0, 0) to (3, 4) to (3, 10): lengths 5 and 6.
const TVertList bent = listOf({{0, 0}, {3, 4}, {3, 10}});

TEST(ListUPolyline, LocateStationOnStraightSegments) {
    const double firstDirection = std::atan2(4.0, 3.0) * 180.0 / std::numbers::pi;
    const struct {
        double station, x, y, direction;
        bool found;
    } cases[] = {
        {0, 0, 0, firstDirection, true},
        {2.5, 1.5, 2, firstDirection, true},
        {5, 3, 4, firstDirection, true},
        {7, 3, 6, 90, true},
        {11, 3, 10, 90, true},
        {13, 3, 12, 90, false},                  // continues the last segment
        {-1, -0.6, -0.8, firstDirection, false}, // behind the start
    };
    for (const auto &c : cases) {
        double x = -99, y = -99, direction = -99;
        bool found = !c.found;
        bent.LocateStation(c.station, x, y, direction, found);
        EXPECT_NEAR(x, c.x, 1e-9) << c.station;
        EXPECT_NEAR(y, c.y, 1e-9) << c.station;
        EXPECT_NEAR(direction, c.direction, 1e-9) << c.station;
        EXPECT_EQ(found, c.found) << c.station;
    }
    EXPECT_NEAR(bent.Length(), 11, 1e-12);
    EXPECT_NEAR(bent.StationAtPoint(3, 7.5), 8.5, 1e-9);
    EXPECT_NEAR(bent.StationAtPoint(50, 50), 11, 1e-9); // off the list: the total length
}

// Half circle of radius 1 about (1, 0), counter-clockwise from (0, 0) through (1, -1) to (2, 0),
// then straight up to (2, 3).
TVertList halfCircle() {
    TVertList l;
    l.AddVertix(0, 0, 1.0);
    l.AddPoint(2, 0);
    l.AddPoint(2, 3);
    return l;
}

TEST(ListUPolyline, ArcStationingAndChords) {
    const TVertList l = halfCircle();
    const double pi = std::numbers::pi;
    EXPECT_NEAR(l.Length(), pi + 3, 1e-9);

    double x, y, direction;
    bool found;
    l.LocateStation(pi / 2, x, y, direction, found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(x, 1, 1e-9);
    EXPECT_NEAR(y, -1, 1e-9);
    EXPECT_NEAR(direction, 0, 1e-9); // heading east at the bottom of the circle
    EXPECT_NEAR(l.StationAtPoint(1, -1), pi / 2, 1e-9);
    EXPECT_NEAR(l.StationAtPoint(2, 1), pi + 1, 1e-9);

    // N chord points from the arc's start, then its end and the last vertex: N + 2 points.
    const TVertList chords = l.ArcsToChords(4);
    const double h = std::sqrt(0.5);
    const double expected[][2] = {{0, 0}, {1 - h, -h}, {1, -1}, {1 + h, -h}, {2, 0}, {2, 3}};
    ASSERT_EQ(chords.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(chords.GetVertix(i).X, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(chords.GetVertix(i).Y, expected[i][1], 1e-9) << i;
        EXPECT_EQ(chords.GetVertix(i).Bulge, 0) << i;
    }

    // A closed figure of two half circles: the last arc ends on the first point.
    TVertList circle;
    circle.AddVertix(0, 0, 1.0);
    circle.AddVertix(2, 0, 1.0);
    circle.AddPoint(0, 0);
    const TVertList round = circle.ArcsToChords(2);
    const double roundExpected[][2] = {{0, 0}, {1, -1}, {2, 0}, {1, 1}, {0, 0}};
    ASSERT_EQ(round.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(round.GetVertix(i).X, roundExpected[i][0], 1e-9) << i;
        EXPECT_NEAR(round.GetVertix(i).Y, roundExpected[i][1], 1e-9) << i;
    }
}

TEST(ListUPolyline, ValuesFollowTheStations) {
    TVertList l;
    l.AddVertixValue(0, 0, 0, 0);
    l.AddVertixValue(10, 0, 0, 10);
    l.AddVertixValue(10, 10, 0, 30);
    EXPECT_NEAR(l.ValueAtStation(true, 5), 5, 1e-9);
    EXPECT_NEAR(l.ValueAtStation(false, 15), 20, 1e-9);
    // Chord points of an arc carry the value interpolated at their station.
    TVertList arc;
    arc.AddVertixValue(0, 0, 1.0, 0);
    arc.AddVertixValue(2, 0, 0, 4);
    const TVertList chords = arc.ArcsToChords(2);
    ASSERT_EQ(chords.Count(), 3);
    EXPECT_NEAR(chords.GetVertix(1).Value, 2, 1e-9);
    EXPECT_NEAR(chords.GetVertix(2).Value, 4, 1e-9);
}

TEST(ListUPolyline, LineIntersectionAndClipping) {
    double x, y;
    bool found;
    // Crosses both segments: the first in list order wins.
    bent.LineIntersection(0, 2, 10, 2, x, y, found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(x, 1.5, 1e-9);
    EXPECT_NEAR(y, 2, 1e-9);
    bent.LineIntersection(-5, 20, 10, 20, x, y, found);
    EXPECT_FALSE(found);
    // The arc of the half circle.
    halfCircle().LineIntersection(1, -5, 1, -0.5, x, y, found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(x, 1, 1e-6);
    EXPECT_NEAR(y, -1, 1e-6);

    const auto clipped = bent.ClipToRect(-1, -1, 2, 9);
    ASSERT_TRUE(clipped.has_value());
    ASSERT_EQ(clipped->Count(), 2);                // the second segment lies right of the rectangle
    EXPECT_NEAR(clipped->GetVertix(0).X, 2, 1e-9); // leaves through x = 2 at y = 8/3
    EXPECT_NEAR(clipped->GetVertix(0).Y, 8.0 / 3.0, 1e-9);
    EXPECT_NEAR(clipped->GetVertix(1).X, 0, 1e-9);
    EXPECT_NEAR(clipped->GetVertix(1).Y, 0, 1e-9);
    EXPECT_FALSE(bent.ClipToRect(20, 20, 30, 30).has_value());
}

// A spiral between the long tangent along y = 0 and the short tangent down x = 0 (a 90 degree
// turn), preceded and followed by straight segments of 50. For the spiral's end to lie on the
// short tangent's line x = 0, the long tangent is x_L = L (1 - D^2/10 + D^4/216 - D^6/9360); the
// offset series, one term shorter than the length's, ends it at y = -L (D/3 - D^3/42 + D^5/1320).
TEST(ListUPolyline, StationingThroughASpiral) {
    const double d = std::numbers::pi / 2;
    const double length = 50 / (d / 3 - std::pow(d, 3) / 42 + std::pow(d, 5) / 1320 - std::pow(d, 7) / 75600);
    const double tLong = length * (1 - d * d / 10 + std::pow(d, 4) / 216 - std::pow(d, 6) / 9360);
    TVertList l;
    l.AddPoint(-tLong - 50, 0);
    l.AddVertix(-tLong, 0, 10);
    l.AddVertix(0, 0, 10);
    l.AddPoint(0, -50);
    l.AddPoint(0, -100);
    EXPECT_NEAR(l.Length(), 100 + length, 1e-9);

    const TSpiral spiral(-tLong, 0, 0, 0, 0, -50);
    double x, y, direction, sx, sy, bearing;
    bool found;
    l.LocateStation(50 + length / 3, x, y, direction, found);
    spiral.PointAtStation(length / 3, sx, sy, bearing);
    EXPECT_TRUE(found);
    EXPECT_NEAR(x, sx, 1e-9);
    EXPECT_NEAR(y, sy, 1e-9);
    EXPECT_NEAR(l.StationAtPoint(x, y), 50 + length / 3, 1e-3);
    // The spiral ends on the short tangent, heading south; the last straight follows on.
    l.LocateStation(50 + length, x, y, direction, found);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, -length * (d / 3 - std::pow(d, 3) / 42 + std::pow(d, 5) / 1320), 1e-6);
    EXPECT_NEAR(direction, 270, 1e-6);
    l.LocateStation(75 + length, x, y, direction, found);
    EXPECT_NEAR(y, -75, 1e-6);

    // Chords: the first vertex, N points from the spiral's start, then the short tangent's end
    // point and the last vertex; the tangents' intersection is not on the curve and is dropped.
    const TVertList chords = l.ArcsToChords(10);
    ASSERT_EQ(chords.Count(), 13);
    EXPECT_NEAR(chords.GetVertix(1).X, -tLong, 1e-9);
    EXPECT_NEAR(chords.GetVertix(1).Y, 0, 1e-9);
    EXPECT_NEAR(chords.GetVertix(11).X, 0, 1e-9);
    EXPECT_NEAR(chords.GetVertix(11).Y, -50, 1e-9);
    for (int i = 2; i <= 10; ++i) {
        spiral.PointAtStation(length * (i - 1) / 10, sx, sy, bearing);
        EXPECT_NEAR(chords.GetVertix(i).X, sx, 1e-9) << i;
        EXPECT_NEAR(chords.GetVertix(i).Y, sy, 1e-9) << i;
    }

    // A vertical line through the spiral meets it on the curve.
    l.LineIntersection(-40, 10, -40, -60, x, y, found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(x, -40, 1e-3);
    double fx, fy, station, offset;
    spiral.StationOffset(x, y, fx, fy, station, offset, found);
    EXPECT_TRUE(found);
    EXPECT_LT(std::fabs(offset), 1e-3);
}

} // namespace
