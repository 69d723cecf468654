// The base of the modelling editors: the right button is taken and does nothing, an abort takes the
// preview away, and an editor does not start outside a 3D view.
#pragma once

#include "core/math/Vector3.h"
#include "mvc/VmEditor.h"

namespace Ostrel {

class VmViewContext3d;
class VShapeOwnerItem;

class VmEditor3d : public VmEditor {
public:
    ~VmEditor3d() override = default;

    VmResult onRButtonDown(VmContextEvent&) override { return VmResultHandled; }
    VmResult onAbort() override;
    // 0 when the view's context is not a 3D one: every modelling editor works through it. Editors
    // that start with work of their own call this first.
    VmResult onStart() override;

    // A point marker for previews; the caller hands it to VmViewContext3d::preview.
    static VShapeOwnerItem* createPointMarker(const VMath::Vector3& point);
    // The normal of the working plane; +Z outside a 3D view.
    VMath::Vector3 getWorkplaneNormal() const;

protected:
    // Null outside a 3D view (and before the editor manager takes the editor).
    VmViewContext3d* getViewContext3d() const;
};

}  // namespace Ostrel
