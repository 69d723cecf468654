// Matrices and screen mapping of the orthographic views.
#include "vizdb/GrphUtil.h"

#include "core/math/Plane.h"
#include "core/math/Vector4.h"
#include "vizdb/VCamera.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

using VMath::Matrix4;
using VMath::Vector2;
using VMath::Vector3;

Matrix4 GrphUtil::LookAtMatrix(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    // The axis points from the target to the eye, because the view looks along its negative z. The
    // eye must differ from the target, and up must not be parallel to this axis.
    Vector3 back = eye - target;
    back.normalise();
    Vector3 right = up.crossProduct(back);
    right.normalise();
    // Already of unit length, being the cross product of two perpendicular unit vectors.
    const Vector3 trueUp = back.crossProduct(right);
    // The last column moves the eye to the origin: with the eye at (0, 0, 5) looking at the
    // origin, the origin lands at z = -5.
    return Matrix4(right.x, right.y, right.z, -right.dotProduct(eye),
                   trueUp.x, trueUp.y, trueUp.z, -trueUp.dotProduct(eye),
                   back.x, back.y, back.z, -back.dotProduct(eye),
                   0.0, 0.0, 0.0, 1.0);
}

Matrix4 GrphUtil::OrthographicProjection(double left, double right, double bottom, double top, double nearPlane,
                                         double farPlane)
{
    const double width = right - left;
    const double height = top - bottom;
    const double depth = farPlane - nearPlane;
    // Guards the divisions below. A reversed range passes and mirrors its axis.
    if (width == 0.0 || height == 0.0 || depth == 0.0)
        return Matrix4::IDENTITY;
    return Matrix4(2.0 / width, 0.0, 0.0, -(right + left) / width,
                   0.0, 2.0 / height, 0.0, -(top + bottom) / height,
                   0.0, 0.0, -2.0 / depth, -(farPlane + nearPlane) / depth,
                   0.0, 0.0, 0.0, 1.0);
}

namespace {

// Normalised device coordinates of a pixel.
Vector2 DevicePoint(double x, double y, const VViewport& viewport)
{
    // Pixel y runs down and device y up, hence the flip: in 800 x 600, pixel (400, 150) gives (0,
    // 0.5).
    return Vector2(2.0 * x / viewport.UsableWidth() - 1.0, 1.0 - 2.0 * y / viewport.UsableHeight());
}

}  // namespace

VMath::Ray GrphUtil::ComputeScreenRay(double x, double y, const VCamera& camera, const VViewport& viewport)
{
    const Vector2 device = DevicePoint(x, y, viewport);
    const Matrix4 inverse = (camera.GetProjectionMatrix() * camera.GetViewMatrix()).inverse();
    const Vector3 nearPoint = inverse * Vector3(device.x, device.y, -1.0);
    const Vector3 farPoint = inverse * Vector3(device.x, device.y, 1.0);
    Vector3 direction = farPoint - nearPoint;
    // normalise returns the former length. The negated test also sends a NaN length to the
    // fallback.
    if (!(direction.normalise() > 1e-12))
        direction = -camera.Direction();
    return VMath::Ray(nearPoint, direction);
}

Vector2 GrphUtil::WorldPoint2ScreenPoint(const Vector3& point, const VCamera& camera, const VViewport& viewport)
{
    const Vector3 device = camera.GetProjectionMatrix() * (camera.GetViewMatrix() * point);
    // Undoes DevicePoint: (0, 0.5) in 800 x 600 gives (400, 150) again.
    return Vector2((device.x + 1.0) * 0.5 * viewport.UsableWidth(), (1.0 - device.y) * 0.5 * viewport.UsableHeight());
}

VFrustum GrphUtil::ExtractPlanes(const Matrix4& m)
{
    VFrustum frustum;
    // A visible point has -w <= x <= w, so row 3 plus or minus an axis row is non-negative inside,
    // and the normals point inward.
    const auto plane = [&m](int row, double sign) {
        VMath::Plane p(m[3][0] + sign * m[row][0], m[3][1] + sign * m[row][1], m[3][2] + sign * m[row][2],
                       m[3][3] + sign * m[row][3]);
        p.normalise();
        return p;
    };
    frustum.SetPlane(VFrustum::LEFT, plane(0, 1.0));
    frustum.SetPlane(VFrustum::RIGHT, plane(0, -1.0));
    frustum.SetPlane(VFrustum::BOTTOM, plane(1, 1.0));
    frustum.SetPlane(VFrustum::TOP, plane(1, -1.0));
    frustum.SetPlane(VFrustum::NEAR_PLANE, plane(2, 1.0));
    frustum.SetPlane(VFrustum::FAR_PLANE, plane(2, -1.0));
    return frustum;
}

VFrustum GrphUtil::ExtractPlanes(const VCamera& camera, const VViewport& /*viewport*/)
{
    return ExtractPlanes(camera.GetProjectionMatrix() * camera.GetViewMatrix());
}

}  // namespace Ostrel
