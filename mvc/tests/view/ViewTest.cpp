// Views, their display managers, the update call and the document's path.
#include "mvc/tests/support/MvcTestViews.h"

#include <gtest/gtest.h>

using namespace MvcTest;

// Initialises views by display manager name and checks how the parts they receive refer to one
// another, then how the Update flags are split between redraws and pane refreshes. Display
// managers live in a process-wide registry, so the registration test clears the fixture's name
// first and leaves it free afterwards. The document's path is tested without a view.
TEST(View, InitialisationTakesItsObjectsFromTheNamedDisplayManager)
{
    ViewFixture f;
    ASSERT_NE(f.view.GetViewContext(), nullptr);
    EXPECT_NE(f.view.GetViewState(), nullptr);
    EXPECT_NE(f.editors().getCameraControler(), nullptr);
    EXPECT_EQ(f.editors().getCameraControler()->getViewContext(), f.view.GetViewContext());
    EXPECT_EQ(f.view.GetViewContext()->getView(), &f.view);
    EXPECT_EQ(f.view.GetViewContext()->getDocument(), &f.document);
    EXPECT_EQ(f.view.GetViewContext()->getEditorMgr(), &f.editors());

    TestDocument document;
    TestView lost(&document, L"NoSuchDisplayManager");
    // A failed Initialize leaves the view without context or controller, but its editor manager
    // exists and can be called.
    EXPECT_FALSE(lost.Initialize(VmHandle()));
    EXPECT_EQ(lost.GetViewContext(), nullptr);
    EXPECT_EQ(lost.GetEditorMgr()->getCameraControler(), nullptr);
    VmContextEvent e(1, 1, VmMouseFlags::LeftButton);
    EXPECT_EQ(lost.GetEditorMgr()->onLButtonDown(e), VmResultNotHandled);  // no editor: nothing happens
}

TEST(View, DisplayManagersAreRegisteredOncePerName)
{
    auto* first = new TestDisplayManager;
    VmDisplayManager::Unregister(kDisplayManagerName);  // another test may have left one
    ASSERT_TRUE(VmDisplayManager::Register(first));
    TestDisplayManager second;
    // The rejected manager stays with the caller, which is why this one can live on the stack.
    EXPECT_FALSE(VmDisplayManager::Register(&second));
    EXPECT_FALSE(VmDisplayManager::Register(nullptr));
    EXPECT_EQ(VmDisplayManager::Find(kDisplayManagerName), first);
    EXPECT_TRUE(VmDisplayManager::Unregister(kDisplayManagerName));
    EXPECT_FALSE(VmDisplayManager::Unregister(kDisplayManagerName));
    EXPECT_EQ(VmDisplayManager::Find(kDisplayManagerName), nullptr);
}

TEST(View, UpdateRedrawsUnlessPanesOnlyAndRefreshesPanesForBits0x10And0x20)
{
    ViewFixture f;
    RecordingUpdater updater;
    f.view.SetViewUpdater(&updater);
    // The flags are decimal: 20 is 0x14 and has bit 0x10, 33 is 0x21 and has bit 0x20. 48 is 0x30,
    // the pane bits alone, so nothing is drawn; 49 adds 0x01 and draws again.
    const struct {
        unsigned flags;
        bool draws;
        bool refreshes;
    } cases[] = {{1, true, false}, {4, true, false}, {20, true, true},
                 {33, true, true}, {48, false, true}, {49, true, true}};
    for (const auto& c : cases) {
        f.view.draws.clear();
        updater.flags_.clear();
        f.view.GetViewContext()->Update(c.flags);
        EXPECT_EQ(f.view.draws, c.draws ? std::vector<unsigned>{c.flags} : std::vector<unsigned>{})
            << c.flags;
        EXPECT_EQ(updater.flags_, c.refreshes ? std::vector<unsigned>{c.flags} : std::vector<unsigned>{})
            << c.flags;
    }
    EXPECT_EQ(updater.contexts.back(), f.view.GetViewContext());
}

TEST(View, ReinitialisingReplacesTheObjectsAndAbortsTheEditor)
{
    ViewFixture f;
    struct Flag : VmEditor {
        explicit Flag(int& aborts) : m_aborts(aborts) {}
        VmResult onAbort() override { return ++m_aborts, VmResultHandled; }
        int& m_aborts;
    };
    int aborts = 0;
    ASSERT_TRUE(f.editors().startEditor(new Flag(aborts)));
    ASSERT_TRUE(f.view.Initialize(VmHandle()));
    EXPECT_EQ(aborts, 1);
    // The new controller must refer to the new context, not to the one that was replaced.
    EXPECT_EQ(f.editors().getCameraControler()->getViewContext(), f.view.GetViewContext());
}

TEST(Document, FullPathJoinsLocationNameAndExtension)
{
    TestDocument d;
    EXPECT_EQ(d.GetFullPathNameW(), L"");
    d.SetDefaultExtension(L".vlxml");
    d.SetProjectName(L"Project1");
    d.SetLocation(L"/work/Project1/");
    EXPECT_EQ(d.GetFullPathNameW(), L"/work/Project1/Project1.vlxml");
    // The separator is added where the location lacks one, so both spellings give the same path.
    d.SetLocation(L"/work/Project1");
    EXPECT_EQ(d.GetFullPathNameW(), L"/work/Project1/Project1.vlxml");
    // An empty location adds no separator, which would turn the name into a path from the root.
    d.SetLocation(L"");
    EXPECT_EQ(d.GetFullPathNameW(), L"Project1.vlxml");
}
