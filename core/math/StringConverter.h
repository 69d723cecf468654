// Text forms of numbers, flags, angles and the math value types, and their parsers. Streams use
// the classic number format; composite values are their components separated by single spaces.
#pragma once

#include "core/math/ColourValue.h"
#include "core/math/Matrix3.h"
#include "core/math/Matrix4.h"
#include "core/math/Quaternion.h"
#include "core/math/Radian.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/math/Vector4.h"

#include <string>
#include <vector>

namespace VMath {

class StringConverter {
public:
    // The flags are added to the stream's format flags when non-zero.
    static std::string toString(double val, unsigned short precision = 6, unsigned short width = 0,
                                char fill = ' ', int flags = 0);
    static std::string toString(int val, unsigned short width = 0, char fill = ' ', int flags = 0);
    static std::string toString(unsigned int val, unsigned short width = 0, char fill = ' ', int flags = 0);
    static std::string toString(long val, unsigned short width = 0, char fill = ' ', int flags = 0);
    static std::string toString(unsigned long val, unsigned short width = 0, char fill = ' ', int flags = 0);
    // Angles are written in the current angle unit.
    static std::string toString(const Radian& val, unsigned short precision = 6, unsigned short width = 0,
                                char fill = ' ', int flags = 0);
    static std::string toString(const Degree& val, unsigned short precision = 6, unsigned short width = 0,
                                char fill = ' ', int flags = 0);
    static std::string toString(bool val, bool yesNo = false);
    static std::string toString(const Vector2& val);
    static std::string toString(const Vector3& val);
    static std::string toString(const Vector4& val);
    static std::string toString(const Quaternion& val);  // w x y z
    static std::string toString(const ColourValue& val);
    static std::string toString(const Matrix3& val);      // row by row
    static std::string toString(const Matrix4& val);      // row by row
    static std::string toString(const std::vector<std::string>& val);

    // 0 when nothing can be read.
    static double parseReal(const std::string& val);
    static Radian parseAngle(const std::string& val);  // read in the current angle unit
    static int parseInt(const std::string& val);
    static unsigned int parseUnsignedInt(const std::string& val);
    static long parseLong(const std::string& val);
    static unsigned long parseUnsignedLong(const std::string& val);
    // True for a text starting with "true", "yes" or "1", in any case.
    static bool parseBool(const std::string& val);
    // A wrong number of tokens gives ZERO, IDENTITY or Black.
    static Vector2 parseVector2(const std::string& val);
    static Vector3 parseVector3(const std::string& val);
    static Vector4 parseVector4(const std::string& val);
    static Quaternion parseQuaternion(const std::string& val);
    static ColourValue parseColourValue(const std::string& val);  // alpha 1 when given three values
    static Matrix3 parseMatrix3(const std::string& val);
    static Matrix4 parseMatrix4(const std::string& val);
    static std::vector<std::string> parseStringVector(const std::string& val);
    // The whole text is one number.
    static bool isNumber(const std::string& val);
};

}  // namespace VMath
