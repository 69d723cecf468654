// The working plane: the plane points are placed on, its origin and in-plane axes, and the line
// spacing and half-counts of the grid drawn on it.
#pragma once

#include "core/math/Plane.h"
#include "core/math/Ray.h"
#include "core/math/Vector3.h"

namespace Ostrel {

class VDrawPlane {
public:
    // The XY plane through the origin; lines 10 apart, 50 on each side of each axis.
    VDrawPlane();

    const VMath::Plane& GetPlane() const { return m_plane; }
    void SetPlane(const VMath::Plane& plane) { m_plane = plane; }
    const VMath::Vector3& GetOrigin() const { return m_origin; }
    void SetOrigin(const VMath::Vector3& origin) { m_origin = origin; }
    const VMath::Vector3& GetXAxis() const { return m_xAxis; }
    void SetXAxis(const VMath::Vector3& axis) { m_xAxis = axis; }
    const VMath::Vector3& GetYAxis() const { return m_yAxis; }
    void SetYAxis(const VMath::Vector3& axis) { m_yAxis = axis; }
    const VMath::Vector3& GetNormal() const { return m_plane.normal; }

    double GetSpacing() const { return m_spacing; }
    void SetSpacing(double spacing) { m_spacing = spacing; }
    // The first count gives the lines along X (at y = -first ... first spacings), the second the
    // lines along Y.
    void SetHalfCounts(int first, int second)
    {
        m_firstCount = first;
        m_secondCount = second;
    }
    int GetFirstHalfCount() const { return m_firstCount; }
    int GetSecondHalfCount() const { return m_secondCount; }

    // With intersect, where the ray meets the plane; without it, or for a ray parallel to the plane
    // (an edge-on view), the foot of the ray's origin on the plane. Always a finite point for a
    // plane with a normal; the ray's origin for one without.
    VMath::Vector3 Interset(const VMath::Ray& ray, bool intersect = true) const;

private:
    VMath::Plane m_plane;
    VMath::Vector3 m_origin;
    VMath::Vector3 m_xAxis;
    VMath::Vector3 m_yAxis;
    double m_spacing = 10.0;
    int m_firstCount = 50;
    int m_secondCount = 50;
};

}  // namespace Ostrel
