// 1-based integer and real arrays and a real matrix that check every index, the linear-equation
// solver that works on them (Gaussian elimination with scaled partial pivoting), and the
// least-squares line and parabola fits built on top. The channel model keeps its stations and
// elevations in TDoubleArrays; the bridge-section drawing fits a line, the culvert plot a parabola.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Exception.h"

// The range error of the 1-based arrays: "Index out of range : <index>".
class EDynArrayRangeError : public platform::Exception {
  public:
    explicit EDynArrayRangeError(int Index);
};

// Count integers indexed 1 .. Count, all 0 after creation; the size is fixed.
class TIntegerArray {
  public:
    explicit TIntegerArray(int Count);
    int Count() const { return static_cast<int>(m_values.size()); }
    int Get(int I) const;
    void Put(int I, int Value);

  private:
    std::vector<int> m_values;
};

// Count reals indexed 1 .. Count, all 0 after creation; the size is fixed.
class TDoubleArray {
  public:
    explicit TDoubleArray(int Count);
    int Count() const { return static_cast<int>(m_values.size()); }
    double Get(int I) const;
    void Put(int I, double Value);

  private:
    std::vector<double> m_values;
};

// Rows x Cols reals indexed (1 .. Rows, 1 .. Cols), all 0 after creation, stored row by row.
// The row index is checked first, so a call with both indices wrong reports the row index.
class TDoubleMatrix {
  public:
    TDoubleMatrix(int Rows, int Cols);
    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    double Get(int I, int J) const;
    void Put(int I, int J, double Value);

  private:
    std::size_t offset(int I, int J) const;
    int m_rows;
    int m_cols;
    std::vector<double> m_values;
};

// Solves A.X = B for the N x N matrix A and the N x M matrix B; X replaces B (rows in natural
// order) and A is overwritten by the elimination. A singular system raises
// "Error in GaussSolve, the system of equations is singular".
void GaussSolve(TDoubleMatrix &A, TDoubleMatrix &B, int N, int M);

// Least-squares parabola y = A + B.x + C.x^2 through the first N points of X, Y and its
// coefficient of determination R2; R2 is 99.0 when all Y are equal (nothing to explain).
// Fewer than three distinct X make the normal equations singular and raise.
void QuadraticFit(double &A, double &B, double &C, double &R2, std::uint16_t N, const TDoubleArray &X,
                  const TDoubleArray &Y);

// Least-squares line y = Intercept + Slope.x through the first N points of X, Y and its
// coefficient of determination R2; R2 is 99.0 for a degenerate fit (for example all Y equal).
// All X equal (or N < 1) raises "Error in LinearFit, all X values are equal".
void LinearFit(double &Intercept, double &Slope, double &R2, int N, const TDoubleArray &X,
               const TDoubleArray &Y);
