// Snapping to the 3D grid: the ray is cut with every lattice plane and the nearest node of each cut is
// weighed.
#include "vizdb/VDrawGrid3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrel {

using VMath::Vector3;

// Finds a snap node by cutting the ray with the lattice planes of each axis, rounding each cut to
// a node within the grid and keeping the node closest to the ray. The work grows with the sum of
// the three counts, not with their product.
VDrawGrid3d::VDrawGrid3d() : m_origin(Vector3::ZERO), m_step(10.0, 10.0, 10.0) {}

void VDrawGrid3d::SetDimension(int nx, int ny, int nz)
{
    m_count[0] = std::max(nx, 0);
    m_count[1] = std::max(ny, 0);
    m_count[2] = std::max(nz, 0);
}

bool VDrawGrid3d::Interset(const VMath::Ray& ray, Vector3& node) const
{
    const double origin[3] = {m_origin.x, m_origin.y, m_origin.z};
    const double step[3] = {m_step.x, m_step.y, m_step.z};
    double smallest = std::numeric_limits<double>::infinity();
    for (double s : step) {
        if (s != 0.0)
            smallest = std::min(smallest, std::abs(s));
    }
    // With all three steps zero the smallest stays infinite, and there is no spacing to take a
    // tolerance from.
    if (!std::isfinite(smallest))
        return false;
    const double tolerance = 0.25 * smallest;
    Vector3 direction = ray.getDirection();
    if (!(direction.normalise() > 1e-12))
        return false;
    const Vector3& start = ray.getOrigin();
    const double rayStart[3] = {start.x, start.y, start.z};
    const double rayDirection[3] = {direction.x, direction.y, direction.z};

    bool found = false;
    // Starting from the tolerance makes it the limit: with steps of 10, a node must be less than
    // 2.5 from the ray.
    double bestDistance = tolerance;
    double bestAlong = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes would divide by almost zero. A unit direction has at
        // least one larger component, so another axis is still cut.
        if (std::abs(rayDirection[axis]) < 1e-12)
            continue;
        // A count of n cells has n + 1 planes, hence the inclusive end.
        for (int k = 0; k <= m_count[axis]; ++k) {
            const double along = (origin[axis] + k * step[axis] - rayStart[axis]) / rayDirection[axis];
            double cell[3];
            for (int other = 0; other < 3; ++other) {
                if (other == axis) {
                    cell[other] = k;
                    continue;
                }
                const double hit = rayStart[other] + along * rayDirection[other];
                // A zero step collapses its axis to index 0. Otherwise the hit is rounded and then
                // clamped: a hit at 23 with origin 0, step 10 and one cell gives index 2, clamped
                // to 1, so the node is at 10.
                const double index = step[other] != 0.0 ? std::round((hit - origin[other]) / step[other]) : 0.0;
                cell[other] = std::min(std::max(index, 0.0), static_cast<double>(m_count[other]));
            }
            const Vector3 candidate(origin[0] + cell[0] * step[0], origin[1] + cell[1] * step[1],
                                    origin[2] + cell[2] * step[2]);
            const double t = (candidate - start).dotProduct(direction);
            const double distance = (start + direction * t).distance(candidate);
            // The output is written only on acceptance, so the caller's node is untouched when the
            // result is false.
            if (distance < bestDistance || (found && distance == bestDistance && t < bestAlong)) {
                found = true;
                bestDistance = distance;
                bestAlong = t;
                node = candidate;
            }
        }
    }
    return found;
}

}  // namespace Ostrel
