// Tests of the 1-based arrays, the linear solver and the least-squares fits, against values
// worked out by hand.
#include "engineering/MatrixU.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs the call and returns the text of any std::exception it throws, or "(no error)" when it
// returns normally, so each test can compare the expected message directly as a string.
std::string messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "(no error)";
}

// Indices run from 1 to the list's size, because Get(0) on these arrays raises; for example {0, 1,
// 2} gives Get(1) = 0 and Get(3) = 2.
TDoubleArray arrayOf(std::initializer_list<double> values) {
    TDoubleArray a(static_cast<int>(values.size()));
    int i = 1;
    for (double v : values)
        a.Put(i++, v);
    return a;
}

// Writing (2, 1) and (1, 2) with different values checks that rows and columns are kept apart and
// that only the written cell changes, while (1, 1) stays zero.
TEST(MatrixU, ArraysStartAtZeroAndKeepWhatIsPut) {
    TDoubleArray d(3);
    TIntegerArray n(2);
    TDoubleMatrix m(2, 3);
    EXPECT_EQ(d.Get(1), 0.0);
    EXPECT_EQ(d.Get(3), 0.0);
    EXPECT_EQ(n.Get(2), 0);
    EXPECT_EQ(m.Get(2, 3), 0.0);
    d.Put(3, 2.5);
    n.Put(1, -7);
    m.Put(2, 1, 4.0);
    m.Put(1, 2, 5.0);
    EXPECT_EQ(d.Get(3), 2.5);
    EXPECT_EQ(n.Get(1), -7);
    EXPECT_EQ(m.Get(2, 1), 4.0);
    EXPECT_EQ(m.Get(1, 2), 5.0);
    EXPECT_EQ(m.Get(1, 1), 0.0);
}

// The "both wrong" case shows that the row index is checked before the column, so the message
// names the row.
TEST(MatrixU, EveryIndexOutsideItsRangeRaisesWithThatIndex) {
    TDoubleArray d(3);
    TIntegerArray n(2);
    TDoubleMatrix m(2, 3);
    const struct {
        const char *what;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"double below", [&] { d.Get(0); }, "Index out of range : 0"},
        {"double above", [&] { d.Get(4); }, "Index out of range : 4"},
        {"double put", [&] { d.Put(-1, 1.0); }, "Index out of range : -1"},
        {"integer above", [&] { n.Get(3); }, "Index out of range : 3"},
        {"integer put", [&] { n.Put(0, 1); }, "Index out of range : 0"},
        {"matrix both wrong reports the row", [&] { m.Get(3, 9); }, "Index out of range : 3"},
        {"matrix column", [&] { m.Get(2, 4); }, "Index out of range : 4"},
        {"matrix put row", [&] { m.Put(0, 1, 1.0); }, "Index out of range : 0"},
    };
    // Each call runs twice: once to check the message text and once more to check that the
    // exception has the EDynArrayRangeError type.
    for (const auto &c : cases) {
        EXPECT_EQ(messageOf(c.call), c.message) << c.what;
        EXPECT_THROW(c.call(), EDynArrayRangeError) << c.what;
    }
}

// Without exchanging rows, the zero at (1, 1) would be the first pivot; after the exchange the
// system reads x = 3, y = 2.
TEST(MatrixU, GaussSolvePivotsAndSolvesSeveralRightHandSides) {
    // [[0, 1], [1, 0]] needs the rows exchanged.
    TDoubleMatrix a(2, 2), b(2, 1);
    a.Put(1, 2, 1.0);
    a.Put(2, 1, 1.0);
    b.Put(1, 1, 2.0);
    b.Put(2, 1, 3.0);
    // The solution is read back from b, which GaussSolve overwrites.
    GaussSolve(a, b, 2, 1);
    EXPECT_DOUBLE_EQ(b.Get(1, 1), 3.0);
    EXPECT_DOUBLE_EQ(b.Get(2, 1), 2.0);

    // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3 has x = 2, y = 3, z = -1; the second
    // column is A.(1, 1, 1).
    const double rows[3][3] = {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}};
    const double rhs[3][2] = {{8, 2}, {-11, -2}, {-3, 1}};
    TDoubleMatrix a3(3, 3), b3(3, 2);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            a3.Put(i + 1, j + 1, rows[i][j]);
        b3.Put(i + 1, 1, rhs[i][0]);
        b3.Put(i + 1, 2, rhs[i][1]);
    }
    // A single call solves both right-hand columns; the second column was built as A times (1, 1,
    // 1), so it must come back as (1, 1, 1).
    GaussSolve(a3, b3, 3, 2);
    const double expected[3][2] = {{2, 1}, {3, 1}, {-1, 1}};
    for (int i = 0; i < 3; ++i)
        for (int m = 0; m < 2; ++m)
            EXPECT_NEAR(b3.Get(i + 1, m + 1), expected[i][m], 1e-12) << i << "," << m;
}

// Each matrix leaves no usable pivot in some column, whether the cause is dependent rows, a zero
// column, a zero row or all zeros.
TEST(MatrixU, GaussSolveSaysWhenTheSystemIsSingular) {
    const struct {
        const char *what;
        double a[2][2];
    } cases[] = {
        {"dependent rows", {{1, 2}, {2, 4}}},
        {"zero column", {{0, 1}, {0, 2}}},
        {"zero row", {{1, 2}, {0, 0}}},
        {"all zero", {{0, 0}, {0, 0}}},
    };
    for (const auto &c : cases) {
        TDoubleMatrix a(2, 2), b(2, 1);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                a.Put(i + 1, j + 1, c.a[i][j]);
        b.Put(1, 1, 1.0);
        // The right-hand side is nonzero only in its first row; the same message is expected for
        // every case.
        EXPECT_EQ(messageOf([&] { GaussSolve(a, b, 2, 1); }),
                  "Error in GaussSolve, the system of equations is singular")
            << c.what;
    }
}

TEST(MatrixU, LinearFit) {
    const struct {
        const char *what;
        TDoubleArray x, y;
        double intercept, slope, r2;
    } cases[] = {
        {"exact line", arrayOf({0, 1, 2}), arrayOf({1, 3, 5}), 1.0, 2.0, 1.0},
        {"flat line is degenerate", arrayOf({0, 1, 2}), arrayOf({2, 2, 2}), 2.0, 0.0, 99.0},
        // Sums 3, 2, 5, 2, 3: slope 3/6, intercept (2 - 1.5)/3, R2 = 9 / (6 x 2).
        {"scatter", arrayOf({0, 1, 2}), arrayOf({0, 1, 1}), 1.0 / 6.0, 0.5, 0.75},
    };
    for (const auto &c : cases) {
        // Starting the outputs at -1 makes a fit that leaves any of them unset fail its check.
        double intercept = -1, slope = -1, r2 = -1;
        LinearFit(intercept, slope, r2, 3, c.x, c.y);
        EXPECT_NEAR(intercept, c.intercept, 1e-12) << c.what;
        EXPECT_NEAR(slope, c.slope, 1e-12) << c.what;
        EXPECT_NEAR(r2, c.r2, 1e-12) << c.what;
    }
    // Only the first N points count.
    double intercept, slope, r2;
    // With N = 2 only (0, 1) and (1, 3) are used, which gives slope 2; the third point, y = 100,
    // would pull the slope far away if it were read.
    LinearFit(intercept, slope, r2, 2, arrayOf({0, 1, 2}), arrayOf({1, 3, 100}));
    EXPECT_NEAR(slope, 2.0, 1e-12);

    // A single point counts as all X values equal, so N = 1 raises the same error as three equal
    // stations.
    for (const TDoubleArray &x : {arrayOf({0.1, 0.1, 0.1}), arrayOf({5.0})})
        EXPECT_EQ(messageOf([&] {
                      LinearFit(intercept, slope, r2, x.Count(), x, arrayOf({1, 2, 3}));
                  }),
                  "Error in LinearFit, all X values are equal");
}

// The fitted curve is a + b x + c x^2, as the evaluation in the badly scaled case shows; r2 = 99
// marks the flat case, where SST is zero.
TEST(MatrixU, QuadraticFit) {
    const struct {
        const char *what;
        TDoubleArray x, y;
        double a, b, c, r2;
    } cases[] = {
        {"y = 1 + x^2", arrayOf({0, 1, 2}), arrayOf({1, 2, 5}), 1.0, 0.0, 1.0, 1.0},
        // Symmetric points: y = 1 + x^2 through (+-1, 2) and the mean 1 of the two points at 0;
        // SST = 3, SSR = 1, R2 = 1 - 2/3.
        {"scatter", arrayOf({-1, 0, 1, 0}), arrayOf({2, 0, 2, 2}), 1.0, 0.0, 1.0, 1.0 / 3.0},
        // A flat crown gives its level and the degenerate mark instead of dividing by SST = 0.
        {"flat", arrayOf({-2, 0, 3, 4}), arrayOf({0.7, 0.7, 0.7, 0.7}), 0.7, 0.0, 0.0, 99.0},
    };
    for (const auto &c : cases) {
        double a = -1, b = -1, cc = -1, r2 = -1;
        // The point count is cast because QuadraticFit takes it as a 16-bit unsigned value.
        QuadraticFit(a, b, cc, r2, static_cast<std::uint16_t>(c.x.Count()), c.x, c.y);
        EXPECT_NEAR(a, c.a, 1e-12) << c.what;
        EXPECT_NEAR(b, c.b, 1e-12) << c.what;
        EXPECT_NEAR(cc, c.c, 1e-12) << c.what;
        EXPECT_NEAR(r2, c.r2, 1e-12) << c.what;
    }
    // Real stations far from 0 make the normal equations badly scaled but not singular: the
    // parabola y = 2 + 0.5 (x - 1000)^2 across a culvert at station 1000 is still recovered.
    {
        // With stations near 1000, the sums of fourth powers reach about 5e12, which costs
        // precision, so this case is checked to 1e-4 rather than 1e-12.
        const TDoubleArray x = arrayOf({996, 998, 1000, 1003, 1004});
        TDoubleArray y(5);
        for (int i = 1; i <= 5; ++i)
            y.Put(i, 2 + 0.5 * (x.Get(i) - 1000) * (x.Get(i) - 1000));
        double a, b, c, r2;
        QuadraticFit(a, b, c, r2, 5, x, y);
        for (double at : {996.0, 1000.0, 1004.0})
            EXPECT_NEAR(a + b * at + c * at * at, 2 + 0.5 * (at - 1000) * (at - 1000), 1e-4) << at;
        EXPECT_NEAR(c, 0.5, 1e-4);
        EXPECT_NEAR(r2, 1.0, 1e-4);
    }
    // Two distinct stations cannot carry a parabola.
    double a, b, c, r2;
    // Only two distinct stations leave the three normal equations dependent; the GaussSolve
    // message shows that QuadraticFit hands the singular system on to GaussSolve.
    EXPECT_EQ(messageOf([&] {
                  QuadraticFit(a, b, c, r2, 3, arrayOf({1, 1, 2}), arrayOf({1, 2, 3}));
              }),
              "Error in GaussSolve, the system of equations is singular");
}

} // namespace
