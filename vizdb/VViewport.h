// The window area a view draws into (pixels, origin at the lower left) and the world length of one
// pixel, from which the orthographic projection follows.
#pragma once

#include "core/math/Matrix4.h"

namespace Ostrel {

class VViewport {
public:
    VViewport() = default;

    // Negative sizes count as 0. A zero size (a minimised window) is drawn and picked as one pixel.
    void Reset(int x, int y, int width, int height);

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Sizes as used by the arithmetic: never below 1.
    double UsableWidth() const { return m_width > 0 ? m_width : 1.0; }
    double UsableHeight() const { return m_height > 0 ? m_height : 1.0; }

    // World length of a pixel; a value that is not a positive finite number is ignored.
    double GetScale() const { return m_scale; }
    void SetScale(double scale);
    // Half the depth range seen, in front of and behind the eye.
    double GetDepth() const { return m_depth; }
    void SetDepth(double depth);

    // The orthographic projection of the area at the current scale, centred on the view axis.
    VMath::Matrix4 ComputeOrthoProjection() const;

    static constexpr double DefaultDepth = 100000.0;

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    double m_scale = 1.0;
    double m_depth = DefaultDepth;
};

}  // namespace Ostrel
