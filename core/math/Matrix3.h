// A 3x3 matrix of doubles, row-major (m[row][col]), acting on column vectors: the columns of a
// rotation matrix are the images of the axes.
#pragma once

#include "core/math/Radian.h"
#include "core/math/Vector3.h"

#include <cstddef>

namespace VMath {

class Matrix3 {
public:
    Matrix3() = default;  // leaves the elements uninitialised
    constexpr Matrix3(double m00, double m01, double m02,
                      double m10, double m11, double m12,
                      double m20, double m21, double m22)
        : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}}
    {
    }
    explicit Matrix3(const double values[3][3]);

    double* operator[](size_t row) { return m[row]; }
    const double* operator[](size_t row) const { return m[row]; }

    Vector3 GetColumn(size_t col) const { return Vector3(m[0][col], m[1][col], m[2][col]); }
    void SetColumn(size_t col, const Vector3& v) { m[0][col] = v.x; m[1][col] = v.y; m[2][col] = v.z; }
    void FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);

    bool operator==(const Matrix3& other) const;
    bool operator!=(const Matrix3& other) const { return !(*this == other); }

    Matrix3 operator+(const Matrix3& other) const;
    Matrix3 operator-(const Matrix3& other) const;
    Matrix3 operator-() const;
    Matrix3 operator*(const Matrix3& other) const;
    Vector3 operator*(const Vector3& v) const
    {
        return Vector3(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                       m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                       m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
    }
    Matrix3 operator*(double s) const;

    Matrix3 Transpose() const;
    // False when |determinant| <= tolerance; inverse then holds the adjugate.
    bool Inverse(Matrix3& inverse, double tolerance = 1e-06) const;
    Matrix3 Inverse(double tolerance = 1e-06) const;  // ZERO when singular
    double Determinant() const;
    bool hasScale() const;

    static void TensorProduct(const Vector3& u, const Vector3& v, Matrix3& product);

    // Rotation forms. The Euler angles are the angles about the axes in the order of the letters;
    // the To forms return false in gimbal lock, with the third angle set to 0.
    void ToAxisAngle(Vector3& axis, Radian& angle) const;
    void ToAxisAngle(Vector3& axis, Degree& angle) const;
    void FromAxisAngle(const Vector3& axis, const Radian& angle);
    bool ToEulerAnglesXYZ(Radian& a, Radian& b, Radian& c) const;
    bool ToEulerAnglesXZY(Radian& a, Radian& b, Radian& c) const;
    bool ToEulerAnglesYXZ(Radian& a, Radian& b, Radian& c) const;
    bool ToEulerAnglesYZX(Radian& a, Radian& b, Radian& c) const;
    bool ToEulerAnglesZXY(Radian& a, Radian& b, Radian& c) const;
    bool ToEulerAnglesZYX(Radian& a, Radian& b, Radian& c) const;
    void FromEulerAnglesXYZ(const Radian& a, const Radian& b, const Radian& c);
    void FromEulerAnglesXZY(const Radian& a, const Radian& b, const Radian& c);
    void FromEulerAnglesYXZ(const Radian& a, const Radian& b, const Radian& c);
    void FromEulerAnglesYZX(const Radian& a, const Radian& b, const Radian& c);
    void FromEulerAnglesZXY(const Radian& a, const Radian& b, const Radian& c);
    void FromEulerAnglesZYX(const Radian& a, const Radian& b, const Radian& c);

    // Decompositions; several work in single precision through Math::InvSqrt.
    void Orthonormalize();
    // this = Q * diag(D) * U', U' the unit upper triangular matrix of the shears U.
    void QDUDecomposition(Matrix3& Q, Vector3& D, Vector3& U) const;
    // this = L * diag(S) * R with L and R orthogonal and S >= 0.
    void SingularValueDecomposition(Matrix3& L, Vector3& S, Matrix3& R) const;
    void SingularValueComposition(const Matrix3& L, const Vector3& S, const Matrix3& R);
    double SpectralNorm() const;
    // values[i] belongs to vectors[i]; the vectors form a right-handed set.
    void EigenSolveSymmetric(double values[3], Vector3 vectors[3]) const;

    static constexpr double EPSILON = 1e-06;
    static constexpr double ms_fSvdEpsilon = 1e-04;
    static constexpr unsigned int ms_iSvdMaxIterations = 32;
    static const Matrix3 ZERO;
    static const Matrix3 IDENTITY;

protected:
    void Tridiagonal(double diag[3], double subDiag[3]);
    bool QLAlgorithm(double diag[3], double subDiag[3]);
    static void Bidiagonalize(Matrix3& A, Matrix3& L, Matrix3& R);
    static void GolubKahanStep(Matrix3& A, Matrix3& L, Matrix3& R);
    static double MaxCubicRoot(double coeff[3]);

    double m[3][3];
};

inline constexpr Matrix3 Matrix3::ZERO{0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr Matrix3 Matrix3::IDENTITY{1, 0, 0, 0, 1, 0, 0, 0, 1};

// The row vector v times the matrix.
Vector3 operator*(const Vector3& v, const Matrix3& matrix);
Matrix3 operator*(double s, const Matrix3& matrix);

}  // namespace VMath
