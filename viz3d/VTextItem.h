// Annotation nodes drawn with the device's outline glyphs: a text placed in the scene, a coloured
// line, and a length dimension of three lines and its value. None of them can be picked.
#pragma once

#include <string>

#include "core/math/ColourValue.h"
#include "core/math/Matrix4.h"
#include "core/math/Vector3.h"
#include "viz3d/VRenderNode.h"

namespace Ostrel {

class VTextItem : public VRenderNode {
public:
    VTextItem() = default;
    VTextItem(const VTextItem&) = default;
    VTextItem& operator=(const VTextItem&) = default;

    // A billboard faces the camera at the node's position and ignores the node's rotation; with
    // auto-scale too, a glyph one unit high shows as the node's scale in pixels at any zoom. A plain
    // text is drawn under the node's transform.
    void Render(VRenderContext& context) override;

    const std::wstring& GetText() const { return m_text; }
    void SetText(const std::wstring& text) { m_text = text; }
    const VMath::ColourValue& GetColor() const { return m_colour; }
    void SetColor(const VMath::ColourValue& colour) { m_colour = colour; }
    bool IsBillboard() const { return m_billboard; }
    void SetBillboard(bool billboard) { m_billboard = billboard; }
    bool IsAutoScale() const { return m_autoScale; }
    void SetAutoScale(bool autoScale) { m_autoScale = autoScale; }

    // Columns the camera's right, up and direction, translated to the point; OpenGL's layout.
    static VMath::Matrix4 FacingMatrix(const VRenderContext& context, const VMath::Vector3& at, double scale);

protected:
    // Draws the glyphs at the current matrix.
    virtual void doRender(VRenderContext& context);

private:
    std::wstring m_text;
    bool m_billboard = false;
    bool m_autoScale = false;
    VMath::ColourValue m_colour{1.0f, 0.0f, 0.0f, 1.0f};
};

// A segment in the node's edge colour at the current matrix.
class VPrmLine : public VRenderNode {
public:
    void Render(VRenderContext& context) override;
    void SetLine(const VMath::Vector3& start, const VMath::Vector3& end)
    {
        m_start = start;
        m_end = end;
    }
    const VMath::Vector3& GetStartPoint() const { return m_start; }
    const VMath::Vector3& GetEndPoint() const { return m_end; }

private:
    VMath::Vector3 m_start{0.0, 0.0, 0.0};
    VMath::Vector3 m_end{0.0, 0.0, 0.0};
};

class VDimensionNode : public VRenderNode {
public:
    void Render(VRenderContext&) override {}
    // Rebuilds what the node draws from its points.
    virtual void Update() {}
};

// Extension lines 8 units long at both ends, the dimension line 6 units out, and the distance about
// 20 pixels high at its middle. The points are drawn as they stood at the last Update.
class VLengthDimensionNode : public VDimensionNode {
public:
    VLengthDimensionNode();
    VLengthDimensionNode(const VLengthDimensionNode&) = delete;
    VLengthDimensionNode& operator=(const VLengthDimensionNode&) = delete;
    ~VLengthDimensionNode() override;

    void Render(VRenderContext& context) override;
    void Update() override;

    void SetStart(const VMath::Vector3& start) { m_start = start; }
    void SetEnd(const VMath::Vector3& end) { m_end = end; }
    void SetNormal(const VMath::Vector3& normal) { m_normal = normal; }

    const VPrmLine& GetStartLine() const { return *m_startLine; }
    const VPrmLine& GetEndLine() const { return *m_endLine; }
    const VPrmLine& GetDimensionLine() const { return *m_dimensionLine; }
    const VMath::Vector3& GetTextPosition() const { return m_textPosition; }
    const std::wstring& GetValueText() const { return m_value; }

private:
    VPrmLine* m_startLine;
    VPrmLine* m_endLine;
    VPrmLine* m_dimensionLine;
    VMath::Vector3 m_start{0.0, 0.0, 0.0};
    VMath::Vector3 m_end{0.0, 0.0, 0.0};
    VMath::Vector3 m_textPosition{0.0, 0.0, 0.0};
    VMath::Vector3 m_normal{0.0, 0.0, 1.0};
    std::wstring m_value;
};

}  // namespace Ostrel
