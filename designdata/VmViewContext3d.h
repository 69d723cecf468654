// What every command and editor of a 3D view works through: document, view, window, scene,
// selections, previews, the working plane, snapping and redraws.
#pragma once

#include <list>

#include "mvc/VmViewContext.h"

namespace Ostrel {

class VmDocument3d;
class VmEntityNode;
class VmView3d;
class VRenderNode;
class VRenderWindow;
class VrEntity;
class VSceneManager;
class VSelectionSet;

class VmViewContext3d : public VmViewContext {
public:
    explicit VmViewContext3d(VmView* view) : VmViewContext(view) {}

    VmDocument3d* getDocument3d() const;
    VmView3d* getView3d() const;
    VRenderWindow* getRenderWindow() const;
    VSceneManager* getSceneManager() const;

    VSelectionSet* getSelectionSet() const;
    VSelectionSet* getPreSelectionSet() const;
    void clearSelection();
    // Whole-node picks in the selection's order (a group once); sub-shape picks are not counted.
    int getSelectedNode(std::list<VmEntityNode*>& nodes) const;

    // The document takes the node.
    void preview(VRenderNode* node);
    void preview(const VMath::Vector3& point);
    void clearPreview();
    VmEntityNode* AddEntity(VrEntity* entity);

    VDrawPlane GetWorkplane() const override;
    void SetWorkplane(const VDrawPlane& plane) override;
    // An edge-on ray keeps the old world point; so does a view not initialised.
    void Snap(VmContextEvent& event, unsigned flags) override;
    void Update(unsigned flags) override;
};

}  // namespace Ostrel
