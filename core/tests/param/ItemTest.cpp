/*
 * Checks parameter items alone, linked in pairs by TwoWayBind, and held by a manager. Emissions
 * counts what an item sends out, which tells a real change from an ignored write. The rule behind
 * most tests is that an item emits only when the new value has its code and differs from the old
 * one; this is also what stops two linked items from calling each other without end. The copy
 * tests add that values are cloned while connections stay with the item that made them.
 */
#include "core/param/TwoWayBind.h"
#include "core/param/VrGenericValueT.h"
#include "core/param/VrParameterItem.h"
#include "core/param/VrParameterManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ostrel;

namespace {

// Counts the emissions of one item.
struct Emissions {
    // The lambda keeps a pointer to this counter, so the counter must not move and must outlive
    // the last emission of the item.
    explicit Emissions(VrParameterItem& item)
    {
        item.Connect([this](const VrParameterItem*) { ++count; });
    }
    int count = 0;
};

// Returns a bare new item; the caller has to pass it to a manager that accepts it or put it into a
// smart pointer.
VrParameterItem* DoubleItem(const std::wstring& id, double value)
{
    return new VrParameterItem(id, new VrDoubleValue(value), VrParamDef());
}

// The cast is unchecked, so the item must have a value and that value must be a VrDoubleValue.
double DoubleOf(const VrParameterItem& item)
{
    return static_cast<const VrDoubleValue*>(item.GetValue())->GetValue();
}

}  // namespace

TEST(ParamDef, DefaultIsInvisibleSystemParameter)
{
    const VrParamDef def;
    EXPECT_FALSE(def.IsVisible());
    EXPECT_TRUE(def.IsSystem());
    EXPECT_FALSE(def.IsReadOnly());
    EXPECT_FALSE(def.IsGroup());

    const VrParamDef shown(L"Radius", L"Shape", L"The radius", true, true, false);
    EXPECT_EQ(shown.GetCaption(), L"Radius");
    EXPECT_EQ(shown.GetGroupId(), L"Shape");
    EXPECT_EQ(shown.GetDescription(), L"The radius");
    EXPECT_TRUE(shown.IsReadOnly() && shown.IsVisible() && shown.IsSystem());
}

TEST(ParameterItem, EmitsOnlyForAChangedValueOfItsCode)
{
    VrParameterItem item(L"R", new VrDoubleValue(1.0), VrParamDef());
    Emissions heard(item);

    item.SetValue(VrDoubleValue(1.0));
    EXPECT_EQ(heard.count, 0);
    // A value of another code is dropped without conversion or error, so the item still holds 1.0
    // and not 2.
    item.SetValue(VrIntValue(2));
    EXPECT_EQ(heard.count, 0);
    EXPECT_EQ(DoubleOf(item), 1.0);
    item.SetValue(VrDoubleValue(2.0));
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(DoubleOf(item), 2.0);
}

// An item without a value has no code, so no value can match it and SetValue does nothing. Attach
// is the way to give it one, and it does so without emitting.
TEST(ParameterItem, WithoutValueIgnoresEverything)
{
    VrParameterItem item;
    Emissions heard(item);
    item.SetValue(VrDoubleValue(2.0));
    EXPECT_EQ(heard.count, 0);
    EXPECT_FALSE(item.IsValid());
    EXPECT_EQ(item.GetValueType(), VrValue::VT_NONE);

    item.Attach(new VrIntValue(3));
    EXPECT_EQ(item.GetValueType(), VrValue::VT_INT);
    EXPECT_EQ(heard.count, 0);
}

TEST(ParameterItem, MutualListenersSettleAfterOneRound)
{
    VrParameterItem a(L"A", new VrDoubleValue(1.0), VrParamDef());
    VrParameterItem b(L"B", new VrDoubleValue(1.0), VrParamDef());
    // The temporary bind is gone after this statement, yet the link stays: destroying a bind does
    // not disconnect it.
    TwoWayBind().Connect(a, b);
    Emissions heardA(a), heardB(b);

    // a takes 5 and emits, b takes 5 and emits, and a already holds 5, so the round ends with one
    // emission each.
    a.SetValue(VrDoubleValue(5.0));
    EXPECT_EQ(DoubleOf(b), 5.0);
    EXPECT_EQ(heardA.count, 1);
    EXPECT_EQ(heardB.count, 1);

    // NaN compares unequal to itself under the usual operator, so the pair would never settle
    // unless items treated two NaNs as the same value.
    b.SetValue(VrDoubleValue(std::nan("")));
    EXPECT_EQ(heardA.count, 2);
    EXPECT_EQ(heardB.count, 2);
}

TEST(ParameterItem, CopyClonesTheValueAndDropsConnections)
{
    VrParameterItem source(L"S", new VrDoubleValue(1.0), VrParamDef());
    VrParameterItem listener(L"L", new VrDoubleValue(0.0), VrParamDef());
    TwoWayBind().Connect(source, listener);

    VrParameterItem copy(source);
    Emissions heardCopy(copy);
    // The copy emits to its own listener only; neither the source nor the item linked to the
    // source moves.
    copy.SetValue(VrDoubleValue(9.0));
    EXPECT_EQ(heardCopy.count, 1);
    EXPECT_EQ(DoubleOf(source), 1.0);
    EXPECT_EQ(DoubleOf(listener), 0.0);

    // Assignment keeps the assigned item's own connections.
    VrParameterItem other(L"O", new VrDoubleValue(3.0), VrParamDef());
    // The id and a clone of the value come over from other. The link to listener belongs to source
    // and survives, so the 4.0 set below still reaches listener, while other keeps 3.0.
    source = other;
    EXPECT_EQ(source.GetId(), L"O");
    source.SetValue(VrDoubleValue(4.0));
    EXPECT_EQ(DoubleOf(listener), 4.0);
    EXPECT_EQ(DoubleOf(other), 3.0);
}

TEST(ParameterItem, DestroyedListenerIsDisconnected)
{
    VrParameterItem source(L"S", new VrDoubleValue(1.0), VrParamDef());
    // Declared outside the inner block so that the connection can still be asked about after the
    // listener is gone.
    TwoWayBind bind;
    {
        VrParameterItem listener(L"L", new VrDoubleValue(1.0), VrParamDef());
        bind.Connect(source, listener);
        ASSERT_TRUE(bind.m_forward.connected());
    }
    // The source's own signal still lives, so only the listener's destructor can end this.
    EXPECT_FALSE(bind.m_forward.connected());
    EXPECT_FALSE(bind.m_backward.connected());
    // With the link still in place, this would call into the destroyed listener.
    source.SetValue(VrDoubleValue(2.0));
    EXPECT_EQ(DoubleOf(source), 2.0);
}

TEST(ParameterManager, RefusesATakenId)
{
    VrParameterManager manager;
    EXPECT_TRUE(manager.AddParameter(DoubleItem(L"R", 1.0)));
    // A refused item stays with the caller, so the smart pointer keeps it and frees it at the end.
    std::unique_ptr<VrParameterItem> refused(DoubleItem(L"R", 2.0));
    EXPECT_FALSE(manager.AddParameter(refused.get()));
    EXPECT_FALSE(manager.AddParameter(nullptr));
    EXPECT_EQ(DoubleOf(*manager.FindParameter(L"R")), 1.0);
    EXPECT_EQ(manager.FindParameter(L"missing"), nullptr);
}

TEST(ParameterManager, IteratesInIdOrder)
{
    VrParameterManager manager;
    // Ids are ordered by character code and case matters: B is 66, a is 97 and b is 98, which
    // gives Bab whatever the order of insertion.
    for (const wchar_t* id : {L"b", L"B", L"a"}) {
        manager.AddParameter(DoubleItem(id, 0.0));
    }
    std::wstring order;
    for (auto it = manager.beginParameter(); it != manager.endParameter(); ++it) {
        EXPECT_EQ(it->first, it->second->GetId());
        order += it->first;
    }
    EXPECT_EQ(order, L"Bab");
}

TEST(ParameterManager, CopyHoldsIndependentItemsWithoutConnections)
{
    VrParameterManager original;
    original.AddParameter(DoubleItem(L"R", 1.0));
    VrParameterItem outside(L"out", new VrDoubleValue(1.0), VrParameterItem().GetParamDef());
    TwoWayBind().Connect(*original.FindParameter(L"R"), outside);

    VrParameterManager copy(original);
    VrParameterManager assigned;
    assigned.AddParameter(DoubleItem(L"old", 0.0));
    // Assignment replaces the whole contents, so the item called old must be gone afterwards.
    assigned = original;
    // Assigning a manager to itself must not clear it first; the lookup of R in the loop below
    // would then find nothing.
    assigned = assigned;
    EXPECT_EQ(assigned.FindParameter(L"old"), nullptr);

    for (VrParameterManager* manager : {&copy, &assigned}) {
        VrParameterItem* item = manager->FindParameter(L"R");
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item, original.FindParameter(L"R"));
        Emissions heard(*item);
        item->SetValue(VrDoubleValue(7.0));
        EXPECT_EQ(heard.count, 1);
        EXPECT_EQ(DoubleOf(*original.FindParameter(L"R")), 1.0);
        EXPECT_EQ(DoubleOf(outside), 1.0);
    }

    // Nor do the copies listen to what the original item listens to.
    outside.SetValue(VrDoubleValue(2.0));
    EXPECT_EQ(DoubleOf(*original.FindParameter(L"R")), 2.0);
    EXPECT_EQ(DoubleOf(*copy.FindParameter(L"R")), 7.0);
    EXPECT_EQ(DoubleOf(*assigned.FindParameter(L"R")), 7.0);
}
