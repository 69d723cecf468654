// A view kind for tests: a display manager that equips it with a recording context, state and camera
// controller, so tests see every redraw, pane refresh, snap and camera operation.
#pragma once

#include <string>
#include <vector>

#include "mvc/VmCameraControler.h"
#include "mvc/VmDisplayManager.h"
#include "mvc/VmDocument.h"
#include "mvc/VmView.h"
#include "mvc/VmViewContext.h"
#include "mvc/VmViewState.h"
#include "mvc/VmViewUpdater.h"

namespace MvcTest {

using namespace Ostrel;

// Builds a view whose parts record what they are asked to do instead of drawing or moving a
// camera. ViewFixture registers the test display manager if its name is free and initialises the
// view, which then gets its context, state and camera controller from that manager's Create
// methods. Tests drive the view and read the vectors these objects fill. The name links view and
// manager, so a view must carry it before Initialize is called.
inline const std::wstring kDisplayManagerName = L"MvcTestDisplayManager";

class TestDocument : public VmDocument {
public:
    bool NewDocument(const std::wstring&) override { return true; }
    bool SaveDocument() override { return true; }
    bool OpenDocument() override { return true; }
};

class TestView : public VmView {
public:
    explicit TestView(VmDocument* document, const std::wstring& manager = kDisplayManagerName)
        : VmView(document)
    {
        SetDisplayManagerName(manager);
    }
    void Draw(unsigned policy) override { draws.push_back(policy); }
    // Records the flags and then passes them on, so that the base class still does its own part.
    void UpdateUI(unsigned flags) override
    {
        refreshes.push_back(flags);
        VmView::UpdateUI(flags);
    }

    std::vector<unsigned> draws;
    std::vector<unsigned> refreshes;
};

// Snapping puts the flags into the world point's x, so a test sees which flags an event got.
class TestContext : public VmViewContext {
public:
    using VmViewContext::VmViewContext;
    void Snap(VmContextEvent& event, unsigned flags) override
    {
        snaps.push_back(flags);
        // Flags of 0 are recorded too but leave the event without a world point.
        if (flags)
            event.SetWorldPoint(VMath::Vector3(flags, 0.0, 0.0));
    }
    std::vector<unsigned> snaps;
};

class TestState : public VmViewState {
public:
    using VmViewState::VmViewState;
    void SetRenderMode(unsigned mode) override { m_mode = mode; }
    unsigned GetRenderMode() const override { return m_mode; }
    void SetSelectFilter(unsigned filter) override { m_filter = filter; }
    unsigned GetSelectFilter() const override { return m_filter; }
    void SetShowGrid(bool show) override { m_grid = show; }
    bool IsShowGrid() const override { return m_grid; }
    void SetShowBBox(bool show) override { m_box = show; }
    bool IsShowBBox() const override { return m_box; }

private:
    // The mode that the Shade command sets, so a fresh view has Shade checked in the menu.
    unsigned m_mode = 0x1;
    unsigned m_filter = 32;
    bool m_grid = false;
    bool m_box = false;
};

// Records each camera operation as text, e.g. "rotate 12 5", "pan -3 4", "view 6".
class TestCamera : public VmCameraControler {
public:
    // Logs the two x values, cut to int; the y values do not appear in the text.
    void fitRectangle(const VMath::Vector2& a, const VMath::Vector2& b) override
    {
        log("fitRectangle", static_cast<int>(a.x), static_cast<int>(b.x));
    }
    void fitAll() override { calls.push_back(L"fitAll"); }
    void zoom(int x, int y, int delta) override { log("zoom", x, y, delta); }
    void updateRotationCenter() override { calls.push_back(L"center"); }
    // Gets the absolute position and logs its distance from the last point, so the last point must
    // not move on before this call: from 100 to 112 logs 12. By contrast, pan is handed ready-made
    // differences.
    bool rotate(int x, int y) override
    {
        log("rotate", x - getLastX(), y - getLastY());
        return true;
    }
    void pan(int dx, int dy) override { log("pan", dx, dy); }
    void setStdView(StandardView view) override { log("view", view); }

    std::vector<std::wstring> calls;

private:
    // Writes one number for view, three for zoom and two for the rest, as in "zoom 40 30 -120".
    void log(const char* what, int a, int b = 0, int c = 0)
    {
        std::wstring text(what, what + std::char_traits<char>::length(what));
        text += L" " + std::to_wstring(a);
        // Wrapped in std::string to compare the characters; two plain char pointers would be
        // compared by address.
        if (std::string(what) != "view")
            text += L" " + std::to_wstring(b);
        if (std::string(what) == "zoom")
            text += L" " + std::to_wstring(c);
        calls.push_back(text);
    }
};

class TestDisplayManager : public VmDisplayManager {
public:
    TestDisplayManager() : VmDisplayManager(kDisplayManagerName) {}
    VmCameraControler* CreateCameraControler(VmView*) override { return new TestCamera; }
    VmViewContext* CreateViewContext(VmView* view) override { return new TestContext(view); }
    VmViewState* CreateViewState(VmView* view) override { return new TestState(view); }
};

class RecordingUpdater : public VmViewUpdater {
public:
    void Update(VmViewContext* context, unsigned flags) override
    {
        // Both vectors grow together, so the same index belongs to the same call.
        contexts.push_back(context);
        flags_.push_back(flags);
    }
    std::vector<VmViewContext*> contexts;
    std::vector<unsigned> flags_;
};

// One initialised test view on a test document; the display manager is registered once per process.
struct ViewFixture {
    ViewFixture() : view(&document)
    {
        // Looked up for each fixture, since a test may have unregistered the name in the meantime.
        if (!VmDisplayManager::Find(kDisplayManagerName))
            VmDisplayManager::Register(new TestDisplayManager);
        view.Initialize(VmHandle());
    }
    TestContext& context() { return *static_cast<TestContext*>(view.GetViewContext()); }
    TestCamera& camera() { return *static_cast<TestCamera*>(view.GetEditorMgr()->getCameraControler()); }
    VmEditorMgr& editors() { return *view.GetEditorMgr(); }

    // Declared before the view, which takes its address when constructed and is destroyed first.
    TestDocument document;
    TestView view;
};

}  // namespace MvcTest
