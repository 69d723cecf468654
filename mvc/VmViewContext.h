// What commands and editors work through: the view, its document and editor manager, the working
// plane, snapping of events to world points, and the update call that redraws and refreshes panes.
#pragma once

#include "vizdb/VDrawPlane.h"

namespace Ostrel {

class VmContextEvent;
class VmDocument;
class VmEditorMgr;
class VmView;

class VmViewContext {
public:
    // The view is not owned and outlives its context.
    explicit VmViewContext(VmView* view) : m_view(view) {}
    VmViewContext(const VmViewContext&) = delete;
    VmViewContext& operator=(const VmViewContext&) = delete;
    virtual ~VmViewContext() = default;

    VmView* getView() const { return m_view; }
    VmDocument* getDocument() const;
    VmEditorMgr* getEditorMgr() const;

    // The plane points are placed on; this base keeps its own copy.
    virtual VDrawPlane GetWorkplane() const { return m_workplane; }
    virtual void SetWorkplane(const VDrawPlane& plane) { m_workplane = plane; }

    // Gives the event a world point as the flags ask (VmSnapFlags); flags 0 leave it alone. This
    // base has no camera to cast a ray with and leaves every event alone.
    virtual void Snap(VmContextEvent& event, unsigned flags);

    // Redraws the view with the flags as render policy unless the flags are exactly 48, then lets
    // the view refresh its panes when bit 0x10 or 0x20 is set.
    virtual void Update(unsigned flags);

private:
    VmView* m_view;
    VDrawPlane m_workplane;
};

}  // namespace Ostrel
