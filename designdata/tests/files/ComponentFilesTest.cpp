// Component files: one node with its entities saved and inserted into another document, which gives
// the entities fresh object ids and the node a fresh id when its stored one is taken.
#include "DesignFilesSupport.h"

#include "core/tests/support/VelTestFolder.h"
#include "designdata/VmSerializeDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

using namespace DesignFiles;

namespace {

class ComponentFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Prepare()); }
    test::VelTestFolder folder;
};

// Gathers the entities in tree order, each of them once however many nodes show it. A node with an
// entity of its own ends the descent; children are visited only below a group that has none.
void CollectEntities(const VmEntityNode& node, std::vector<const VrEntity*>& entities)
{
    if (node.GetEntity()) {
        if (std::find(entities.begin(), entities.end(), node.GetEntity()) == entities.end())
            entities.push_back(node.GetEntity());
    } else if (node.IsGroup()) {
        for (const VmEntityNode* child : static_cast<const VmGroupNode&>(node).GetChildren())
            CollectEntities(*child, entities);
    }
}

// The node's subtree and its entities, without the ids a document hands out.
std::string Tree(const VmEntityNode& node)
{
    // Entities come first and nodes after them, so two trees give equal text only if both shapes
    // and placements agree.
    std::ostringstream out;
    std::vector<const VrEntity*> entities;
    CollectEntities(node, entities);
    for (const VrEntity* entity : entities)
        DescribeEntity(out, *entity, "");
    DescribeNode(out, node, "");
    // Ids differ between documents by design, so the number after "node", "of" or "entity" is
    // masked: "entity 10001" becomes "entity #". All other numbers stay and are compared.
    return std::regex_replace(out.str(), std::regex("(node|of|entity) -?[0-9]+"), "$1 #");
}

}  // namespace

TEST_F(ComponentFiles, ANodeComesBackWholeUnderFreshIdsInAnotherDocument)
{
    VmDocument3d source;
    const Scene scene = BuildScene(source, folder.path());
    VmEntityNode* importGroup = source.FindEntity(scene.importGroupNode);
    // Checked before the table is built, because its last row casts this node to a group and takes
    // a child from it.
    ASSERT_TRUE(importGroup && importGroup->IsGroup());
    const struct {
        const char* what;
        VmEntityNode* node;
    } cases[] = {
        {"a line under node -101, taken in the target", source.FindEntity(-101)},
        {"an extrusion with its bound height", source.FindEntity(scene.extrudeNode)},
        {"a user group, scaled and rotated", source.FindEntity(scene.groupNode)},
        {"a group entity of three imported shapes", importGroup},
        // Only the group's builder makes its parts again: the component holds the group.
        {"one part of a group entity", static_cast<VmGroupNode*>(importGroup)->GetChildren().back()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is filled by lookups that may give null, so each node is checked here before
        // it is used.
        VmEntityNode* node = c.node;
        ASSERT_NE(node, nullptr);
        const std::wstring file = astring2wstring(folder.file("part.cxml"));
        VmSerializeDocument files;
        ASSERT_TRUE(files.SaveComponent(file, &source, node)) << Text(files.GetError());
        KeepAsSeed(Text(file), "node" + std::to_string(-node->GetId()) + ".cxml");

        VmDocument3d target;
        // The target already has a node under -101, the first id a document gives. The line's
        // stored id is therefore taken, while those of the other cases are free.
        VmEntityNode* present = target.AddEntity(VrEntityFactory::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1),
                                                                          Vector3(1, 1, 1)));
        ASSERT_EQ(present->GetId(), -101);
        VmEntityNode* read = files.OpenComponent(file, &target);
        ASSERT_NE(read, nullptr) << Text(files.GetError());
        EXPECT_TRUE(files.GetSkipped().empty());
        // The node that was there first keeps its id; the one that comes in has to give way.
        EXPECT_EQ(target.FindEntity(-101), present);
        EXPECT_EQ(target.FindEntity(static_cast<int>(read->GetId())), read);
        // A fresh id is given only on a clash. A stored id that is free in the target is kept.
        if (node->GetId() == -101)
            EXPECT_NE(read->GetId(), -101);
        else
            EXPECT_EQ(read->GetId(), node->GetId());
        // The leading 1 is the box that was there before. A node with its own entity adds one, and
        // the user group, which has none, adds the two of its children. A single part also adds
        // one, since the group entity is stored for it.
        EXPECT_EQ(target.GetProject()->GetEntityCount(), 1 + (node->GetEntity() ? 1 : 2));
        EXPECT_GT(target.GetProject()->beginEntity()->first, 10000);
        // With the ids masked, everything else about the node, its subtree and its entities must
        // have come through unchanged.
        EXPECT_EQ(Tree(*read), Tree(*node));
        EXPECT_TRUE(target.GetPathParser().size() == 1);
    }
}

TEST_F(ComponentFiles, AGroupShowingOneEntityTwiceStoresItOnce)
{
    VmDocument3d source;
    VrEntity* box = VrEntityFactory::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 2, 3));
    VmEntityNode* node = source.AddEntity(box);
    VmEntityNode* copy = node->Clone();
    // The shift makes the two nodes differ in placement, so the comparison at the end would notice
    // if one were read back in place of the other.
    copy->Translate(Vector3(5, 0, 0));
    // The clone has to join the document before grouping: MakeGroup looks nodes up by id, and the
    // clone gets a usable one only here.
    source.AddEntityNode(copy);
    VmGroupNode* group = source.MakeGroup({node->GetId(), copy->GetId()});
    const std::wstring file = astring2wstring(folder.file("twice.cxml"));
    VmSerializeDocument files;
    ASSERT_TRUE(files.SaveComponent(file, &source, group));

    VmDocument3d target;
    VmEntityNode* read = files.OpenComponent(file, &target);
    ASSERT_NE(read, nullptr) << Text(files.GetError());
    // Two nodes, one entity: storing it once per node would give 2 here.
    EXPECT_EQ(target.GetProject()->GetEntityCount(), 1);
    ASSERT_TRUE(read->IsGroup());
    const auto& children = static_cast<VmGroupNode*>(read)->GetChildren();
    ASSERT_EQ(children.size(), 2u);
    // Both nodes must point at the same object again, not at two equal ones.
    EXPECT_EQ(children.front()->GetEntity(), children.back()->GetEntity());
    EXPECT_EQ(Tree(*read), Tree(*group));
}

TEST_F(ComponentFiles, WhatIsNoComponentGivesNoNodeAndSaysWhy)
{
    VmDocument3d doc;
    VmEntityNode* sphere = doc.AddEntity(VrEntityFactory::MakeSphere(Vector3(0, 0, 0), 1.0));
    // A complete design is valid XML but has another root element, so it must be refused as a
    // component although it holds a node.
    const std::wstring design = astring2wstring(folder.file("design.velm"));
    VmSerializeDocument files;
    ASSERT_TRUE(files.Save(design, &doc));
    const std::wstring part = astring2wstring(folder.file("sphere.cxml"));
    ASSERT_TRUE(files.SaveComponent(part, &doc, sphere));
    std::ifstream in(Text(part));
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the node's class name changes; its entity is still stored correctly. This gives a file
    // whose entity can be read while its node cannot.
    const std::string unknownClass =
        std::regex_replace(stored, std::regex("ClassType=\"VmEntityNode\""), "ClassType=\"VmFutureNode\"");
    // If the pattern matched nothing, the file would still be a good component and the last case
    // would test the wrong thing.
    ASSERT_NE(unknownClass, stored);
    const struct {
        std::wstring file;
        const char* reason;
    } cases[] = {
        {design, "no \"Velmora.Component\""},
        {astring2wstring(folder.file("missing.cxml")), "Cannot read"},
        {astring2wstring(folder.write("empty.cxml", "<Velmora.Component><GeometryNodes/><RenderNodes/></Velmora.Component>")),
         "no node"},
        // Its entity would stay in the project, shown by nothing and saved with every design.
        {astring2wstring(folder.write("unknown.cxml", unknownClass)), "no node"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // A new document for each case, so the zero counts below speak for this file alone.
        VmDocument3d target;
        EXPECT_EQ(files.OpenComponent(c.file, &target), nullptr);
        EXPECT_NE(Text(files.GetError()).find(c.reason), std::string::npos) << Text(files.GetError());
        EXPECT_EQ(target.GetNodeCount(), 0);
        // An entity read before the failure has to be taken out again, not just left without a
        // node.
        EXPECT_EQ(target.GetProject()->GetEntityCount(), 0);
    }
    // Saving without a node is refused with false.
    EXPECT_FALSE(files.SaveComponent(astring2wstring(folder.file("none.cxml")), &doc, nullptr));
}
