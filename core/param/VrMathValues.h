// Text forms, comparisons and value classes of the math payloads: points (7), colours (9),
// rotations (10) and point lists (code 5, shared with text).
#pragma once

#include "core/math/ColourValue.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "core/param/VrGenericValueT.h"

#include <cmath>
#include <vector>

namespace Ostrel {

// Teaches the generic value class to write, read and compare the math payloads. VrGenericValueT
// calls the VrPayload functions, and the VrDefaultTrait specialisations pick the trait, and so the
// type code, when a caller names only the payload type. Each Read fills a local and hands it over
// only once everything has arrived, so a failed read keeps the old payload. The specialisations
// must stay ahead of the aliases at the end, which use them.
template <>
struct VrPayload<VMath::Vector3> {
    // The stream's own precision decides the digits kept: at the default of six, 1.2345678 goes
    // out as 1.23457.
    static void Write(std::wostream& os, const VMath::Vector3& v) { os << v.x << L' ' << v.y << L' ' << v.z; }
    static bool Read(std::wistream& is, VMath::Vector3& v)
    {
        VMath::Vector3 read(0.0, 0.0, 0.0);
        if (!(is >> read.x >> read.y >> read.z)) {
            return false;
        }
        v = read;
        return true;
    }
    static bool Equal(const VMath::Vector3& a, const VMath::Vector3& b)
    {
        return VrSameReal(a.x, b.x) && VrSameReal(a.y, b.y) && VrSameReal(a.z, b.z);
    }
};

template <>
struct VrPayload<VMath::ColourValue> {
    static void Write(std::wostream& os, const VMath::ColourValue& c)
    {
        os << c.r << L' ' << c.g << L' ' << c.b << L' ' << c.a;
    }
    static bool Read(std::wistream& is, VMath::ColourValue& c)
    {
        VMath::ColourValue read;
        // Alpha is required: "1 0 0" fails at the fourth number and c keeps its old colour.
        if (!(is >> read.r >> read.g >> read.b >> read.a)) {
            return false;
        }
        c = read;
        return true;
    }
    static bool Equal(const VMath::ColourValue& a, const VMath::ColourValue& b)
    {
        return VrSameReal(a.r, b.r) && VrSameReal(a.g, b.g) && VrSameReal(a.b, b.b) && VrSameReal(a.a, b.a);
    }
};

// Written and read in the order x, y, z, w.
template <>
struct VrPayload<VMath::Quaternion> {
    static void Write(std::wostream& os, const VMath::Quaternion& q)
    {
        os << q.x << L' ' << q.y << L' ' << q.z << L' ' << q.w;
    }
    static bool Read(std::wistream& is, VMath::Quaternion& q)
    {
        VMath::Quaternion read;
        if (!(is >> read.x >> read.y >> read.z >> read.w)) {
            return false;
        }
        q = read;
        return true;
    }
    // Compares components, not rotations: no step here treats q and -q, which turn a vector alike,
    // as one.
    static bool Equal(const VMath::Quaternion& a, const VMath::Quaternion& b)
    {
        return VrSameReal(a.w, b.w) && VrSameReal(a.x, b.x) && VrSameReal(a.y, b.y) && VrSameReal(a.z, b.z);
    }
};

// The count, then each point as three blank-led coordinates. A negative count leaves the list;
// the list grows as points are read, and a count beyond the points present fails the read.
template <>
struct VrPayload<std::vector<VMath::Vector3>> {
    using Points = std::vector<VMath::Vector3>;

    static void Write(std::wostream& os, const Points& points)
    {
        // Two points (1, 2, 3) and (4, 5, 6) become "2 1 2 3 4 5 6"; an empty list is just "0".
        os << points.size();
        for (const VMath::Vector3& p : points) {
            os << L' ' << p.x << L' ' << p.y << L' ' << p.z;
        }
    }
    static bool Read(std::wistream& is, Points& points)
    {
        // Signed, so that a negative count can be recognised below instead of wrapping to a huge
        // one.
        long long count = 0;
        if (!(is >> count)) {
            return false;
        }
        if (count < 0) {
            return true;
        }
        Points read;
        for (long long i = 0; i < count; ++i) {
            VMath::Vector3 p(0.0, 0.0, 0.0);
            // With "3 1 2 3 4 5 6" the third point is absent, so the read fails here and the two
            // points already read are discarded.
            if (!VrPayload<VMath::Vector3>::Read(is, p)) {
                return false;
            }
            read.push_back(p);
        }
        // Replaces the old list rather than adding to it; a count of 0 therefore empties it.
        points.swap(read);
        return true;
    }
    static bool Equal(const Points& a, const Points& b)
    {
        // Must come before the loop, which indexes b by the size of a.
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!VrPayload<VMath::Vector3>::Equal(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
};

template <>
struct VrDefaultTrait<VMath::Vector3> {
    using type = VrMathZeroTrait<VMath::Vector3, VrValue::VT_VECTOR3>;
};
template <>
struct VrDefaultTrait<VMath::ColourValue> {
    using type = VrMathZeroTrait<VMath::ColourValue, VrValue::VT_COLOUR>;
};
template <>
struct VrDefaultTrait<VMath::Quaternion> {
    using type = VrMathZeroTrait<VMath::Quaternion, VrValue::VT_QUATERNION>;
};
// Text has the same type code, so code that tests only the code cannot tell the two apart;
// value_cast and SameClass check the class too.
template <>
struct VrDefaultTrait<std::vector<VMath::Vector3>> {
    using type = VrVector3ArrayTrait;
};

using VrVector3Value = VrGenericValueT<VMath::Vector3, VrDefaultTraitT<VMath::Vector3>>;
using VrColourValue = VrGenericValueT<VMath::ColourValue, VrDefaultTraitT<VMath::ColourValue>>;
using VrQuaternionValue = VrGenericValueT<VMath::Quaternion, VrDefaultTraitT<VMath::Quaternion>>;
using VrVector3ArrayValue = VrGenericValueT<std::vector<VMath::Vector3>, VrVector3ArrayTrait>;

}  // namespace Ostrel
