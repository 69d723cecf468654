/*
 * Checks conversion between values and text, and the string helpers for splitting, trimming,
 * prefixes, paths and wildcards. The converter writes components separated by single spaces and,
 * when parsing, splits on whitespace; malformed input gives a per-type default instead of an
 * error. Most tests are tables or one-line comparisons without shared state. The exception is the
 * angle test, which changes the global angle unit and must put it back.
 */
#include "core/math/StringConverter.h"
#include "core/math/StringUtil.h"

#include <gtest/gtest.h>

using namespace VMath;

TEST(StringConverter, ValueTypesRoundTrip)
{
    EXPECT_EQ(StringConverter::toString(Vector3(1, 2.5, 3)), "1 2.5 3");
    EXPECT_EQ(StringConverter::parseVector3("1 2.5 3"), Vector3(1, 2.5, 3));
    // Too few components discard the whole input: the result is ZERO, not (1, 2.5, 0). A caller
    // cannot tell this from a valid zero vector.
    EXPECT_EQ(StringConverter::parseVector3("1 2.5"), Vector3::ZERO);
    EXPECT_EQ(StringConverter::parseVector3("\t1\n 2   3 "), Vector3(1, 2, 3));
    EXPECT_EQ(StringConverter::parseVector2(StringConverter::toString(Vector2(-1, 0.5))), Vector2(-1, 0.5));
    EXPECT_EQ(StringConverter::parseVector4("1 2 3 4"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(StringConverter::toString(Quaternion(1, 0, 0.5, 0)), "1 0 0.5 0");
    EXPECT_EQ(StringConverter::parseQuaternion("0 1 0 0"), Quaternion(0, 1, 0, 0));
    // A short quaternion gives the identity, a usable rotation, where a vector gives zero. The
    // matrix parsers below do the same.
    EXPECT_EQ(StringConverter::parseQuaternion("0 1 0"), Quaternion::IDENTITY);
    // Three components are accepted for a colour, with alpha set to 1. Two are too few and give
    // Black.
    EXPECT_EQ(StringConverter::parseColourValue("1 0 0"), ColourValue(1, 0, 0, 1));
    EXPECT_EQ(StringConverter::parseColourValue("1 0 0 0.5"), ColourValue(1, 0, 0, 0.5f));
    EXPECT_EQ(StringConverter::parseColourValue("1 0"), ColourValue::Black);
    EXPECT_EQ(StringConverter::toString(ColourValue(1, 0.5f, 0, 1)), "1 0.5 0 1");
    EXPECT_EQ(StringConverter::toString(Matrix3::IDENTITY), "1 0 0 0 1 0 0 0 1");
    // The nine numbers fill the matrix row by row, in the constructor's order.
    EXPECT_EQ(StringConverter::parseMatrix3("1 2 3 4 5 6 7 8 9"), Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(StringConverter::parseMatrix3("1 2 3"), Matrix3::IDENTITY);
    const Matrix4 t = Matrix4::getTrans(1, 2, 3);
    EXPECT_EQ(StringConverter::parseMatrix4(StringConverter::toString(t)), t);
    EXPECT_EQ(StringConverter::parseMatrix4("1"), Matrix4::IDENTITY);
}

TEST(StringConverter, Numbers)
{
    // The precision counts significant digits, not decimals: three digits of 3.14159265 are 3.14.
    EXPECT_EQ(StringConverter::toString(3.14159265, 3), "3.14");
    // Precision 6, width 6 and fill '0' pad on the left: 2.5 takes three characters, so three
    // zeros go in front.
    EXPECT_EQ(StringConverter::toString(2.5, 6, 6, '0'), "0002.5");
    EXPECT_EQ(StringConverter::toString(42, 5, '*'), "***42");
    EXPECT_EQ(StringConverter::toString(42, 0, ' ', std::ios::showpos), "+42");
    // The value is above 2147483647, so a conversion through a signed 32-bit integer would corrupt
    // it.
    EXPECT_EQ(StringConverter::toString(4000000000ul), "4000000000");
    EXPECT_EQ(StringConverter::toString(true), "true");
    // The second argument selects yes and no in place of true and false.
    EXPECT_EQ(StringConverter::toString(false, true), "no");
    // Parsing stops at the first character that does not belong to the number, so trailing text is
    // ignored. Text without a leading number gives 0, as the next check shows.
    EXPECT_EQ(StringConverter::parseReal("2.5e2 rest"), 250.0);
    EXPECT_EQ(StringConverter::parseReal("abc"), 0.0);
    EXPECT_EQ(StringConverter::parseInt("-17"), -17);
    EXPECT_EQ(StringConverter::parseUnsignedLong("4000000000"), 4000000000ul);
    EXPECT_EQ(StringConverter::parseLong("x"), 0);
    // Elements are joined by spaces without quoting, so "b c" would come back as two elements if
    // this text were split again.
    EXPECT_EQ(StringConverter::toString(std::vector<std::string>{"a", "b c", "d"}), "a b c d");
}

TEST(StringConverter, Angles)
{
    // The unit is global and governs both toString and parseAngle. The old value is saved so that
    // later tests in the same process are unaffected; EXPECT macros carry on after a failure, so
    // the restoring line at the end is still reached.
    const Math::AngleUnit saved = Math::getAngleUnit();
    Math::setAngleUnit(Math::AU_DEGREE);
    // The text follows the global unit and not the argument's type: PI radians prints as 180 while
    // degrees are selected.
    EXPECT_EQ(StringConverter::toString(Radian(Math::PI)), "180");
    EXPECT_EQ(StringConverter::toString(Degree(45)), "45");
    EXPECT_DOUBLE_EQ(StringConverter::parseAngle("90").valueRadians(), Math::HALF_PI);
    Math::setAngleUnit(Math::AU_RADIAN);
    EXPECT_EQ(StringConverter::toString(Radian(1.5)), "1.5");
    EXPECT_EQ(StringConverter::parseAngle("1.5").valueRadians(), 1.5);
    Math::setAngleUnit(saved);
}

TEST(StringConverter, ParseBoolAndIsNumber)
{
    struct Case { const char* text; bool value; };
    // Matching ignores case and looks at the beginning of the text, so "Yes please" and "10" are
    // true. A lone "y" is not enough, and unrecognised text counts as false.
    const Case bools[] = {{"Yes please", true}, {"TRUE", true}, {"10", true}, {"no", false},
                          {"", false}, {"y", false}, {"false", false}};
    for (const Case& c : bools)
        EXPECT_EQ(StringConverter::parseBool(c.text), c.value) << c.text;
    // Unlike parseReal, isNumber requires the whole text to be a number, so "3.5x" is rejected and
    // so is empty text.
    const Case numbers[] = {{"3.5", true}, {"-2e3", true}, {"3.5x", false}, {"", false}, {"abc", false}};
    for (const Case& c : numbers)
        EXPECT_EQ(StringConverter::isNumber(c.text), c.value) << c.text;
}

TEST(StringUtil, Split)
{
    using V = std::vector<std::string>;
    // A run of delimiters counts as one, so no empty token appears between a and b. The
    // parentheses around the vector keep the macro from splitting its arguments at the comma
    // inside the braces.
    EXPECT_EQ(StringUtil::split("a  b", " "), (V{"a", "b"}));
    // The last argument limits the number of splits. After one split the remainder is kept whole,
    // including its space.
    EXPECT_EQ(StringUtil::split("a b c", " ", 1), (V{"a", "b c"}));
    EXPECT_EQ(StringUtil::split("a b c", " ", 4000000000u), (V{"a", "b", "c"}));  // no huge reserve
    EXPECT_EQ(StringUtil::split("  lead and trail  "), (V{"lead", "and", "trail"}));
    // Each character of the delimiter string is a separator by itself; the string is not matched
    // as a unit.
    EXPECT_EQ(StringUtil::split("x,y;z", ",;"), (V{"x", "y", "z"}));
    EXPECT_TRUE(StringUtil::split("   ").empty());
    EXPECT_EQ(StringConverter::parseStringVector("one\ttwo\nthree"), (V{"one", "two", "three"}));
}

TEST(StringUtil, TrimAndCase)
{
    std::string s = " \t padded\r ";
    StringUtil::trim(s);
    EXPECT_EQ(s, "padded");
    s = "  left";
    // The flags stand for left and right. This call trims the right end only, where there is
    // nothing to remove, so the leading spaces survive until the next call.
    StringUtil::trim(s, false, true);
    EXPECT_EQ(s, "  left");
    StringUtil::trim(s, true, false);
    EXPECT_EQ(s, "left");
    // Bytes of 0x80 and above pass through unchanged (UTF-8 text stays intact).
    std::string mixed = "AbC\xC3\x84\xFF";
    StringUtil::toLowerCase(mixed);
    EXPECT_EQ(mixed, "abc\xC3\x84\xFF");
    StringUtil::toUpperCase(mixed);
    EXPECT_EQ(mixed, "ABC\xC3\x84\xFF");
}

TEST(StringUtil, PrefixSuffix)
{
    EXPECT_TRUE(StringUtil::startsWith("Hello world", "hello"));
    EXPECT_FALSE(StringUtil::startsWith("Hello world", "Hello"));  // the pattern is not lower-cased
    EXPECT_TRUE(StringUtil::startsWith("Hello world", "Hello", false));
    // An empty pattern is not treated as a prefix, unlike the usual convention. Code that passes a
    // computed pattern must allow for this.
    EXPECT_FALSE(StringUtil::startsWith("Hi", ""));
    EXPECT_FALSE(StringUtil::startsWith("Hi", "Hi there"));
    // By default the text is lower-cased before the comparison, so the pattern must be given in
    // lower case to match.
    EXPECT_TRUE(StringUtil::endsWith("Model.BREP", ".brep"));
    EXPECT_FALSE(StringUtil::endsWith("Model.BREP", ".brep", false));
}

TEST(StringUtil, Paths)
{
    EXPECT_EQ(StringUtil::standardisePath("C:\\dir\\sub"), "C:/dir/sub/");
    EXPECT_EQ(StringUtil::standardisePath("/usr/"), "/usr/");
    // An empty path stays empty. Adding the usual trailing slash would turn it into the root
    // directory.
    EXPECT_EQ(StringUtil::standardisePath(""), "");
    std::string base, path, ext;
    StringUtil::splitFilename("C:\\dir\\file.txt", base, path);
    EXPECT_EQ(base, "file.txt");
    EXPECT_EQ(path, "C:/dir/");
    // The output strings are reused, so the empty path below also shows that the call overwrites
    // the earlier "C:/dir/".
    StringUtil::splitFilename("plain.txt", base, path);
    EXPECT_EQ(base, "plain.txt");
    EXPECT_EQ(path, "");
    // The split is at the last dot, so only gz is the extension. Without a dot the whole name is
    // the base and the extension is emptied.
    StringUtil::splitBaseFilename("archive.tar.gz", base, ext);
    EXPECT_EQ(base, "archive.tar");
    EXPECT_EQ(ext, "gz");
    StringUtil::splitBaseFilename("README", base, ext);
    EXPECT_EQ(base, "README");
    EXPECT_EQ(ext, "");
    // The outputs come as base, extension, path, whereas splitFilename takes base and path. All of
    // them are strings, so the compiler will not notice a swapped order.
    StringUtil::splitFullFilename("/data/parts/gear.step", base, ext, path);
    EXPECT_EQ(base, "gear");
    EXPECT_EQ(ext, "step");
    EXPECT_EQ(path, "/data/parts/");
}

TEST(StringUtil, Match)
{
    struct Case { const char* text; const char* pattern; bool caseSensitive; bool result; };
    // Text and pattern must both be used up: "*a" fails on "ab" because b is left over. For
    // "a.txt.txt" the star has to run past the first ".txt" so that the pattern ends where the
    // text does.
    const Case cases[] = {
        {"file.txt", "*.txt", true, true},
        {"File.TXT", "*.txt", false, true},
        {"File.TXT", "*.txt", true, false},
        {"file.txt", "*.doc", true, false},
        {"aab", "*ab", true, true},
        {"abc", "a*", true, true},
        {"abc", "abc", true, true},
        {"abc", "abd", true, false},
        {"a.b.txt", "*.txt", true, true},
        {"aaab", "*aab", true, true},      // the star must give back characters it passed
        {"a.txt.txt", "*.txt", true, true},
        {"ab", "*a", true, false},
        {"", "*", true, true},             // stars match the empty text
        {"abc", "abc*", true, true},
        {"", "", true, true},
        {"a", "", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::match(c.text, c.pattern, c.caseSensitive), c.result) << c.text << " " << c.pattern;
}
