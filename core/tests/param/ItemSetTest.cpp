/*
 * Exercises a parameter set from both ends: values set through the set itself, and values arriving
 * from outside items bound to its own items by id. TestSet supplies the two hooks: OnChanged
 * copies a heard outside item into the bound own item, and OnChangeParameter may refuse the
 * result. Recorder keeps the emitted values in order, which is how the tests see a refused value
 * go out and the old one follow. The last tests cover the lifetime of sets and bound items, and
 * the bind classes on bare items.
 */
#include "core/param/OneWayBind.h"
#include "core/param/OneWayToSourceBind.h"
#include "core/param/TwoWayBind.h"
#include "core/param/VrParameterHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Ostrel;

namespace {

// Reacts as a build step does: a bound outside item is copied in through SetParameter, and the
// veto refuses values the predicate rejects.
class TestSet : public VrParameterItemSet {
public:
    void OnChanged(const VrParameterItem* item) override
    {
        heard.push_back(item);
        // Each entry pairs an outside item with the id of an own item. SetParameter may change the
        // outside item again and so re-enter this handler; the round ends there because an equal
        // value is not set a second time.
        for (auto it = beginBinder(); it != endBinder(); ++it) {
            if (it->first == item) {
                SetParameter(it->second, *item->GetValue());
            }
        }
    }

    // Takes every value until a test swaps in a stricter predicate such as PositiveOnly.
    std::function<bool(const VrParameterItem&)> accept = [](const VrParameterItem&) { return true; };
    std::vector<const VrParameterItem*> heard;
    // Counts the calls of the hook, refused ones included, so a test can tell a refusal from a
    // value that never got as far as the hook.
    int asked = 0;

protected:
    // Runs when the item already holds the new value, so the predicate can read it from the item.
    // Returning false makes the set put the old value back.
    bool OnChangeParameter(const VrParameterItem& item) override
    {
        ++asked;
        return accept(item);
    }
};

// Zero is refused as well as negative numbers. The item must hold a double, since GetItemValue
// throws on any other code.
bool PositiveOnly(const VrParameterItem& item)
{
    return GetItemValue<double>(&item) > 0.0;
}

// The connected lambda captures this, so a recorder must stay where it was built and outlive the
// last emission of its item.
struct Recorder {
    explicit Recorder(VrParameterItem& item)
    {
        item.Connect([this](const VrParameterItem* changed) { values.push_back(GetItemValue<double>(changed)); });
    }
    std::vector<double> values;
};

// Turns an exception into its message, so that throwing and non-throwing actions fit into one
// table of expected texts.
std::string ThrownText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

class ItemSet : public ::testing::Test {
protected:
    // Radius is a double and Count an int, which gives the mismatch cases a wrong type to ask for.
    // Items added straight to the manager are not heard by the set; AddBoundParameter is what
    // connects them.
    void SetUp() override
    {
        AddParameter(set.GetParameterManager(), 10.0, L"Radius");
        AddParameter(set.GetParameterManager(), 3, L"Count");
    }

    TestSet set;
};

}  // namespace

TEST_F(ItemSet, SetParameterAcceptsAChangedValue)
{
    Recorder heard(*set.GetParameter(L"Radius"));
    EXPECT_TRUE(set.SetParameter(L"Radius", VrDoubleValue(5.0)));
    EXPECT_EQ(GetParameterValue<double>(set, L"Radius"), 5.0);
    EXPECT_EQ(heard.values, std::vector<double>{5.0});
    EXPECT_EQ(set.asked, 1);
}

TEST_F(ItemSet, SetParameterReportsFalseWithoutAskingTheHook)
{
    Recorder heard(*set.GetParameter(L"Radius"));
    EXPECT_FALSE(set.SetParameter(L"Radius", VrDoubleValue(10.0)));  // equal
    EXPECT_FALSE(set.SetParameter(L"Radius", VrIntValue(4)));        // another code
    EXPECT_FALSE(set.SetParameter(L"Missing", VrDoubleValue(1.0)));
    // This item exists but has no value, so there is no code that the new value could match.
    set.GetParameterManager().AddParameter(new VrParameterItem(L"Empty", nullptr, VrParamDef()));
    EXPECT_FALSE(set.SetParameter(L"Empty", VrDoubleValue(1.0)));
    // Zero calls show that each false above was decided before the hook, not by a refusal.
    EXPECT_EQ(set.asked, 0);
    EXPECT_TRUE(heard.values.empty());
    EXPECT_EQ(GetParameterValue<double>(set, L"Radius"), 10.0);
}

TEST_F(ItemSet, RefusedValueIsEmittedThenRestored)
{
    set.accept = PositiveOnly;
    VrParameterItem outside(L"Outside", new VrDoubleValue(10.0), VrParamDef());
    set.BindParameter(L"Radius", &outside);
    Recorder heard(*set.GetParameter(L"Radius"));
    Recorder heardOutside(outside);
    // Radius goes from 10 to -1 and emits, the binding carries -1 to the outside item, and only
    // then is the hook asked. Its refusal sets Radius back to 10, which emits again and takes the
    // outside item along. A listener must therefore cope with a value that is withdrawn straight
    // away.
    EXPECT_FALSE(set.SetParameter(L"Radius", VrDoubleValue(-1.0)));
    EXPECT_EQ(heard.values, (std::vector<double>{-1.0, 10.0}));
    EXPECT_EQ(heardOutside.values, (std::vector<double>{-1.0, 10.0}));
    EXPECT_EQ(GetParameterValue<double>(set, L"Radius"), 10.0);
    EXPECT_EQ(GetItemValue<double>(&outside), 10.0);
}

// Unlike SetParameter, the free helper asks the hook even when the value is equal. The count goes
// 1 for 10.0, 2 for the refused 0.0 and 3 for 2.0; the unknown id adds nothing and does not throw.
TEST_F(ItemSet, SetParameterValueAsksTheHookAlways)
{
    set.accept = PositiveOnly;
    Recorder heard(*set.GetParameter(L"Radius"));
    SetParameterValue(set, L"Radius", 10.0);  // equal: no emission, the hook is still asked
    EXPECT_EQ(set.asked, 1);
    SetParameterValue(set, L"Radius", 0.0);
    EXPECT_EQ(heard.values, (std::vector<double>{0.0, 10.0}));
    SetParameterValue(set, L"Radius", 2.0);
    EXPECT_EQ(GetParameterValue<double>(set, L"Radius"), 2.0);
    SetParameterValue(set, L"Missing", 2.0);
    EXPECT_EQ(set.asked, 3);
}

TEST_F(ItemSet, ThrowsTheSystemMessages)
{
    VrParameterManager& manager = set.GetParameterManager();
    manager.AddParameter(new VrParameterItem(L"Empty", nullptr, VrParamDef()));
    const VrParameterItem* empty = manager.FindParameter(L"Empty");
    struct Case { std::function<void()> action; std::string text; };
    // The text depends on the way in: a missing id reads differently through the set than through
    // the manager. A null item makes GetItemValue throw, while SetItemValue passes over it
    // silently, as the last row shows.
    const Case cases[] = {
        {[&] { GetParameterValue<double>(set, L"Missing"); }, "Can't find the parameter item"},
        {[&] { GetParameterValue<double>(manager, L"Missing"); }, "Can't find parameter!"},
        {[&] { SetParameterValue(manager, L"Missing", 1.0); }, "Can't find parameter!"},
        {[&] { GetParameterValue<double>(set, L"Empty"); }, "m_pValue of VrParameterItem is NULL!"},
        {[&] { GetParameterValue<double>(manager, L"Empty"); }, "m_pValue of VrParameterItem is NULL!"},
        {[&] { SetParameterValue(set, L"Empty", 1.0); }, "m_pValue of VrParameterItem is NULL!"},
        {[&] { GetItemValue<double>(empty); }, "m_pValue of VrParameterItem is NULL!"},
        {[&] { GetParameterValue<double>(set, L"Count"); }, "Mismatch value type"},
        {[&] { GetParameterValue<std::wstring, VrUrlTrait>(manager, L"Radius"); }, "Mismatch value type"},
        {[&] { SetParameterValue(set, L"Count", 1.0); }, "Mismatch value type"},
        {[&] { value_cast<int>(nullptr); }, "Mismatch value type"},
        {[&] { GetItemValue<double>(set.GetParameter(L"Missing")); }, "Can't find the parameter item"},
        {[&] { SetItemValue(set.GetParameter(L"Missing"), 1.0); }, "(nothing thrown)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThrownText(c.action), c.text);
    }
    // The failing calls on the set throw before the hook is asked.
    EXPECT_EQ(set.asked, 0);
}

// Both items carry a std::wstring, so the payload type alone cannot tell them apart. The trait
// picks the value class, and reading the path without naming VrUrlTrait fails although the payload
// type is the same.
TEST_F(ItemSet, TextAndPathAreDistinctValueClasses)
{
    AddParameter(set.GetParameterManager(), std::wstring(L"name"), L"Name");
    AddParameter<std::wstring, VrUrlTrait>(set.GetParameterManager(), L"/a b/c", L"File");
    EXPECT_EQ(GetParameterValue<std::wstring>(set, L"Name"), L"name");
    EXPECT_EQ((GetParameterValue<std::wstring, VrUrlTrait>(set, L"File")), L"/a b/c");
    EXPECT_EQ(ThrownText([&] { GetParameterValue<std::wstring>(set, L"File"); }), "Mismatch value type");
}

TEST_F(ItemSet, AddParameterRefusesATakenId)
{
    // A null result is the only sign of a taken id; the item already there keeps its value of
    // 10.0, as checked below.
    EXPECT_EQ(AddParameter(set.GetParameterManager(), 1.0, L"Radius"), nullptr);
    EXPECT_EQ(AddBoundParameter(set, 1.0, L"Radius"), nullptr);
    EXPECT_EQ(GetParameterValue<double>(set, L"Radius"), 10.0);
    // The type of the literal picks the value class, so true gives a VT_BOOL item. With no
    // definition passed, the item is not visible.
    const VrParameterItem* item = AddParameter(set.GetParameterManager(), true, L"Flag");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetValueType(), VrValue::VT_BOOL);
    EXPECT_FALSE(item->GetParamDef().IsVisible());
}

TEST_F(ItemSet, BoundParameterIsHeardBySet)
{
    VrParameterItem* height = AddBoundParameter(set, 1.0, L"Height");
    // Of these three calls only the first emits: the second brings an equal value and the third an
    // int for a double item. So the set hears the item once.
    SetItemValue(height, 2.0);
    SetItemValue(height, 2.0);
    SetItemValue(height, 2);  // another code: ignored
    EXPECT_EQ(set.heard, std::vector<const VrParameterItem*>{height});
}

TEST_F(ItemSet, BindParameterPropagatesBothWays)
{
    VrParameterItem outside(L"Outside", new VrDoubleValue(1.0), VrParamDef());
    // Radius stays at 10 and the outside item at 1 until one of them changes; the first change on
    // either side brings them together.
    set.BindParameter(L"Radius", &outside);
    EXPECT_EQ(GetItemValue<double>(&outside), 1.0);  // nothing is copied at bind time

    // This direction runs through OnChanged of the set, which copies the value in with
    // SetParameter. The opposite direction below needs no help from OnChanged.
    SetItemValue(&outside, 4.0);
    EXPECT_EQ(GetParameterValue<double>(set, L"Radius"), 4.0);

    EXPECT_TRUE(set.SetParameter(L"Radius", VrDoubleValue(6.0)));
    EXPECT_EQ(GetItemValue<double>(&outside), 6.0);
}

TEST_F(ItemSet, RefusedOutsideValueIsAnsweredWithTheOldValue)
{
    set.accept = PositiveOnly;
    VrParameterItem outside(L"Outside", new VrDoubleValue(10.0), VrParamDef());
    // Connected before the binding, so it hears each emission before the set reacts to it.
    Recorder heardOutside(outside);
    set.BindParameter(L"Radius", &outside);
    Recorder heardOwn(*set.GetParameter(L"Radius"));

    // The set copies -2 into Radius, which emits it, and the hook refuses. Radius returns to 10
    // and emits again, which sets the outside item to 10 too. The set hears that second change,
    // finds Radius equal and stops, so each recorder ends with two values.
    SetItemValue(&outside, -2.0);
    EXPECT_EQ(GetParameterValue<double>(set, L"Radius"), 10.0);
    EXPECT_EQ(GetItemValue<double>(&outside), 10.0);
    EXPECT_EQ(heardOwn.values, (std::vector<double>{-2.0, 10.0}));
    EXPECT_EQ(heardOutside.values, (std::vector<double>{-2.0, 10.0}));
}

TEST_F(ItemSet, BindParameterKeepsTheFirstBinding)
{
    VrParameterItem outside(L"Outside", new VrDoubleValue(1.0), VrParamDef());
    AddParameter(set.GetParameterManager(), 20.0, L"Height");
    set.BindParameter(L"Radius", &outside);
    // The outside item already belongs to Radius, so this call changes nothing: Height stays at 20
    // when the outside item moves to 2. The null item in the next call is ignored as well and does
    // not undo the binding.
    set.BindParameter(L"Height", &outside);
    set.BindParameter(L"Radius", nullptr);

    ASSERT_EQ(std::distance(set.beginBinder(), set.endBinder()), 1);
    EXPECT_EQ(set.beginBinder()->second, L"Radius");
    SetItemValue(&outside, 2.0);
    EXPECT_EQ(GetParameterValue<double>(set, L"Radius"), 2.0);
    EXPECT_EQ(GetParameterValue<double>(set, L"Height"), 20.0);
    EXPECT_EQ(set.heard.size(), 1u);  // heard once, not once per attempted binding
}

// The set connects to the outside item even though it has no item of that id. The change is heard,
// SetParameter finds nothing to set, and the hook is not asked.
TEST_F(ItemSet, BindingToAnUnknownIdOnlyListens)
{
    VrParameterItem outside(L"Outside", new VrDoubleValue(1.0), VrParamDef());
    set.BindParameter(L"Missing", &outside);
    SetItemValue(&outside, 2.0);
    EXPECT_EQ(set.heard.size(), 1u);
    EXPECT_EQ(set.asked, 0);
}

TEST(ItemSetLifetime, DestroyedSetNoLongerListens)
{
    VrParameterItem outside(L"Outside", new VrDoubleValue(1.0), VrParamDef());
    // The storage outlives the set, so a call that still reached it would abort on its pure
    // OnChanged instead of passing by luck in freed memory.
    std::optional<TestSet> set;
    set.emplace();
    AddBoundParameter(*set, 1.0, L"Radius");
    set->BindParameter(L"Radius", &outside);
    SetItemValue(&outside, 2.0);
    EXPECT_EQ(GetParameterValue<double>(*set, L"Radius"), 2.0);
    set.reset();

    // The outside item outlives the set, so the destructor of the set has to end the connection.
    // The item itself goes on taking new values.
    SetItemValue(&outside, 3.0);
    EXPECT_EQ(GetItemValue<double>(&outside), 3.0);
}

// Bindings are looked up by the address of the outside item, and the first one wins. An entry left
// behind by the destroyed item would make the second BindParameter at the same address look like a
// repeat and be ignored.
TEST(ItemSetLifetime, ItemAtTheAddressOfADestroyedBoundItemCanBeBound)
{
    TestSet set;
    AddParameter(set.GetParameterManager(), 1.0, L"Center");
    auto grip = std::make_unique<VrParameterItem>(L"Grip", new VrDoubleValue(1.0), VrParamDef());
    set.BindParameter(L"Center", grip.get());
    grip.reset();
    // The allocator usually hands out the freed address again; the binding must hold either way.
    grip = std::make_unique<VrParameterItem>(L"Grip", new VrDoubleValue(1.0), VrParamDef());
    set.BindParameter(L"Center", grip.get());
    SetItemValue(grip.get(), 2.0);
    EXPECT_EQ(GetParameterValue<double>(set, L"Center"), 2.0);
    EXPECT_TRUE(set.SetParameter(L"Center", VrDoubleValue(3.0)));
    EXPECT_EQ(GetItemValue<double>(grip.get()), 3.0);
}

TEST(Binds, ConnectReplacesTheOlderConnection)
{
    VrParameterItem a(L"A", new VrDoubleValue(0.0), VrParamDef());
    VrParameterItem b(L"B", new VrDoubleValue(0.0), VrParamDef());
    VrParameterItem c(L"C", new VrDoubleValue(0.0), VrParamDef());

    OneWayBind bind;
    bind.Connect(a, b);
    // The second Connect drops the link from a to b, so b stays at 0 while c follows a.
    bind.Connect(a, c);
    SetItemValue(&a, 1.0);
    EXPECT_EQ(GetItemValue<double>(&b), 0.0);
    EXPECT_EQ(GetItemValue<double>(&c), 1.0);
    // A copy refers to the same connection, not to a new one. Disconnecting through it cuts the
    // link of bind too, and c stays at 1 when a moves to 2.
    const OneWayBind copy = bind;
    copy.m_connection.disconnect();
    SetItemValue(&a, 2.0);
    EXPECT_EQ(GetItemValue<double>(&c), 1.0);
}

TEST(Binds, DirectionsOfTheThreeBinds)
{
    VrParameterItem a(L"A", new VrDoubleValue(0.0), VrParamDef());
    VrParameterItem b(L"B", new VrDoubleValue(0.0), VrParamDef());

    // Here the second item drives the first: a change of a leaves b at 0, while a change of b
    // reaches a.
    OneWayToSourceBind toSource;
    toSource.Connect(a, b);
    SetItemValue(&a, 1.0);
    EXPECT_EQ(GetItemValue<double>(&b), 0.0);
    SetItemValue(&b, 2.0);
    EXPECT_EQ(GetItemValue<double>(&a), 2.0);
    // If this link stayed, it would still carry 5.0 from b to a after the two-way bind is cut, and
    // the last check would find 5 instead of 4.
    toSource.Disconnect();

    TwoWayBind both;
    both.Connect(a, b);
    SetItemValue(&a, 3.0);
    EXPECT_EQ(GetItemValue<double>(&b), 3.0);
    SetItemValue(&b, 4.0);
    EXPECT_EQ(GetItemValue<double>(&a), 4.0);
    both.Disconnect();
    SetItemValue(&b, 5.0);
    EXPECT_EQ(GetItemValue<double>(&a), 4.0);
}
