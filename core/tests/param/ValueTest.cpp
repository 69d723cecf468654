#include "core/param/VrGenericValueT.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <typeinfo>

using namespace Ostrel;

namespace {

std::wstring WriteText(const VrValue& value)
{
    std::wostringstream os;
    value << os;
    return os.str();
}

// Reads text into value; returns whether the stream is still good (or merely at its end).
bool ReadText(VrValue& value, const std::wstring& text)
{
    std::wistringstream is(text);
    value >> is;
    return !is.fail();
}

}  // namespace

TEST(Value, WritesTheTextForms)
{
    struct Case { std::unique_ptr<VrValue> value; std::wstring text; };
    Case cases[] = {
        {std::make_unique<VrObjectIdValue>(-1), L"-1"},
        {std::make_unique<VrIntValue>(42), L"42"},
        {std::make_unique<VrBoolValue>(true), L"1"},
        {std::make_unique<VrBoolValue>(false), L"0"},
        {std::make_unique<VrDoubleValue>(100.0), L"100"},
        {std::make_unique<VrDoubleValue>(0.3), L"0.3"},
        {std::make_unique<VrDoubleValue>(3.14159265), L"3.14159"},
        {std::make_unique<VrDoubleValue>(1234567.0), L"1.23457e+06"},
        {std::make_unique<VrDoubleValue>(0.00001), L"1e-05"},
        {std::make_unique<VrStringValue>(L"two words"), L"two words"},
        {std::make_unique<VrUrlValue>(L"/home/a user/part.brep"), L"/home/a user/part.brep"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteText(*c.value), c.text);
    }
}

TEST(Value, ReadsBackWhatItWrites)
{
    const std::unique_ptr<VrValue> written[] = {
        std::make_unique<VrObjectIdValue>(10001),
        std::make_unique<VrIntValue>(-7),
        std::make_unique<VrBoolValue>(true),
        std::make_unique<VrDoubleValue>(2.5),
        std::make_unique<VrStringValue>(L"two words"),
        std::make_unique<VrStringValue>(L""),
        std::make_unique<VrUrlValue>(L"/home/a user/part.brep"),
    };
    const std::unique_ptr<VrValue> blanks[] = {
        std::make_unique<VrObjectIdValue>(-1),
        std::make_unique<VrIntValue>(0),
        std::make_unique<VrBoolValue>(false),
        std::make_unique<VrDoubleValue>(0.0),
        std::make_unique<VrStringValue>(L"old"),
        std::make_unique<VrStringValue>(L"old"),
        std::make_unique<VrUrlValue>(L""),
    };
    for (size_t i = 0; i < std::size(written); ++i) {
        SCOPED_TRACE(WriteText(*written[i]));
        EXPECT_TRUE(ReadText(*blanks[i], WriteText(*written[i])));
        EXPECT_TRUE(blanks[i]->IsEqual(*written[i]));
    }
}

TEST(Value, FailedReadLeavesTheOldValue)
{
    struct Case { std::unique_ptr<VrValue> value; std::wstring text; };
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
    EXPECT_TRUE(ReadText(flag, L" 0"));
    EXPECT_FALSE(flag.GetValue());
}

TEST(Value, FlagIgnoresBoolAlpha)
{
    std::wostringstream os;
    os << std::boolalpha;
    VrBoolValue(true) << os;
    EXPECT_EQ(os.str(), L"1");
}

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
    real.Assign(VrIntValue(5));
    EXPECT_EQ(real.GetValue(), 1.0);

    VrStringValue text(L"a");
    text.Assign(VrUrlValue(L"b"));
    EXPECT_EQ(text.GetValue(), L"a");
    EXPECT_FALSE(text.IsEqual(VrUrlValue(L"a")));

    real.Assign(VrDoubleValue(2.0));
    EXPECT_EQ(real.GetValue(), 2.0);
}

TEST(Value, ComparesExactly)
{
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
    EXPECT_EQ(typeid(*clone), typeid(VrStringValue));
    clone->Assign(VrStringValue(L"b"));
    EXPECT_EQ(text.GetValue(), L"a");
}
