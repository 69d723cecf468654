// Feature operations the kernel refuses, and placements the transform method cannot give: each leaves
// the design exactly as it was (nodes and their ids, entities, steps, parameters), tells the user which
// command failed on which entity, and the command answers false.
#include "designcmd/tests/feature/FeatureFixture.h"

#include <functional>

using namespace Ostrel;
using FeatureTest::Design;
using VMath::Vector3;

namespace {

class FeatureFailureTest : public Design {};

}  // namespace

TEST_F(FeatureFailureTest, ARefusedFeatureLeavesTheDesignAsItWas)
{
    struct Case {
        const char* what;
        const wchar_t* command;
        // Makes the design and selects; returns the entity the command would change.
        std::function<VrEntity*()> setUp;
        // For the editor commands: the clicks after the command started.
        std::vector<Vector3> clicks;
    };
    auto thinBox = [this]() {
        VmEntityNode* node = Box(Vector3(0, 0, 0), Vector3(100, 60, 0.8));
        Select({node});
        return node->GetEntity();
    };
    auto pair = [this](Vector3 targetSize, Vector3 toolStart, Vector3 toolSize) {
        VmEntityNode* target = Box(Vector3(0, 0, 0), targetSize);
        VmEntityNode* tool = Box(toolStart, toolSize);
        Select({target, tool});
        return target->GetEntity();
    };
    const Case cases[] = {
        {"fillet thicker than the box", L"Fillet", thinBox},
        {"chamfer thicker than the box", L"Chamfer", thinBox},
        {"fillet of a line", L"Fillet",
         [this]() {
             VmEntityNode* node = Add(VrEntityFactory::MakeLine(Vector3(0, 0, 0), Vector3(10, 0, 0)));
             Select({node});
             return node->GetEntity();
         },
         {}},
        {"cut by a tool enclosing the target", L"BooleanCut",
         [pair]() { return pair(Vector3(10, 10, 10), Vector3(-5, -5, -5), Vector3(20, 20, 20)); }, {}},
        {"common of disjoint solids", L"BooleanCommon",
         [pair]() { return pair(Vector3(10, 10, 10), Vector3(50, 0, 0), Vector3(10, 10, 10)); }, {}},
        {"tool scaled unevenly", L"BooleanFuse",
         [this]() {
             VmEntityNode* target = Box(Vector3(0, 0, 0), Vector3(10, 10, 10));
             VmEntityNode* tool = Box(Vector3(5, 5, 5), Vector3(10, 10, 10));
             tool->Scale(Vector3(1, 2, 1));
             Select({target, tool});
             return target->GetEntity();
         },
         {}},
        {"loft through two coincident circles", L"Loft",
         [this]() {
             VmEntityNode* a = Circle(Vector3(0, 0, 0), 10);
             VmEntityNode* b = Circle(Vector3(0, 0, 0), 10);
             Select({a, b});
             return a->GetEntity();
         },
         {}},
        // The XZ working plane's normal lies in the face: a solid of no volume.
        {"extrusion along the face's own plane", L"Extrude",
         [this]() {
             VmEntityNode* node = FilledRectangle(Vector3(0, 0, 0), Vector3(100, 60, 0));
             session.SetWorkplane(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1));
             Select({node});
             return node->GetEntity();
         },
         {Vector3(0, 0, 0), Vector3(0, 0, 40)} },
        {"revolution about an axis through the face", L"Revol",
         [this]() {
             VmEntityNode* node = FilledRectangle(Vector3(0, 0, 0), Vector3(100, 60, 0));
             Select({node});
             return node->GetEntity();
         },
         {Vector3(50, 0, 0), Vector3(50, 10, 0)} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().RemoveAllEntity();
        session.SetWorkplane(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
        session.TakeMessages();
        VrEntity* entity = c.setUp();
        const std::wstring before = Fingerprint();
        if (c.clicks.empty()) {
            EXPECT_FALSE(session.Run(c.command));
        } else {
            ASSERT_TRUE(session.Run(c.command));
            for (const Vector3& click : c.clicks)
                session.Click(click);
            EXPECT_FALSE(session.EditorRunning());
        }
        EXPECT_EQ(Fingerprint(), before);
        ASSERT_EQ(session.Messages().size(), 1u);
        EXPECT_NE(session.Messages()[0].find(c.command), std::wstring::npos) << session.Messages()[0];
        EXPECT_NE(session.Messages()[0].find(entity->GetName()), std::wstring::npos) << session.Messages()[0];
    }
}
