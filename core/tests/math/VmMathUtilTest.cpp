/*
 * Checks the axes that computeCoordinate builds from a direction, and the values a default VmTrsf
 * starts with. Each expected x is normalised here, and y is compared with the cross product of
 * direction and x.
 */
#include "core/math/VmMathUtil.h"
#include "core/math/VmTrsf.h"

#include <gtest/gtest.h>

using namespace Ostrel;
using VMath::Vector3;

TEST(VmMathUtil, ComputeCoordinate)
{
    // The component of least magnitude becomes zero and the other two swap, one negated: (1, 2, 3)
    // gives (0, 3, -2), whose dot product is 6 - 6 = 0.
    struct Case { Vector3 direction; Vector3 unnormalisedX; };
    const Case cases[] = {
        {{1, 2, 3}, {0, 3, -2}},
        {{3, 1, 2}, {-2, 0, 3}},
        {{2, 3, 1}, {3, -2, 0}},
        {{0, 0, 1}, {1, 0, 0}},
        {{1, 1, 1}, {1, 0, -1}},   // equal magnitudes drop y
    };
    for (const Case& c : cases) {
        Vector3 x, y;
        EXPECT_TRUE(VmMathUtil::computeCoordinate(c.direction, x, y)) << c.direction;
        const Vector3 expected = c.unnormalisedX / c.unnormalisedX.length();
        EXPECT_NEAR(x.distance(expected), 0.0, 1e-15) << c.direction;
        EXPECT_NEAR(x.dotProduct(c.direction), 0.0, 1e-12);
        EXPECT_EQ(y, c.direction.crossProduct(x));
        EXPECT_NEAR(y.length(), c.direction.length(), 1e-12);  // not normalised
    }
    Vector3 x, y;
    VmMathUtil::computeCoordinate(Vector3::UNIT_Z, x, y);
    EXPECT_EQ(y, Vector3::UNIT_Y);
    // x and y still hold unit axes here, so the zeros below show that a failing call overwrites
    // both.
    EXPECT_FALSE(VmMathUtil::computeCoordinate(Vector3::ZERO, x, y));
    EXPECT_EQ(x, Vector3::ZERO);
    EXPECT_EQ(y, Vector3::ZERO);
}

TEST(VmTrsf, Defaults)
{
    const VmTrsf trsf;
    EXPECT_EQ(trsf.m_position, Vector3::ZERO);
    EXPECT_EQ(trsf.m_scale, Vector3(1, 1, 1));
    EXPECT_EQ(trsf.m_rotation, VMath::Quaternion(0, 0, 0, 0));
    VmTrsf copy;
    copy.m_position = Vector3(1, 2, 3);
    copy = trsf;
    EXPECT_EQ(copy.m_position, Vector3::ZERO);
}
