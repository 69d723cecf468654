// Scalar and angle functions, the trigonometric tables and random numbers of Math.
#include "core/math/Math.h"

#include "core/math/Degree.h"
#include "core/math/Radian.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/math/Vector4.h"

#include <cstdlib>

namespace VMath {

// Provides the angle functions, random numbers and triangle geometry, with optional lookup tables
// for sine and tangent. The tables, their size and the angle unit are shared by the whole process:
// constructing an object builds the tables, and destroying the last one releases them. Table
// lookups work only while such an object exists and otherwise fall back to the standard library.
// The triangle functions work on their arguments alone and share small helpers for the sign test
// and the face normal.
Math::Math(unsigned int tableSize)
{
    // Tables are process-wide; a later object rebuilds them at its own size.
    delete[] mSinTable;
    delete[] mTanTable;
    // Each construction also puts the process-wide angle unit back to degrees.
    msAngleUnit = AU_DEGREE;
    mTrigTableSize = static_cast<int>(tableSize);
    // Table entries per radian: 360 entries give about 57.3.
    mTrigTableFactor = mTrigTableSize / TWO_PI;
    mSinTable = new double[tableSize];
    mTanTable = new double[tableSize];
    for (int i = 0; i < mTrigTableSize; ++i) {
        // The entries cover one turn from 0 up to but not including TWO_PI, so the modulo in the
        // lookups needs no extra end entry.
        const double angle = TWO_PI * i / mTrigTableSize;
        mSinTable[i] = std::sin(angle);
        mTanTable[i] = std::tan(angle);
    }
    ++msTableUsers;
}

Math::~Math()
{
    // Other objects still rely on the shared tables, so only the last one frees them.
    if (--msTableUsers > 0)
        return;
    delete[] mSinTable;
    delete[] mTanTable;
    mSinTable = nullptr;
    mTanTable = nullptr;
    // A size of zero is what makes tableCovers() refuse, so later lookups do not touch the freed
    // tables.
    mTrigTableSize = 0;
    mTrigTableFactor = 0.0;
}

namespace {

// The table index is an int: without tables, or for an argument whose index would not fit, the
// library function answers instead of a division by zero or an undefined conversion.
bool tableCovers(double value, int tableSize, double factor)
{
    // With 4096 entries the limit lies near 3.3 million radians. NaN fails the comparison and also
    // goes to the library function.
    return tableSize > 0 && std::fabs(value * factor) < 2147483647.0;
}

}  // namespace

double Math::SinTable(double value)
{
    if (!tableCovers(value, mTrigTableSize, mTrigTableFactor))
        return std::sin(value);
    int idx;
    // A negative argument is counted back from the end of the table. The extra 1 keeps the index
    // in range: with 360 entries, a scaled value of -0.5 has remainder 0 and reads entry 359
    // rather than 360. The lookup takes one entry without interpolating, so precision depends on
    // the table size.
    if (value >= 0)
        idx = static_cast<int>(value * mTrigTableFactor) % mTrigTableSize;
    else
        idx = mTrigTableSize - (static_cast<int>(-value * mTrigTableFactor) % mTrigTableSize) - 1;
    return mSinTable[idx];
}

double Math::TanTable(double value)
{
    // Tangent has period PI, so a negative argument reads the entry of its positive twin shifted by
    // a whole number of turns.
    if (!tableCovers(value, mTrigTableSize, mTrigTableFactor))
        return std::tan(value);
    if (value < 0)
        value = value - std::floor(value / TWO_PI) * TWO_PI;
    // The modulo is needed for shifted negatives too: a tiny one such as -1e-20 rounds to exactly
    // TWO_PI and has to wrap to entry 0.
    const int idx = static_cast<int>(value * mTrigTableFactor) % mTrigTableSize;
    return mTanTable[idx];
}

Degree Math::Abs(const Degree& value) { return Degree(std::fabs(value.valueDegrees())); }
Radian Math::Abs(const Radian& value) { return Radian(std::fabs(value.valueRadians())); }
Radian Math::Sign(const Radian& value) { return Radian(Sign(value.valueRadians())); }
Degree Math::Sign(const Degree& value) { return Degree(Sign(value.valueDegrees())); }
Radian Math::Sqrt(const Radian& value) { return Radian(std::sqrt(value.valueRadians())); }
Degree Math::Sqrt(const Degree& value) { return Degree(std::sqrt(value.valueDegrees())); }

Radian Math::ACos(double value)
{
    // Rounding can push a cosine such as a dot product of unit vectors slightly past 1; the limits
    // then give the end angle where std::acos would return NaN.
    if (value <= -1.0)
        return Radian(PI);
    if (value >= 1.0)
        return Radian(0.0);
    return Radian(std::acos(value));
}

Radian Math::ASin(double value)
{
    // Clamped like ACos(), with a quarter turn either way as the end values.
    if (value <= -1.0)
        return Radian(-HALF_PI);
    if (value >= 1.0)
        return Radian(HALF_PI);
    return Radian(std::asin(value));
}

Radian Math::ATan(double value) { return Radian(std::atan(value)); }
Radian Math::ATan2(double y, double x) { return Radian(std::atan2(y, x)); }

double Math::Sin(const Radian& value, bool useTables) { return Sin(value.valueRadians(), useTables); }
double Math::Sin(double value, bool useTables) { return useTables ? SinTable(value) : std::sin(value); }
double Math::Cos(const Radian& value, bool useTables) { return Cos(value.valueRadians(), useTables); }
double Math::Cos(double value, bool useTables)
{
    // Cosine is sine a quarter turn ahead, so one table serves both.
    return useTables ? SinTable(value + HALF_PI) : std::cos(value);
}
double Math::Tan(const Radian& value, bool useTables) { return Tan(value.valueRadians(), useTables); }
double Math::Tan(double value, bool useTables) { return useTables ? TanTable(value) : std::tan(value); }

double Math::AngleUnitsToRadians(double units)
{
    // With degrees as the unit, 180 becomes PI; with radians the number passes through unchanged.
    return msAngleUnit == AU_RADIAN ? units : units * fDeg2Rad;
}

double Math::RadiansToAngleUnits(double radians)
{
    return msAngleUnit == AU_RADIAN ? radians : radians * fRad2Deg;
}

double Math::AngleUnitsToDegrees(double units)
{
    return msAngleUnit == AU_RADIAN ? units * fRad2Deg : units;
}

double Math::DegreesToAngleUnits(double degrees)
{
    return msAngleUnit == AU_RADIAN ? degrees * fDeg2Rad : degrees;
}

double Math::UnitRandom()
{
    // RAND_MAX, not 32767: glibc's generator reaches 2147483647.
    return static_cast<double>(std::rand()) / RAND_MAX;
}

// Both ends can occur, because UnitRandom() returns 0 as well as 1.
double Math::RangeRandom(double low, double high) { return low + UnitRandom() * (high - low); }
double Math::SymmetricRandom() { return 2.0 * UnitRandom() - 1.0; }

namespace {

// The sign of a triangle-test term; values within 0.001 of zero count as zero.
int termSign(double value)
{
    // The terms are cross products, so they scale with area (and in 3D with the length of the
    // normal); the tolerance is therefore not a distance.
    if (std::fabs(value) <= 1e-3)
        return 0;
    return value > 0 ? 1 : -1;
}

bool signsAllowPoint(double d1, double d2, double d3)
{
    const int s1 = termSign(d1), s2 = termSign(d2), s3 = termSign(d3);
    // The point is inside when it lies on the same side of all three edges, whichever way the
    // triangle winds. Here the first term is compared with the other two, and a zero term
    // conflicts with nothing.
    if ((s1 != 0 && s2 != 0 && s1 != s2) || (s1 != 0 && s3 != 0 && s1 != s3))
        return false;
    if (s2 == 0 || s3 == 0)
        return true;
    // Reached with s2 and s3 both nonzero. It matters when s1 is zero: signs 0, 1, -1 mean the
    // point is on the line of the first edge but outside the triangle.
    return s2 == s3;
}

}  // namespace

bool Math::pointInTri2D(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c)
{
    const double d1 = (b - a).crossProduct(p - a);
    const double d2 = (c - b).crossProduct(p - b);
    const double d3 = (a - c).crossProduct(p - c);
    return signsAllowPoint(d1, d2, d3);
}

bool Math::pointInTri3D(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c,
                        const Vector3& normal)
{
    // Projecting each cross product on the normal reduces the test to the 2D one. Distance from
    // the plane is not checked, so p should already lie in it.
    const double d1 = (b - a).crossProduct(p - a).dotProduct(normal);
    const double d2 = (c - b).crossProduct(p - b).dotProduct(normal);
    const double d3 = (a - c).crossProduct(p - c).dotProduct(normal);
    return signsAllowPoint(d1, d2, d3);
}

Vector3 Math::calculateBasicFaceNormal(const Vector3& v1, const Vector3& v2, const Vector3& v3)
{
    Vector3 normal = calculateBasicFaceNormalWithoutNormalize(v1, v2, v3);
    normal.normalise();
    return normal;
}

Vector3 Math::calculateBasicFaceNormalWithoutNormalize(const Vector3& v1, const Vector3& v2,
                                                       const Vector3& v3)
{
    // The direction follows the vertex order: swapping two vertices reverses the normal. Its
    // length is twice the triangle's area.
    return (v2 - v1).crossProduct(v3 - v1);
}

Vector4 Math::calculateFaceNormal(const Vector3& v1, const Vector3& v2, const Vector3& v3)
{
    const Vector3 normal = calculateBasicFaceNormal(v1, v2, v3);
    // The fourth component makes the plane equation zero at v1: a face at z = 5 with normal
    // (0,0,1) gives w = -5.
    return Vector4(normal.x, normal.y, normal.z, -normal.dotProduct(v1));
}

Vector4 Math::calculateFaceNormalWithoutNormalize(const Vector3& v1, const Vector3& v2,
                                                  const Vector3& v3)
{
    const Vector3 normal = calculateBasicFaceNormalWithoutNormalize(v1, v2, v3);
    return Vector4(normal.x, normal.y, normal.z, -normal.dotProduct(v1));
}

Vector3 Math::calculateTangentSpaceVector(const Vector3& position1, const Vector3& position2,
                                          const Vector3& position3, double s1, double t1,
                                          double s2, double t2, double s3, double t3)
{
    const Vector3 side0 = position1 - position2;
    const Vector3 side1 = position3 - position1;
    // Equals the direction of calculateBasicFaceNormal() for the same vertex order, since both
    // factors are swapped and one is negated.
    Vector3 normal = side1.crossProduct(side0);
    normal.normalise();
    // The weights cancel the change in t, leaving the direction along which only s varies. With
    // positions (0,0,0), (1,0,0), (0,1,0) and s, t equal to x, y, this gives (-1,0,0); the check
    // below flips it to (1,0,0), where s grows.
    Vector3 tangent = side0 * (t3 - t1) - side1 * (t1 - t2);
    tangent.normalise();
    Vector3 binormal = side0 * (s3 - s1) - side1 * (s1 - s2);
    binormal.normalise();
    // Keep the frame right-handed with the face normal.
    if (tangent.crossProduct(binormal).dotProduct(normal) < 0.0)
        tangent = -tangent;
    return tangent;
}

double Math::gaussianDistribution(double x, double offset, double scale)
{
    // The normal density with mean offset and standard deviation scale: at x = offset with scale 1
    // the exponent is 0 and the result about 0.399.
    const double nom = std::exp(-Sqr(x - offset) / (2.0 * Sqr(scale)));
    const double denom = scale * std::sqrt(2.0 * PI);
    return nom / denom;
}

}  // namespace VMath
