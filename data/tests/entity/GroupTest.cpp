// Groups, presentation entities and instances: ownership of children, refused additions, and
// what each kind answers instead of building.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/math/AxisAlignedBox.h"
#include "data/VrEntityInstance.h"
#include "data/VrGroupEntity.h"
#include "data/VrPrsEntity.h"
#include "geomex/VBuildManager.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VPrsVertex.h"

#include <iterator>
#include <memory>

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

// The two counted classes share one counter of live objects, so a mixed tree of groups and plain
// entities can be checked for leaks and double deletion with a single number. The tests build
// trees from raw pointers: an accepted AddEntity passes ownership to the group, a refused one
// leaves it where it was. The later tests compare handles and managers by address, which shows
// whether an entity kept, took over or forwarded a part.
class CountedEntity : public VrEntity {
public:
    CountedEntity() { ++alive; }
    ~CountedEntity() override { --alive; }
    // Not reset between tests, so a test that uses the counted classes has to bring it back to 0.
    static inline int alive = 0;
};

// Derives from VrGroupEntity and not from CountedEntity, so it has to adjust that class's counter
// itself.
class CountedGroup : public VrGroupEntity {
public:
    CountedGroup() { ++CountedEntity::alive; }
    ~CountedGroup() override { --CountedEntity::alive; }
};

TEST(GroupTest, DeletingAGroupDeletesEveryLevelOnce)
{
    {
        auto* outer = new CountedGroup;
        auto* inner = new CountedGroup;
        ASSERT_TRUE(inner->AddEntity(new CountedEntity));
        ASSERT_TRUE(inner->AddEntity(new CountedEntity));
        ASSERT_TRUE(outer->AddEntity(inner));
        ASSERT_TRUE(outer->AddEntity(new CountedEntity));
        // The two groups, the two entities in inner and the one in outer make 5.
        EXPECT_EQ(CountedEntity::alive, 5);
        delete outer;
    }
    // A leaked entity would leave the counter above 0, and a destructor run twice would take it
    // below.
    EXPECT_EQ(CountedEntity::alive, 0);
}

// Each refused entity would be deleted twice or form a cycle; the caller keeps it.
TEST(GroupTest, RefusedChildren)
{
    // Lives on the stack, so its destructor frees inner, child and, through inner, grandchild at
    // the end of the test.
    VrGroupEntity outer;
    auto* inner = new VrGroupEntity;
    auto* child = new VrEntity;
    auto* grandchild = new VrEntity;
    ASSERT_TRUE(inner->AddEntity(grandchild));
    ASSERT_TRUE(outer.AddEntity(inner));
    ASSERT_TRUE(outer.AddEntity(child));

    EXPECT_FALSE(outer.AddEntity(nullptr));
    EXPECT_FALSE(outer.AddEntity(child));
    EXPECT_FALSE(outer.AddEntity(&outer));
    // grandchild is not a direct child of outer; Holds finds it by descending into inner.
    EXPECT_FALSE(outer.AddEntity(grandchild));
    // inner does not hold outer, so the first check passes. The second one asks outer, which does
    // hold inner, and refuses.
    EXPECT_FALSE(inner->AddEntity(&outer));
    EXPECT_FALSE(inner->AddEntity(inner));

    EXPECT_EQ(std::distance(outer.begin(), outer.end()), 2);
    EXPECT_EQ(*outer.begin(), inner);
}

TEST(GroupTest, FindsDirectChildrenById)
{
    VrGroupEntity group;
    EXPECT_EQ(group.GetEntity(10002), nullptr);
    auto* a = new VrEntity;
    auto* b = new VrGroupEntity;
    auto* grandchild = new VrEntity;
    // Ids are set by hand because adding to a group assigns none; a project does that.
    a->SetObjectId(10002);
    b->SetObjectId(10003);
    grandchild->SetObjectId(10004);
    b->AddEntity(grandchild);
    group.AddEntity(a);
    group.AddEntity(b);
    EXPECT_EQ(group.GetEntity(10002), a);
    EXPECT_EQ(group.GetEntity(10003), b);
    // The lookup stops at direct children, so the entity inside b is not found from group.
    EXPECT_EQ(group.GetEntity(10004), nullptr);
    EXPECT_EQ(group.getDynamicClassId(), VrGroupEntity::getClassId());
    EXPECT_EQ(group.getDynamicClassId().getName(), L"VrGroupEntity");
}

TEST(GroupTest, GroupAndPresentationEntityRegenerateWithoutBuilding)
{
    VrGroupEntity group;
    const std::shared_ptr<VStableShape> groupShape = group.GetShape();
    EXPECT_TRUE(group.Regenerate());
    EXPECT_EQ(group.GetShape(), groupShape);
    EXPECT_TRUE(group.GetBBox().isNull());

    auto* point = new VPrsVertex;
    // The box is set by hand, so getting the same corners back from the entity shows that it is
    // read from the shape and not worked out from any topology.
    point->SetBBox(AxisAlignedBox(Vector3(1, 2, 3), Vector3(4, 5, 6)));
    VrPrsEntity image(point);
    EXPECT_EQ(image.getDynamicClassId().getName(), L"VrPrsEntity");
    const std::shared_ptr<VStableShape> shape = image.GetShape();
    EXPECT_TRUE(image.Regenerate());
    EXPECT_EQ(image.GetShape(), shape);
    ASSERT_EQ(shape->GetPrsShape().size(), 1u);
    // The same pointer comes back: the handle took over the shape itself, which is why the test
    // does not delete point.
    EXPECT_EQ(shape->GetPrsShape().front(), point);
    EXPECT_EQ(image.GetBBox().getMinimum(), Vector3(1, 2, 3));
    EXPECT_EQ(image.GetBBox().getMaximum(), Vector3(4, 5, 6));
    EXPECT_EQ(image.GetBuildManager()->GetSourceCount(), 0);

    VrPrsEntity none(nullptr);
    EXPECT_TRUE(none.GetShape()->GetPrsShape().empty());
}

TEST(GroupTest, InstanceAnswersWithItsTarget)
{
    VrEntity target;
    auto* box = new TestBoxSource(2.0);
    target.GetBuildManager()->AddBuilder(box);
    {
        // The inner scope ends the instance first, so the check after it can show that the target
        // and its graph outlive it.
        VrEntityInstance instance(&target);
        // The id is not forwarded: 77 stays with the instance while the target keeps -1, as
        // checked at the end of the scope.
        instance.SetObjectId(77);
        EXPECT_EQ(instance.getDynamicClassId().getName(), L"VrEntityInstance");
        EXPECT_EQ(instance.GetBuildManager(), target.GetBuildManager());
        EXPECT_EQ(instance.GetGripManager(), target.GetGripManager());
        EXPECT_EQ(instance.GetConstrainManager(), target.GetConstrainManager());
        EXPECT_EQ(instance.GetBuildParameter(), target.GetBuildParameter());
        EXPECT_TRUE(instance.Regenerate());
        EXPECT_EQ(instance.GetShape(), target.GetShape());
        box->SetSize(5.0);
        ASSERT_TRUE(target.Regenerate());
        EXPECT_EQ(instance.GetShape(), target.GetShape());
        EXPECT_EQ(instance.GetGripShape(), target.GetGripShape());
        // The instance has no GetBBox override; the target's 5.0 arrives because the inherited one
        // goes through a query that is overridden.
        EXPECT_NEAR(instance.GetBBox().getMaximum().x, 5.0, 1e-3);
        EXPECT_EQ(instance.GetObjectId(), 77);
        EXPECT_EQ(target.GetObjectId(), -1);
    }
    EXPECT_EQ(target.GetBuildManager()->GetSourceCount(), 1);

    // Without a target the calls fall back to the base class, whose empty graph makes Regenerate
    // report false.
    VrEntityInstance orphan(nullptr);
    EXPECT_FALSE(orphan.Regenerate());
    EXPECT_TRUE(orphan.GetShape()->GetTopoShape().empty());
}

}  // namespace
