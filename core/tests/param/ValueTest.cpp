/*
 * Checks the plain value classes through their common base: writing, reading, assigning, comparing
 * and cloning. The text carries the payload but no code, so the reader must already be of the
 * right class; the round trip therefore pairs each value with another of its own class. Two rules
 * run through the tests: a failed read leaves the old payload, and values of different codes are
 * neither equal nor assignable.
 */
#include "core/param/VrMathValues.h"
#include "core/tests/param/ValueText.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

using namespace Ostrel;

namespace {

// The class has to be named because the payload does not settle it: a std::wstring fits both
// VrStringValue and VrUrlValue.
template <class V>
std::unique_ptr<VrValue> Make(const typename V::ValueType& payload)
{
    return std::make_unique<V>(payload);
}

}  // namespace

// Every code: the text written on a fresh stream, and that text read into a value of the same
// class holding something else gives the written value back.
TEST(Value, WriteReadRoundTrip)
{
    using VMath::Vector3;
    const std::vector<Vector3> twoPoints{Vector3(1, 2, 3), Vector3(4, 5, 6)};
    struct Case { std::unique_ptr<VrValue> value, other; std::wstring text; };
    // Strings take the rest of the stream, spaces included, and an empty text empties them without
    // failing. The doubles have at most six significant digits, since longer ones would not come
    // back equal.
    const Case cases[] = {
        {Make<VrObjectIdValue>(10001), Make<VrObjectIdValue>(-1), L"10001"},
        {Make<VrIntValue>(-7), Make<VrIntValue>(0), L"-7"},
        {Make<VrBoolValue>(true), Make<VrBoolValue>(false), L"1"},
        {Make<VrBoolValue>(false), Make<VrBoolValue>(true), L"0"},
        {Make<VrDoubleValue>(100.0), Make<VrDoubleValue>(0.0), L"100"},
        {Make<VrDoubleValue>(0.3), Make<VrDoubleValue>(0.0), L"0.3"},
        {Make<VrDoubleValue>(0.00001), Make<VrDoubleValue>(0.0), L"1e-05"},
        {Make<VrStringValue>(L"two words"), Make<VrStringValue>(L"old"), L"two words"},
        {Make<VrStringValue>(L""), Make<VrStringValue>(L"old"), L""},
        {Make<VrUrlValue>(L"/home/a user/part.brep"), Make<VrUrlValue>(L""), L"/home/a user/part.brep"},
        {Make<VrVector3ArrayValue>(twoPoints), Make<VrVector3ArrayValue>({}), L"2 1 2 3 4 5 6"},
        {Make<VrVector3ArrayValue>({}), Make<VrVector3ArrayValue>(twoPoints), L"0"},
        {Make<VrVector3Value>(Vector3(1.5, -2, 1e7)), Make<VrVector3Value>(Vector3(0, 0, 0)), L"1.5 -2 1e+07"},
        {Make<VrColourValue>(VMath::ColourValue(1, 0.5f, 0.25f, 1)), Make<VrColourValue>(VMath::ColourValue()),
         L"1 0.5 0.25 1"},
        {Make<VrQuaternionValue>(VMath::Quaternion(1, 0, 0, 0)), Make<VrQuaternionValue>(VMath::Quaternion(0, 1, 0, 0)),
         L"0 0 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WriteText(*c.value), c.text);
        // If the two were equal from the start, a read that did nothing would pass.
        ASSERT_FALSE(c.other->IsEqual(*c.value));
        EXPECT_TRUE(ReadText(*c.other, c.text));
        EXPECT_TRUE(c.other->IsEqual(*c.value));
    }
}

// Six significant digits: what the design file keeps of a double.
TEST(Value, DoubleKeepsSixSignificantDigits)
{
    EXPECT_EQ(WriteText(VrDoubleValue(3.14159265)), L"3.14159");
    EXPECT_EQ(WriteText(VrDoubleValue(1234567.0)), L"1.23457e+06");
}

TEST(Value, FailedReadLeavesTheOldValue)
{
    struct Case { std::unique_ptr<VrValue> value; std::wstring text; };
    // Some texts are no number, while 1e999 is beyond the range of a double and 99999999999 beyond
    // that of a 32-bit int. Standard extraction stores 0 or a limit in its target when it fails,
    // so reading straight into the payload would lose the old value.
    Case cases[] = {
        {std::make_unique<VrDoubleValue>(1.5), L"abc"},
        {std::make_unique<VrDoubleValue>(1.5), L""},
        {std::make_unique<VrDoubleValue>(1.5), L"1e999"},
        {std::make_unique<VrBoolValue>(false), L"2"},
        {std::make_unique<VrBoolValue>(true), L"-1"},
        {std::make_unique<VrIntValue>(3), L"x1"},
        {std::make_unique<VrIntValue>(3), L"99999999999"},
        {std::make_unique<VrObjectIdValue>(5), L"id"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::unique_ptr<VrValue> before(c.value->Clone());
        EXPECT_FALSE(ReadText(*c.value, c.text));
        EXPECT_TRUE(c.value->IsEqual(*before));
    }
}

TEST(Value, FlagReadsOnlyOneAndZero)
{
    VrBoolValue flag(false);
    EXPECT_TRUE(ReadText(flag, L"1"));
    EXPECT_TRUE(flag.GetValue());
    // Leading white space is skipped, so this reads the same as a bare 0.
    EXPECT_TRUE(ReadText(flag, L" 0"));
    EXPECT_FALSE(flag.GetValue());
}

TEST(Value, FlagIgnoresBoolAlpha)
{
    std::wostringstream os;
    // With this flag a plain bool would be written as true, which the numeric reader could not
    // take back.
    os << std::boolalpha;
    VrBoolValue(true) << os;
    EXPECT_EQ(os.str(), L"1");
}

// A pointer is written as its address in decimal, but an address means nothing outside the process
// that wrote it. Reading that text back leaves the pointer null, whatever ReadText returns.
TEST(Value, PointerIsNeverRestoredFromText)
{
    int target = 0;
    VrPointerValue pointer(&target);
    const std::wstring text = WriteText(pointer);
    EXPECT_EQ(text, std::to_wstring(reinterpret_cast<std::intptr_t>(&target)));

    VrPointerValue empty(nullptr);
    ReadText(empty, text);
    EXPECT_EQ(empty.GetValue(), nullptr);
}

TEST(Value, AssignFromAnotherCodeChangesNothing)
{
    VrDoubleValue real(1.0);
    // The mismatch is ignored without a conversion or a throw, so the value stays 1.0 and does not
    // become 5.0.
    real.Assign(VrIntValue(5));
    EXPECT_EQ(real.GetValue(), 1.0);

    VrStringValue text(L"a");
    // Both hold a std::wstring, yet the codes differ, so the payload is not taken over and equal
    // texts do not make them equal.
    text.Assign(VrUrlValue(L"b"));
    EXPECT_EQ(text.GetValue(), L"a");
    EXPECT_FALSE(text.IsEqual(VrUrlValue(L"a")));

    real.Assign(VrDoubleValue(2.0));
    EXPECT_EQ(real.GetValue(), 2.0);
}

TEST(Value, ComparesExactly)
{
    // There is no tolerance: 0.1 + 0.2 gives 0.30000000000000004 as a double, which is not 0.3.
    EXPECT_FALSE(VrDoubleValue(0.1 + 0.2).IsEqual(VrDoubleValue(0.3)));
    EXPECT_TRUE(VrDoubleValue(0.5).IsEqual(VrDoubleValue(0.5)));
    EXPECT_FALSE(VrIntValue(1).IsEqual(VrObjectIdValue(1)));
    EXPECT_FALSE(VrStringValue(L"a").IsEqual(VrStringValue(L"a ")));
    // NaN settles: otherwise two bound items would hand it back and forth for ever.
    EXPECT_TRUE(VrDoubleValue(std::nan("")).IsEqual(VrDoubleValue(std::nan(""))));
}

TEST(Value, CloneIsIndependent)
{
    VrStringValue text(L"a");
    const std::unique_ptr<VrValue> clone(text.Clone());
    EXPECT_EQ(clone->GetType(), VrValue::VT_STRING);
    // The clone must have the full class of the original, since Assign and IsEqual depend on the
    // class behind the base pointer.
    EXPECT_EQ(typeid(*clone), typeid(VrStringValue));
    clone->Assign(VrStringValue(L"b"));
    EXPECT_EQ(text.GetValue(), L"a");
}
