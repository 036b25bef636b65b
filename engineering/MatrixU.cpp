// The 1-based arrays and matrix with their index checks, the Gaussian elimination with scaled
// partial pivoting, and the least-squares line and parabola fits.
#include "engineering/MatrixU.h"

#include <algorithm>
#include <cmath>

#include "engineering/StringU.h"

EDynArrayRangeError::EDynArrayRangeError(int Index)
    : platform::Exception("Index out of range : " + std::to_string(Index)) {}

namespace {

void checkIndex(int I, std::size_t Count) {
    if (I < 1 || static_cast<std::size_t>(I) > Count)
        throw EDynArrayRangeError(I);
}

std::size_t checkedSize(int Count) {
    return Count > 0 ? static_cast<std::size_t>(Count) : 0;
}

// A pivot this small against its row's scale is zero but for rounding: the system is singular
// and any answer would be digits of noise.
constexpr double singularRatio = 1e-13;

[[noreturn]] void raiseSingular() {
    RaiseError("Error in GaussSolve, the system of equations is singular");
}

} // namespace

TIntegerArray::TIntegerArray(int Count) : m_values(checkedSize(Count), 0) {}

int TIntegerArray::Get(int I) const {
    checkIndex(I, m_values.size());
    return m_values[static_cast<std::size_t>(I - 1)];
}

void TIntegerArray::Put(int I, int Value) {
    checkIndex(I, m_values.size());
    m_values[static_cast<std::size_t>(I - 1)] = Value;
}

TDoubleArray::TDoubleArray(int Count) : m_values(checkedSize(Count), 0.0) {}

double TDoubleArray::Get(int I) const {
    checkIndex(I, m_values.size());
    return m_values[static_cast<std::size_t>(I - 1)];
}

void TDoubleArray::Put(int I, double Value) {
    checkIndex(I, m_values.size());
    m_values[static_cast<std::size_t>(I - 1)] = Value;
}

TDoubleMatrix::TDoubleMatrix(int Rows, int Cols)
    : m_rows(Rows > 0 ? Rows : 0), m_cols(Cols > 0 ? Cols : 0),
      m_values(checkedSize(Rows) * checkedSize(Cols), 0.0) {}

std::size_t TDoubleMatrix::offset(int I, int J) const {
    checkIndex(I, static_cast<std::size_t>(m_rows));
    checkIndex(J, static_cast<std::size_t>(m_cols));
    return static_cast<std::size_t>(I - 1) * static_cast<std::size_t>(m_cols) +
           static_cast<std::size_t>(J - 1);
}

double TDoubleMatrix::Get(int I, int J) const {
    return m_values[offset(I, J)];
}

void TDoubleMatrix::Put(int I, int J, double Value) {
    m_values[offset(I, J)] = Value;
}

void GaussSolve(TDoubleMatrix &A, TDoubleMatrix &B, int N, int M) {
    // Scale of each row, from the matrix as given; a row of zeros cannot be solved for.
    TDoubleArray S(N);
    TIntegerArray P(N);
    for (int i = 1; i <= N; ++i) {
        double largest = 0.0;
        for (int j = 1; j <= N; ++j)
            largest = std::max(largest, std::fabs(A.Get(i, j)));
        if (largest == 0.0)
            raiseSingular();
        S.Put(i, largest);
        P.Put(i, i);
    }

    // Elimination; rows stay in place and are reached through the permutation P.
    for (int k = 1; k <= N - 1; ++k) {
        double best = 0.0;
        int chosen = 0;
        for (int i = k; i <= N; ++i) {
            const double ratio = std::fabs(A.Get(P.Get(i), k)) / S.Get(P.Get(i));
            if (ratio > best) {
                best = ratio;
                chosen = i;
            }
        }
        if (chosen == 0 || best <= singularRatio)
            raiseSingular();
        const int swap = P.Get(k);
        P.Put(k, P.Get(chosen));
        P.Put(chosen, swap);

        const int pk = P.Get(k);
        const double pivot = A.Get(pk, k);
        for (int l = k + 1; l <= N; ++l) {
            const int pl = P.Get(l);
            const double t = A.Get(pl, k) / pivot;
            A.Put(pl, k, t);
            for (int m = k + 1; m <= N; ++m)
                A.Put(pl, m, A.Get(pl, m) - t * A.Get(pk, m));
            for (int m = 1; m <= M; ++m)
                B.Put(pl, m, B.Get(pl, m) - t * B.Get(pk, m));
        }
    }

    // Back substitution into a work matrix, then copied over B in natural row order.
    if (std::fabs(A.Get(P.Get(N), N)) <= singularRatio * S.Get(P.Get(N)))
        raiseSingular();
    TDoubleMatrix X(N, M);
    for (int m = 1; m <= M; ++m) {
        X.Put(N, m, B.Get(P.Get(N), m) / A.Get(P.Get(N), N));
        for (int l = N - 1; l >= 1; --l) {
            const int pl = P.Get(l);
            double sum = B.Get(pl, m);
            for (int j = l + 1; j <= N; ++j)
                sum -= A.Get(pl, j) * X.Get(j, m);
            X.Put(l, m, sum / A.Get(pl, l));
        }
    }
    for (int l = 1; l <= N; ++l)
        for (int m = 1; m <= M; ++m) {
            // Infinite or NaN entries of A or B leave nothing to report.
            if (!std::isfinite(X.Get(l, m)))
                raiseSingular();
            B.Put(l, m, X.Get(l, m));
        }
}

void QuadraticFit(double &A, double &B, double &C, double &R2, std::uint16_t N, const TDoubleArray &X,
                  const TDoubleArray &Y) {
    double sx = 0, sx2 = 0, sx3 = 0, sx4 = 0, sy = 0, sxy = 0, sx2y = 0, sy2 = 0;
    bool allYEqual = true;
    for (int i = 1; i <= N; ++i) {
        const double x = X.Get(i);
        const double y = Y.Get(i);
        const double x2 = x * x;
        sx += x;
        sx2 += x2;
        sx3 += x2 * x;
        sx4 += x2 * x2;
        sy += y;
        sxy += x * y;
        sx2y += x2 * y;
        sy2 += y * y;
        if (y != Y.Get(1))
            allYEqual = false;
    }
    const double n = N;

    TDoubleMatrix M(3, 3);
    TDoubleMatrix R(3, 1);
    const double rows[3][3] = {{n, sx, sx2}, {sx, sx2, sx3}, {sx2, sx3, sx4}};
    const double rhs[3] = {sy, sxy, sx2y};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            M.Put(i + 1, j + 1, rows[i][j]);
        R.Put(i + 1, 1, rhs[i]);
    }
    GaussSolve(M, R, 3, 1);
    A = R.Get(1, 1);
    B = R.Get(2, 1);
    C = R.Get(3, 1);

    // With no spread in Y (a flat culvert crown) there is nothing to explain: mark it as
    // degenerate like the line fit does, rather than dividing by a zero (or rounding-noise) SST.
    const double sst = sy2 - sy * sy / n;
    const double ssr = A * sy + B * sxy + C * sx2y - sy * sy / n;
    if (allYEqual || sst <= 1e-12 * sy2)
        R2 = 99.0;
    else
        R2 = 1.0 - (sst - ssr) / sst;
}

void LinearFit(double &Intercept, double &Slope, double &R2, int N, const TDoubleArray &X,
               const TDoubleArray &Y) {
    double sx = 0, sy = 0, sx2 = 0, sy2 = 0, sxy = 0;
    bool allXEqual = true;
    for (int i = 1; i <= N; ++i) {
        const double x = X.Get(i);
        const double y = Y.Get(i);
        sx += x;
        sy += y;
        sx2 += x * x;
        sy2 += y * y;
        sxy += x * y;
        if (x != X.Get(1))
            allXEqual = false;
    }
    const double n = N;
    const double dx = n * sx2 - sx * sx;
    if (N < 1 || allXEqual || !(dx > 0.0))
        RaiseError("Error in LinearFit, all X values are equal");
    Slope = (n * sxy - sx * sy) / dx;
    Intercept = (sy - sx * Slope) / n;
    const double d = dx * (n * sy2 - sy * sy);
    if (std::fabs(d) > 1e-4) {
        const double num = n * sxy - sx * sy;
        R2 = num * num / d;
    } else {
        R2 = 99.0;
    }
}
