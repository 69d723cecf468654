// Constraints: creation by key, ids, and how bound items reach them.
#include "core/base/TSingleton.h"
#include "core/param/OneWayBind.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/TConstraintCreator.h"
#include "geomex/VConstraint.h"
#include "geomex/VConstraintFactory.h"
#include "geomex/VConstraintManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Ostrel;

namespace {

using DoubleValue = VrGenericValueT<double, VrDefaultTraitT<double>>;

// Keeps "Test_Length" above 0.
class LengthConstraint : public VConstraint {
public:
    LengthConstraint() { AddParameter<double>(GetParameterManager(), 1.0, L"Test_Length"); }

    double Length() const { return GetParameterValue<double>(*this, L"Test_Length"); }

    // The caller owns the returned object. CopyFrom transfers the parameter values, so only
    // members outside the parameter manager would need copying here.
    VConstraint* Clone() const override
    {
        auto* clone = new LengthConstraint;
        clone->CopyFrom(*this);
        return clone;
    }

protected:
    // The item's id is not checked, because this class has a single parameter. A further one would
    // fall under the same rule and would have to hold a double, so adding one needs an id test
    // here.
    bool OnChangeParameter(const VrParameterItem& item) override { return GetItemValue<double>(&item) > 0.0; }
};

class ConstraintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory is shared by the whole process and owns the creator once AddCreator
        // succeeds. TearDown has to remove it again, since a key left behind would make AddCreator
        // return false in the next test's SetUp.
        auto* creator = new TConstraintCreator<LengthConstraint>(L"VTestLengthConstraint");
        ASSERT_TRUE(TSingleton<VConstraintFactory>::Instance().AddCreator(creator->GetKey(), creator));
    }
    void TearDown() override { TSingleton<VConstraintFactory>::Instance().RemoveCreator(L"VTestLengthConstraint"); }
};

}  // namespace

TEST_F(ConstraintTest, ManagerNumbersTheConstraintsItCreates)
{
    VConstraintManager manager;
    EXPECT_EQ(manager.CreateConstraint(L"VNoSuchConstraint"), nullptr);
    // Keys are compared with their case, so the lower-case spelling finds no creator. Failed
    // requests add no constraint and use up no number, which is why the first real one below gets
    // id 0.
    EXPECT_EQ(manager.CreateConstraint(L"vtestlengthconstraint"), nullptr);
    EXPECT_EQ(manager.beginConstraint(), manager.endConstraint());

    VConstraint* first = manager.CreateConstraint(L"VTestLengthConstraint");
    VConstraint* second = manager.CreateConstraint(L"VTestLengthConstraint");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetId(), 0);
    EXPECT_EQ(second->GetId(), 1);
    EXPECT_EQ(manager.FindConstraint(1), second);
    // With two constraints the valid ids are 0 and 1. The ids on either side of that range give
    // null.
    EXPECT_EQ(manager.FindConstraint(-1), nullptr);
    EXPECT_EQ(manager.FindConstraint(2), nullptr);
}

TEST_F(ConstraintTest, BoundItemsAreCopiedInThroughTheVeto)
{
    LengthConstraint constraint;
    VrParameterItem outside(L"Entity_Length", new DoubleValue(1.0), VrParamDef());
    constraint.BindParameter(L"Test_Length", &outside);

    SetItemValue<double>(&outside, 5.0);
    EXPECT_EQ(constraint.Length(), 5.0);
    // Zero is not above 0, so the change is refused and 5.0 is written back to the outside item.
    SetItemValue<double>(&outside, 0.0);
    EXPECT_EQ(constraint.Length(), 5.0);
    EXPECT_EQ(GetItemValue<double>(&outside), 5.0);
}

TEST_F(ConstraintTest, OwnItemsAreQuietAndStrangersAreRefused)
{
    LengthConstraint constraint;
    // The constraint is connected to its own item by hand. It must recognise the notification as
    // coming from its own parameter and accept it without throwing.
    OneWayBind().Connect(*constraint.GetParameter(L"Test_Length"), constraint);
    SetItemValue<double>(constraint.GetParameter(L"Test_Length"), 2.0);
    EXPECT_EQ(constraint.Length(), 2.0);

    VrParameterItem stranger(L"Other", new DoubleValue(1.0), VrParamDef());
    // Connected but never bound, so the constraint cannot match the item to one of its parameters
    // and throws.
    OneWayBind().Connect(stranger, constraint);
    try {
        SetItemValue<double>(&stranger, 2.0);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "The parameter is not registered");
    }
}

TEST_F(ConstraintTest, CloneCopiesTheParameters)
{
    LengthConstraint constraint;
    SetParameterValue<double>(constraint, L"Test_Length", 4.0);
    // Clone hands over ownership, so the pointer goes straight into a unique_ptr.
    std::unique_ptr<VConstraint> clone(constraint.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(static_cast<LengthConstraint*>(clone.get())->Length(), 4.0);
    // The clone was not created by a manager, so it has no number and reports -1.
    EXPECT_EQ(clone->GetId(), -1);

    // The base class answers with null instead of throwing, so code that clones constraints has to
    // check the result.
    VConstraint base;
    EXPECT_EQ(base.Clone(), nullptr);
}
