// Matrix3 arithmetic, inverse and determinant.
#include "core/math/Matrix3.h"

#include <cstring>

namespace VMath {

// Element-wise arithmetic, products, inversion and scale checks on the nine doubles in m. The
// operators and Transpose build their result in a new matrix, so assigning it back to an operand
// works. The two Inverse forms share one computation, and the scalar-first product forwards to the
// member operator.
Matrix3::Matrix3(const double values[3][3]) { std::memcpy(m, values, sizeof(m)); }

void Matrix3::FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis)
{
    SetColumn(0, xAxis);
    SetColumn(1, yAxis);
    SetColumn(2, zAxis);
}

// Compares exactly, so matrices that differ only by rounding are unequal.
bool Matrix3::operator==(const Matrix3& other) const
{
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            if (m[row][col] != other.m[row][col])
                return false;
    return true;
}

Matrix3 Matrix3::operator+(const Matrix3& other) const
{
    Matrix3 sum;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            sum.m[row][col] = m[row][col] + other.m[row][col];
    return sum;
}

Matrix3 Matrix3::operator-(const Matrix3& other) const
{
    Matrix3 diff;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            diff.m[row][col] = m[row][col] - other.m[row][col];
    return diff;
}

Matrix3 Matrix3::operator-() const
{
    Matrix3 neg;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            neg.m[row][col] = -m[row][col];
    return neg;
}

// With column vectors, the right-hand matrix of the product acts first.
Matrix3 Matrix3::operator*(const Matrix3& other) const
{
    Matrix3 prod;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            prod.m[row][col] = m[row][0] * other.m[0][col] + m[row][1] * other.m[1][col] +
                               m[row][2] * other.m[2][col];
    return prod;
}

Matrix3 Matrix3::operator*(double s) const
{
    Matrix3 prod;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            prod.m[row][col] = s * m[row][col];
    return prod;
}

// Gives the same result as Transpose() * v, which for a pure rotation is the inverse rotation.
Vector3 operator*(const Vector3& v, const Matrix3& matrix)
{
    return Vector3(v.x * matrix[0][0] + v.y * matrix[1][0] + v.z * matrix[2][0],
                   v.x * matrix[0][1] + v.y * matrix[1][1] + v.z * matrix[2][1],
                   v.x * matrix[0][2] + v.y * matrix[1][2] + v.z * matrix[2][2]);
}

Matrix3 operator*(double s, const Matrix3& matrix) { return matrix * s; }

Matrix3 Matrix3::Transpose() const
{
    Matrix3 t;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            t.m[row][col] = m[col][row];
    return t;
}

// Fills inv with the adjugate, then divides by the determinant. inv must not be this matrix,
// because elements of m are still read after the first ones of inv are written.
bool Matrix3::Inverse(Matrix3& inv, double tolerance) const
{
    inv[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    inv[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    inv[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    inv[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    inv[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    inv[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    inv[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    inv[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    inv[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];

    // Reuses the first adjugate column, so the determinant costs just three more products.
    const double det = m[0][0] * inv[0][0] + m[0][1] * inv[1][0] + m[0][2] * inv[2][0];
    // The tolerance is absolute, not relative to the element size: a uniform scale of 0.005 has
    // determinant 1.25e-7 and is rejected under the default 1e-06.
    if (std::fabs(det) <= tolerance)
        return false;
    const double invDet = 1.0 / det;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            inv[row][col] *= invDet;
    return true;
}

Matrix3 Matrix3::Inverse(double tolerance) const
{
    Matrix3 inv = ZERO;
    // Returns ZERO rather than the adjugate left in inv, so callers can detect failure by
    // comparing with ZERO.
    if (!Inverse(inv, tolerance))
        return ZERO;
    return inv;
}

double Matrix3::Determinant() const
{
    const double cofactor00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double cofactor10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double cofactor20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * cofactor00 + m[0][1] * cofactor10 + m[0][2] * cofactor20;
}

bool Matrix3::hasScale() const
{
    for (size_t col = 0; col < 3; ++col) {
        // Squared column length, which spares a root. A scale of 1.001 gives about 1.002 and is
        // reported; a mirrored axis of length 1 is not.
        const double t = m[0][col] * m[0][col] + m[1][col] * m[1][col] + m[2][col] * m[2][col];
        if (std::fabs(t - 1.0) > 1e-04)
            return true;
    }
    return false;
}

// For u = (1,2,3) and v = (4,5,6), product[1][2] is 2 * 6 = 12.
void Matrix3::TensorProduct(const Vector3& u, const Vector3& v, Matrix3& product)
{
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            product[row][col] = u[row] * v[col];
}

}  // namespace VMath
