// Viewport size, pixel scale and projection.
#include "vizdb/VViewport.h"

#include <cmath>

#include "vizdb/GrphUtil.h"

namespace Ostrel {

// Turns a pixel area and a world length per pixel into an orthographic view volume, with setters
// that keep the stored values usable for that arithmetic.
void VViewport::Reset(int x, int y, int width, int height)
{
    m_x = x;
    m_y = y;
    m_width = width > 0 ? width : 0;
    m_height = height > 0 ? height : 0;
}

void VViewport::SetScale(double scale)
{
    // NaN and infinity fail isfinite, and the previous scale then stays.
    if (std::isfinite(scale) && scale > 0.0)
        m_scale = scale;
}

void VViewport::SetDepth(double depth)
{
    if (std::isfinite(depth) && depth > 0.0)
        m_depth = depth;
}

VMath::Matrix4 VViewport::ComputeOrthoProjection() const
{
    // At 640 by 480 pixels and scale 0.5 the volume spans -160 to 160 across and -120 to 120 up.
    // The negative near bound below puts the eye in the middle of the depth range.
    const double halfWidth = 0.5 * UsableWidth() * m_scale;
    const double halfHeight = 0.5 * UsableHeight() * m_scale;
    return GrphUtil::OrthographicProjection(-halfWidth, halfWidth, -halfHeight, halfHeight, -m_depth, m_depth);
}

}  // namespace Ostrel
