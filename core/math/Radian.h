// An angle in radians. Mixed arithmetic with Degree converts the degree operand first.
#pragma once

#include "core/math/Math.h"

namespace VMath {

// Only references to Degree appear in the class, so this declaration is enough until the include
// at the end supplies the full type.
class Degree;

class Radian {
public:
    // Explicit, so a bare number cannot silently pass as an angle. The conversion from Degree
    // below is implicit, which lets a Degree be given where a const Radian& is expected.
    explicit constexpr Radian(double radians = 0.0) : mRad(radians) {}
    inline Radian(const Degree& degrees);

    // Assignment does accept a bare number and reads it as radians, not degrees.
    Radian& operator=(double radians) { mRad = radians; return *this; }
    inline Radian& operator=(const Degree& degrees);

    constexpr double valueRadians() const { return mRad; }
    constexpr double valueDegrees() const { return mRad * Math::fRad2Deg; }
    double valueAngleUnits() const { return Math::RadiansToAngleUnits(mRad); }

    const Radian& operator+() const { return *this; }
    Radian operator-() const { return Radian(-mRad); }
    // Results are not wrapped to one turn: 4 plus 3 radians holds 7. SlerpExtraSpins-like
    // multiples of a turn therefore survive arithmetic.
    Radian operator+(const Radian& r) const { return Radian(mRad + r.mRad); }
    Radian operator-(const Radian& r) const { return Radian(mRad - r.mRad); }
    inline Radian operator+(const Degree& d) const;
    inline Radian operator-(const Degree& d) const;
    Radian& operator+=(const Radian& r) { mRad += r.mRad; return *this; }
    Radian& operator-=(const Radian& r) { mRad -= r.mRad; return *this; }
    inline Radian& operator+=(const Degree& d);
    inline Radian& operator-=(const Degree& d);
    Radian operator*(double f) const { return Radian(mRad * f); }
    // Multiplies the stored numbers and still returns a Radian: 2 times 3 holds 6.
    Radian operator*(const Radian& f) const { return Radian(mRad * f.mRad); }
    Radian operator/(double f) const { return Radian(mRad / f); }
    Radian& operator*=(double f) { mRad *= f; return *this; }
    Radian& operator/=(double f) { mRad /= f; return *this; }

    // Comparisons use the raw values, so 0 and a full turn are different and equality is exact,
    // without a tolerance.
    bool operator<(const Radian& r) const { return mRad < r.mRad; }
    bool operator<=(const Radian& r) const { return mRad <= r.mRad; }
    bool operator==(const Radian& r) const { return mRad == r.mRad; }
    bool operator!=(const Radian& r) const { return mRad != r.mRad; }
    bool operator>=(const Radian& r) const { return mRad >= r.mRad; }
    bool operator>(const Radian& r) const { return mRad > r.mRad; }

private:
    double mRad;
};

inline Radian operator*(double a, const Radian& b) { return Radian(a * b.valueRadians()); }
// Divides the number by the angle's value, not the other way round: 1.0 / Radian(2.0) holds 0.5.
inline Radian operator/(double a, const Radian& b) { return Radian(a / b.valueRadians()); }

}  // namespace VMath

// Degree completes the mixed operations declared above.
#include "core/math/Degree.h"
