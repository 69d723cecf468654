/*
 * Checks the geometric queries among rays, planes, boxes, spheres, triangles and volumes bounded
 * by planes. Ray queries return a hit flag with a distance measured in lengths of the direction
 * vector, while another box overload writes entry and exit distances through pointers. The box and
 * volume cases share one cube reaching from -1 to 1, so the expected distances can be worked out
 * by hand. Boundary cases are included on purpose: touching counts as intersecting, and null and
 * infinite boxes have fixed answers.
 */
#include "core/math/AxisAlignedBox.h"
#include "core/math/Math.h"
#include "core/math/Plane.h"
#include "core/math/PlaneBoundedVolume.h"
#include "core/math/Ray.h"
#include "core/math/Sphere.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace VMath;

namespace {

const AxisAlignedBox kCube(-1, -1, -1, 1, 1, 1);

PlaneBoundedVolume cubeVolume()
{
    // Normals point inwards; the negative side is outside.
    PlaneBoundedVolume v;
    // The second argument is the value of normal · point on the plane. UNIT_X with -1 gives the
    // distance x + 1, and NEGATIVE_UNIT_X with -1 gives 1 - x, so the origin is at distance 1 from
    // all six planes and the inside is where no distance is negative.
    v.planes = {Plane(Vector3::UNIT_X, -1), Plane(Vector3::NEGATIVE_UNIT_X, -1),
                Plane(Vector3::UNIT_Y, -1), Plane(Vector3::NEGATIVE_UNIT_Y, -1),
                Plane(Vector3::UNIT_Z, -1), Plane(Vector3::NEGATIVE_UNIT_Z, -1)};
    return v;
}

}  // namespace

TEST(Plane, Construction)
{
    // The constructor stores the constant negated, so a point's distance is normal · point + d:
    // for (0, 0, 2) that is 2 - 2 = 0.
    const Plane p(Vector3::UNIT_Z, 2.0);
    EXPECT_EQ(p.d, -2.0);
    EXPECT_EQ(p.getDistance(Vector3(0, 0, 2)), 0.0);
    EXPECT_EQ(p.getSide(Vector3(0, 0, 2)), Plane::NO_SIDE);
    EXPECT_EQ(p.getSide(Vector3(0, 0, 3)), Plane::POSITIVE_SIDE);
    EXPECT_EQ(p.getSide(Vector3(0, 0, 1)), Plane::NEGATIVE_SIDE);
    // The order of the points decides the normal: (1, 0, 0) x (0, 1, 0) is +z. Swapping the last
    // two would give the same surface with its sides exchanged, which does not equal p.
    const Plane through(Vector3(0, 0, 2), Vector3(1, 0, 2), Vector3(0, 1, 2));
    EXPECT_EQ(through, p);
    EXPECT_EQ(Plane(Vector3(0, 0, 2), Vector3(5, 5, 1)).d, -2.0);  // normal kept unnormalised
    EXPECT_EQ(Plane().normal, Vector3::ZERO);
    // Four plain numbers are taken as they are, without negating d. Normalising must divide d
    // along with the normal, -4 / 2 = -2, or the plane would move from z = 2 to z = 4. The return
    // value is the old length.
    Plane scaled(0, 0, 2, -4);
    EXPECT_EQ(scaled.normalise(), 2.0);
    EXPECT_EQ(scaled, p);
    // Projection removes the part along the normal and ignores d, so z becomes 0 and not 2.
    EXPECT_EQ(p.projectVector(Vector3(1, 2, 3)), Vector3(1, 2, 0));
}

TEST(Plane, BoxSides)
{
    const Plane p(Vector3::UNIT_X, 0.0);
    EXPECT_EQ(p.getSide(AxisAlignedBox(1, 0, 0, 2, 1, 1)), Plane::POSITIVE_SIDE);
    EXPECT_EQ(p.getSide(AxisAlignedBox(-2, 0, 0, -1, 1, 1)), Plane::NEGATIVE_SIDE);
    EXPECT_EQ(p.getSide(kCube), Plane::BOTH_SIDE);
    // A null box lies on no side, whereas an infinite box straddles the plane.
    EXPECT_EQ(p.getSide(AxisAlignedBox()), Plane::NO_SIDE);
    EXPECT_EQ(p.getSide(AxisAlignedBox::BOX_INFINITE), Plane::BOTH_SIDE);
    EXPECT_TRUE(Math::intersects(p, kCube));
    std::ostringstream out;
    out << p;
    // The minus sign comes from negating the constant 0.0, which yields a negative zero that
    // streams print as -0.
    EXPECT_EQ(out.str(), "Plane(normal=Vector3(1, 0, 0), d=-0)");
}

TEST(Ray, AgainstPlane)
{
    const Plane ground(Vector3::UNIT_Z, 0.0);
    struct Case { Ray ray; bool hit; double t; };
    const Case cases[] = {
        {Ray(Vector3(0, 0, 5), Vector3(0, 0, -1)), true, 5.0},
        {Ray(Vector3(0, 0, 5), Vector3(0, 0, 1)), false, -5.0},   // behind: negative distance
        {Ray(Vector3(0, 0, 5), Vector3(1, 0, 0)), false, 0.0},    // parallel
        {Ray(Vector3(0, 0, 5), Vector3(0, 0, -2)), true, 2.5},    // units of the direction
    };
    for (const Case& c : cases) {
        const auto r = c.ray.intersects(ground);
        EXPECT_EQ(r.first, c.hit);
        // The distance is part of the contract even on a miss: a plane behind the origin gives -5,
        // a parallel one 0.
        EXPECT_DOUBLE_EQ(r.second, c.t);
    }
    EXPECT_EQ(Ray().getPoint(3), Vector3(0, 0, 3));
}

TEST(Ray, AgainstBoxNearestAndSlab)
{
    struct Case { Ray ray; bool hit; double nearest; double entry; double exit; };
    // Each axis limits t to an interval; entry is the largest start and exit the smallest end. In
    // the last row x = 3 - t gives [2, 4] and z = -5 + 2t gives [2, 3], so the ray is inside for
    // [2, 3]. With the origin inside, entry is 0 and not the negative distance back to the face.
    const Case cases[] = {
        {Ray(Vector3(0, 0, -5), Vector3(0, 0, 1)), true, 4.0, 4.0, 6.0},    // axis-parallel
        {Ray(Vector3::ZERO, Vector3(0, 0, 1)), true, 0.0, 0.0, 1.0},        // origin inside
        {Ray(Vector3(-5, -5, -5), Vector3(1, 1, 1)), true, 4.0, 4.0, 6.0},  // diagonal
        {Ray(Vector3(0, 2, -5), Vector3(0, 0, 1)), false, 0.0, 0.0, 0.0},   // misses
        {Ray(Vector3(0, 0, 5), Vector3(0, 0, 1)), false, 0.0, 0.0, 0.0},    // points away
        {Ray(Vector3(1, 0, -5), Vector3(0, 0, 1)), true, 4.0, 4.0, 6.0},    // grazes a face
        {Ray(Vector3(3, 0.5, -5), Vector3(-1, 0, 2)), true, 2.0, 2.0, 3.0}, // enters at an edge
    };
    for (const Case& c : cases) {
        const auto r = Math::intersects(c.ray, kCube);
        EXPECT_EQ(r.first, c.hit) << c.ray.getOrigin();
        EXPECT_DOUBLE_EQ(r.second, c.nearest) << c.ray.getOrigin();
        // No expected entry or exit is negative, so -1 reveals an output that was never written.
        double d1 = -1, d2 = -1;
        EXPECT_EQ(Math::intersects(c.ray, kCube, &d1, &d2), c.hit) << c.ray.getOrigin();
        if (c.hit) {
            EXPECT_DOUBLE_EQ(d1, c.entry) << c.ray.getOrigin();
            EXPECT_DOUBLE_EQ(d2, c.exit) << c.ray.getOrigin();
        }
    }
    const Ray ray(Vector3(0, 0, -5), Vector3(0, 0, 1));
    EXPECT_FALSE(ray.intersects(AxisAlignedBox()).first);
    EXPECT_EQ(ray.intersects(AxisAlignedBox::BOX_INFINITE), std::make_pair(true, 0.0));
    double d1 = -1, d2 = -1;
    EXPECT_TRUE(Math::intersects(ray, AxisAlignedBox::BOX_INFINITE, &d1, &d2));
    EXPECT_EQ(d1, 0.0);
    EXPECT_TRUE(std::isinf(d2));
    // Both outputs are optional; a caller that needs just the flag may pass null.
    EXPECT_TRUE(Math::intersects(ray, kCube, nullptr, nullptr));
}

TEST(Ray, AgainstBoxWithZeroDirectionComponents)
{
    // Each row: a ray with one or two zero direction components, in every order of magnitudes.
    struct Case { Ray ray; bool hit; double entry; double exit; };
    // An axis with zero direction cannot be solved for t; there the origin must already lie
    // between the two faces. In the sixth row x = -5 + 2t gives [2, 3] and z = -4 + t gives [3,
    // 5], which share only t = 3, and that single point still counts as a hit.
    const Case cases[] = {
        {Ray(Vector3(0.5, -5, 0), Vector3(0, 1, 0)), true, 4.0, 6.0},      // only y moves
        {Ray(Vector3(1.5, -5, 0), Vector3(0, 1, 0)), false, 0, 0},         // beside the box in x
        {Ray(Vector3(0, 0.5, -5), Vector3(0, 0, 2)), true, 2.0, 3.0},      // only z, scaled
        {Ray(Vector3(-5, 0, 3), Vector3(1, 0, 0)), false, 0, 0},           // beside the box in z
        {Ray(Vector3(-5, -5, 0.5), Vector3(1, 1, 0)), true, 4.0, 6.0},     // x and y, z zero
        {Ray(Vector3(-5, 0.2, -4), Vector3(2, 0, 1)), true, 3.0, 3.0},     // touches an edge
        {Ray(Vector3(-6, 0.2, -5), Vector3(1, 0, 1)), true, 5.0, 6.0},
    };
    for (const Case& c : cases) {
        double d1 = -1, d2 = -1;
        EXPECT_EQ(Math::intersects(c.ray, kCube, &d1, &d2), c.hit) << c.ray.getOrigin();
        const auto nearest = Math::intersects(c.ray, kCube);
        EXPECT_EQ(nearest.first, c.hit) << c.ray.getOrigin();
        if (c.hit) {
            EXPECT_DOUBLE_EQ(d1, c.entry) << c.ray.getOrigin();
            EXPECT_DOUBLE_EQ(d2, c.exit) << c.ray.getOrigin();
            EXPECT_DOUBLE_EQ(nearest.second, c.entry) << c.ray.getOrigin();
        }
    }
}

TEST(Ray, AgainstSphere)
{
    const Sphere sphere(Vector3::ZERO, 2.0);
    const Ray inside(Vector3(0, 0, 1), Vector3(0, 0, 1));
    // The last argument decides what an origin inside the sphere means: true reports an immediate
    // hit at 0, false goes on to the exit, where 1 + t = 2 gives t = 1.
    EXPECT_EQ(Math::intersects(inside, sphere, true), std::make_pair(true, 0.0));
    const auto exit = Math::intersects(inside, sphere, false);
    EXPECT_TRUE(exit.first);
    EXPECT_DOUBLE_EQ(exit.second, 1.0);
    const auto front = Ray(Vector3(0, 0, -5), Vector3(0, 0, 1)).intersects(sphere);
    EXPECT_TRUE(front.first);
    EXPECT_DOUBLE_EQ(front.second, 3.0);
    EXPECT_FALSE(Ray(Vector3(0, 3, -5), Vector3(0, 0, 1)).intersects(sphere).first);
    // A sphere behind the ray still reports its (negative) far root.
    const auto behind = Math::intersects(Ray(Vector3(0, 0, 5), Vector3(0, 0, 1)), sphere, false);
    EXPECT_TRUE(behind.first);
    // 5 + t = ±2 has the roots -7 and -3, and the larger one is returned. A caller interested only
    // in hits ahead has to check the sign as well as the flag.
    EXPECT_DOUBLE_EQ(behind.second, -3.0);
}

TEST(Ray, AgainstTriangleSides)
{
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);  // normal +z
    const Ray fromAbove(Vector3(0.25, 0.25, 1), Vector3(0, 0, -1));
    const Ray fromBelow(Vector3(0.25, 0.25, -1), Vector3(0, 0, 1));
    // The two flags select which faces can be hit: the first the side the normal points to, the
    // second the back. A ray travelling against the normal meets the front.
    EXPECT_EQ(Math::intersects(fromAbove, a, b, c, true, false), std::make_pair(true, 1.0));
    EXPECT_FALSE(Math::intersects(fromBelow, a, b, c, true, false).first);  // from behind
    EXPECT_EQ(Math::intersects(fromBelow, a, b, c, false, true), std::make_pair(true, 1.0));
    // On this triangle x + y may not exceed 1: 0.8 + 0.8 is outside, while 0.5 + 0.5 lies exactly
    // on the slanted edge and is accepted.
    EXPECT_FALSE(Math::intersects(Ray(Vector3(0.8, 0.8, 1), Vector3(0, 0, -1)), a, b, c).first);
    EXPECT_TRUE(Math::intersects(Ray(Vector3(0.5, 0.5, 1), Vector3(0, 0, -1)), a, b, c).first);  // edge
    EXPECT_FALSE(Math::intersects(Ray(Vector3(0.2, 0.2, 1), Vector3(1, 0, 0)), a, b, c).first);  // parallel
    EXPECT_FALSE(Math::intersects(Ray(Vector3(0.2, 0.2, -1), Vector3(0, 0, -1)), a, b, c).first);  // behind
    // Dominant x and y normals use the other projections.
    EXPECT_TRUE(Math::intersects(Ray(Vector3(2, 0.2, 0.2), Vector3(-1, 0, 0)), Vector3(0, 0, 0),
                                 Vector3(0, 1, 0), Vector3(0, 0, 1)).first);
    // The inside test uses two coordinates. This triangle has y = 0 throughout, so keeping y would
    // flatten it to a line; the axis with the largest normal component must be the one dropped.
    EXPECT_TRUE(Math::intersects(Ray(Vector3(0.2, 2, 0.2), Vector3(0, -1, 0)), Vector3(0, 0, 0),
                                 Vector3(0, 0, 1), Vector3(1, 0, 0)).first);
}

TEST(Intersects, SphereBoxAndPlane)
{
    // The cube point nearest to (2, 2, 0) is (1, 1, 0), about 1.414 away, so radius 1.5 reaches it
    // and 1.4 does not. Comparing the sphere's extent axis by axis would wrongly accept 1.4.
    EXPECT_TRUE(Math::intersects(Sphere(Vector3(2, 2, 0), 1.5), kCube));
    EXPECT_FALSE(Math::intersects(Sphere(Vector3(2, 2, 0), 1.4), kCube));
    EXPECT_FALSE(Math::intersects(Sphere(), AxisAlignedBox()));
    EXPECT_TRUE(Math::intersects(Sphere(Vector3(1e9, 0, 0), 1), AxisAlignedBox::BOX_INFINITE));
    // The centre is 3 - 2 = 1 from the plane, equal to the radius, and touching counts. The same
    // holds below for two spheres whose radii add up to their distance.
    EXPECT_TRUE(Math::intersects(Sphere(Vector3(0, 0, 3), 1), Plane(Vector3::UNIT_Z, 2.0)));
    EXPECT_FALSE(Math::intersects(Sphere(Vector3(0, 0, 3.5), 1), Plane(Vector3::UNIT_Z, 2.0)));
    const Sphere s(Vector3::ZERO, 1);
    EXPECT_TRUE(s.intersects(Sphere(Vector3(2, 0, 0), 1)));
    EXPECT_FALSE(s.intersects(Sphere(Vector3(2.1, 0, 0), 1)));
    EXPECT_TRUE(s.intersects(Vector3(1, 0, 0)));
    EXPECT_TRUE(s.intersects(kCube));
    EXPECT_TRUE(s.intersects(Plane(Vector3::UNIT_X, 1.0)));
}

TEST(PlaneBoundedVolume, BoxSphereAndRay)
{
    const PlaneBoundedVolume cube = cubeVolume();
    // The box reaches far beyond the cube, yet it is rejected only when it lies wholly outside one
    // plane, as the next box does with x from 2 to 3.
    EXPECT_TRUE(cube.intersects(AxisAlignedBox(0.5, 0.5, 0.5, 3, 3, 3)));
    EXPECT_FALSE(cube.intersects(AxisAlignedBox(2, 2, 2, 3, 3, 3)));
    EXPECT_FALSE(cube.intersects(AxisAlignedBox()));
    EXPECT_TRUE(cube.intersects(AxisAlignedBox::BOX_INFINITE));
    // The centre is 0.5 outside the face x = 1, less than the radius; at 2.5 it is 1.5 outside and
    // the sphere no longer reaches.
    EXPECT_TRUE(cube.intersects(Sphere(Vector3(1.5, 0, 0), 1)));
    EXPECT_FALSE(cube.intersects(Sphere(Vector3(2.5, 0, 0), 1)));

    const auto hit = cube.intersects(Ray(Vector3(0, 0, -5), Vector3(0, 0, 1)));
    EXPECT_TRUE(hit.first);
    EXPECT_DOUBLE_EQ(hit.second, 4.0);
    EXPECT_EQ(cube.intersects(Ray(Vector3::ZERO, Vector3(0, 0, 1))), std::make_pair(true, 0.0));
    EXPECT_FALSE(cube.intersects(Ray(Vector3(0, 3, -5), Vector3(0, 0, 1))).first);
    EXPECT_FALSE(cube.intersects(Ray(Vector3(0, 0, -5), Vector3(0, 0, -1))).first);
    // Outward normals with normalIsOutside give the same answer.
    std::list<Plane> outward;
    // All four coefficients change sign, which keeps each plane in place and swaps its sides.
    // Negating the normal alone would move the plane to the other side of the origin.
    for (const Plane& p : cube.planes)
        outward.push_back(Plane(-p.normal.x, -p.normal.y, -p.normal.z, -p.d));
    const auto same = Math::intersects(Ray(Vector3(0, 0, -5), Vector3(0, 0, 1)), outward, true);
    EXPECT_TRUE(same.first);
    EXPECT_DOUBLE_EQ(same.second, 4.0);
    // A ray passing beside the volume enters one slab after leaving another.
    EXPECT_FALSE(Math::intersects(Ray(Vector3(-5, 3, 0), Vector3(1, -0.2, 0)), outward, true).first);
}
