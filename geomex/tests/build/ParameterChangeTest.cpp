// How parameter changes reach a build step: own items mark it, bound outside items go through the
// veto hook, anything else is refused loudly.
#include "TestSteps.h"
#include "core/param/OneWayBind.h"
#include "core/param/VrParameterHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Ostrel;

namespace {

// One bound parameter with a veto (radius above 0) and one plain parameter.
class RadiusSource : public CountingSource {
public:
    RadiusSource()
    {
        // A change of the bound item marks the step, and the item can be tied to an outside one
        // through BindParameter.
        AddBoundParameter<double>(*this, 10.0, L"Test_Radius");
        AddParameter<double>(GetParameterManager(), 1.0, L"Test_Plain");
    }

    double Radius() const { return GetParameterValue<double>(*this, L"Test_Radius"); }

protected:
    bool OnChangeParameter(const VrParameterItem& item) override
    {
        // Returning false refuses the new value. The id is compared first, so other items pass
        // without their value being read.
        return item.GetId() != L"Test_Radius" || GetItemValue<double>(&item) > 0.0;
    }
};

struct BuiltSource {
    RadiusSource source;
    std::unique_ptr<VrParameterItem> outside{
        new VrParameterItem(L"Entity_Radius", new VrGenericValueT<double, VrDefaultTraitT<double>>(10.0),
                            VrParamDef())};

    BuiltSource()
    {
        // Binding comes before the build, because Build clears the modified flag and the tests
        // rely on starting from an unmarked step. Both items hold 10.0 at this point.
        source.BindParameter(L"Test_Radius", outside.get());
        source.Build();
    }
};

}  // namespace

TEST(ParameterChange, AnOwnBoundItemMarksTheStep)
{
    BuiltSource s;
    ASSERT_FALSE(s.source.IsModified());
    SetItemValue<double>(s.source.GetParameter(L"Test_Radius"), 5.0);
    EXPECT_TRUE(s.source.IsModified());
}

TEST(ParameterChange, ABoundOutsideItemIsCopiedInThroughTheVeto)
{
    BuiltSource s;
    SetItemValue<double>(s.outside.get(), 4.0);
    EXPECT_EQ(s.source.Radius(), 4.0);
    EXPECT_TRUE(s.source.IsModified());

    // The hook refuses -1.0, so the step keeps 4.0 and the outside item is set back to it. The two
    // sides therefore agree again after a veto.
    SetItemValue<double>(s.outside.get(), -1.0);
    EXPECT_EQ(s.source.Radius(), 4.0);
    EXPECT_EQ(GetItemValue<double>(s.outside.get()), 4.0);  // the restored value flowed back
}

TEST(ParameterChange, AChangeOfTheOwnParameterFlowsOut)
{
    BuiltSource s;
    SetParameterValue<double>(s.source, L"Test_Radius", 7.0);
    EXPECT_EQ(GetItemValue<double>(s.outside.get()), 7.0);
}

TEST(ParameterChange, AnItemNeitherOwnNorBoundIsNotRegistered)
{
    BuiltSource s;
    VrParameterItem stranger(L"Other", new VrGenericValueT<double, VrDefaultTraitT<double>>(1.0), VrParamDef());
    // Connect makes the item notify the step, but without BindParameter the step has no own
    // parameter to copy the value to. It throws, and the exception passes out through SetItemValue
    // to whoever changed the item.
    OneWayBind().Connect(stranger, s.source);
    try {
        SetItemValue<double>(&stranger, 2.0);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "The parameter is not registered");
    }
    EXPECT_EQ(s.source.Radius(), 10.0);
}

TEST(ParameterChange, CopyFromTakesTheParametersAndStartsOver)
{
    BuiltSource s;
    // 3.0 differs from the 10.0 that the constructor sets, so finding it in the copy proves that
    // the value was transferred.
    SetItemValue<double>(s.outside.get(), 3.0);
    s.source.Build();

    RadiusSource copy;
    // Built first so that the copy has an output and a cleared flag; CopyFrom must drop the output
    // and mark the step again.
    copy.Build();
    EXPECT_TRUE(copy.CopyFrom(s.source));
    EXPECT_EQ(copy.Radius(), 3.0);
    EXPECT_EQ(GetParameterValue<double>(copy, L"Test_Plain"), 1.0);
    EXPECT_TRUE(copy.IsModified());
    EXPECT_EQ(copy.GetOutput(), nullptr);

    // The copy's items are its own: changing them leaves the original alone.
    SetItemValue<double>(copy.GetParameter(L"Test_Radius"), 8.0);
    EXPECT_EQ(s.source.Radius(), 3.0);
    EXPECT_EQ(GetItemValue<double>(s.outside.get()), 3.0);
}
