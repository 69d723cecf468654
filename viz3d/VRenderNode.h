// Scene nodes. A VRenderNode is anything a layer draws; a VInstanceItem sits in the scene under its own
// transform and is picked through its bounding box; a VShapeInstance draws one presentation shape,
// which a VShapeOwnerItem also owns.
//
// Drawing and picking share one convention: Render puts the transform on OpenGL's matrix stack and
// composes it into the frame's world matrix (both in OpenGL's layout, the transpose of VMath's), and
// Select composes world x transform in VMath's layout, so a box picked is the box drawn.
#pragma once

#include "vizdb/VEventHandler.h"
#include "vizdb/VRenderItem.h"

namespace Ostrel {

class VPrsShape;
class VRenderContext;
class VSelectContext;

class VRenderNode : public VRenderItem {
public:
    VRenderNode() = default;
    VRenderNode(const VRenderNode&) = default;
    VRenderNode& operator=(const VRenderNode&) = default;
    ~VRenderNode() override = default;

    virtual void Render(VRenderContext& context) = 0;
    // The count of pick results added; 0: not pickable.
    virtual int Select(VSelectContext& context);
};

class VInstanceItem : public VRenderNode, public VEventHandler {
public:
    VInstanceItem() = default;
    VInstanceItem(const VInstanceItem&) = default;
    VInstanceItem& operator=(const VInstanceItem&) = default;

    // doRender under this node's transform, with this node as the frame's current instance.
    void Render(VRenderContext& context) override;
    // doSelect when the pick ray meets this node's box under the enclosing transforms, else 0.
    int Select(VSelectContext& context) override;

protected:
    virtual void doRender(VRenderContext& context) = 0;
    virtual int doSelect(VSelectContext& context) = 0;
};

class VShapeInstance : public VInstanceItem {
public:
    VShapeInstance() = default;
    VShapeInstance(const VShapeInstance&) = default;
    VShapeInstance& operator=(const VShapeInstance&) = default;

    // Not owned. A shape also gives the node its box and resets its scale.
    void SetRenderItem(VPrsShape* shape);
    VPrsShape* GetRenderItem() const { return m_shape; }

    // The shape in the node's colour (the selected colour while selected); its box in box mode.
    void doRender(VRenderContext& context) override;
    // Picks the shape's parts at the filter's level.
    int doSelect(VSelectContext& context) override;

protected:
    VPrsShape* m_shape = nullptr;
};

class VShapeOwnerItem : public VShapeInstance {
public:
    VShapeOwnerItem() = default;
    VShapeOwnerItem(const VShapeOwnerItem&) = delete;
    VShapeOwnerItem& operator=(const VShapeOwnerItem&) = delete;
    ~VShapeOwnerItem() override;
};

}  // namespace Ostrel
