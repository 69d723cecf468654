// Pick results. A VSelectedItem is one hit at a distance along the pick ray; it owns a chain of
// children, the parts picked inside it, and the chain's last item gives the id a command reads.
// VSelectedInstance holds a picked node and passes events to its chain or to the node; VSelectedShape
// holds a picked presentation shape.
#pragma once

#include "core/math/AxisAlignedBox.h"
#include "core/math/Matrix4.h"
#include "vizdb/VEventHandler.h"

namespace Ostrel {

class VInstanceItem;
class VPrsShape;
class VRenderContext;
class VSelectContext;

class VSelectedItem : public VEventHandler {
public:
    explicit VSelectedItem(double distance) : m_distance(distance) {}
    VSelectedItem(const VSelectedItem&) = delete;
    VSelectedItem& operator=(const VSelectedItem&) = delete;
    // Deletes the chain.
    ~VSelectedItem() override;

    virtual bool IsSame(const VSelectedItem& other) const = 0;
    virtual void Render(VRenderContext& context) = 0;
    virtual int Select(VSelectContext& context) = 0;
    virtual VMath::AxisAlignedBox doGetBBox() const = 0;

    double Distance() const { return m_distance; }
    // The id of the chain's last item.
    long GetId() const;
    // Appends at the end of the chain; takes ownership.
    void AddChild(VSelectedItem* child);
    VSelectedItem* GetChild() const { return m_child; }
    // The box of the chain's last item.
    VMath::AxisAlignedBox GetBBox() const;

protected:
    void SetId(long id) { m_id = id; }
    const VSelectedItem* Last() const;

private:
    double m_distance;
    long m_id = -1;
    VSelectedItem* m_child = nullptr;
};

class VSelectedInstance : public VSelectedItem {
public:
    VSelectedInstance(VInstanceItem* instance, double distance);

    VInstanceItem* GetInstance() const { return m_instance; }
    // The transform of the instance's parents, in VMath's layout.
    void SetParentMatrix(const VMath::Matrix4& matrix) { m_parentMatrix = matrix; }
    const VMath::Matrix4& GetParentMatrix() const { return m_parentMatrix; }

    void OnMouseOver(VEventContext& event) override;
    void OnMouseLeave(VEventContext& event) override;
    void OnSetFocuse(VEventContext& event) override;
    void OnKillFocuse(VEventContext& event) override;
    bool OnLButtonClick(VEventContext& event) override;

    bool IsSame(const VSelectedItem& other) const override;
    // The instance drawn marked selected under its parents' transform.
    void Render(VRenderContext& context) override;
    int Select(VSelectContext& context) override;
    VMath::AxisAlignedBox doGetBBox() const override;

    virtual void doRender(VRenderContext& context);
    virtual int doSelect(VSelectContext& context);

private:
    // The chain's first child, else the instance.
    VEventHandler* Target() const;

    VInstanceItem* m_instance;  // not owned
    VMath::Matrix4 m_parentMatrix = VMath::Matrix4::IDENTITY;
};

class VSelectedShape : public VSelectedItem {
public:
    // The id is the instance's when there is one, else the shape's.
    VSelectedShape(VInstanceItem* instance, VPrsShape* shape, double distance);

    VPrsShape* GetShape() const { return m_shape; }
    VInstanceItem* GetInstance() const { return m_instance; }

    bool IsSame(const VSelectedItem& other) const override;
    // The shape marked selected at the current matrix.
    void Render(VRenderContext& context) override;
    int Select(VSelectContext& context) override;
    VMath::AxisAlignedBox doGetBBox() const override;

    virtual void doRender(VRenderContext& context);
    virtual int doSelect(VSelectContext& context);

private:
    VInstanceItem* m_instance;  // not owned; may be null
    VPrsShape* m_shape;         // not owned
};

}  // namespace Ostrel
