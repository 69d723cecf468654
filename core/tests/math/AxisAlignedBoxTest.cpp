/*
 * Pins down the behavior of axis-aligned boxes, which are null, finite or infinite. The kind
 * decides the result before the corners do: a null box adds nothing to a merge and intersects
 * nothing, while an infinite one absorbs what it is merged with. Corners of a box that is not
 * finite are still stored but do not count in comparisons. The tests also fix the corner order,
 * the reuse of the corner array, and the treatment of boxes that merely touch.
 */
#include "core/math/AxisAlignedBox.h"
#include "core/math/Matrix4.h"
#include "core/math/Plane.h"
#include "core/math/Sphere.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace VMath;

namespace {

const AxisAlignedBox kUnit(0, 0, 0, 1, 1, 1);

}  // namespace

TEST(AxisAlignedBox, Kinds)
{
    const AxisAlignedBox none;
    EXPECT_TRUE(none.isNull());
    // A null box still has defined corners, but size and volume are zero whatever they hold.
    EXPECT_EQ(none.getMinimum(), Vector3(-0.5));
    EXPECT_EQ(none.getSize(), Vector3::ZERO);
    EXPECT_EQ(none.volume(), 0.0);
    EXPECT_TRUE(AxisAlignedBox::BOX_INFINITE.isInfinite());
    EXPECT_TRUE(std::isinf(AxisAlignedBox::BOX_INFINITE.getHalfSize().x));
    EXPECT_TRUE(std::isinf(AxisAlignedBox::BOX_INFINITE.volume()));
    EXPECT_TRUE(AxisAlignedBox::BOX_NULL.isNull());
    EXPECT_EQ(AxisAlignedBox(0, 0, 0, 1, 2, 3).volume(), 6.0);
    EXPECT_EQ(AxisAlignedBox(0, 0, 0, 2, 2, 2).getHalfSize(), Vector3(1, 1, 1));
    AxisAlignedBox b;
    b.setMaximumX(4);  // one coordinate keeps the kind
    EXPECT_TRUE(b.isNull());
    // Setting a whole corner makes the box finite, unlike setting one coordinate.
    b.setMinimum(0, 0, 0);
    EXPECT_TRUE(b.isFinite());
}

TEST(AxisAlignedBox, CopiesAreDefinedAndShareNoCorners)
{
    const AxisAlignedBox finite(1, 2, 3, 4, 5, 6);
    // Fills the corner array before the copy is made, so a copy that took over the pointer would
    // be caught at the end of the test.
    finite.getAllCorners();
    const AxisAlignedBox copy(finite);
    EXPECT_EQ(copy, finite);
    const AxisAlignedBox null;
    const AxisAlignedBox nullCopy(null);
    EXPECT_TRUE(nullCopy.isNull());
    EXPECT_EQ(nullCopy.getMinimum(), null.getMinimum());  // defined, not garbage
    const AxisAlignedBox infCopy(AxisAlignedBox::BOX_INFINITE);
    EXPECT_EQ(infCopy.getCenter(), Vector3::ZERO);
    // Assignment of a null box keeps the target's own corners and array.
    AxisAlignedBox target(0, 0, 0, 1, 1, 1);
    const Vector3* corners = target.getAllCorners();
    target = null;
    EXPECT_TRUE(target.isNull());
    // The maximum is still that of the old box, since assigning a null box changes the kind and
    // leaves the corners alone.
    EXPECT_EQ(target.getMaximum(), Vector3(1, 1, 1));
    EXPECT_EQ(target.getAllCorners(), corners);
    EXPECT_NE(copy.getAllCorners(), finite.getAllCorners());
}

TEST(AxisAlignedBox, CornerOrder)
{
    const AxisAlignedBox box(0, 0, 0, 1, 2, 3);
    // The first four corners lie at the minimum z and the last four at the maximum. Index 0 is the
    // minimum corner and index 4 the maximum one.
    const Vector3 expected[8] = {{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 0, 0},
                                 {1, 2, 3}, {0, 2, 3}, {0, 0, 3}, {1, 0, 3}};
    const Vector3* corners = box.getAllCorners();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(corners[i], expected[i]) << i;
        EXPECT_EQ(box.getCorner(i), expected[i]) << i;
    }
    // Refilled in place on every call.
    AxisAlignedBox moving(box);
    const Vector3* first = moving.getAllCorners();
    moving.setExtents(5, 5, 5, 6, 6, 6);
    // The pointer stays the same but its contents change, so a caller who needs the old corners
    // must copy them before the next call.
    EXPECT_EQ(moving.getAllCorners(), first);
    EXPECT_EQ(first[0], Vector3(5, 5, 5));
}

TEST(AxisAlignedBox, Merge)
{
    struct Case { AxisAlignedBox a, b; AxisAlignedBox expected; };
    const AxisAlignedBox inf(AxisAlignedBox::EXTENT_INFINITE);
    // In the last case each axis is handled separately: the smaller minimums of (0, 0, 0) and (-1,
    // 0.5, 0) give (-1, 0, 0), the larger maximums of (1, 1, 1) and (0.5, 3, 0.5) give (1, 3, 1).
    const Case cases[] = {
        {kUnit, AxisAlignedBox(), kUnit},
        {AxisAlignedBox(), kUnit, kUnit},
        {kUnit, inf, inf},
        {inf, kUnit, inf},
        {AxisAlignedBox(), inf, inf},
        {kUnit, AxisAlignedBox(-1, 0.5, 0, 0.5, 3, 0.5), AxisAlignedBox(-1, 0, 0, 1, 3, 1)},
    };
    for (const Case& c : cases) {
        AxisAlignedBox merged(c.a);
        merged.merge(c.b);
        EXPECT_EQ(merged, c.expected) << merged;
    }
    AxisAlignedBox grown;
    // The first point replaces the placeholder corners of the null box. If they were merged in,
    // the minimum would be -0.5 on each axis.
    grown.merge(Vector3(1, 2, 3));
    EXPECT_EQ(grown, AxisAlignedBox(1, 2, 3, 1, 2, 3));
    grown.merge(Vector3(0, 5, 3));
    EXPECT_EQ(grown, AxisAlignedBox(0, 2, 3, 1, 5, 3));
}

TEST(AxisAlignedBox, Transform)
{
    // Turned by 45 degrees about z, the unit square reaches from about -0.707 to 0.707 in x and
    // from 0 to 1.414 in y, so both sizes are the square root of 2. The tolerance absorbs
    // rounding.
    const Matrix4 rot(Quaternion(Radian(Math::PI / 4), Vector3::UNIT_Z));
    AxisAlignedBox general(kUnit), affine(kUnit);
    general.transform(rot);
    affine.transformAffine(rot);
    EXPECT_NEAR(general.getSize().x, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(general.getSize().y, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(general.getSize().z, 1.0, 1e-12);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(affine.getMinimum()[i], general.getMinimum()[i], 1e-12);
        EXPECT_NEAR(affine.getMaximum()[i], general.getMaximum()[i], 1e-12);
    }
    // Null and infinite boxes have no meaningful corners to move, so even a translation leaves
    // them as they were.
    for (AxisAlignedBox box : {AxisAlignedBox(), AxisAlignedBox(AxisAlignedBox::EXTENT_INFINITE)}) {
        const AxisAlignedBox before(box);
        box.transform(Matrix4::getTrans(5, 5, 5));
        EXPECT_EQ(box, before);
    }
    AxisAlignedBox projective(kUnit);
    Matrix4 halve = Matrix4::IDENTITY;
    // This makes w equal to 2 for each point, and transform divides by it: corner (1, 1, 1)
    // becomes (0.5, 0.5, 0.5).
    halve[3][3] = 2.0;
    projective.transform(halve);
    EXPECT_EQ(projective, AxisAlignedBox(0, 0, 0, 0.5, 0.5, 0.5));
    AxisAlignedBox scaled(kUnit);
    // A negative factor leaves the maximum z at -1, below the minimum of 0. Callers who need
    // ordered corners must sort them.
    scaled.scale(Vector3(2, 3, -1));
    EXPECT_EQ(scaled, AxisAlignedBox(0, 0, 0, 2, 3, -1));  // no reordering
}

TEST(AxisAlignedBox, IntersectionAndTouching)
{
    // The boxes share just the face x = 1. That counts as intersecting, yet their intersection has
    // no volume and is returned as null.
    const AxisAlignedBox right(1, 0, 0, 2, 1, 1);
    EXPECT_TRUE(kUnit.intersects(right));
    EXPECT_TRUE(kUnit.intersection(right).isNull());
    EXPECT_EQ(kUnit.intersection(AxisAlignedBox(0.5, 0.5, 0.5, 3, 3, 3)),
              AxisAlignedBox(0.5, 0.5, 0.5, 1, 1, 1));
    EXPECT_FALSE(kUnit.intersects(AxisAlignedBox(1.1, 0, 0, 2, 1, 1)));
    EXPECT_FALSE(kUnit.intersects(AxisAlignedBox()));
    EXPECT_TRUE(kUnit.intersects(AxisAlignedBox::BOX_INFINITE));
    EXPECT_EQ(AxisAlignedBox::BOX_INFINITE.intersection(kUnit), kUnit);
    EXPECT_EQ(kUnit.intersection(AxisAlignedBox::BOX_INFINITE), kUnit);
    EXPECT_TRUE(kUnit.intersection(AxisAlignedBox()).isNull());
}

TEST(AxisAlignedBox, Containment)
{
    EXPECT_TRUE(kUnit.contains(Vector3(1, 1, 1)));  // inclusive
    EXPECT_FALSE(kUnit.contains(Vector3(1, 1, 1.01)));
    EXPECT_FALSE(AxisAlignedBox().contains(Vector3::ZERO));
    EXPECT_TRUE(AxisAlignedBox::BOX_INFINITE.intersects(Vector3(1e300, 0, 0)));
    // A null box is contained in a finite one, but it contains neither a point nor a finite box
    // itself.
    EXPECT_TRUE(kUnit.contains(AxisAlignedBox()));
    EXPECT_TRUE(kUnit.contains(AxisAlignedBox(0, 0, 0, 1, 0.5, 1)));
    EXPECT_FALSE(kUnit.contains(AxisAlignedBox(0, 0, 0, 1, 1.5, 1)));
    EXPECT_FALSE(kUnit.contains(AxisAlignedBox::BOX_INFINITE));
    EXPECT_FALSE(AxisAlignedBox().contains(kUnit));
    EXPECT_TRUE(AxisAlignedBox::BOX_INFINITE.contains(kUnit));
    // The nearest point of the box is (1, 0.5, 0.5), exactly one radius away, and touching counts.
    // For the next sphere it is (1, 1, 0.5) at a distance of about 1.414, which is too far.
    EXPECT_TRUE(kUnit.intersects(Sphere(Vector3(2, 0.5, 0.5), 1.0)));
    EXPECT_FALSE(kUnit.intersects(Sphere(Vector3(2, 2, 0.5), 1.0)));
    // The plane x = 0.5 cuts the box, while x = 1.5 lies beyond its maximum.
    EXPECT_TRUE(kUnit.intersects(Plane(Vector3::UNIT_X, 0.5)));
    EXPECT_FALSE(kUnit.intersects(Plane(Vector3::UNIT_X, 1.5)));
}

TEST(AxisAlignedBox, EqualityIgnoresCornersOfNonFinite)
{
    AxisAlignedBox a(0, 0, 0, 1, 1, 1), b(5, 5, 5, 6, 6, 6);
    EXPECT_NE(a, b);
    // The two boxes had different corners, so they become equal only because the corners of null
    // boxes are not compared.
    a.setNull();
    b.setNull();
    EXPECT_EQ(a, b);
    b.setInfinite();
    EXPECT_NE(a, b);
}

TEST(AxisAlignedBox, StreamText)
{
    std::ostringstream out;
    // Null and infinite boxes print their kind in place of corners.
    out << AxisAlignedBox() << " " << AxisAlignedBox(0, 0, 0, 1, 2, 3) << " " << AxisAlignedBox::BOX_INFINITE;
    EXPECT_EQ(out.str(), "AxisAlignedBox(null) AxisAlignedBox(min=Vector3(0, 0, 0), max=Vector3(1, 2, 3)) "
                         "AxisAlignedBox(infinite)");
}
