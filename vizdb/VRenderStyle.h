// The colours and line width a shape is drawn with, and the fixed colours of the selected and the
// hover highlight.
#pragma once

#include "core/math/ColourValue.h"

namespace Ostrel {

// Holds the drawing values of one shape as plain members, so a style can be copied and compared as
// a whole. A new style starts with opaque grey faces, opaque black edges and a line width of 1.
// The highlight colours are shared statics outside this per-style state, so they take no part in
// copying or comparison.
class VRenderStyle {
public:
    VRenderStyle() = default;

    const VMath::ColourValue& GetFaceColor() const { return m_faceColor; }
    void SetFaceColor(const VMath::ColourValue& colour) { m_faceColor = colour; }
    const VMath::ColourValue& GetEdgeColor() const { return m_edgeColor; }
    void SetEdgeColor(const VMath::ColourValue& colour) { m_edgeColor = colour; }
    float GetLineWidth() const { return m_lineWidth; }
    void SetLineWidth(float width) { m_lineWidth = width; }

    // The line width is compared exactly, without a tolerance, so 1.0 and 1.0001 make two styles
    // different.
    bool operator==(const VRenderStyle& other) const
    {
        return m_faceColor == other.m_faceColor && m_edgeColor == other.m_edgeColor &&
               m_lineWidth == other.m_lineWidth;
    }
    bool operator!=(const VRenderStyle& other) const { return !(*this == other); }

    // Static members of class type need one definition outside the class; it is in
    // VRenderStyle.cpp.
    static const VMath::ColourValue SelectedFaceColor;
    static const VMath::ColourValue SelectedEdgeColor;
    static const VMath::ColourValue DynamicFaceColor;
    static const VMath::ColourValue DynamicEdgeColor;

private:
    VMath::ColourValue m_faceColor{0.7f, 0.7f, 0.7f, 1.0f};
    VMath::ColourValue m_edgeColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_lineWidth = 1.0f;
};

}  // namespace Ostrel
