// Text conversion of the math value types.
#include "core/math/StringConverter.h"

#include "core/math/StringUtil.h"

#include <locale>
#include <sstream>

namespace VMath {

namespace {

// Writes math values as text and reads them back. Writing goes through a string stream set to the
// classic locale, and composite values are first flattened into an array of doubles that one
// helper joins. Reading splits the text at the delimiters below, checks the token count and parses
// each token as a double. Nothing here reports a parse error: unreadable numbers become 0, and a
// wrong token count selects a fixed default value.
const char* const kDelimiters = "\t\n ";

std::ostringstream classicOut()
{
    std::ostringstream stream;
    // A new stream takes the global locale, which could write a decimal comma or group digits; the
    // classic one keeps the text the same everywhere.
    stream.imbue(std::locale::classic());
    return stream;
}

template <typename T>
T parseNumber(const std::string& val)
{
    std::istringstream stream(val);
    stream.imbue(std::locale::classic());
    T ret = 0;
    stream >> ret;
    // A failed read covers empty text, text without a leading number and values out of range for
    // T; all give 0. Text after the number is ignored, so parseInt reads "12px" as 12.
    return stream.fail() ? T(0) : ret;
}

template <typename T>
std::string integerText(T val, unsigned short width, char fill, int flags)
{
    std::ostringstream stream = classicOut();
    // The width is a minimum: shorter text is padded with fill, longer text is never cut. It holds
    // for the next output only, which is the value below.
    stream.width(width);
    stream.fill(fill);
    if (flags)
        stream.setf(static_cast<std::ios::fmtflags>(flags));
    stream << val;
    return stream.str();
}

// Components in the stream's default format, separated by single spaces.
std::string joined(const double* values, int count)
{
    // The default format keeps six significant digits, so 1.23456789 is written as 1.23457 and a
    // value read back may differ from the one written.
    std::ostringstream stream = classicOut();
    for (int i = 0; i < count; ++i) {
        if (i)
            stream << ' ';
        stream << values[i];
    }
    return stream.str();
}

// The components of a value of exactly `count` tokens, or false.
bool parseComponents(const std::string& val, double* out, size_t count)
{
    // Runs of delimiters count as one, so "1  2\n3" gives three tokens.
    const std::vector<std::string> tokens = StringUtil::split(val, kDelimiters);
    // Here out is left unwritten. Callers pass uninitialised arrays and must not read them after a
    // false result.
    if (tokens.size() != count)
        return false;
    // Only the count is checked. A token that is no number becomes 0, so "1 x 3" succeeds with 1,
    // 0, 3.
    for (size_t i = 0; i < count; ++i)
        out[i] = StringConverter::parseReal(tokens[i]);
    return true;
}

}  // namespace

std::string StringConverter::toString(double val, unsigned short precision, unsigned short width,
                                      char fill, int flags)
{
    std::ostringstream stream = classicOut();
    // Without a fixed or scientific flag, the precision counts significant digits, not decimals:
    // 123.456 with precision 4 gives 123.5.
    stream.precision(precision);
    stream.width(width);
    stream.fill(fill);
    if (flags)
        stream.setf(static_cast<std::ios::fmtflags>(flags));
    stream << val;
    return stream.str();
}

std::string StringConverter::toString(int val, unsigned short width, char fill, int flags)
{
    return integerText(val, width, fill, flags);
}

std::string StringConverter::toString(unsigned int val, unsigned short width, char fill, int flags)
{
    return integerText(val, width, fill, flags);
}

std::string StringConverter::toString(long val, unsigned short width, char fill, int flags)
{
    return integerText(val, width, fill, flags);
}

std::string StringConverter::toString(unsigned long val, unsigned short width, char fill, int flags)
{
    return integerText(val, width, fill, flags);
}

std::string StringConverter::toString(const Radian& val, unsigned short precision, unsigned short width,
                                      char fill, int flags)
{
    return toString(val.valueAngleUnits(), precision, width, fill, flags);
}

std::string StringConverter::toString(const Degree& val, unsigned short precision, unsigned short width,
                                      char fill, int flags)
{
    return toString(val.valueAngleUnits(), precision, width, fill, flags);
}

std::string StringConverter::toString(bool val, bool yesNo)
{
    if (yesNo)
        return val ? "yes" : "no";
    return val ? "true" : "false";
}

std::string StringConverter::toString(const Vector2& val) { return joined(val.ptr(), 2); }
std::string StringConverter::toString(const Vector3& val) { return joined(val.ptr(), 3); }
std::string StringConverter::toString(const Vector4& val) { return joined(val.ptr(), 4); }
std::string StringConverter::toString(const Quaternion& val) { return joined(val.ptr(), 4); }

std::string StringConverter::toString(const ColourValue& val)
{
    const double channels[4] = {val.r, val.g, val.b, val.a};
    return joined(channels, 4);
}

std::string StringConverter::toString(const Matrix3& val)
{
    double values[9];
    // The quotient is the row and the remainder the column: i = 5 reads row 1, column 2.
    for (size_t i = 0; i < 9; ++i)
        values[i] = val[i / 3][i % 3];
    return joined(values, 9);
}

std::string StringConverter::toString(const Matrix4& val)
{
    double values[16];
    for (size_t i = 0; i < 16; ++i)
        values[i] = val[i / 4][i % 4];
    return joined(values, 16);
}

// Strings are neither quoted nor escaped, so parseStringVector need not restore the list: "a b"
// and "c" come back as three tokens, and empty strings vanish.
std::string StringConverter::toString(const std::vector<std::string>& val)
{
    std::string ret;
    for (size_t i = 0; i < val.size(); ++i) {
        if (i)
            ret += ' ';
        ret += val[i];
    }
    return ret;
}

double StringConverter::parseReal(const std::string& val) { return parseNumber<double>(val); }

Radian StringConverter::parseAngle(const std::string& val)
{
    // Unreadable text gives a zero angle, since parseReal returns 0 for it.
    return Radian(Math::AngleUnitsToRadians(parseReal(val)));
}

int StringConverter::parseInt(const std::string& val) { return parseNumber<int>(val); }
// The stream accepts a leading minus and wraps the value, so "-1" gives the largest unsigned int.
unsigned int StringConverter::parseUnsignedInt(const std::string& val) { return parseNumber<unsigned int>(val); }
long StringConverter::parseLong(const std::string& val) { return parseNumber<long>(val); }
unsigned long StringConverter::parseUnsignedLong(const std::string& val) { return parseNumber<unsigned long>(val); }

bool StringConverter::parseBool(const std::string& val)
{
    // Only the start is compared, after startsWith has lower-cased it: "YES" and "10" are true,
    // while " true" with its leading space is false. The patterns themselves must stay lower case.
    return StringUtil::startsWith(val, "true") || StringUtil::startsWith(val, "yes") ||
           StringUtil::startsWith(val, "1");
}

Vector2 StringConverter::parseVector2(const std::string& val)
{
    double v[2];
    return parseComponents(val, v, 2) ? Vector2(v) : Vector2::ZERO;
}

Vector3 StringConverter::parseVector3(const std::string& val)
{
    double v[3];
    return parseComponents(val, v, 3) ? Vector3(v) : Vector3::ZERO;
}

Vector4 StringConverter::parseVector4(const std::string& val)
{
    double v[4];
    return parseComponents(val, v, 4) ? Vector4(v) : Vector4::ZERO;
}

Quaternion StringConverter::parseQuaternion(const std::string& val)
{
    double v[4];
    return parseComponents(val, v, 4) ? Quaternion(v) : Quaternion::IDENTITY;
}

ColourValue StringConverter::parseColourValue(const std::string& val)
{
    double v[4];
    // Four tokens are tried first. With three, this call fails without touching v, and the next
    // one splits the text again and fills v[0] to v[2]; v[3] stays unset and is not read.
    if (parseComponents(val, v, 4))
        return ColourValue(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                           static_cast<float>(v[3]));
    if (parseComponents(val, v, 3))
        return ColourValue(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), 1.0f);
    return ColourValue::Black;
}

Matrix3 StringConverter::parseMatrix3(const std::string& val)
{
    double v[9];
    if (!parseComponents(val, v, 9))
        return Matrix3::IDENTITY;
    return Matrix3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

Matrix4 StringConverter::parseMatrix4(const std::string& val)
{
    double v[16];
    if (!parseComponents(val, v, 16))
        return Matrix4::IDENTITY;
    return Matrix4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                   v[13], v[14], v[15]);
}

std::vector<std::string> StringConverter::parseStringVector(const std::string& val)
{
    return StringUtil::split(val, kDelimiters);
}

bool StringConverter::isNumber(const std::string& val)
{
    std::istringstream stream(val);
    stream.imbue(std::locale::classic());
    float number;
    stream >> number;
    // Reading must succeed and stop at the end of the text: "1.5" passes, "1.5 " and "1.5x" do
    // not. Leading whitespace is skipped by the stream and so allowed. The target is a float, so a
    // value beyond its range, such as 1e300, counts as no number.
    return !stream.fail() && stream.eof();
}

}  // namespace VMath
