// Camera arithmetic: view and projection matrices, and the mapping between mouse pixels (relative to
// the viewport, y from the top) and the world.
#pragma once

#include "core/math/Matrix4.h"
#include "core/math/Ray.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "vizdb/VFrustum.h"

namespace Ostrel {

class VCamera;
class VViewport;

class GrphUtil {
public:
    // The view matrix of an eye looking at a target (as gluLookAt).
    static VMath::Matrix4 LookAtMatrix(const VMath::Vector3& eye, const VMath::Vector3& target,
                                       const VMath::Vector3& up);
    // As glOrtho; an empty range on any axis gives the identity.
    static VMath::Matrix4 OrthographicProjection(double left, double right, double bottom, double top,
                                                 double nearPlane, double farPlane);

    // The pick ray through a pixel: it starts in front of everything the view shows and runs away from
    // the eye along -Direction, with a unit direction, so hit distances are positive world lengths.
    static VMath::Ray ComputeScreenRay(double x, double y, const VCamera& camera, const VViewport& viewport);
    // The pixel a world point shows at; the inverse of ComputeScreenRay.
    static VMath::Vector2 WorldPoint2ScreenPoint(const VMath::Vector3& point, const VCamera& camera,
                                                 const VViewport& viewport);

    // The frustum of projection x view.
    static VFrustum ExtractPlanes(const VMath::Matrix4& projectionView);
    static VFrustum ExtractPlanes(const VCamera& camera, const VViewport& viewport);
};

}  // namespace Ostrel
