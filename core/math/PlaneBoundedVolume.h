// A convex volume bounded by planes; the side that counts as outside is the same for every plane.
#pragma once

#include "core/math/Plane.h"

#include <utility>
#include <vector>

namespace VMath {

class AxisAlignedBox;
class Ray;
class Sphere;

class PlaneBoundedVolume {
public:
    using PlaneList = std::vector<Plane>;

    PlaneList planes;
    Plane::Side outside;

    PlaneBoundedVolume() : outside(Plane::NEGATIVE_SIDE) {}
    explicit PlaneBoundedVolume(Plane::Side theOutside) : outside(theOutside) {}

    bool intersects(const AxisAlignedBox& box) const;
    bool intersects(const Sphere& sphere) const;
    std::pair<bool, double> intersects(const Ray& ray) const;
};

}  // namespace VMath
