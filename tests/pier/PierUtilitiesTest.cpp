// The small pier calculators against values worked out by hand from their formulas, their own
// error messages, and the guard against dividing by zero.
#include "pier/PierUtilities.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using namespace pier;

namespace {
// "(no error)" when f raises nothing.
std::string messageOf(const std::function<void()> &f) {
    return testsupport::errorOf(f, "(no error)");
}
} // namespace

TEST(PierRiprapCalc, RequiredD50ByShapeAndUnits) {
    struct Case {
        int units;
        const char *V, *shape, *Ss, *expected;
    } cases[] = {
        // 0.692 (1.5 x 10)^2 / 1.65 / 64.4 = 1.4653 ft
        {1, "10", "Round-nose", "2.65", "1.465"},
        // K = 1.7: 1.8821 ft
        {1, "10", "Rectangular", "2.65", "1.882"},
        // the shape test is on the upper-cased text
        {1, "10", "round-nose", "2.65", "1.465"},
        {1, "10", "rectangular pier", "2.65", "1.882"},
        // 3 m/s = 9.8425 ft/s; D50 = 1.41949 ft = 0.43266 m
        {2, "3", "Round-nose", "2.65", "0.433"},
        // 3 m/s, K = 1.7, Ss = 2.5: 0.61130 m
        {2, "3", "Rectangular", "2.5", "0.611"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ComputePierRiprap(c.units, c.V, c.shape, c.Ss), c.expected) << c.V << " " << c.shape;
}

TEST(PierRiprapCalc, MessagesNameTheField) {
    struct Case {
        const char *V, *shape, *Ss, *message;
    } cases[] = {
        {"10", "Square", "2.65", "Error in input: Pier nose shape: This pier shape is not implemented"},
        {"", "Round-nose", "2.65", "Error in input: Flow velocity at pier (fps/mps)"},
        {"10", "Round-nose", "2,65", "Error in input: Specific gravity of riprap rock"},
        {"ten", "Rectangular", "2.65", "Error in input: Flow velocity at pier (fps/mps)"},
        // the velocity is squared, but a negative one is a typing slip
        {"-10", "Rectangular", "2.65", "Error in input: Flow velocity at pier (fps/mps) can not be negative"},
        {"10", "Round-nose", "1", "Error in input: Specific gravity of riprap rock must be greater than 1"},
        {"10", "Round-nose", "0.8", "Error in input: Specific gravity of riprap rock must be greater than 1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messageOf([&] { ComputePierRiprap(1, c.V, c.shape, c.Ss); }), c.message)
            << c.V << " " << c.shape << " " << c.Ss;
    // values beyond any river are refused by their field
    EXPECT_EQ(messageOf([] { ComputePierRiprap(1, "1e200", "Round-nose", "2.65"); }),
              "Error in input: Flow velocity at pier (fps/mps) may not be above 1000");
    EXPECT_EQ(messageOf([] { ComputePierRiprap(2, "10", "Round-nose", "1e300"); }),
              "Error in input: Specific gravity of riprap rock may not be above 10");
    EXPECT_EQ(messageOf([] { PierRiprapD50(10, 1, 1); }),
              "Specific gravity of riprap rock must be greater than 1");
}

TEST(CriticalVelocityCalc, CoarseGrainsInBothUnits) {
    // 11.5 x 10^0.167 x 0.2^(1/3) = 9.8789 ft/s
    EXPECT_EQ(ComputeCriticalVelocity(1, "10", "0.2"), "9.879");
    // y = 3 m = 9.8425 ft, D50 = 0.05 m = 0.16404 ft: 9.2229 ft/s = 2.8111 m/s
    EXPECT_EQ(ComputeCriticalVelocity(2, "3", "0.05"), "2.811");
}

TEST(CriticalVelocityCalc, ErrorsNameTheField) {
    struct Case {
        const char *y, *D50, *message;
    } cases[] = {
        {"", "0.2", "Error in input: Flow depth (ft/m)"},
        {"10", "x", "Error in input: Median particle size  D50 (ft/m)"},
        {"-10", "0.2", "Error in input: Flow depth (ft/m) must be greater than 0"},
        {"0", "0.2", "Error in input: Flow depth (ft/m) must be greater than 0"},
        // a D50 of 0 or -0.2 gave 3.162 fps
        {"10", "0", "Error in input: Median particle size  D50 (ft/m) must be greater than 0"},
        {"10", "-0.2", "Error in input: Median particle size  D50 (ft/m) must be greater than 0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messageOf([&] { ComputeCriticalVelocity(1, c.y, c.D50); }), c.message)
            << c.y << " " << c.D50;
    // Values beyond any river, and positive values too small to compute with, are refused by
    // their field.
    EXPECT_EQ(messageOf([] { ComputeCriticalVelocity(1, "1e300", "0.2"); }),
              "Error in input: Flow depth (ft/m) may not be above 10000");
    EXPECT_EQ(messageOf([] { ComputeCriticalVelocity(2, "10", "1e-320"); }),
              "Error in input: Median particle size  D50 (ft/m) may not be below 0.00000001");
    EXPECT_EQ(messageOf([] { ComputeCriticalVelocity(1, "10000", "0.00000001"); }), "(no error)");
}

TEST(HyperTanCalc, FourDecimalsAndSaturation) {
    struct Case {
        const char *x, *expected;
    } cases[] = {
        {"0", "0.0000"}, {"20", "1.0000"}, {"0.5", "0.4621"}, {"-1.2", "-0.8337"}, {"1e300", "1.0000"}};
    for (const Case &c : cases)
        EXPECT_EQ(ComputeHyperTan(c.x), c.expected) << c.x;
    EXPECT_EQ(messageOf([] { ComputeHyperTan("abc"); }), "Error in input: X");
    EXPECT_EQ(messageOf([] { ComputeHyperTan(""); }), "Error in input: X");
}

TEST(DebrisWidthCalc, RectangularAndTriangularRafts) {
    // ((10 - 0.79 x 4) x 3 + 0.79 x 4 x 12) / 10
    EXPECT_EQ(ComputeDebrisWidth("3", "4", "12", "10", false), "5.844");
    // ((10 - 0.21 x 4) x 3 + 0.21 x 48) / 10
    EXPECT_EQ(ComputeDebrisWidth("3", "4", "12", "10", true), "3.756");
    // a raft thicker than y / K1 makes the first term negative; the formula stands as written
    EXPECT_EQ(ComputeDebrisWidth("3", "4", "12", "2", false), "17.220");
}

TEST(DebrisWidthCalc, ErrorsNameTheField) {
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("", "4", "12", "10", false); }),
              "Input error in Width of pier perpendicular to flow (the box \"Width of pier perpendicular to llow (ft/m)\")");
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("3", "four", "12", "10", false); }),
              "Input error in Height/Thickness of debris");
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("3", "4", "1 2", "10", false); }),
              "Input error in Width of debris perpendicular to flow");
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("3", "4", "12", "", false); }),
              "Input error in Depth of flow at upstream nose of pier (the box \"Depth of flow at upstream nose of the pier "
              "(ft/m)\")");
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("3", "4", "12", "0", false); }),
              "Error in input: Depth of flow at upstream nose of the pier (ft/m) must be greater than 0");
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("-3", "4", "12", "10", false); }),
              "Error in input: Width of pier perpendicular to llow (ft/m) must be greater than 0");
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("3", "-4", "12", "10", false); }),
              "Error in input: Height/Thickness  of debris (ft/m) can not be negative");
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("3", "4", "-12", "10", false); }),
              "Error in input: Width of debris perpendicular to flow (ft/m) can not be negative");
    EXPECT_EQ(messageOf([] { ComputeDebrisWidth("3", "4", "1e300", "10", false); }),
              "Error in input: Width of debris perpendicular to flow (ft/m) may not be above 10000");
}
