// An interactive tool of a view: a small state machine that the view's editor manager starts, feeds
// with mouse and key events and ends. Handlers answer a VmResult; the manager owns the editor.
#pragma once

#include "core/base/VmClassId.h"
#include "mvc/VmContextEvent.h"

namespace Ostrel {

class VmEditorMgr;
class VmViewContext;

// Answers of the handlers and of onStart, onFinish and onAbort.
using VmResult = int;
inline constexpr VmResult VmResultNotHandled = 0;  // from onStart: the editor does not run
inline constexpr VmResult VmResultHandled = 1;     // go on
inline constexpr VmResult VmResultUsedUp = 2;      // the camera controller consumed the event
inline constexpr VmResult VmResultFinished = 5;    // the editor is done: onFinish follows

// Snap flags: what the view context does to an event before the editor sees it.
namespace VmSnapFlags {
inline constexpr unsigned None = 0x0;       // no world point
inline constexpr unsigned Workplane = 0x2;  // the cursor ray meets the working plane
inline constexpr unsigned Grid = 0x8;       // and snaps to the grid while it is shown
}  // namespace VmSnapFlags

class VmEditor {
    VM_DECLARE_CLASS_ID(VmEditor)

public:
    VmEditor() = default;
    VmEditor(const VmEditor&) = delete;
    VmEditor& operator=(const VmEditor&) = delete;
    virtual ~VmEditor() = default;

    // Event handlers; the defaults leave the event alone.
    virtual VmResult onLButtonDown(VmContextEvent&) { return VmResultNotHandled; }
    virtual VmResult onLButtonUp(VmContextEvent&) { return VmResultNotHandled; }
    virtual VmResult onMouseMove(VmContextEvent&) { return VmResultNotHandled; }
    virtual VmResult onRButtonDown(VmContextEvent&) { return VmResultNotHandled; }
    virtual VmResult onRButtonUp(VmContextEvent&) { return VmResultNotHandled; }
    virtual VmResult onMouseWheel(VmContextEvent&) { return VmResultNotHandled; }
    virtual VmResult onKeyDown(VmContextEvent&) { return VmResultNotHandled; }
    virtual VmResult onChar(VmContextEvent&) { return VmResultNotHandled; }
    virtual VmResult onKeyUp(VmContextEvent&) { return VmResultNotHandled; }

    // Re-reads parameters the user edited outside the editor.
    virtual void updateEditorParam() {}

    // Lifecycle: onStart before the first event (0: nothing to do, the editor is deleted unrun);
    // onFinish after a handler answered 5; onAbort when the user cancels or another editor replaces
    // this one; onRestart to begin again with the same editor.
    virtual VmResult onStart() { return VmResultHandled; }
    virtual VmResult onFinish() { return VmResultHandled; }
    virtual VmResult onAbort() { return VmResultHandled; }
    virtual VmResult onRestart() { return VmResultHandled; }

    // The context of the view the editor runs in; null until its manager takes it.
    VmViewContext* getViewContext() const { return m_context; }

    unsigned getSnapFlags() const { return m_snapFlags; }
    void setSnapFlags(unsigned flags) { m_snapFlags = flags; }

private:
    friend class VmEditorMgr;

    VmViewContext* m_context = nullptr;
    // Modelling editors place points on the working plane unless they ask otherwise.
    unsigned m_snapFlags = VmSnapFlags::Workplane;
};

}  // namespace Ostrel
