// The axis triad of the model and foreground layers: three arrows made of the stock cone (head) and
// cylinder (pole). An arrow points along +Z in its own space and is turned onto its axis by its
// rotation; arrows are hit-tested but never enter a selection.
#pragma once

#include "core/math/Matrix4.h"
#include "viz3d/VRenderNode.h"

namespace Ostrel {

enum VStockShapeIds : long { STOCK_AXIS_X = -9999, STOCK_AXIS_Y = -9998, STOCK_AXIS_Z = -9997 };

class VArrowWidget : public VInstanceItem {
public:
    VArrowWidget();

    // An arrow for one axis with the stock shapes, null for any other id.
    static VArrowWidget* Create(long id);

    // Not owned.
    void SetHeadShape(VPrsShape* shape) { m_head = shape; }
    void SetPoleShape(VPrsShape* shape) { m_pole = shape; }
    VPrsShape* GetHeadShape() const { return m_head; }
    VPrsShape* GetPoleShape() const { return m_pole; }
    bool IsValid() const { return m_head && m_pole; }

protected:
    // Lit, in red, green or blue by the axis.
    void doRender(VRenderContext& context) override;
    // 1 when the ray meets the head's box, else 0; no result is added.
    int doSelect(VSelectContext& context) override;
    // The head and pole matrices and the box from the lengths and radii.
    virtual void UpdateWidget();

private:
    void DrawPart(VPrsShape* shape, const VMath::Matrix4& matrix, VRenderContext& context);

    double m_headLength = 9.0;
    double m_headRadius = 3.0;
    double m_poleLength = 30.0;
    double m_poleRadius = 0.9;
    VPrsShape* m_head = nullptr;
    VPrsShape* m_pole = nullptr;
    // In OpenGL's layout.
    VMath::Matrix4 m_headMatrix = VMath::Matrix4::IDENTITY;
    VMath::Matrix4 m_poleMatrix = VMath::Matrix4::IDENTITY;
};

class VAxisWidget : public VInstanceItem {
public:
    VAxisWidget();
    VAxisWidget(const VAxisWidget&) = delete;
    VAxisWidget& operator=(const VAxisWidget&) = delete;
    ~VAxisWidget() override;

    // All three arrows have their stock shapes.
    bool IsValid() const;
    VArrowWidget* GetArrow(int axis) const { return m_arrows[axis]; }

protected:
    void doRender(VRenderContext& context) override;
    // The arrows in the order x, y, z up to the first hit.
    int doSelect(VSelectContext& context) override;

private:
    VArrowWidget* m_arrows[3];
};

}  // namespace Ostrel
