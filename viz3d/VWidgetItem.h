// Screen-space widgets over the model: a pane of push buttons and the rubber-band rectangle. They are
// drawn in window pixels (x right, y up from the lower left) and picked with a ray straight into the
// screen; the rectangle of a widget is its box.
#pragma once

#include <list>
#include <string>

#include "core/math/ColourValue.h"
#include "core/math/Vector2.h"
#include "viz3d/VRenderNode.h"

namespace Ostrel {

class VWidgetItem : public VInstanceItem {
public:
    VWidgetItem() = default;
    VWidgetItem(const VWidgetItem&) = delete;
    VWidgetItem& operator=(const VWidgetItem&) = delete;

    // The rectangle becomes the box from (x, y, 0) to (x + width, y + height, 1).
    void SetSize(const VMath::Vector2& position, const VMath::Vector2& size);
    void SetCaption(const std::wstring& caption) { m_caption = caption; }
    const std::wstring& GetCaption() const { return m_caption; }
    void SetParent(VWidgetItem* parent) { m_parent = parent; }
    VWidgetItem* GetParent() const { return m_parent; }

    // In a pixel projection of the viewport with the identity view; the node's transform is not applied.
    void Render(VRenderContext& context) override;
    // With the ray from the mouse pixel straight into the screen.
    int Select(VSelectContext& context) override;

    // The colours drawn now: the hover colours while the mouse is over the widget.
    VMath::ColourValue GetColorA() const;
    VMath::ColourValue GetColorB() const;
    bool IsHovered() const { return m_hover; }

    // Over shows the hover colours and leave the widget's own. A click takes the widget out of the
    // hover set without a leave, so it shows its own colours again until the mouse next comes over it.
    void OnMouseOver(VEventContext& event) override;
    void OnMouseLeave(VEventContext& event) override;
    bool OnLButtonClick(VEventContext& event) override;

protected:
    virtual void UpdateWidget() {}
    // The colour A shown while hovered; the default swaps A and B.
    virtual VMath::ColourValue HoverColorA() const { return m_colourB; }
    virtual VMath::ColourValue HoverColorB() const { return m_colourA; }
    // The rectangle under the widget's own transform against the context's ray; a hit adds the widget.
    int SelectRectangle(VSelectContext& context);
    void DrawQuad(double x0, double y0, double x1, double y1) const;

    std::wstring m_caption;
    VWidgetItem* m_parent = nullptr;
    VMath::ColourValue m_colourA{0.2f, 0.2f, 0.2f, 0.05f};
    VMath::ColourValue m_colourB{0.5f, 0.5f, 0.5f, 0.05f};

private:
    bool m_hover = false;
};

class VWidgetPane : public VWidgetItem {
public:
    VWidgetPane();
    ~VWidgetPane() override;

    // Takes ownership and becomes the child's parent.
    void AddWidget(VWidgetItem* widget);
    const std::list<VWidgetItem*>& GetWidgets() const { return m_widgets; }

protected:
    void doRender(VRenderContext& context) override;
    // A miss tests no child; a hit adds the pane and then its children's hits under it.
    int doSelect(VSelectContext& context) override;
    VMath::ColourValue HoverColorA() const override { return VMath::ColourValue(0.9f, 0.0f, 0.9f, 1.0f); }
    VMath::ColourValue HoverColorB() const override { return m_colourB; }

private:
    std::list<VWidgetItem*> m_widgets;
};

// A textured push button inside its pane's projection and pick ray. A subclass names its command in
// OnLButtonClick (calling this class's first); the click pick hands it to the caller.
class VWidgetButton : public VWidgetItem {
public:
    VWidgetButton();

    void SetButtonTexture(const std::wstring& file) { m_texture = file; }
    const std::wstring& GetButtonTexture() const { return m_texture; }

    void Render(VRenderContext& context) override { doRender(context); }
    int Select(VSelectContext& context) override { return doSelect(context); }

protected:
    // Nothing when the texture cannot be loaded; no texture at all without a name.
    void doRender(VRenderContext& context) override;
    int doSelect(VSelectContext& context) override;

private:
    std::wstring m_texture;
};

// The rubber band: corner and size in mouse pixels (y down from the top of the view).
class VRectangleWidget : public VWidgetItem {
public:
    VRectangleWidget();

    // Between two mouse points in any order, at least 0.1 pixels each way.
    void SetBySceenspace(VMath::Vector2& p1, VMath::Vector2& p2);
    const VMath::Vector2& GetCorner() const { return m_corner; }
    const VMath::Vector2& GetExtent() const { return m_size; }

protected:
    void doRender(VRenderContext& context) override;
    int doSelect(VSelectContext& context) override { return SelectRectangle(context); }
    VMath::ColourValue HoverColorA() const override { return VMath::ColourValue(0.9f, 0.0f, 0.9f, 1.0f); }
    VMath::ColourValue HoverColorB() const override { return m_colourB; }

private:
    VMath::Vector2 m_corner{0.0, 0.0};
    VMath::Vector2 m_size{0.0, 0.0};
};

}  // namespace Ostrel
