// Objects and entities: the states of a new entity, the id and name items, regeneration and the
// handles it hands out, which must stay usable after later builds and after the entity is gone.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/math/AxisAlignedBox.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "geomex/VBuildManager.h"
#include "geomex/VConstraintManager.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VPrsShape.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace Ostrel;
using VMath::Vector3;

namespace {

// The model graph holds one box source.
struct BoxEntity {
    // Initialised before box, and the constructor body then puts box into the entity's model
    // graph. The tests keep box as a plain pointer to steer the source and never delete it
    // themselves.
    std::unique_ptr<VrEntity> entity = std::make_unique<VrEntity>();
    TestBoxSource* box = new TestBoxSource(1.0);

    BoxEntity() { entity->GetBuildManager()->AddBuilder(box); }
};

// Measures the handle rather than the entity, so a superseded handle can still be checked once the
// entity has moved on to another.
double MaxX(const VStableShape& shape)
{
    return shape.GetBBox().getMaximum().x;
}

// A new entity is complete but empty: both handles exist and are distinct objects, so callers need
// no null check. With no source in the graph Regenerate reports false and has to leave both
// handles as they were.
TEST(EntityTest, NewEntityHoldsEmptyPartsAndFailsToRegenerate)
{
    VrEntity entity;
    EXPECT_EQ(entity.GetObjectId(), -1);
    EXPECT_EQ(entity.GetId(), -1);
    EXPECT_EQ(entity.GetName(), L"");
    EXPECT_EQ(entity.GetEntityBuilder(), L"");
    EXPECT_EQ(VrObject::ObjectId, L"VrObject_ObjectId");
    EXPECT_EQ(VrObject::Name, L"VrObject_Name");
    EXPECT_EQ(entity.getDynamicClassId().getName(), L"VrEntity");
    // The id item carries the object-id value type instead of a plain integer type, which is what
    // the trait in the VrObject constructor brings about.
    EXPECT_EQ(entity.FindParameter(L"VrObject_ObjectId")->GetValueType(), VrValue::VT_OBJECTID);

    const std::shared_ptr<VStableShape> shape = entity.GetShape();
    const std::shared_ptr<VStableShape> grip = entity.GetGripShape();
    ASSERT_TRUE(shape && grip);
    EXPECT_NE(shape, grip);
    EXPECT_TRUE(shape->GetTopoShape().empty());
    EXPECT_TRUE(shape->GetPrsShape().empty());
    // The key is still 0 although GetPrsShape has just been called, since an empty handle has
    // nothing to convert.
    EXPECT_EQ(shape->KeyOfChange(), 0);
    EXPECT_TRUE(entity.GetBBox().isNull());
    EXPECT_EQ(entity.GetBuildParameter()->beginParameter(), entity.GetBuildParameter()->endParameter());
    EXPECT_EQ(entity.GetBuildManager()->GetSourceCount(), 0);
    EXPECT_EQ(entity.GetGripManager()->GetSourceCount(), 0);
    EXPECT_EQ(entity.GetConstrainManager()->GetConstraintCount(), 0);

    EXPECT_FALSE(entity.Regenerate());
    EXPECT_EQ(entity.GetShape(), shape);
    EXPECT_EQ(entity.GetGripShape(), grip);
}

TEST(EntityTest, IdAndNameItems)
{
    VrEntity entity;
    // Counts change signals. Going from -1 to 5 gives one, and the second SetObjectId(5) finds an
    // equal value and gives none, so the total is 1.
    int heard = 0;
    entity.FindParameter(VrObject::ObjectId)->Connect([&](const VrParameterItem*) { ++heard; });
    entity.SetObjectId(5);
    entity.SetObjectId(5);
    EXPECT_EQ(entity.GetObjectId(), 5);
    EXPECT_EQ(entity.GetId(), 5);
    EXPECT_EQ(heard, 1);
    entity.SetName(L"Rahmen");
    EXPECT_EQ(entity.GetName(), L"Rahmen");
    EXPECT_EQ(entity.FindParameter(L"nothing"), nullptr);
}

// Each block breaks a fresh entity in one way: the value taken out, a value of another type, the
// items gone altogether. The exact messages are compared because they are how a caller can tell
// the cases apart.
TEST(EntityTest, IdAccessFailuresAsTheParameterModelReportsThem)
{
    BareEntity noValue;
    noValue.FindParameter(VrObject::ObjectId)->Attach(nullptr);
    EXPECT_EQ(ThrownBy([&] { noValue.GetObjectId(); }), "m_pValue of VrParameterItem is NULL!");
    noValue.SetObjectId(3);  // an item without a value is left alone

    BareEntity otherType;
    // The number would fit an id, yet the read has to fail: the value's type decides, not whether
    // its content could be converted.
    otherType.FindParameter(VrObject::ObjectId)->Attach(new VrIntValue(3));
    EXPECT_EQ(ThrownBy([&] { otherType.GetObjectId(); }), "Mismatch value type");
    otherType.FindParameter(VrObject::Name)->Attach(new VrIntValue(3));
    EXPECT_EQ(ThrownBy([&] { otherType.GetName(); }), "Mismatch value type");

    BareEntity missing;
    // Assigning an empty manager drops the id and the name item together, which is why SetName
    // fails below as well.
    missing.GetParameterManager() = VrParameterManager();
    EXPECT_EQ(ThrownBy([&] { missing.GetObjectId(); }), "Can't find parameter!");
    EXPECT_EQ(ThrownBy([&] { missing.SetObjectId(3); }), "Can't find parameter!");
    EXPECT_EQ(ThrownBy([&] { missing.SetName(L"x"); }), "Can't find parameter!");
}

TEST(EntityTest, HandleChangesExactlyWhenTheGraphBuiltSomethingNew)
{
    BoxEntity e;
    ASSERT_TRUE(e.entity->Regenerate());
    const std::shared_ptr<VStableShape> first = e.entity->GetShape();
    EXPECT_EQ(first->GetTopoShape().size(), 1u);
    EXPECT_NEAR(e.entity->GetBBox().getMaximum().x, 1.0, 1e-3);
    ASSERT_FALSE(first->GetPrsShape().empty());
    // The handle has been converted by now, so its key is no longer 0 and can serve as the
    // reference for the comparisons below.
    const long key = first->KeyOfChange();
    EXPECT_NE(key, 0);

    EXPECT_TRUE(e.entity->Regenerate());
    EXPECT_EQ(e.entity->GetShape(), first);
    EXPECT_EQ(e.entity->GetShape()->KeyOfChange(), key);
    // Still one build after two calls: an unchanged graph counts as success without running its
    // source again, and the handle stays the same object.
    EXPECT_EQ(e.box->builds, 1);

    e.box->SetSize(4.0);
    ASSERT_TRUE(e.entity->Regenerate());
    const std::shared_ptr<VStableShape> second = e.entity->GetShape();
    EXPECT_NE(second, first);
    // A new handle starts at key 0 and gets its own key when it is converted. GetPrsShape on the
    // next line forces that, so the comparison after it is between two real keys.
    EXPECT_EQ(second->KeyOfChange(), 0);
    second->GetPrsShape();
    EXPECT_NE(second->KeyOfChange(), key);
    EXPECT_NEAR(e.entity->GetBBox().getMaximum().x, 4.0, 1e-3);
    // The grip graph is empty: the grip handle the entity was made with stays.
    EXPECT_TRUE(e.entity->GetGripShape()->GetTopoShape().empty());
}

// The graph is built directly first, so Regenerate finds it up to date. It must still notice that
// the entity's handle was not made from this output; going by "nothing was rebuilt" alone would
// leave the entity with its empty handle.
TEST(EntityTest, GraphBuiltBeforeTheFirstRegenerateIsStillTaken)
{
    BoxEntity e;
    ASSERT_TRUE(e.entity->GetBuildManager()->Build());
    ASSERT_TRUE(e.entity->Regenerate());
    EXPECT_EQ(e.entity->GetShape()->GetTopoShape().size(), 1u);
}

// Covers a failure before the first success and one after it. In both cases the entity keeps the
// very handles it had, so a scene goes on showing the last good shape.
TEST(EntityTest, FailedBuildsKeepBothHandles)
{
    BoxEntity e;
    e.box->SetFail(true);
    const std::shared_ptr<VStableShape> empty = e.entity->GetShape();
    EXPECT_FALSE(e.entity->Regenerate());
    EXPECT_EQ(e.entity->GetShape(), empty);
    EXPECT_TRUE(empty->GetTopoShape().empty());
    EXPECT_TRUE(e.entity->GetBBox().isNull());
    // A second attempt has to fail as well; the first failure must not leave the graph marked as
    // up to date.
    EXPECT_FALSE(e.entity->Regenerate());

    e.box->SetFail(false);
    ASSERT_TRUE(e.entity->Regenerate());
    const std::shared_ptr<VStableShape> built = e.entity->GetShape();
    const std::shared_ptr<VStableShape> grip = e.entity->GetGripShape();
    e.box->SetSize(7.0);
    e.box->SetFail(true);
    EXPECT_FALSE(e.entity->Regenerate());
    EXPECT_EQ(e.entity->GetShape(), built);
    EXPECT_EQ(e.entity->GetGripShape(), grip);
    // The box is still the 1.0 one of the successful build; the failed 7.0 never reached the
    // handle.
    EXPECT_NEAR(MaxX(*built), 1.0, 1e-3);
}

// The grip box follows the model box through a bound parameter, as grips follow key points.
TEST(EntityTest, GripHandleIsRebuiltWithTheModel)
{
    BoxEntity e;
    auto* grip = new TestBoxSource(0.5);
    e.entity->GetGripManager()->AddBuilder(grip);
    grip->BindParameter(L"Size", e.box->GetParameter(L"Size"));
    ASSERT_TRUE(e.entity->Regenerate());
    const std::shared_ptr<VStableShape> firstGrip = e.entity->GetGripShape();
    // The bound size arrives with the next change, not at binding: the grip box keeps its own 0.5
    // here while the model box is 1.0, and SetSize(3.0) below brings both to 3.0.
    EXPECT_NEAR(MaxX(*firstGrip), 0.5, 1e-3);

    e.box->SetSize(3.0);
    ASSERT_TRUE(e.entity->Regenerate());
    EXPECT_NE(e.entity->GetGripShape(), firstGrip);
    EXPECT_NEAR(MaxX(*e.entity->GetGripShape()), 3.0, 1e-3);
}

// A freed output's address handed to the next output must not read as "nothing changed".
TEST(EntityTest, NewOutputAtTheAddressOfAFreedOneIsNew)
{
    BoxEntity e;
    e.box->SetRecycle(true);
    ASSERT_TRUE(e.entity->Regenerate());
    // Kept purely as an address to compare. The shape behind it is freed below, so this pointer
    // must not be dereferenced after that.
    const VTopoShape* const firstAddress = e.entity->GetBuildManager()->GetOutput()->GetTopoShapes().front();
    const std::shared_ptr<VStableShape> first = e.entity->GetShape();

    // Takes the output away from the graph and destroys it, which frees its address for the next
    // build.
    e.entity->GetBuildManager()->Detach().reset();
    e.box->SetSize(6.0);
    ASSERT_TRUE(e.entity->Regenerate());
    // Asserted rather than expected: if the address were not reused, the checks that follow would
    // pass without having tested the case.
    ASSERT_EQ(e.entity->GetBuildManager()->GetOutput()->GetTopoShapes().front(), firstAddress);
    EXPECT_NE(e.entity->GetShape(), first);
    EXPECT_NEAR(e.entity->GetBBox().getMaximum().x, 6.0, 1e-3);
    // The first handle still measures 1.0 although the build output it was made from is gone.
    EXPECT_NEAR(MaxX(*first), 1.0, 1e-3);
}

// Run under AddressSanitizer: a superseded handle, never converted while its build output lived,
// is drawn, boxed and keyed after two later builds and after its entity is gone.
TEST(EntityTest, SupersededHandleStaysUsable)
{
    // Held on the heap so that the reset below can end the entity while the handles live on.
    auto e = std::make_unique<BoxEntity>();
    ASSERT_TRUE(e->entity->Regenerate());
    // Neither handle is read at this point on purpose: asking for shapes or a box now would
    // convert it early and hide a later use of freed output.
    const std::shared_ptr<VStableShape> old = e->entity->GetShape();
    const std::shared_ptr<VStableShape> oldGrip = e->entity->GetGripShape();
    for (double size : {2.0, 3.0}) {
        e->box->SetSize(size);
        ASSERT_TRUE(e->entity->Regenerate());
    }
    const std::shared_ptr<VStableShape> current = e->entity->GetShape();
    e.reset();

    // This is the old handle's first conversion, with the entity and its graphs already destroyed,
    // so it has to find everything it needs in what the handle itself keeps alive.
    ASSERT_EQ(old->GetPrsShape().size(), 1u);
    EXPECT_EQ(old->GetPrsShape().front()->GetShapeType(), PRS_SOLID);
    EXPECT_NEAR(MaxX(*old), 1.0, 1e-3);
    EXPECT_NE(old->KeyOfChange(), 0);
    ASSERT_EQ(current->GetPrsShape().size(), 1u);
    EXPECT_NEAR(MaxX(*current), 3.0, 1e-3);
    EXPECT_FALSE(old->IsSame(*current));
    // The grip graph never had a source, and its empty handle must stay callable after the entity
    // is gone too.
    EXPECT_TRUE(oldGrip->GetPrsShape().empty());
}

// Having no builder is reported as null, not as an exception, so callers of the factory must check
// the result before using it.
TEST(EntityTest, FactoryWithoutBuildersMakesNothing)
{
    EXPECT_EQ(VrEntityFactory::MakeLine(Vector3::ZERO, Vector3::UNIT_Z), nullptr);
    EXPECT_EQ(VrEntityFactory::ImportFile(L"/a/b.brep", L"ImportBrep", false), nullptr);
    EXPECT_EQ(TSingleton<VrEntityFactory>::Instance().FindBuilder(L"VrLineEntityBuilder"), nullptr);
}

}  // namespace
