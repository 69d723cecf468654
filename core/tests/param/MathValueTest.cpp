/*
 * Checks the values with math payloads: reading them from text, cloning them, and keeping them
 * apart from other payload types. Each read starts from a known payload, so a test can tell a
 * value that was kept from one that was emptied or half overwritten. The last test goes through
 * the manager helpers, where the C++ type of the argument alone picks the value class.
 */
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "core/tests/param/ValueText.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using namespace Ostrel;
using VMath::Vector3;

namespace {

using Points = std::vector<Vector3>;

const Points kTwoPoints{Vector3(1, 2, 3), Vector3(4, 5, 6)};

}  // namespace

TEST(MathValue, QuaternionReadsIntoW)
{
    VrQuaternionValue rotation(VMath::Quaternion(0, 0, 0, 0));
    // The text holds x y z w, while the constructor takes w first. Starting from four zeros, the 1
    // in w can only come from the last number read.
    EXPECT_TRUE(ReadText(rotation, L"0 0 0 1"));
    EXPECT_EQ(rotation.GetValue().w, 1.0);
    EXPECT_EQ(rotation.GetValue().x, 0.0);
}

TEST(MathValue, PointListCounts)
{
    struct Case { std::wstring text; bool good; Points expected; };
    // The first number is the count, followed by three numbers for each point, so 2 needs six
    // more. The two billion case runs out of text at the second point and has to fail like the
    // shorter one, so the count must not be trusted as a size to allocate.
    const Case cases[] = {
        {L"2 1 2 3 4 5 6", true, kTwoPoints},
        {L"-1", true, {Vector3(9, 9, 9)}},             // a negative count keeps the points
        {L"0", true, {}},                               // zero empties the list
        {L"x", false, {Vector3(9, 9, 9)}},              // not a number: kept
        {L"3 1 2 3 4 5 6", false, {Vector3(9, 9, 9)}},  // fewer points than counted
        {L"2000000000 1 2 3", false, {Vector3(9, 9, 9)}},
        {L"1 1 2 y", false, {Vector3(9, 9, 9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VrVector3ArrayValue points(Points{Vector3(9, 9, 9)});
        EXPECT_EQ(ReadText(points, c.text), c.good);
        EXPECT_EQ(points.GetValue(), c.expected);
    }
}

TEST(MathValue, FailedReadsLeaveTheOldValue)
{
    VrVector3Value point(Vector3(1, 2, 3));
    // Two good numbers come before the bad one; the point must not end up as (4, 5, 3).
    EXPECT_FALSE(ReadText(point, L"4 5 z"));
    EXPECT_EQ(point.GetValue(), Vector3(1, 2, 3));

    VrColourValue colour(VMath::ColourValue(0, 0, 1, 1));
    // A colour needs four numbers, so three are a failure and not a colour with a default alpha.
    EXPECT_FALSE(ReadText(colour, L"1 1 1"));
    EXPECT_TRUE(colour.GetValue() == VMath::ColourValue(0, 0, 1, 1));
}

TEST(MathValue, PointListCloneIsIndependent)
{
    VrVector3ArrayValue points(kTwoPoints);
    const std::unique_ptr<VrValue> clone(points.Clone());
    clone->Assign(VrVector3ArrayValue(Points{Vector3(0, 0, 0)}));
    EXPECT_EQ(points.GetValue(), kTwoPoints);
    EXPECT_FALSE(points.IsEqual(*clone));
    EXPECT_FALSE(points.IsEqual(VrVector3ArrayValue(Points{Vector3(1, 2, 3), Vector3(4, 5, 7)})));
}

TEST(MathValue, TextAndPointListNeverMix)
{
    VrStringValue text(L"abc");
    VrVector3ArrayValue points(kTwoPoints);
    // These two classes throw on a mix-up, whereas assigning an int value to a double value is
    // silently ignored. The text must still be intact after the throw.
    EXPECT_THROW(text.Assign(points), std::bad_cast);
    EXPECT_THROW(points.IsEqual(text), std::bad_cast);
    EXPECT_EQ(text.GetValue(), L"abc");

    try {
        // value_cast reports the mismatch with its own message instead of letting std::bad_cast
        // through.
        value_cast<std::wstring>(&points);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Mismatch value type");
    }
    EXPECT_THROW(value_cast<Points>(&text), std::runtime_error);
    EXPECT_EQ(value_cast<Points>(&points), kTwoPoints);
}

TEST(MathValue, HelpersDeduceTheMathTraits)
{
    VrParameterManager manager;
    AddParameter(manager, Vector3(0, 0, 0), L"Center");
    AddParameter(manager, VMath::Quaternion(), L"Rotation");
    AddParameter(manager, VMath::ColourValue::Blue, L"Colour");
    AddParameter(manager, kTwoPoints, L"Points");
    SetParameterValue(manager, L"Center", Vector3(1, 1, 1));
    EXPECT_EQ(GetParameterValue<Vector3>(manager, L"Center"), Vector3(1, 1, 1));
    EXPECT_EQ(manager.FindParameter(L"Rotation")->GetValueType(), VrValue::VT_QUATERNION);
    EXPECT_EQ(manager.FindParameter(L"Colour")->GetValueType(), VrValue::VT_COLOUR);
    EXPECT_EQ(GetParameterValue<Points>(manager, L"Points").size(), 2u);
}
