// Mirror, scale, rotation and translation, as copies and in place.
#include "OpsTestUtil.h"

#include "core/math/Matrix4.h"
#include "core/math/Quaternion.h"
#include "core/math/Radian.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrel;
using namespace OpsTest;

namespace {

// The low corner sits at the origin, so the box spans 0 to 1 on each axis and the expected boxes
// below are those two corners carried through the transform.
Node unitBox() { return Node(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(1, 1, 1))); }

void expectBox(const VTopoShape& node, const Vector3& min, const Vector3& max)
{
    double x0, y0, z0, x1, y1, z1;
    Box(node).Get(x0, y0, z0, x1, y1, z1);
    // The kernel's box is widened by the shape tolerance.
    const double tol = 1e-6;
    EXPECT_NEAR(x0, min.x, tol);
    EXPECT_NEAR(y0, min.y, tol);
    EXPECT_NEAR(z0, min.z, tol);
    EXPECT_NEAR(x1, max.x, tol);
    EXPECT_NEAR(y1, max.y, tol);
    EXPECT_NEAR(z1, max.z, tol);
}

}  // namespace

TEST(Transform, CopiesLeaveTheInputAlone)
{
    Node box = unitBox();
    Node moved(VBrepTools::Translate(box.get(), Vector3(5, 6, 7)));
    ASSERT_TRUE(moved);
    expectBox(*moved, Vector3(5, 6, 7), Vector3(6, 7, 8));
    expectBox(*box, Vector3(0, 0, 0), Vector3(1, 1, 1));

    // Scaling by 2 about (1, 1, 1) keeps that corner fixed and sends the origin to 1 + 2 * (0 - 1)
    // = -1. The volume grows by 2 cubed.
    Node scaled(VBrepTools::Scale(box.get(), Vector3(1, 1, 1), 2));
    ASSERT_TRUE(scaled);
    expectBox(*scaled, Vector3(-1, -1, -1), Vector3(1, 1, 1));
    EXPECT_NEAR(Volume(*scaled), 8, 1e-9);

    VMath::Quaternion quarter;
    quarter.FromAngleAxis(VMath::Radian(M_PI / 2), Vector3::UNIT_Z);
    // A positive quarter turn sends (x, y) to (-y, x), so x becomes -1 to 0 while y stays 0 to 1.
    // A turn the other way would swap those signs.
    Node turned(VBrepTools::Rotation(box.get(), quarter));
    ASSERT_TRUE(turned);
    expectBox(*turned, Vector3(-1, 0, 0), Vector3(0, 1, 1));

    // A half turn about the line x = 2, y = 0 (along z).
    Node mirrored(VBrepTools::MakeMirror(box.get(), Vector3(2, 0, 0), Vector3(2, 0, 5)));
    ASSERT_TRUE(mirrored);
    // The half turn sends (x, y) to (4 - x, -y) and leaves z as it was.
    expectBox(*mirrored, Vector3(3, -1, 0), Vector3(4, 0, 1));
    EXPECT_NEAR(Volume(*mirrored), 1, 1e-9);
}

TEST(Transform, InPlaceReplacesTheNodesShapeAndMarksItModified)
{
    Node box = unitBox();
    // The mark is cleared first, so that finding it set afterwards proves the translation raised
    // it.
    box->SetModified(false);
    ASSERT_TRUE(VBrepTools::TranslateInplace(box.get(), Vector3(5, 6, 7)));
    EXPECT_TRUE(box->IsModified());
    expectBox(*box, Vector3(5, 6, 7), Vector3(6, 7, 8));
    // The centre is the low corner of the box after the move, so that corner stays and the high
    // one goes to (8, 9, 10).
    ASSERT_TRUE(VBrepTools::ScaleInplace(box.get(), Vector3(5, 6, 7), 3));
    EXPECT_NEAR(Volume(*box), 27, 1e-9);
    ASSERT_TRUE(VBrepTools::RotationInplace(box.get(), VMath::Quaternion::IDENTITY));
    expectBox(*box, Vector3(5, 6, 7), Vector3(8, 9, 10));
}

TEST(Transform, MatrixMovesByItsLastColumnAndRefusesWhatTheKernelCannotApply)
{
    Node box = unitBox();
    // The values run row by row, which puts the offsets in the fourth, eighth and twelfth places.
    const VMath::Matrix4 translation(1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1);
    Node moved(VBrepTools::Transform(box.get(), translation));
    ASSERT_TRUE(moved);
    expectBox(*moved, Vector3(5, 6, 7), Vector3(6, 7, 8));

    Node doubled(VBrepTools::Transform(box.get(), VMath::Matrix4(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1)));
    ASSERT_TRUE(doubled);
    EXPECT_NEAR(Volume(*doubled), 8, 1e-9);
    // The determinant is -1, so the copy swaps handedness. The validity check guards against a
    // shape that has the right extents but broken topology.
    Node mirrored(VBrepTools::Transform(box.get(), VMath::Matrix4(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)));
    ASSERT_TRUE(mirrored);
    expectBox(*mirrored, Vector3(-1, 0, 0), Vector3(0, 1, 1));
    EXPECT_TRUE(IsValid(*mirrored));

    const struct {
        const char* name;
        VMath::Matrix4 m;
    } refused[] = {
        {"zero", VMath::Matrix4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)},
        {"singular", VMath::Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)},
        {"shear", VMath::Matrix4(1, 0.5, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)},
        {"per-axis scale", VMath::Matrix4(1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)},
        {"infinite offset", VMath::Matrix4(1, 0, 0, INFINITY, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)},
    };
    // Refusal means a null result without an exception. The delete frees a shape only when a case
    // wrongly succeeds.
    for (const auto& c : refused) {
        VTopoShape* result = nullptr;
        EXPECT_NO_THROW(result = VBrepTools::Transform(box.get(), c.m)) << c.name;
        EXPECT_EQ(result, nullptr) << c.name;
        delete result;
    }
}
