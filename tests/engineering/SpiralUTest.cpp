// Tests of the transition spiral: construction, points and bearings worked out from the clothoid
// series, the station bounds, the stationing round trip through StationOffset, line
// intersections and the chords it hands to a sink.
#include "engineering/SpiralU.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::string messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "(no error)";
}

// A 90 degree right turn from the long tangent along y = 0 to the short tangent (50) down x = 0.
// Delta = pi/2: L = 50 / (D/3 - D^3/42 + D^5/1320 - D^7/75600) = 114.0899..., and the long
// tangent that puts the spiral's end on the short tangent's line is
// x_L = L (1 - D^2/10 + D^4/216 - D^6/9360) = 88.9719... The offset series stops one term
// short of the length's, so the end lies at y = -L (D/3 - D^3/42 + D^5/1320) = -50.0356, just
// past B.
constexpr double kLength = 114.08990796956904;
constexpr double kLong = 88.97193175614836;
constexpr double kEndY = -50.035609393228974;

TSpiral forward() {
    return TSpiral(-kLong, 0, 0, 0, 0, -50);
} // runs from A: Reversed
TSpiral backward() {
    return TSpiral(0, -50, 0, 0, -kLong, 0);
} // runs toward A

TEST(SpiralU, CreateChoosesTheLongTangentsEndAsStart) {
    EXPECT_TRUE(forward().IsReversed());
    EXPECT_FALSE(backward().IsReversed());
    EXPECT_NEAR(forward().Length(), kLength, 1e-9);
    EXPECT_NEAR(backward().Length(), kLength, 1e-9);
    EXPECT_NEAR(forward().TangentBearing(), 90, 1e-9); // A toward the PI: east
    // Equal tangents take the third point as the start.
    const TSpiral equal(-50, 0, 0, 0, 0, -50);
    EXPECT_FALSE(equal.IsReversed());
    EXPECT_NEAR(equal.TangentBearing(), 0, 1e-9); // (0, -50) toward the PI: north

    const struct {
        const char *what;
        double p[6];
        std::string message;
    } bad[] = {
        {"straight through", {0, 0, 10, 0, 30, 0}, "Error in TSpiral.Create, the three points are collinear"},
        {"folded back", {0, 0, 10, 0, 5, 0}, "Error in TSpiral.Create, the three points are collinear"},
        {"end on the PI",
         {0, 0, 10, 0, 10, 0},
         "Error in TSpiral.Create, a tangent end point coincides with the tangents' intersection"},
    };
    for (const auto &c : bad)
        EXPECT_EQ(messageOf([&] { TSpiral(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]); }), c.message)
            << c.what;
}

TEST(SpiralU, PointAtStation) {
    // Mid-spiral: s = L/2, theta = D/4 = pi/8; x = s (1 - t^2/10 + t^4/216 - t^6/9360) = 56.1715,
    // y = -s (t/3 - t^3/42 + t^5/1320) = -7.3853; the bearing turns by 22.5 degrees.
    const double midX = -32.800424384129236, midY = -7.385318392520639;
    const struct {
        const char *what;
        bool reversed;
        double station, x, y, bearing;
    } cases[] = {
        {"forward start is A", true, 0, -kLong, 0, 90},
        {"forward middle", true, kLength / 2, midX, midY, 112.5},
        {"forward end on the short tangent", true, kLength, 0, kEndY, 180},
        {"backward start is the spiral's end", false, 0, 0, kEndY, 0},
        {"backward middle", false, kLength / 2, midX, midY, 292.5},
        {"backward end is A", false, kLength, -kLong, 0, 270},
    };
    for (const auto &c : cases) {
        const TSpiral s = c.reversed ? forward() : backward();
        double x, y, bearing;
        s.PointAtStation(c.station, x, y, bearing);
        EXPECT_NEAR(x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(y, c.y, 1e-9) << c.what;
        EXPECT_NEAR(bearing, c.bearing, 1e-9) << c.what;
    }

    // A left turn mirrors the right one.
    const TSpiral left(-kLong, 0, 0, 0, 0, 50);
    double x, y, bearing;
    left.PointAtStation(kLength / 2, x, y, bearing);
    EXPECT_NEAR(x, midX, 1e-9);
    EXPECT_NEAR(y, -midY, 1e-9);
    EXPECT_NEAR(bearing, 67.5, 1e-9);
}

TEST(SpiralU, StationsBeyondTheSpiralRaise) {
    double x, y, bearing;
    const std::string message = "Arc greater than spiral length";
    EXPECT_EQ(messageOf([&] { forward().PointAtStation(kLength, x, y, bearing); }), "(no error)");
    EXPECT_EQ(messageOf([&] { forward().PointAtStation(kLength + 2e-4, x, y, bearing); }), message);
    EXPECT_EQ(messageOf([&] { backward().PointAtStation(-2e-4, x, y, bearing); }), message);
    // Only the far bound is tested: past the end of a backward spiral the series goes on.
    EXPECT_EQ(messageOf([&] { backward().PointAtStation(kLength + 1, x, y, bearing); }), "(no error)");
}

TEST(SpiralU, StationingRoundTrip) {
    for (const bool reversed : {true, false}) {
        const TSpiral s = reversed ? forward() : backward();
        for (int k = 0; k <= 10; ++k) {
            const double station = kLength * k / 10;
            double px, py, bearing;
            s.PointAtStation(station, px, py, bearing);
            // The point itself, then points 2 to the right and to the left of the direction of
            // travel (the ends only on the curve: an offset point there sits on the limit). The
            // spiral's end at B is left out: at this turn the series puts it past the
            // perpendicular at B.
            const bool atB = reversed ? k == 10 : k == 0;
            for (const double side : {0.0, 2.0, -2.0}) {
                if ((side != 0.0 && (k == 0 || k == 10)) || atB)
                    continue;
                const double right = (bearing + 90) * std::numbers::pi / 180; // bearing: from north
                const double qx = px + side * std::sin(right), qy = py + side * std::cos(right);
                double fx, fy, back, offset;
                bool found = false;
                s.StationOffset(qx, qy, fx, fy, back, offset, found);
                ASSERT_TRUE(found) << reversed << " " << k << " " << side;
                EXPECT_NEAR(back, station, 1e-3) << reversed << " " << k << " " << side;
                EXPECT_NEAR(offset, side, 1e-3) << reversed << " " << k << " " << side;
                EXPECT_NEAR(fx, px, 1e-3) << reversed << " " << k << " " << side;
                EXPECT_NEAR(fy, py, 1e-3) << reversed << " " << k << " " << side;
            }
        }
    }

    // Beyond the perpendicular at either end nothing is found.
    for (const auto &[x, y] : {std::pair{-5.0, -60.0}, std::pair{-kLong - 5, -1.0}}) {
        double fx, fy, station, offset;
        bool found = true;
        forward().StationOffset(x, y, fx, fy, station, offset, found);
        EXPECT_FALSE(found) << x << "," << y;
    }
}

TEST(SpiralU, LineIntersection) {
    const TSpiral s = forward();
    double x, y, station;
    bool found = false;
    s.LineIntersection(x, y, station, -40, 10, -40, -60, 0, 0, false, found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(x, -40, 1e-3);
    double px, py, bearing;
    s.PointAtStation(station, px, py, bearing);
    EXPECT_NEAR(px, x, 1e-3);
    EXPECT_NEAR(py, y, 1e-3);

    // A line that stays east of the spiral misses it.
    s.LineIntersection(x, y, station, 10, 10, 10, -60, 0, 0, false, found);
    EXPECT_FALSE(found);

    // The chord between the quarter points crosses twice: the reference point chooses.
    double ax, ay, bx, by;
    s.PointAtStation(kLength / 4, ax, ay, bearing);
    s.PointAtStation(kLength * 3 / 4, bx, by, bearing);
    s.LineIntersection(x, y, station, ax, ay, bx, by, bx, by, false, found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(station, kLength * 3 / 4, 1e-3);
    s.LineIntersection(x, y, station, ax, ay, bx, by, ax, ay, false, found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(station, kLength / 4, 1e-3);
    // On a backward spiral the station counts from the other end.
    backward().LineIntersection(x, y, station, ax, ay, bx, by, ax, ay, true, found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(station, kLength * 3 / 4, 1e-3);
}

struct RecordingSink : ChordSink {
    struct Chord {
        int layer;
        double x1, y1, x2, y2;
    };
    std::vector<Chord> chords;
    void addChord(int Layer, double X1, double Y1, double X2, double Y2) override {
        chords.push_back({Layer, X1, Y1, X2, Y2});
    }
};

TEST(SpiralU, DrawHandsTwoHundredJoinedChordsToTheSink) {
    for (const bool reversed : {true, false}) {
        const TSpiral s = reversed ? forward() : backward();
        RecordingSink sink;
        s.Draw(sink, 7);
        ASSERT_EQ(sink.chords.size(), 200u);
        double x, y, bearing;
        s.PointAtStation(0, x, y, bearing);
        EXPECT_NEAR(sink.chords.front().x1, x, 1e-9);
        EXPECT_NEAR(sink.chords.front().y1, y, 1e-9);
        s.PointAtStation(kLength, x, y, bearing);
        EXPECT_NEAR(sink.chords.back().x2, x, 1e-9);
        EXPECT_NEAR(sink.chords.back().y2, y, 1e-9);
        for (std::size_t i = 0; i < sink.chords.size(); ++i) {
            EXPECT_EQ(sink.chords[i].layer, 7);
            if (i > 0) {
                EXPECT_EQ(sink.chords[i].x1, sink.chords[i - 1].x2);
                EXPECT_EQ(sink.chords[i].y1, sink.chords[i - 1].y2);
            }
        }
    }
    RecordingSink few;
    forward().DrawChords(few, 3, 1);
    EXPECT_EQ(few.chords.size(), 3u);
}

} // namespace
