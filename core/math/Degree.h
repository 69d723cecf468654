// An angle in degrees; converts to and from Radian through Math::fDeg2Rad and Math::fRad2Deg.
#pragma once

#include "core/math/Radian.h"

namespace VMath {

// Holds an angle as a plain number of degrees and does its arithmetic and comparisons on that
// number, without wrapping at a full turn. Radian operands are converted to degrees on the way in,
// so mixed expressions keep the unit of the left side. The Radian members that take a Degree are
// defined at the end, because their bodies need this class to be complete; code that calls them
// has to include this header.
class Degree {
public:
    // Explicit, so a bare number does not silently become an angle, whereas a Radian converts
    // implicitly.
    explicit constexpr Degree(double degrees = 0.0) : mDeg(degrees) {}
    constexpr Degree(const Radian& radians) : mDeg(radians.valueDegrees()) {}

    Degree& operator=(double degrees) { mDeg = degrees; return *this; }
    Degree& operator=(const Radian& radians) { mDeg = radians.valueDegrees(); return *this; }

    constexpr double valueDegrees() const { return mDeg; }
    constexpr double valueRadians() const { return mDeg * Math::fDeg2Rad; }
    // The result depends on the process-wide angle unit in Math, not on this object alone.
    double valueAngleUnits() const { return Math::DegreesToAngleUnits(mDeg); }

    const Degree& operator+() const { return *this; }
    Degree operator-() const { return Degree(-mDeg); }
    Degree operator+(const Degree& d) const { return Degree(mDeg + d.mDeg); }
    Degree operator-(const Degree& d) const { return Degree(mDeg - d.mDeg); }
    Degree operator+(const Radian& r) const { return Degree(mDeg + r.valueDegrees()); }
    Degree operator-(const Radian& r) const { return Degree(mDeg - r.valueDegrees()); }
    Degree& operator+=(const Degree& d) { mDeg += d.mDeg; return *this; }
    Degree& operator-=(const Degree& d) { mDeg -= d.mDeg; return *this; }
    Degree& operator+=(const Radian& r) { mDeg += r.valueDegrees(); return *this; }
    Degree& operator-=(const Radian& r) { mDeg -= r.valueDegrees(); return *this; }
    Degree operator*(double f) const { return Degree(mDeg * f); }
    // Multiplies the two degree counts and labels the product degrees: 10 by 3 gives 30.
    Degree operator*(const Degree& f) const { return Degree(mDeg * f.mDeg); }
    Degree operator/(double f) const { return Degree(mDeg / f); }
    Degree& operator*=(double f) { mDeg *= f; return *this; }
    Degree& operator/=(double f) { mDeg /= f; return *this; }

    bool operator<(const Degree& d) const { return mDeg < d.mDeg; }
    bool operator<=(const Degree& d) const { return mDeg <= d.mDeg; }
    // Exact comparison: 360 and 0 differ, and a value converted through radians may miss by a
    // rounding error.
    bool operator==(const Degree& d) const { return mDeg == d.mDeg; }
    bool operator!=(const Degree& d) const { return mDeg != d.mDeg; }
    bool operator>=(const Degree& d) const { return mDeg >= d.mDeg; }
    bool operator>(const Degree& d) const { return mDeg > d.mDeg; }

private:
    double mDeg;
};

inline Degree operator*(double a, const Degree& b) { return Degree(a * b.valueDegrees()); }
// The degree count is the divisor: 2 divided by 4 degrees gives 0.5 degrees.
inline Degree operator/(double a, const Degree& b) { return Degree(a / b.valueDegrees()); }

inline Radian::Radian(const Degree& degrees) : mRad(degrees.valueRadians()) {}
inline Radian& Radian::operator=(const Degree& degrees) { mRad = degrees.valueRadians(); return *this; }
// The sum stays in radians; only the right operand is converted.
inline Radian Radian::operator+(const Degree& d) const { return Radian(mRad + d.valueRadians()); }
inline Radian Radian::operator-(const Degree& d) const { return Radian(mRad - d.valueRadians()); }
inline Radian& Radian::operator+=(const Degree& d) { mRad += d.valueRadians(); return *this; }
inline Radian& Radian::operator-=(const Degree& d) { mRad -= d.valueRadians(); return *this; }

}  // namespace VMath
