// The static toolbox of the math library: constants, scalar and angle functions, the optional
// sine and tangent tables, random numbers, triangle helpers and the intersection tests.
#pragma once

#include <cmath>
#include <limits>
#include <list>
#include <utility>
#include <vector>

namespace VMath {

class Radian;
class Degree;
class Vector2;
class Vector3;
class Vector4;
class Matrix4;
class Quaternion;
class Plane;
class Ray;
class Sphere;
class AxisAlignedBox;

class Math {
public:
    enum AngleUnit { AU_DEGREE = 0, AU_RADIAN = 1 };

    // Constant-initialised, so static initialisers of other libraries never see them unset.
    static constexpr double PI = 3.141592653589793238462643383279502884;  // 4 * atan(1)
    static constexpr double TWO_PI = 2.0 * PI;
    static constexpr double HALF_PI = 0.5 * PI;
    static constexpr double fDeg2Rad = PI / 180.0;
    static constexpr double fRad2Deg = 180.0 / PI;
    static constexpr double POS_INFINITY = std::numeric_limits<double>::infinity();
    static constexpr double NEG_INFINITY = -std::numeric_limits<double>::infinity();

    // Builds the sine and tangent tables; they live while any Math object does.
    explicit Math(unsigned int tableSize = 4096);
    ~Math();
    Math(const Math&) = delete;
    Math& operator=(const Math&) = delete;

    static int IAbs(int value) { return value >= 0 ? value : -value; }
    static int ICeil(float value) { return static_cast<int>(std::ceil(value)); }
    static int IFloor(float value) { return static_cast<int>(std::floor(value)); }
    static int ISign(int value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

    static double Abs(double value) { return std::fabs(value); }
    static Degree Abs(const Degree& value);
    static Radian Abs(const Radian& value);
    static double Sign(double value) { return value > 0.0 ? 1.0 : (value < 0.0 ? -1.0 : 0.0); }
    static Radian Sign(const Radian& value);
    static Degree Sign(const Degree& value);
    static double Sqr(double value) { return value * value; }
    static double Sqrt(double value) { return std::sqrt(value); }
    static Radian Sqrt(const Radian& value);
    static Degree Sqrt(const Degree& value);

    // Single precision on purpose: several results of the library depend on it. A value that
    // no normal float holds (below about 1.2e-38 or above 3.4e38) would turn into 0, a few-bit
    // denormal or infinity, and the reciprocal into infinity or 0; those take double precision.
    static double InvSqrt(double value)
    {
        if (value >= std::numeric_limits<float>::min() && value <= std::numeric_limits<float>::max())
            return static_cast<double>(1.0f / std::sqrt(static_cast<float>(value)));
        return 1.0 / std::sqrt(value);
    }

    static double Exp(double value) { return std::exp(value); }
    static double Log(double value) { return std::log(value); }
    static double Pow(double base, double exponent) { return std::pow(base, exponent); }
    static double Ceil(double value) { return std::ceil(value); }
    static double Floor(double value) { return std::floor(value); }

    // Clamped: arguments outside [-1, 1] give the end of the range, never NaN.
    static Radian ACos(double value);
    static Radian ASin(double value);
    static Radian ATan(double value);
    static Radian ATan2(double y, double x);

    static double Sin(const Radian& value, bool useTables = false);
    static double Sin(double value, bool useTables = false);
    static double Cos(const Radian& value, bool useTables = false);
    static double Cos(double value, bool useTables = false);
    static double Tan(const Radian& value, bool useTables = false);
    static double Tan(double value, bool useTables = false);

    static double DegreesToRadians(double degrees) { return degrees * fDeg2Rad; }
    static double RadiansToDegrees(double radians) { return radians * fRad2Deg; }

    static void setAngleUnit(AngleUnit unit) { msAngleUnit = unit; }
    static AngleUnit getAngleUnit() { return msAngleUnit; }
    static double AngleUnitsToRadians(double units);
    static double RadiansToAngleUnits(double radians);
    static double AngleUnitsToDegrees(double units);
    static double DegreesToAngleUnits(double degrees);

    static double UnitRandom();
    static double RangeRandom(double low, double high);
    static double SymmetricRandom();

    static bool RealEqual(double a, double b,
                          double tolerance = std::numeric_limits<double>::epsilon())
    {
        return std::fabs(b - a) <= tolerance;
    }

    static bool pointInTri2D(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c);
    static bool pointInTri3D(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c,
                             const Vector3& normal);

    static Vector3 calculateBasicFaceNormal(const Vector3& v1, const Vector3& v2, const Vector3& v3);
    static Vector3 calculateBasicFaceNormalWithoutNormalize(const Vector3& v1, const Vector3& v2,
                                                            const Vector3& v3);
    static Vector4 calculateFaceNormal(const Vector3& v1, const Vector3& v2, const Vector3& v3);
    static Vector4 calculateFaceNormalWithoutNormalize(const Vector3& v1, const Vector3& v2,
                                                       const Vector3& v3);
    static Vector3 calculateTangentSpaceVector(const Vector3& position1, const Vector3& position2,
                                               const Vector3& position3, double s1, double t1,
                                               double s2, double t2, double s3, double t3);

    static double gaussianDistribution(double x, double offset = 0.0, double scale = 1.0);

    // Intersection tests; the pair forms give (hit, distance along the ray).
    static std::pair<bool, double> intersects(const Ray& ray, const Plane& plane);
    static std::pair<bool, double> intersects(const Ray& ray, const std::vector<Plane>& planes,
                                              bool normalIsOutside);
    static std::pair<bool, double> intersects(const Ray& ray, const std::list<Plane>& planes,
                                              bool normalIsOutside);
    static std::pair<bool, double> intersects(const Ray& ray, const Sphere& sphere,
                                              bool discardInside = true);
    // The nearest face hit; an origin strictly inside gives (true, 0).
    static std::pair<bool, double> intersects(const Ray& ray, const AxisAlignedBox& box);
    // Entry and exit distances; each pointer may be null.
    static bool intersects(const Ray& ray, const AxisAlignedBox& box, double* d1, double* d2);
    static std::pair<bool, double> intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                              const Vector3& c, const Vector3& normal,
                                              bool positiveSide = true, bool negativeSide = true);
    static std::pair<bool, double> intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                              const Vector3& c, bool positiveSide = true,
                                              bool negativeSide = true);
    static bool intersects(const Sphere& sphere, const AxisAlignedBox& box);
    static bool intersects(const Plane& plane, const AxisAlignedBox& box);
    static bool intersects(const Sphere& sphere, const Plane& plane);

    static Matrix4 buildReflectionMatrix(const Plane& plane);
    // The inverse of the camera placement, optionally followed by a reflection.
    static Matrix4 makeViewMatrix(const Vector3& position, const Quaternion& orientation,
                                  const Matrix4* reflectMatrix = nullptr);

private:
    static double SinTable(double value);
    static double TanTable(double value);

    static inline AngleUnit msAngleUnit = AU_DEGREE;
    static inline int mTrigTableSize = 0;
    static inline double mTrigTableFactor = 0.0;
    static inline double* mSinTable = nullptr;
    static inline double* mTanTable = nullptr;
    static inline int msTableUsers = 0;  // the tables are freed when the last Math object goes
};

}  // namespace VMath
