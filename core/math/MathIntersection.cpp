// The intersection tests and matrix builders of Math.
#include "core/math/Math.h"

#include "core/math/AxisAlignedBox.h"
#include "core/math/Matrix4.h"
#include "core/math/Plane.h"
#include "core/math/Ray.h"
#include "core/math/Sphere.h"

#include <algorithm>

namespace VMath {

namespace {

// Ray queries, overlap tests and two matrix builders for the math types. Ray tests solve for t in
// origin + t * direction, so t is a length only if the direction has length 1. The vector form of
// the plane-set test hands over to the list form, which runs the single-plane test on each plane,
// and the triangle test without a normal derives one and forwards. Nothing is cached between
// calls. kEpsilon, about 2.2e-16, is the cut-off below which a direction counts as parallel.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

}  // namespace

// Puts the ray into the plane equation normal · p + d = 0 and solves for t. With normal (0,1,0), d
// = -2 and a ray from the origin along +y, nom is -2, denom is 1 and t is 2.
std::pair<bool, double> Math::intersects(const Ray& ray, const Plane& plane)
{
    const double denom = plane.normal.dotProduct(ray.getDirection());
    if (std::fabs(denom) < kEpsilon)
        return {false, 0.0};
    const double nom = plane.normal.dotProduct(ray.getOrigin()) + plane.d;
    const double t = -(nom / denom);
    // A plane behind the origin still returns its negative t beside false, so callers must test
    // the flag before using the distance.
    return {t >= 0.0, t};
}

std::pair<bool, double> Math::intersects(const Ray& ray, const std::vector<Plane>& planes,
                                         bool normalIsOutside)
{
    // Copies each plane into a list node on every call, so callers in a hot loop do better to hold
    // a list themselves.
    const std::list<Plane> planeList(planes.begin(), planes.end());
    return intersects(ray, planeList, normalIsOutside);
}

// Treats the planes as the bounds of a convex volume. The ray is inside once it has crossed the
// last plane it starts outside of, and leaves at the first crossing among the others.
std::pair<bool, double> Math::intersects(const Ray& ray, const std::list<Plane>& planes,
                                         bool normalIsOutside)
{
    const Plane::Side outside = normalIsOutside ? Plane::POSITIVE_SIDE : Plane::NEGATIVE_SIDE;
    bool allInside = true;
    std::pair<bool, double> ret(false, 0.0);
    std::pair<bool, double> end(false, 0.0);
    for (const Plane& plane : planes) {
        if (plane.getSide(ray.getOrigin()) == outside) {
            allInside = false;
            const std::pair<bool, double> hit = intersects(ray, plane);
            // Starting outside a plane and never reaching it rules out the whole volume, whatever
            // the other planes say.
            if (!hit.first)
                return {false, 0.0};
            ret.first = true;
            // The largest entry distance counts, because the ray must be past all the planes it
            // started outside of.
            ret.second = std::max(ret.second, hit.second);
        } else {
            const std::pair<bool, double> hit = intersects(ray, plane);
            if (hit.first) {
                if (!end.first) {
                    end = hit;
                } else {
                    end.second = std::min(end.second, hit.second);
                }
            }
        }
    }
    // An empty list also ends here and reports a hit at 0.
    if (allInside)
        return {true, 0.0};
    // Leaving before the last entry is a miss: an entry at 5 with an exit at 3 means the ray
    // passes beside the volume.
    if (end.first && end.second < ret.second)
        ret.first = false;
    return ret;
}

std::pair<bool, double> Math::intersects(const Ray& ray, const Sphere& sphere, bool discardInside)
{
    const Vector3 rayorig = ray.getOrigin() - sphere.getCenter();
    const double radius = sphere.getRadius();
    // The origin on the surface counts as inside. With discardInside false, an inside origin goes
    // on to the quadratic and gets its exit distance: from the centre of a sphere of radius 2
    // along a unit direction, the roots are -2 and 2, and 2 is returned.
    if (discardInside && rayorig.squaredLength() <= radius * radius)
        return {true, 0.0};
    const Vector3& raydir = ray.getDirection();
    const double a = raydir.dotProduct(raydir);
    const double b = 2.0 * rayorig.dotProduct(raydir);
    const double c = rayorig.dotProduct(rayorig) - radius * radius;
    // Discriminant of |rayorig + t * raydir|² = radius². For rayorig (-5,0,0), direction (1,0,0)
    // and radius 2, a = 1, b = -10, c = 21 and disc = 16, so the near root is (10 - 4) / 2 = 3. A
    // tangent ray has disc 0 and counts as a hit.
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0)
        return {false, 0.0};
    const double root = std::sqrt(disc);
    double t = (-b - root) / (2.0 * a);
    if (t < 0.0)
        t = (-b + root) / (2.0 * a);
    return {true, t};
}

std::pair<bool, double> Math::intersects(const Ray& ray, const AxisAlignedBox& box)
{
    if (box.isNull())
        return {false, 0.0};
    if (box.isInfinite())
        return {true, 0.0};

    const Vector3& min = box.getMinimum();
    const Vector3& max = box.getMaximum();
    const Vector3& rayorig = ray.getOrigin();
    const Vector3& raydir = ray.getDirection();

    if (rayorig > min && rayorig < max)
        return {true, 0.0};

    // Only the face the direction points at can be entered on each axis (the min face for a
    // positive component, the max face for a negative one, none for zero), and only from its outer
    // side. The tests are combined without short-circuits so that a field of boxes, which mostly
    // miss, costs no branch mispredictions; the smallest qualifying t wins, as face by face.
    double lowt = POS_INFINITY;
    for (size_t axis = 0; axis < 3; ++axis) {
        const double dir = raydir[axis];
        if (dir == 0.0)
            continue;
        const bool towardsMin = dir > 0.0;
        const double face = towardsMin ? min[axis] : max[axis];
        const bool outer = towardsMin ? rayorig[axis] <= min[axis] : rayorig[axis] >= max[axis];
        // For a box from -1 to 1 on each axis and a ray from (-3,0,0) along +x, the face is -1 and
        // t is 2. The other two coordinates at that t are 0, within the face, so lowt becomes 2.
        const double t = (face - rayorig[axis]) / dir;
        const size_t u = (axis + 1) % 3, v = (axis + 2) % 3;
        const double hitU = rayorig[u] + raydir[u] * t;
        const double hitV = rayorig[v] + raydir[v] * t;
        const bool onFace = (hitU >= min[u]) & (hitU <= max[u]) & (hitV >= min[v]) & (hitV <= max[v]);
        const bool better = outer & (t >= 0.0) & onFace & (t < lowt);
        lowt = better ? t : lowt;
    }
    if (lowt == POS_INFINITY)
        return {false, 0.0};
    return {true, lowt};
}

// Clips the ray against the box's three pairs of parallel planes, narrowing [start, end] each
// time. On a miss d1 and d2 are left unwritten.
bool Math::intersects(const Ray& ray, const AxisAlignedBox& box, double* d1, double* d2)
{
    if (box.isNull())
        return false;
    if (box.isInfinite()) {
        if (d1)
            *d1 = 0.0;
        if (d2)
            *d2 = POS_INFINITY;
        return true;
    }

    const Vector3& min = box.getMinimum();
    const Vector3& max = box.getMaximum();
    const Vector3& rayorig = ray.getOrigin();
    const Vector3& raydir = ray.getDirection();
    const Vector3 absDir(std::fabs(raydir.x), std::fabs(raydir.y), std::fabs(raydir.z));

    // Axes by decreasing direction component, so the slab tests divide by the largest first.
    int imax = 0, imid = 1, imin = 2;
    // For absDir (1,3,2) this sets imax = 2 and imin = 0, then the y test moves 2 to imid and 1 to
    // imax, giving the order 1, 2, 0.
    if (absDir[0] < absDir[2]) {
        imax = 2;
        imin = 0;
    }
    if (absDir[1] < absDir[imin]) {
        imid = imin;
        imin = 1;
    } else if (absDir[1] > absDir[imax]) {
        imid = imax;
        imax = 1;
    }

    // Starting at 0 cuts off the part behind the origin, so an origin inside the box reports an
    // entry distance of 0.
    double start = 0.0, end = POS_INFINITY;
    auto slab = [&](int i) {
        const double denom = 1.0 / raydir[i];
        double newstart = (min[i] - rayorig[i]) * denom;
        double newend = (max[i] - rayorig[i]) * denom;
        // A negative direction component meets the max plane first.
        if (newstart > newend)
            std::swap(newstart, newend);
        if (newstart > end || newend < start)
            return false;
        if (newstart > start)
            start = newstart;
        if (newend < end)
            end = newend;
        return true;
    };
    auto within = [&](int i) { return rayorig[i] >= min[i] && rayorig[i] <= max[i]; };

    // The largest component is divided by without a check, so the direction must not be zero.
    if (!slab(imax))
        return false;
    // The smallest component is then below the cut-off too. An axis the ray does not move along
    // cannot be clipped by division, so the origin itself has to lie between the planes.
    if (absDir[imid] < kEpsilon) {
        if (!within(imid) || !within(imin))
            return false;
    } else {
        if (!slab(imid))
            return false;
        if (absDir[imin] < kEpsilon) {
            if (!within(imin))
                return false;
        } else if (!slab(imin)) {
            return false;
        }
    }
    if (d1)
        *d1 = start;
    if (d2)
        *d2 = end;
    return true;
}

std::pair<bool, double> Math::intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                         const Vector3& c, const Vector3& normal, bool positiveSide,
                                         bool negativeSide)
{
    const double denom = normal.dotProduct(ray.getDirection());
    // A ray running along the normal meets the triangle from its negative side, one running
    // against it from the positive side.
    if (denom > kEpsilon) {
        if (!negativeSide)
            return {false, 0.0};
    } else if (denom < -kEpsilon) {
        if (!positiveSide)
            return {false, 0.0};
    } else {
        return {false, 0.0};  // parallel
    }
    const double t = normal.dotProduct(a - ray.getOrigin()) / denom;
    if (t < 0.0)
        return {false, 0.0};

    // Project along the dominant normal axis.
    const double n0 = std::fabs(normal[0]), n1 = std::fabs(normal[1]), n2 = std::fabs(normal[2]);
    // i0 and i1 become the two axes that stay. Dropping the largest normal component keeps the
    // projected triangle as large as possible, so it does not collapse to a line.
    size_t i0 = 1, i1 = 2;
    if (n1 > n2) {
        if (n1 > n0)
            i0 = 0;
    } else {
        if (n2 > n0)
            i1 = 0;
    }

    const Vector3& origin = ray.getOrigin();
    const Vector3& direction = ray.getDirection();
    const double u1 = b[i0] - a[i0];
    const double v1 = b[i1] - a[i1];
    const double u2 = c[i0] - a[i0];
    const double v2 = c[i1] - a[i1];
    const double u0 = t * direction[i0] + origin[i0] - a[i0];
    const double v0 = t * direction[i1] + origin[i1] - a[i1];

    // alpha and beta are the weights of b and c, scaled by area to avoid a division. With
    // projected edges (4,0) and (0,4) and the hit at (1,1) from a, both are 4 and area is 16, so
    // their sum 8 lies inside.
    const double alpha = u0 * v2 - u2 * v0;
    const double beta = u1 * v0 - u0 * v1;
    const double area = u1 * v2 - u2 * v1;
    // Has the opposite sign to area, so hits slightly outside an edge still count and rays do not
    // slip between neighbouring triangles.
    const double tolerance = -static_cast<double>(1e-06f) * area;

    if (area > 0.0) {
        if (alpha < tolerance || beta < tolerance || alpha + beta > area - tolerance)
            return {false, 0.0};
    } else {
        // The projection can reverse the winding, which makes area negative and flips each
        // comparison.
        if (alpha > tolerance || beta > tolerance || alpha + beta < area - tolerance)
            return {false, 0.0};
    }
    return {true, t};
}

std::pair<bool, double> Math::intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                         const Vector3& c, bool positiveSide, bool negativeSide)
{
    // The normal's length cancels out of t, so normalising is not needed, though the parallel
    // cut-off does scale with it.
    const Vector3 normal = calculateBasicFaceNormalWithoutNormalize(a, b, c);
    return intersects(ray, a, b, c, normal, positiveSide, negativeSide);
}

bool Math::intersects(const Sphere& sphere, const AxisAlignedBox& box)
{
    if (box.isNull())
        return false;
    if (box.isInfinite())
        return true;
    const Vector3& centre = sphere.getCenter();
    const double radius = sphere.getRadius();
    const Vector3& min = box.getMinimum();
    const Vector3& max = box.getMaximum();
    // Sums the squared distance from the centre to the nearest box point; an axis on which the
    // centre lies within the box adds nothing. Centre (3,4,0) and a box from -1 to 1 give 4 + 9 =
    // 13, so radius 4 (16) overlaps. Touching counts.
    double d = 0.0;
    for (size_t i = 0; i < 3; ++i) {
        if (centre[i] < min[i])
            d += Sqr(centre[i] - min[i]);
        else if (centre[i] > max[i])
            d += Sqr(centre[i] - max[i]);
    }
    return d <= radius * radius;
}

bool Math::intersects(const Plane& plane, const AxisAlignedBox& box)
{
    return plane.getSide(box) == Plane::BOTH_SIDE;
}

bool Math::intersects(const Sphere& sphere, const Plane& plane)
{
    // The absolute value makes the side of the plane irrelevant, and touching counts.
    return std::fabs(plane.getDistance(sphere.getCenter())) <= sphere.getRadius();
}

// Builds p - 2 * (n · p + d) * n, which is a mirror only for a unit normal. For n = (0,1,0) and d
// = -2, y becomes -y + 4, so 5 maps to -1 and the plane y = 2 stays put.
Matrix4 Math::buildReflectionMatrix(const Plane& p)
{
    const Vector3& n = p.normal;
    return Matrix4(-2 * n.x * n.x + 1, -2 * n.x * n.y, -2 * n.x * n.z, -2 * n.x * p.d,
                   -2 * n.y * n.x, -2 * n.y * n.y + 1, -2 * n.y * n.z, -2 * n.y * p.d,
                   -2 * n.z * n.x, -2 * n.z * n.y, -2 * n.z * n.z + 1, -2 * n.z * p.d,
                   0, 0, 0, 1);
}

Matrix4 Math::makeViewMatrix(const Vector3& position, const Quaternion& orientation,
                             const Matrix4* reflectMatrix)
{
    Matrix3 rot;
    orientation.ToRotationMatrix(rot);
    const Matrix3 rotT = rot.Transpose();
    // The transpose undoes a pure rotation, and the position has to be turned by it before
    // negation. An unrotated camera at (0,0,5) gets the translation (0,0,-5).
    const Vector3 trans = -(rotT * position);
    Matrix4 viewMatrix = Matrix4::IDENTITY;
    viewMatrix = rotT;
    viewMatrix.setTrans(trans);
    // Multiplying on the right applies the reflection first, so world points are mirrored before
    // they enter view space.
    if (reflectMatrix)
        viewMatrix = viewMatrix * (*reflectMatrix);
    return viewMatrix;
}

}  // namespace VMath
