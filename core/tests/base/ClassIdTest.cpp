/*
 * Checks that class ids compare by exact name, and that an object seen through a base reference
 * reports its most derived class.
 */
#include "core/base/VmClassId.h"

#include <gtest/gtest.h>

using namespace Ostrel;

namespace {
struct Base {
    VM_DECLARE_CLASS_ID(Base)
    virtual ~Base() = default;
};
struct Derived : Base {
    VM_DECLARE_CLASS_ID(Derived)
};
}  // namespace

TEST(ClassId, ComparesNamesOnly)
{
    VmClassId a(L"VBuildManager"), b(L"VBuildManager"), c(L"vbuildmanager");
    // Only a gets this link, so the equality below shows it plays no part.
    a.setSupperClassId(&c);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
}

TEST(ClassId, DynamicIdIsMostDerived)
{
    Derived d;
    const Base& asBase = d;
    EXPECT_EQ(asBase.getDynamicClassId().getName(), L"Derived");
    EXPECT_FALSE(asBase.getDynamicClassId() == Base::getClassId());
    EXPECT_TRUE(asBase.getDynamicClassId() == Derived::getClassId());
}
