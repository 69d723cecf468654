// The project's id rules: new ids from 10000 on, stored ids kept, repeated ids renewed, group
// children renumbered, the top of the id range, and the id access failures.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrGroupEntity.h"
#include "data/VrProject.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Ostrel;

namespace {

// Runs VrProject::AddEntity through its id rules, first with a table of stored ids, then with
// groups, then with entities whose id item is broken. The counter starts at 10000 and is raised
// before use, so the first new id is 10001. An accepted entity belongs to the project and is
// deleted with it; a refused one stays with the test, which therefore holds it in a smart pointer
// or on the stack.
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
// An id an AddEntity refused; the entity keeps the id it had.
constexpr int32_t kRefused = 0;

// stored and expected run in parallel, one entry per entity in the order they are added. order
// leaves out refused entities and is sorted by id, as the project's map is.
struct IdCase {
    const char* name;
    std::vector<int32_t> stored;    // -1: a new entity
    std::vector<int32_t> expected;  // kRefused: AddEntity returns false
    std::vector<int32_t> order;     // ids as the iteration lists them
};

// With 20000 stored twice, the second finds its id taken and gets 20001, so the new entity after
// it gets 20002. With 500 twice the counter is still at 10000, so the second becomes 10001. In the
// last row 12 is accepted although the counter is at the top, because keeping a free id uses up no
// new one.
const IdCase kIdCases[] = {
    {"three new", {-1, -1, -1}, {10001, 10002, 10003}, {10001, 10002, 10003}},
    {"stored 20000 moves the counter", {20000, -1}, {20000, 20001}, {20000, 20001}},
    {"500 kept, counter stays", {500, -1}, {500, 10001}, {500, 10001}},
    {"repeated new id renewed", {-1, 10001}, {10001, 10002}, {10001, 10002}},
    {"repeated stored id renewed", {20000, 20000, -1}, {20000, 20001, 20002}, {20000, 20001, 20002}},
    {"repeated small id renewed", {500, 500}, {500, 10001}, {500, 10001}},
    {"last id of the range", {kTop - 1, -1, -1}, {kTop - 1, kTop, kRefused}, {kTop - 1, kTop}},
    {"stored top id, then no new one", {kTop, -1, 12}, {kTop, kRefused, 12}, {12, kTop}},
};

TEST(ProjectTest, IdRules)
{
    for (const IdCase& c : kIdCases) {
        SCOPED_TRACE(c.name);
        VrProject project;
        std::vector<VrEntity*> entities;
        int added = 0;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            // The pointer owns the entity until the project accepts it: a refusal frees it at the
            // end of the pass, and success releases it below.
            auto entity = std::make_unique<VrEntity>();
            entity->SetObjectId(c.stored[i]);
            const bool taken = project.AddEntity(entity.get());
            EXPECT_EQ(taken, c.expected[i] != kRefused) << "entity " << i;
            if (!taken) {
                EXPECT_EQ(entity->GetObjectId(), c.stored[i]);
                continue;
            }
            ++added;
            EXPECT_EQ(entity->GetObjectId(), c.expected[i]) << "entity " << i;
            entities.push_back(entity.release());
        }
        EXPECT_EQ(project.GetEntityCount(), added);
        std::vector<int32_t> listed;
        for (auto it = project.beginEntity(); it != project.endEntity(); ++it) {
            // The map key and the entity's own id must agree, or a lookup by the id an entity
            // reports would miss it.
            EXPECT_EQ(VrProject::toEntity(it)->GetObjectId(), it->first);
            listed.push_back(it->first);
        }
        EXPECT_EQ(listed, c.order);
        // Looked up after all additions, so an entity whose entry had been replaced by a later one
        // with the same stored id would show up here.
        for (VrEntity* entity : entities)
            EXPECT_EQ(project.GetEntity(entity->GetObjectId()), entity);
    }
}

TEST(ProjectTest, SameEntityTwiceIsRefused)
{
    VrProject project;
    auto* entity = new VrEntity;
    ASSERT_TRUE(project.AddEntity(entity));
    // The project finds this same pointer under its id and stops. Treated as a mere repeated id,
    // it would be renumbered to 10002 and listed twice, then deleted twice.
    EXPECT_FALSE(project.AddEntity(entity));
    EXPECT_FALSE(project.AddEntity(nullptr));
    EXPECT_EQ(project.GetEntityCount(), 1);
    EXPECT_EQ(entity->GetObjectId(), 10001);
}

// Returns a group that nobody owns yet: the caller hands it to a project or deletes it. The
// children vector receives plain pointers for reading ids later; the group owns what they point
// to.
VrGroupEntity* GroupOf(const std::vector<int32_t>& childIds, std::vector<VrEntity*>& children)
{
    auto* group = new VrGroupEntity;
    for (int32_t id : childIds) {
        auto* child = new VrEntity;
        child->SetObjectId(id);
        group->AddEntity(child);
        children.push_back(child);
    }
    return group;
}

TEST(ProjectTest, GroupChildrenTakeTheNextIdsAndStayWithTheGroup)
{
    VrProject project;
    std::vector<VrEntity*> children;
    VrGroupEntity* group = GroupOf({-1, -1}, children);
    ASSERT_TRUE(project.AddEntity(group));
    // The group takes its id before its children do, so they follow it as 10002 and 10003 in list
    // order.
    EXPECT_EQ(group->GetObjectId(), 10001);
    EXPECT_EQ(children[0]->GetObjectId(), 10002);
    EXPECT_EQ(children[1]->GetObjectId(), 10003);
    EXPECT_EQ(project.GetEntityCount(), 1);
    // The child has an id from the project's counter but no entry in its table; it is reached
    // through the group.
    EXPECT_EQ(project.GetEntity(10002), nullptr);
    EXPECT_EQ(group->GetEntity(10002), children[0]);

    std::vector<VrEntity*> renumbered;
    // Stored ids of children are not kept, unlike that of a top-level entity: 7 and 8 become 10005
    // and 10006.
    VrGroupEntity* second = GroupOf({7, 8}, renumbered);
    auto* nested = new VrEntity;
    nested->SetObjectId(9);
    auto* inner = new VrGroupEntity;
    inner->AddEntity(nested);
    second->AddEntity(inner);
    ASSERT_TRUE(project.AddEntity(second));
    EXPECT_EQ(second->GetObjectId(), 10004);
    EXPECT_EQ(renumbered[0]->GetObjectId(), 10005);
    EXPECT_EQ(renumbered[1]->GetObjectId(), 10006);
    EXPECT_EQ(inner->GetObjectId(), 10007);
    // Renumbering covers direct children and does not go deeper: inner gets 10007, while the
    // entity inside it keeps 9.
    EXPECT_EQ(nested->GetObjectId(), 9);
    EXPECT_EQ(second->GetEntity(7), nullptr);

    auto* next = new VrEntity;
    ASSERT_TRUE(project.AddEntity(next));
    // The counter stood at 10007 after inner, so the refused depth cost no id.
    EXPECT_EQ(next->GetObjectId(), 10008);
}

TEST(ProjectTest, GroupWhoseIdsWouldPassTheTopIsRefusedWhole)
{
    VrProject project;
    auto* last = new VrEntity;
    // Moves the counter to kTop - 2, which leaves exactly two ids to hand out.
    last->SetObjectId(kTop - 2);
    ASSERT_TRUE(project.AddEntity(last));

    std::vector<VrEntity*> children;
    std::unique_ptr<VrGroupEntity> group(GroupOf({7, 8}, children));
    // The group and its two children need three ids: kTop - 2 + 1 + 2 is one past the top. The sum
    // is made in 64 bits and checked before any id is written, so the three ids below are
    // unchanged.
    EXPECT_FALSE(project.AddEntity(group.get()));
    EXPECT_EQ(group->GetObjectId(), -1);
    EXPECT_EQ(children[0]->GetObjectId(), 7);
    EXPECT_EQ(children[1]->GetObjectId(), 8);

    std::vector<VrEntity*> one;
    VrGroupEntity* fits = GroupOf({-1}, one);
    // One child fewer needs two ids, kTop - 1 and kTop, and reaching the top exactly is still
    // allowed.
    ASSERT_TRUE(project.AddEntity(fits));
    EXPECT_EQ(fits->GetObjectId(), kTop - 1);
    EXPECT_EQ(one[0]->GetObjectId(), kTop);
}

TEST(ProjectTest, EntityWithoutAUsableIdIsNotAdded)
{
    struct Breakage {
        std::function<void(BareEntity&)> apply;
        const char* message;
    };
    // Each entry pairs one way of spoiling the id item with the message that reading the id then
    // gives.
    const Breakage breakages[] = {
        {[](BareEntity& e) { e.GetParameterManager() = VrParameterManager(); }, "Can't find parameter!"},
        {[](BareEntity& e) { e.FindParameter(VrObject::ObjectId)->Attach(nullptr); },
         "m_pValue of VrParameterItem is NULL!"},
        {[](BareEntity& e) { e.FindParameter(VrObject::ObjectId)->Attach(new VrIntValue(1)); },
         "Mismatch value type"},
    };
    for (const Breakage& b : breakages) {
        SCOPED_TRACE(b.message);
        VrProject project;
        BareEntity entity;
        b.apply(entity);
        // The exception comes from reading the stored id, the first thing AddEntity does after its
        // null check, so the project has not been touched yet. The entity is on the stack and must
        // not end up owned.
        EXPECT_EQ(ThrownBy([&] { project.AddEntity(&entity); }), b.message);
        EXPECT_EQ(project.GetEntityCount(), 0);

        // A child without an id item stops the renumbering after the children before it.
        VrGroupEntity group;
        auto* first = new VrEntity;
        auto* broken = new BareEntity;
        // The item is removed whatever breakage this pass is on, because the child's id is set and
        // not read: a setter leaves an item without a value alone, but throws when the item is
        // missing.
        broken->GetParameterManager() = VrParameterManager();
        group.AddEntity(first);
        group.AddEntity(broken);
        EXPECT_EQ(ThrownBy([&] { project.AddEntity(&group); }), "Can't find parameter!");
        // The group had taken 10001 and first 10002 before the broken child threw, and these ids
        // are not taken back. The table entry is written last, so the count stays 0.
        EXPECT_EQ(first->GetObjectId(), 10002);
        EXPECT_EQ(project.GetEntityCount(), 0);
    }
}

}  // namespace
