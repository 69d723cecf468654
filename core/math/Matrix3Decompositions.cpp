// Matrix3 rotation forms (axis-angle, Euler angles) and decompositions (Gram-Schmidt, QDU, SVD,
// spectral norm, symmetric eigen-decomposition).
#include "core/math/Matrix3.h"

#include <cmath>
#include <limits>
#include <utility>

namespace VMath {

namespace {

// One row of the Euler table: the middle angle from its sine and the outer angles from atan2. In
// gimbal lock only a sum or difference of the outer angles is defined; the third is set to 0 and the
// first takes the whole turn, read from lockPlus (middle at +HALF_PI) or lockMinus (at -HALF_PI).
struct EulerLock { double y, x; };

bool eulerFromElements(double middleSine, double firstY, double firstX, double thirdY, double thirdX,
                       EulerLock lockPlus, EulerLock lockMinus, Radian& first, Radian& middle,
                       Radian& third)
{
    middle = Math::ASin(middleSine);
    if (middle.valueRadians() < Math::HALF_PI && middle.valueRadians() > -Math::HALF_PI) {
        first = Radian(std::atan2(firstY, firstX));
        third = Radian(std::atan2(thirdY, thirdX));
        return true;
    }
    const EulerLock& lock = middle.valueRadians() >= Math::HALF_PI ? lockPlus : lockMinus;
    first = Radian(std::atan2(lock.y, lock.x));
    third = Radian(0.0);
    return false;
}

Matrix3 rotationX(double t)
{
    const double c = std::cos(t), s = std::sin(t);
    return Matrix3(1, 0, 0, 0, c, -s, 0, s, c);
}

Matrix3 rotationY(double t)
{
    const double c = std::cos(t), s = std::sin(t);
    return Matrix3(c, 0, s, 0, 1, 0, -s, 0, c);
}

Matrix3 rotationZ(double t)
{
    const double c = std::cos(t), s = std::sin(t);
    return Matrix3(c, -s, 0, s, c, 0, 0, 0, 1);
}

// Classical Gram-Schmidt on the columns of source, scaled with the single-precision InvSqrt.
Matrix3 gramSchmidt(const Matrix3& source)
{
    Vector3 q0 = source.GetColumn(0);
    const Vector3 c1 = source.GetColumn(1);
    const Vector3 c2 = source.GetColumn(2);
    q0 *= Math::InvSqrt(q0.squaredLength());
    Vector3 q1 = c1 - q0 * q0.dotProduct(c1);
    q1 *= Math::InvSqrt(q1.squaredLength());
    Vector3 q2 = c2 - q0 * q0.dotProduct(c2) - q1 * q1.dotProduct(c2);
    q2 *= Math::InvSqrt(q2.squaredLength());
    Matrix3 q;
    q.FromAxes(q0, q1, q2);
    return q;
}

// Givens rotations on rows (left) or columns (right) of A that keep the original matrix equal to
// L * A * R; A may be null when only the factors are to turn.
void rotateRows(Matrix3* A, Matrix3& L, size_t i, size_t j, double c, double s)
{
    if (A) {
        for (size_t col = 0; col < 3; ++col) {
            const double ai = (*A)[i][col], aj = (*A)[j][col];
            (*A)[i][col] = c * ai - s * aj;
            (*A)[j][col] = s * ai + c * aj;
        }
    }
    for (size_t row = 0; row < 3; ++row) {
        const double li = L[row][i], lj = L[row][j];
        L[row][i] = c * li - s * lj;
        L[row][j] = s * li + c * lj;
    }
}

void rotateColumns(Matrix3* A, Matrix3& R, size_t i, size_t j, double c, double s)
{
    if (A) {
        for (size_t row = 0; row < 3; ++row) {
            const double ai = (*A)[row][i], aj = (*A)[row][j];
            (*A)[row][i] = c * ai - s * aj;
            (*A)[row][j] = s * ai + c * aj;
        }
    }
    for (size_t col = 0; col < 3; ++col) {
        const double ri = R[i][col], rj = R[j][col];
        R[i][col] = c * ri - s * rj;
        R[j][col] = s * ri + c * rj;
    }
}

// Diagonalises the 2x2 block of the bidiagonal A at rows and columns i, i + 1 in closed form,
// rotating columns i, i + 1 of L and rows i, i + 1 of R; returns the two diagonal values.
std::pair<double, double> diagonaliseBlock(const Matrix3& A, Matrix3& L, Matrix3& R, size_t i)
{
    const size_t j = i + 1;
    const double p = A[i][i], q = A[i][j], r = A[j][j];
    // tau solves tau^2 q r + tau (r^2 - q^2 - p^2) - q r = 0, the condition that the rotated block
    // keeps no lower off-diagonal element.
    const double u = (p * p - r * r + q * q) / (q * r);
    const double tau = 0.5 * (std::sqrt(u * u + 4.0) + u);
    double c1 = Math::InvSqrt(tau * tau + 1.0);
    double s1 = c1 * tau;
    const double v = (q - tau * r) / p;
    double c2 = Math::InvSqrt(v * v + 1.0);
    double s2 = -c2 * v;
    if (!std::isfinite(c1) || !std::isfinite(s1) || !std::isfinite(c2) || !std::isfinite(s2)) {
        // A zero on the diagonal (a singular matrix) makes the quotients above divide by zero;
        // the angle form of the 2x2 decomposition has no such case.
        const double e = 0.5 * (p + r), f = 0.5 * (p - r), g = 0.5 * q, h = -0.5 * q;
        const double a1 = std::atan2(g, f), a2 = std::atan2(h, e);
        const double theta = 0.5 * (a2 - a1), phi = 0.5 * (a2 + a1);
        c1 = std::cos(phi);
        s1 = -std::sin(phi);
        c2 = std::cos(theta);
        s2 = std::sin(theta);
    }
    rotateRows(nullptr, L, i, j, c1, s1);
    rotateColumns(nullptr, R, i, j, c2, s2);
    return {c2 * c1 * p - s2 * (c1 * q - s1 * r), c2 * (s1 * q + c1 * r) + s2 * s1 * p};
}

// The implicit-shift step makes no progress across a zero on the diagonal of the bidiagonal A (a
// singular matrix). Rotating the superdiagonal element next to it away splits off a zero singular
// value instead. Returns false when the diagonal holds no zero.
bool deflateZeroDiagonal(Matrix3& A, Matrix3& L, Matrix3& R)
{
    const double scale = std::fabs(A[0][0]) + std::fabs(A[1][1]) + std::fabs(A[2][2]) +
                         std::fabs(A[0][1]) + std::fabs(A[1][2]);
    const double tiny = std::numeric_limits<double>::epsilon() * scale;
    auto unitPair = [](double a, double b, double& c, double& s) {
        const double h = std::hypot(a, b);
        if (h == 0.0)
            return false;
        c = a / h;
        s = b / h;
        return true;
    };
    double c, s;
    if (std::fabs(A[0][0]) <= tiny) {
        A[0][0] = 0.0;
        if (unitPair(A[1][1], A[0][1], c, s))
            rotateRows(&A, L, 0, 1, c, s);  // clears A01, moves its weight into A02
        A[0][1] = 0.0;
        if (unitPair(A[2][2], A[0][2], c, s))
            rotateRows(&A, L, 0, 2, c, s);  // clears A02
        A[0][2] = 0.0;
        return true;
    }
    if (std::fabs(A[1][1]) <= tiny) {
        A[1][1] = 0.0;
        if (unitPair(A[2][2], A[1][2], c, s))
            rotateRows(&A, L, 1, 2, c, s);  // clears A12
        A[1][2] = 0.0;
        return true;
    }
    if (std::fabs(A[2][2]) <= tiny) {
        A[2][2] = 0.0;
        if (unitPair(A[1][1], -A[1][2], c, s))
            rotateColumns(&A, R, 1, 2, c, s);  // clears A12, moves weight into A02
        A[1][2] = 0.0;
        if (unitPair(A[0][0], -A[0][2], c, s))
            rotateColumns(&A, R, 0, 2, c, s);  // clears A02
        A[0][2] = 0.0;
        return true;
    }
    return false;
}

}  // namespace

void Matrix3::ToAxisAngle(Vector3& axis, Radian& angle) const
{
    const double trace = m[0][0] + m[1][1] + m[2][2];
    angle = Math::ACos(0.5 * (trace - 1.0));
    const double radians = angle.valueRadians();
    if (radians <= 0.0) {
        axis = Vector3::UNIT_X;  // any axis works for a zero angle
        return;
    }
    if (radians < Math::PI) {
        axis = Vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
        // The antisymmetric part has length 2 sin(angle). A half turn with rounding in its trace
        // lands just below PI, where that part is only rounding noise too short to normalise; the
        // symmetric part below still holds the axis.
        if (axis.normalise() > 1e-8 || radians < Math::HALF_PI)
            return;
    }
    // Angle PI: the antisymmetric part vanishes, so read the axis from the symmetric part, starting
    // with the component of the largest diagonal element.
    if (m[0][0] >= m[1][1]) {
        if (m[0][0] >= m[2][2]) {
            axis.x = 0.5 * std::sqrt(m[0][0] - m[1][1] - m[2][2] + 1.0);
            const float half = static_cast<float>(0.5 / axis.x);
            axis.y = half * m[0][1];
            axis.z = half * m[0][2];
        } else {
            axis.z = 0.5 * std::sqrt(m[2][2] - m[0][0] - m[1][1] + 1.0);
            const float half = static_cast<float>(0.5 / axis.z);
            axis.x = half * m[0][2];
            axis.y = half * m[1][2];
        }
    } else {
        if (m[1][1] >= m[2][2]) {
            axis.y = 0.5 * std::sqrt(m[1][1] - m[0][0] - m[2][2] + 1.0);
            const float half = static_cast<float>(0.5 / axis.y);
            axis.x = half * m[0][1];
            axis.z = half * m[1][2];
        } else {
            axis.z = 0.5 * std::sqrt(m[2][2] - m[0][0] - m[1][1] + 1.0);
            const float half = static_cast<float>(0.5 / axis.z);
            axis.x = half * m[0][2];
            axis.y = half * m[1][2];
        }
    }
}

void Matrix3::ToAxisAngle(Vector3& axis, Degree& angle) const
{
    Radian radians;
    ToAxisAngle(axis, radians);
    angle = radians;
}

void Matrix3::FromAxisAngle(const Vector3& axis, const Radian& angle)
{
    const double c = std::cos(angle.valueRadians());
    const double s = std::sin(angle.valueRadians());
    const double t = 1.0 - c;
    const double x2 = axis.x * axis.x, y2 = axis.y * axis.y, z2 = axis.z * axis.z;
    const double txy = t * axis.x * axis.y, txz = t * axis.x * axis.z, tyz = t * axis.y * axis.z;
    const double sx = s * axis.x, sy = s * axis.y, sz = s * axis.z;
    m[0][0] = c + t * x2;
    m[0][1] = txy - sz;
    m[0][2] = txz + sy;
    m[1][0] = txy + sz;
    m[1][1] = c + t * y2;
    m[1][2] = tyz - sx;
    m[2][0] = txz - sy;
    m[2][1] = tyz + sx;
    m[2][2] = c + t * z2;
}

bool Matrix3::ToEulerAnglesXYZ(Radian& a, Radian& b, Radian& c) const
{
    return eulerFromElements(m[0][2], -m[1][2], m[2][2], -m[0][1], m[0][0], {m[1][0], m[1][1]},
                             {-m[1][0], m[1][1]}, a, b, c);
}

bool Matrix3::ToEulerAnglesXZY(Radian& a, Radian& b, Radian& c) const
{
    return eulerFromElements(-m[0][1], m[2][1], m[1][1], m[0][2], m[0][0], {m[2][0], m[2][2]},
                             {-m[2][0], m[2][2]}, a, b, c);
}

bool Matrix3::ToEulerAnglesYXZ(Radian& a, Radian& b, Radian& c) const
{
    return eulerFromElements(-m[1][2], m[0][2], m[2][2], m[1][0], m[1][1], {m[0][1], m[0][0]},
                             {-m[0][1], m[0][0]}, a, b, c);
}

bool Matrix3::ToEulerAnglesYZX(Radian& a, Radian& b, Radian& c) const
{
    return eulerFromElements(m[1][0], -m[2][0], m[0][0], -m[1][2], m[1][1], {m[2][1], m[2][2]},
                             {-m[2][1], m[2][2]}, a, b, c);
}

bool Matrix3::ToEulerAnglesZXY(Radian& a, Radian& b, Radian& c) const
{
    return eulerFromElements(m[2][1], -m[0][1], m[1][1], -m[2][0], m[2][2], {m[0][2], m[0][0]},
                             {-m[0][2], m[0][0]}, a, b, c);
}

bool Matrix3::ToEulerAnglesZYX(Radian& a, Radian& b, Radian& c) const
{
    return eulerFromElements(-m[2][0], m[1][0], m[0][0], m[2][1], m[2][2], {-m[0][1], m[0][2]},
                             {-m[0][1], -m[0][2]}, a, b, c);
}

void Matrix3::FromEulerAnglesXYZ(const Radian& a, const Radian& b, const Radian& c)
{
    *this = rotationX(a.valueRadians()) * (rotationY(b.valueRadians()) * rotationZ(c.valueRadians()));
}

void Matrix3::FromEulerAnglesXZY(const Radian& a, const Radian& b, const Radian& c)
{
    *this = rotationX(a.valueRadians()) * (rotationZ(b.valueRadians()) * rotationY(c.valueRadians()));
}

void Matrix3::FromEulerAnglesYXZ(const Radian& a, const Radian& b, const Radian& c)
{
    *this = rotationY(a.valueRadians()) * (rotationX(b.valueRadians()) * rotationZ(c.valueRadians()));
}

void Matrix3::FromEulerAnglesYZX(const Radian& a, const Radian& b, const Radian& c)
{
    *this = rotationY(a.valueRadians()) * (rotationZ(b.valueRadians()) * rotationX(c.valueRadians()));
}

void Matrix3::FromEulerAnglesZXY(const Radian& a, const Radian& b, const Radian& c)
{
    *this = rotationZ(a.valueRadians()) * (rotationX(b.valueRadians()) * rotationY(c.valueRadians()));
}

void Matrix3::FromEulerAnglesZYX(const Radian& a, const Radian& b, const Radian& c)
{
    *this = rotationZ(a.valueRadians()) * (rotationY(b.valueRadians()) * rotationX(c.valueRadians()));
}

void Matrix3::Orthonormalize() { *this = gramSchmidt(*this); }

void Matrix3::QDUDecomposition(Matrix3& Q, Vector3& D, Vector3& U) const
{
    Q = gramSchmidt(*this);
    // No reflections: Q is made a proper rotation.
    if (Q.Determinant() < 0.0)
        Q = -Q;
    const Matrix3 R = Q.Transpose() * (*this);
    D = Vector3(R[0][0], R[1][1], R[2][2]);
    U = Vector3(R[0][1] / D.x, R[0][2] / D.x, R[1][2] / D.y);
}

void Matrix3::Bidiagonalize(Matrix3& A, Matrix3& L, Matrix3& R)
{
    // Invariant: the original matrix equals L * A * R. Entries below the diagonal and beyond the
    // superdiagonal of A are left in place but treated as zero afterwards.
    double v[3], w[3];
    bool leftIsIdentity;

    // First column to (*, 0, 0).
    double length = std::sqrt(A[0][0] * A[0][0] + A[1][0] * A[1][0] + A[2][0] * A[2][0]);
    if (length > 0.0) {
        const double sign = A[0][0] > 0.0 ? 1.0 : -1.0;
        const double t1 = A[0][0] + sign * length;
        v[1] = A[1][0] / t1;
        v[2] = A[2][0] / t1;
        const double t2 = -2.0 / (1.0 + v[1] * v[1] + v[2] * v[2]);
        w[0] = t2 * (A[0][0] + A[1][0] * v[1] + A[2][0] * v[2]);
        w[1] = t2 * (A[0][1] + A[1][1] * v[1] + A[2][1] * v[2]);
        w[2] = t2 * (A[0][2] + A[1][2] * v[1] + A[2][2] * v[2]);
        A[0][0] += w[0];
        A[0][1] += w[1];
        A[0][2] += w[2];
        A[1][1] += v[1] * w[1];
        A[1][2] += v[1] * w[2];
        A[2][1] += v[2] * w[1];
        A[2][2] += v[2] * w[2];
        A[1][0] = A[2][0] = 0.0;

        L[0][0] = 1.0 + t2;
        L[0][1] = L[1][0] = t2 * v[1];
        L[0][2] = L[2][0] = t2 * v[2];
        L[1][1] = 1.0 + t2 * v[1] * v[1];
        L[1][2] = L[2][1] = t2 * v[1] * v[2];
        L[2][2] = 1.0 + t2 * v[2] * v[2];
        leftIsIdentity = false;
    } else {
        L = IDENTITY;
        leftIsIdentity = true;
    }

    // First row to (*, *, 0).
    length = std::sqrt(A[0][1] * A[0][1] + A[0][2] * A[0][2]);
    if (length > 0.0) {
        const double sign = A[0][1] > 0.0 ? 1.0 : -1.0;
        const double t1 = A[0][1] + sign * length;
        v[2] = A[0][2] / t1;
        const double t2 = -2.0 / (1.0 + v[2] * v[2]);
        w[0] = t2 * (A[0][1] + A[0][2] * v[2]);
        w[1] = t2 * (A[1][1] + A[1][2] * v[2]);
        w[2] = t2 * (A[2][1] + A[2][2] * v[2]);
        A[0][1] += w[0];
        A[1][1] += w[1];
        A[1][2] += w[1] * v[2];
        A[2][1] += w[2];
        A[2][2] += w[2] * v[2];
        A[0][2] = 0.0;

        R = IDENTITY;
        R[1][1] = 1.0 + t2;
        R[1][2] = R[2][1] = t2 * v[2];
        R[2][2] = 1.0 + t2 * v[2] * v[2];
    } else {
        R = IDENTITY;
    }

    // Second column to (*, *, 0).
    length = std::sqrt(A[1][1] * A[1][1] + A[2][1] * A[2][1]);
    if (length > 0.0) {
        const double sign = A[1][1] > 0.0 ? 1.0 : -1.0;
        const double t1 = A[1][1] + sign * length;
        v[2] = A[2][1] / t1;
        const double t2 = -2.0 / (1.0 + v[2] * v[2]);
        w[1] = t2 * (A[1][1] + A[2][1] * v[2]);
        w[2] = t2 * (A[1][2] + A[2][2] * v[2]);
        A[1][1] += w[1];
        A[1][2] += w[2];
        A[2][2] += v[2] * w[2];
        A[2][1] = 0.0;

        const double a = 1.0 + t2;
        const double b = t2 * v[2];
        const double c = 1.0 + b * v[2];
        if (leftIsIdentity) {
            L = IDENTITY;
            L[1][1] = a;
            L[1][2] = L[2][1] = b;
            L[2][2] = c;
        } else {
            for (size_t row = 0; row < 3; ++row) {
                const double tmp0 = L[row][1];
                const double tmp1 = L[row][2];
                L[row][1] = a * tmp0 + b * tmp1;
                L[row][2] = b * tmp0 + c * tmp1;
            }
        }
    }
}

void Matrix3::GolubKahanStep(Matrix3& A, Matrix3& L, Matrix3& R)
{
    // Wilkinson shift from the trailing 2x2 of A^T A, the larger root on a tie.
    const double t11 = A[0][1] * A[0][1] + A[1][1] * A[1][1];
    const double t22 = A[1][2] * A[1][2] + A[2][2] * A[2][2];
    const double t12 = A[1][1] * A[1][2];
    const double trace = t11 + t22;
    const double diff = t11 - t22;
    const double discr = std::sqrt(diff * diff + 4.0 * t12 * t12);
    const double root1 = 0.5 * (trace + discr);
    const double root2 = 0.5 * (trace - discr);
    const double shift = std::fabs(root1 - t22) <= std::fabs(root2 - t22) ? root1 : root2;

    // The rotation (c, s) = (-y, z) / |(y, z)| annihilates z against y; nothing to do for a zero
    // pair (a zero diagonal must not turn into NaN).
    auto rotateRight = [&](size_t i, size_t j, double y, double z) {
        if (y == 0.0 && z == 0.0)
            return;
        const double invLength = Math::InvSqrt(y * y + z * z);
        rotateColumns(&A, R, i, j, -y * invLength, z * invLength);
    };
    auto rotateLeft = [&](size_t i, size_t j, double y, double z) {
        if (y == 0.0 && z == 0.0)
            return;
        const double invLength = Math::InvSqrt(y * y + z * z);
        rotateRows(&A, L, i, j, -y * invLength, z * invLength);
    };

    // Chase the bulge down the bidiagonal.
    rotateRight(0, 1, A[0][0] * A[0][0] - shift, A[0][0] * A[0][1]);
    rotateLeft(0, 1, A[0][0], A[1][0]);
    A[1][0] = 0.0;
    rotateRight(1, 2, A[0][1], A[0][2]);
    A[0][2] = 0.0;
    rotateLeft(1, 2, A[1][1], A[2][1]);
    A[2][1] = 0.0;
}

void Matrix3::SingularValueDecomposition(Matrix3& L, Vector3& S, Matrix3& R) const
{
    Matrix3 A = *this;
    Bidiagonalize(A, L, R);

    bool done = false;
    for (unsigned int pass = 0; pass < ms_iSvdMaxIterations && !done; ++pass) {
        const bool test1 = std::fabs(A[0][1]) <= ms_fSvdEpsilon * (std::fabs(A[0][0]) + std::fabs(A[1][1]));
        const bool test2 = std::fabs(A[1][2]) <= ms_fSvdEpsilon * (std::fabs(A[1][1]) + std::fabs(A[2][2]));
        if (test1 && test2) {
            S = Vector3(A[0][0], A[1][1], A[2][2]);
            done = true;
        } else if (test1) {
            const std::pair<double, double> block = diagonaliseBlock(A, L, R, 1);
            S = Vector3(A[0][0], block.first, block.second);
            done = true;
        } else if (test2) {
            const std::pair<double, double> block = diagonaliseBlock(A, L, R, 0);
            S = Vector3(block.first, block.second, A[2][2]);
            done = true;
        } else if (!deflateZeroDiagonal(A, L, R)) {
            GolubKahanStep(A, L, R);
        }
    }
    // Out of passes: the diagonal reached so far is the best estimate, never an unset result.
    if (!done)
        S = Vector3(A[0][0], A[1][1], A[2][2]);

    for (size_t row = 0; row < 3; ++row) {
        if (S[row] < 0.0) {
            S[row] = -S[row];
            for (size_t col = 0; col < 3; ++col)
                R[row][col] = -R[row][col];
        }
    }
}

void Matrix3::SingularValueComposition(const Matrix3& L, const Vector3& S, const Matrix3& R)
{
    Matrix3 scaled;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            scaled[row][col] = S[row] * R[row][col];
    *this = L * scaled;
}

double Matrix3::MaxCubicRoot(double coeff[3])
{
    // The characteristic polynomial of A^T A scaled by its largest element: three non-negative
    // real roots, the largest at most about 3.
    const double epsilon = 1e-06;
    const double discr = coeff[2] * coeff[2] - 3.0 * coeff[1];
    if (discr <= epsilon)
        return -coeff[2] / 3.0;  // a triple root: uniform scale

    // Newton's method from an upper bound of the roots, where it falls monotonically onto the
    // largest one. Starting at 1 is not safe: the largest root is at least 1 (the largest element
    // of the scaled matrix is 1), so a positive polynomial at 1 puts 1 between the two smaller
    // roots, and the iteration would settle on one of them.
    auto poly = [&](double x) { return coeff[0] + x * (coeff[1] + x * (coeff[2] + x)); };
    double x = std::max(std::fabs(coeff[0]), std::max(1.0 + std::fabs(coeff[1]), 1.0 + std::fabs(coeff[2])));

    // Above the largest root the derivative is positive. The step taken where |p| first drops
    // below the tolerance is kept: from so close it squares the error.
    const double twoC2 = 2.0 * coeff[2];
    for (int i = 0; i < 16; ++i) {
        const double p = poly(x);
        const double deriv = coeff[1] + x * (twoC2 + 3.0 * x);
        if (p == 0.0 || !(deriv > 0.0))
            return x;
        x -= p / deriv;
        if (std::fabs(p) <= epsilon)
            return x;
    }
    return x;
}

double Matrix3::SpectralNorm() const
{
    const Matrix3 p0 = Transpose() * (*this);
    double pmax = 0.0;
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            pmax = std::max(pmax, p0[row][col]);
    if (pmax == 0.0)
        return 0.0;  // the zero matrix; dividing by pmax would give NaN
    const Matrix3 P = p0 * (1.0 / pmax);

    double coeff[3];
    coeff[0] = -P.Determinant();
    coeff[1] = P[0][0] * P[1][1] - P[0][1] * P[1][0] + P[0][0] * P[2][2] - P[0][2] * P[2][0] +
               P[1][1] * P[2][2] - P[1][2] * P[2][1];
    coeff[2] = -(P[0][0] + P[1][1] + P[2][2]);
    return std::sqrt(pmax * MaxCubicRoot(coeff));
}

void Matrix3::Tridiagonal(double diag[3], double subDiag[3])
{
    // Householder reduction T = Q^T M Q; this matrix becomes Q.
    const double a = m[0][0];
    double b = m[0][1];
    double c = m[0][2];
    const double d = m[1][1];
    const double e = m[1][2];
    const double f = m[2][2];

    diag[0] = a;
    subDiag[2] = 0.0;
    if (std::fabs(c) >= EPSILON) {
        const double length = std::sqrt(b * b + c * c);
        b /= length;
        c /= length;
        const double q = 2.0 * b * e + c * (f - d);
        diag[1] = d + c * q;
        diag[2] = f - c * q;
        subDiag[0] = length;
        subDiag[1] = e - b * q;
        *this = Matrix3(1, 0, 0, 0, b, c, 0, c, -b);
    } else {
        diag[1] = d;
        diag[2] = f;
        subDiag[0] = b;
        subDiag[1] = e;
        *this = IDENTITY;
    }
}

bool Matrix3::QLAlgorithm(double diag[3], double subDiag[3])
{
    // Implicit QL on the tridiagonal matrix; the rotations are accumulated into this matrix.
    for (int i0 = 0; i0 < 3; ++i0) {
        const unsigned int maxIter = 32;
        unsigned int iter;
        for (iter = 0; iter < maxIter; ++iter) {
            int i1;
            for (i1 = i0; i1 <= 1; ++i1) {
                const double sum = std::fabs(diag[i1]) + std::fabs(diag[i1 + 1]);
                if (std::fabs(subDiag[i1]) + sum == sum)
                    break;
            }
            if (i1 == i0)
                break;

            double g = (diag[i0 + 1] - diag[i0]) / (2.0 * subDiag[i0]);
            double r = std::sqrt(g * g + 1.0);
            g = diag[i1] - diag[i0] + subDiag[i0] / (g < 0.0 ? g - r : g + r);
            double sn = 1.0, cs = 1.0, p = 0.0;
            for (int i2 = i1 - 1; i2 >= i0; --i2) {
                const double fs = sn * subDiag[i2];
                const double bc = cs * subDiag[i2];
                if (std::fabs(fs) >= std::fabs(g)) {
                    cs = g / fs;
                    r = std::sqrt(cs * cs + 1.0);
                    subDiag[i2 + 1] = fs * r;
                    sn = 1.0 / r;
                    cs *= sn;
                } else {
                    sn = fs / g;
                    r = std::sqrt(sn * sn + 1.0);
                    subDiag[i2 + 1] = g * r;
                    cs = 1.0 / r;
                    sn *= cs;
                }
                g = diag[i2 + 1] - p;
                r = (diag[i2] - g) * sn + 2.0 * bc * cs;
                p = sn * r;
                diag[i2 + 1] = g + p;
                g = cs * r - bc;
                for (size_t row = 0; row < 3; ++row) {
                    const double tmp = m[row][i2 + 1];
                    m[row][i2 + 1] = sn * m[row][i2] + cs * tmp;
                    m[row][i2] = cs * m[row][i2] - sn * tmp;
                }
            }
            diag[i0] -= p;
            subDiag[i0] = g;
            subDiag[i1] = 0.0;
        }
        if (iter == maxIter)
            return false;
    }
    return true;
}

void Matrix3::EigenSolveSymmetric(double values[3], Vector3 vectors[3]) const
{
    Matrix3 transform = *this;
    double subDiag[3];
    transform.Tridiagonal(values, subDiag);
    // Without convergence the values found so far are used.
    transform.QLAlgorithm(values, subDiag);
    for (size_t i = 0; i < 3; ++i)
        vectors[i] = transform.GetColumn(i);
    if (vectors[0].dotProduct(vectors[1].crossProduct(vectors[2])) < 0.0)
        vectors[2] = -vectors[2];
}

}  // namespace VMath
