// Camera moves in pixels of the viewport; the scale (world length of a pixel) is the zoom.
#include "vizdb/VCameraOperator.h"

#include <algorithm>
#include <cmath>

#include "core/math/Math.h"
#include "core/math/Radian.h"
#include "vizdb/VCamera.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

using VMath::Quaternion;
using VMath::Vector2;
using VMath::Vector3;

namespace {

// Turns pixel input into camera poses and viewport scales. Poses change through LookAt, mostly by
// way of Shift and Orbit. Pixel offsets become world offsets when multiplied by the viewport's
// scale and laid along the camera's right and up. The camera keeps its own projection matrix, so a
// new scale or depth takes effect there only after UpdateProjection.
constexpr double kDegreesPerPixel = 0.5;
// Room left around a fitted box.
constexpr double kFitMargin = 1.1;
// Scales beyond these are refused, so repeated zooming cannot reach 0 or infinity.
constexpr double kMinScale = 1e-9;
constexpr double kMaxScale = 1e9;

// NaN and infinity fail as well. Zoom and FitRectangle test the new scale before they shift the
// camera, so a refused scale leaves the view as it was.
bool UsableScale(double scale) { return std::isfinite(scale) && scale >= kMinScale && scale <= kMaxScale; }

Quaternion Turn(double degrees, const Vector3& axis)
{
    return Quaternion(VMath::Radian(degrees * VMath::Math::fDeg2Rad), axis);
}

}  // namespace

VCameraOperator::VCameraOperator(VCamera* camera, VViewport* viewport) : m_camera(camera), m_viewport(viewport) {}

void VCameraOperator::UpdateProjection() { m_camera->SetProjectionMatrix(m_viewport->ComputeOrthoProjection()); }

void VCameraOperator::Shift(const Vector3& offset)
{
    m_camera->LookAt(m_camera->GetPosition() + offset, m_camera->GetTarget() + offset, m_camera->Up());
}

void VCameraOperator::Orbit(const Vector3& centre, const Quaternion& turn)
{
    // Eye, target and up get the same turn, so the camera moves as a rigid body and the centre
    // keeps its place on the screen.
    m_camera->LookAt(centre + turn * (m_camera->GetPosition() - centre),
                     centre + turn * (m_camera->GetTarget() - centre), turn * m_camera->Up());
}

void VCameraOperator::InitializeCamera(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    m_camera->LookAt(eye, target, up);
    UpdateProjection();
}

bool VCameraOperator::FitAll(const VMath::AxisAlignedBox& box)
{
    if (!box.isFinite())
        return false;
    const Vector3 centre = box.getCenter();
    const Vector3 right = m_camera->Right();
    const Vector3 up = m_camera->Up();
    const Vector3* corners = box.getAllCorners();
    double halfWidth = 0.0;
    double halfHeight = 0.0;
    for (int i = 0; i < 8; ++i) {
        const Vector3 offset = corners[i] - centre;
        // The corners are projected on the screen axes, which gives the half extents as seen from
        // the current direction and not those along the world axes.
        halfWidth = std::max(halfWidth, std::abs(offset.dotProduct(right)));
        halfHeight = std::max(halfHeight, std::abs(offset.dotProduct(up)));
    }
    // The diagonal of a finite box can still overflow. The test stands before the first setter, so
    // a failed fit changes nothing.
    const double radius = box.getHalfSize().length();
    if (!std::isfinite(radius))
        return false;
    // The tighter side decides. A box seen as 200 by 100 in a usable area of 1000 by 400 gives 1.1
    // * max(0.2, 0.25) = 0.275 per pixel.
    const double scale = kFitMargin * std::max(2.0 * halfWidth / m_viewport->UsableWidth(),
                                               2.0 * halfHeight / m_viewport->UsableHeight());
    // A point keeps the zoom it had.
    if (scale > 0.0)
        m_viewport->SetScale(std::min(std::max(scale, kMinScale), kMaxScale));
    // The eye is put outside the sphere around the box, and the depth is twice the way to the
    // sphere's far side. Radius 50 gives distance 100 and a depth of at least 2 * 150 = 300.
    const double distance = std::max(2.0 * radius, 1.0);
    m_viewport->SetDepth(std::max(VViewport::DefaultDepth, 2.0 * (distance + radius)));
    m_camera->LookAt(centre + m_camera->Direction() * distance, centre, up);
    UpdateProjection();
    return true;
}

bool VCameraOperator::FitRectangle(const Vector2& corner1, const Vector2& corner2)
{
    const double width = std::abs(corner2.x - corner1.x);
    const double height = std::abs(corner2.y - corner1.y);
    // A rectangle flat in one direction is accepted; the other direction then sets the zoom.
    if (!(width > 0.0 || height > 0.0) || !std::isfinite(width) || !std::isfinite(height))
        return false;
    const double scale = m_viewport->GetScale();
    // The larger ratio keeps the whole rectangle in view: 100 by 200 pixels in 1000 by 500 gives
    // max(0.1, 0.4), so the scale shrinks to 0.4 of its value.
    const double newScale =
        scale * std::max(width / m_viewport->UsableWidth(), height / m_viewport->UsableHeight());
    if (!UsableScale(newScale))
        return false;
    const Vector2 middle = (corner1 + corner2) * 0.5;
    // The corners were picked at the old scale, so the shift must use it too. The y term is
    // reversed because pixel rows grow downwards while up grows upwards.
    Shift(m_camera->Right() * ((middle.x - 0.5 * m_viewport->UsableWidth()) * scale) +
          m_camera->Up() * ((0.5 * m_viewport->UsableHeight() - middle.y) * scale));
    m_viewport->SetScale(newScale);
    UpdateProjection();
    return true;
}

void VCameraOperator::Pan(int dx, int dy)
{
    const double scale = m_viewport->GetScale();
    Shift(m_camera->Right() * (dx * scale) + m_camera->Up() * (dy * scale));
}

// The centre passed here is a reference to the camera's own target. Orbit works out its arguments
// before LookAt overwrites that field.
bool VCameraOperator::FreeRotation(int dx, int dy) { return FreeRotation(dx, dy, m_camera->GetTarget()); }

// The right-hand turn acts first, dy about right and then dx about up, with both axes read before
// the camera moves. A drag of 10 pixels to the right gives -5 degrees.
bool VCameraOperator::FreeRotation(int dx, int dy, const Vector3& centre)
{
    if (dx == 0 && dy == 0)
        return false;
    // The camera orbits against the drag, so the model turns with the mouse.
    Orbit(centre, Turn(-dx * kDegreesPerPixel, m_camera->Up()) * Turn(-dy * kDegreesPerPixel, m_camera->Right()));
    return true;
}

bool VCameraOperator::Rotation(int dx, int dy, const Vector3& centre)
{
    if (dx == 0 && dy == 0)
        return false;
    // The tilt leaves the right axis in place and the turn about world Z keeps it level, so a
    // horizontal right axis stays horizontal.
    Orbit(centre, Turn(-dx * kDegreesPerPixel, Vector3::UNIT_Z) * Turn(-dy * kDegreesPerPixel, m_camera->Right()));
    return true;
}

void VCameraOperator::Zoom(int delta)
{
    // The viewport centre makes both cursor offsets zero, so only the scale changes.
    Zoom(delta, Vector2(0.5 * m_viewport->UsableWidth(), 0.5 * m_viewport->UsableHeight()), Vector3::ZERO);
}

void VCameraOperator::Zoom(int delta, const Vector2& cursor, const Vector3& /*reserved*/)
{
    if (delta == 0)
        return;
    const double scale = m_viewport->GetScale();
    // Notches multiply: 120 gives 0.9, 240 gives 0.81 and -120 gives 1 / 0.9, so opposite notches
    // cancel out.
    const double newScale = scale * std::pow(0.9, delta / 120.0);
    if (!UsableScale(newScale))
        return;
    // The world point under the cursor lies (cx, cy) scaled pixels off the target; keep it there.
    const double cx = cursor.x - 0.5 * m_viewport->UsableWidth();
    const double cy = 0.5 * m_viewport->UsableHeight() - cursor.y;
    // A point 100 pixels right of the centre is 100 from the target at scale 1 but 90 at scale
    // 0.9, so the camera moves right by the difference, 10.
    Shift((m_camera->Right() * cx + m_camera->Up() * cy) * (scale - newScale));
    m_viewport->SetScale(newScale);
    UpdateProjection();
}

void VCameraOperator::SetStdView(StandardView view)
{
    // The direction runs from target to eye; these values are the front view. Top and bottom need
    // another up, since +Z would lie along their direction.
    Vector3 direction = Vector3::NEGATIVE_UNIT_Y;
    Vector3 up = Vector3::UNIT_Z;
    switch (view) {
    case STD_VIEW_FRONT: break;
    case STD_VIEW_BACK: direction = Vector3::UNIT_Y; break;
    case STD_VIEW_LEFT: direction = Vector3::NEGATIVE_UNIT_X; break;
    case STD_VIEW_RIGHT: direction = Vector3::UNIT_X; break;
    case STD_VIEW_TOP: direction = Vector3::UNIT_Z; up = Vector3::UNIT_Y; break;
    case STD_VIEW_BOTTOM: direction = Vector3::NEGATIVE_UNIT_Z; up = Vector3::UNIT_Y; break;
    case STD_VIEW_ISO: direction = Vector3(1.0, 1.0, 1.0).normalisedCopy(); break;
    default: return;
    }
    const Vector3& target = m_camera->GetTarget();
    // A distance of at least 1 keeps the eye off the target. The scale is kept, so the projection
    // needs no update.
    m_camera->LookAt(target + direction * std::max(m_camera->GetDistance(), 1.0), target, up);
}

}  // namespace Ostrel
