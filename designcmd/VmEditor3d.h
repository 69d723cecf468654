// The base of the modelling editors: the right button is taken and does nothing, an abort takes the
// preview away, and an editor does not start outside a 3D view.
#pragma once

#include <list>

#include "core/math/Vector3.h"
#include "mvc/VmEditor.h"

namespace Ostrel {

class VmViewContext3d;
class VRenderNode;
class VShapeOwnerItem;
class VTopoShape;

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

    // A length dimension from start to end, drawn about the normal and updated, for previews.
    static VRenderNode* createLengthDimension(const VMath::Vector3& start, const VMath::Vector3& end,
                                              const VMath::Vector3& normal);

protected:
    // Replaces the preview by the items and one topology node of the shapes (none when there are no
    // shapes; null shapes, from kernel calls that failed, are skipped) and redraws with Update(4).
    // Takes both lists' contents.
    void showPreview(std::list<VTopoShape*> shapes, std::list<VRenderNode*> items);

    // Null outside a 3D view (and before the editor manager takes the editor).
    VmViewContext3d* getViewContext3d() const;
};

}  // namespace Ostrel
