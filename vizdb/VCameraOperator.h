// Camera moves of a view, in mouse pixels: fitting, panning, rotating, zooming and the standard views.
// Degenerate input (a null box, a zero rectangle, a zero-size viewport) changes nothing or keeps the
// arithmetic finite.
#pragma once

#include "core/math/AxisAlignedBox.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"

namespace Ostrel {

class VCamera;
class VViewport;

// The order of the view commands. Each looks from the side named (front -Y, back +Y, left -X,
// right +X, top +Z, bottom -Z, iso (1, 1, 1)) with +Z up, +Y for top and bottom.
enum StandardView {
    STD_VIEW_FRONT = 0,
    STD_VIEW_BACK,
    STD_VIEW_LEFT,
    STD_VIEW_RIGHT,
    STD_VIEW_TOP,
    STD_VIEW_BOTTOM,
    STD_VIEW_ISO
};

class VCameraOperator {
public:
    // Neither is owned; both must outlive the operator.
    VCameraOperator(VCamera* camera, VViewport* viewport);

    // Looks from eye at target and gives the camera the viewport's projection.
    void InitializeCamera(const VMath::Vector3& eye, const VMath::Vector3& target,
                          const VMath::Vector3& up = VMath::Vector3::UNIT_Z);

    // Centres the box and scales it to fill the view with a margin, keeping the viewing direction.
    // False, and nothing changed, for a null or infinite box.
    bool FitAll(const VMath::AxisAlignedBox& box);
    // Zooms to the rectangle between two pixels; false for a zero rectangle.
    bool FitRectangle(const VMath::Vector2& corner1, const VMath::Vector2& corner2);
    // Moves eye and target by (dx right, dy up) pixels.
    void Pan(int dx, int dy);
    // Trackball rotation about the target or a centre: dx turns about the camera's up, dy about its
    // right, half a degree per pixel. True when the camera moved.
    bool FreeRotation(int dx, int dy);
    bool FreeRotation(int dx, int dy, const VMath::Vector3& centre);
    // Turntable rotation about a centre: dx turns about world +Z, dy about the camera's right.
    bool Rotation(int dx, int dy, const VMath::Vector3& centre);
    // Wheel zoom (120 a notch; positive zooms in) about the viewport centre, or keeping the world
    // point under the cursor pixel where it is. The third argument is unused; callers pass zero.
    void Zoom(int delta);
    void Zoom(int delta, const VMath::Vector2& cursor, const VMath::Vector3& reserved);
    // Keeps the target and the distance.
    void SetStdView(StandardView view);

    VCamera* GetCamera() const { return m_camera; }
    VViewport* GetViewport() const { return m_viewport; }

private:
    void UpdateProjection();
    void Shift(const VMath::Vector3& offset);
    void Orbit(const VMath::Vector3& centre, const VMath::Quaternion& turn);

    VCamera* m_camera;
    VViewport* m_viewport;
};

}  // namespace Ostrel
