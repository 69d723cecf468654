// Revolution and primitive angles, extrusion, loft and the kinds the sweeps give.
#include "OpsTestUtil.h"

#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "geom/VPipeShellParam.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrel;
using namespace OpsTest;

namespace {

// A 2 x 1 rectangle face at distance 1 from the z axis, in the xz plane.
Node rectangleFace()
{
    // The corners go round in order and the polygon closes itself, so the first point is not
    // repeated.
    Vector3 points[] = {Vector3(1, 0, 0), Vector3(3, 0, 0), Vector3(3, 0, 1), Vector3(1, 0, 1)};
    Node wire(VBrepTools::MakePolygon(points, 4));
    return Node(VBrepTools::MakeFace(wire.get()));
}

}  // namespace

// Angles are in radians. Zero, negative values, 0.005 and 7 (more than 2 pi, about 6.283) give the
// full ring, while 0.01 is already taken literally: 8 pi * 0.01 / (2 pi) = 0.04. The switch to a
// full turn thus lies above 0.005 and below 0.01.
TEST(Revol, AnglesOutsideTheUsefulRangeMakeAFullTurn)
{
    Node face = rectangleFace();
    ASSERT_TRUE(face);
    // Volume of the full ring: pi (3^2 - 1^2) * 1.
    const double full = 8.0 * M_PI;
    const struct {
        double angle;
        double volume;
    } cases[] = {{0.0, full}, {0.005, full}, {-1.0, full}, {7.0, full}, {0.01, full * 0.01 / (2 * M_PI)},
                 {M_PI, full / 2}};
    for (const auto& c : cases) {
        Node solid(VBrepTools::Revol(face.get(), Vector3::ZERO, Vector3::UNIT_Z, c.angle));
        ASSERT_TRUE(solid) << c.angle;
        EXPECT_EQ(solid->GetShapeType(), TOPO_SOLID) << c.angle;
        // The tolerance is scaled by the full ring, about 2.5e-5, so the thin 0.01 slice of volume
        // 0.04 is still told apart from zero and from a full turn.
        EXPECT_NEAR(Volume(*solid), c.volume, 1e-6 * full) << c.angle;
    }
}

// Angles here are in degrees, unlike those of the revolution: 90 must give a quarter. Zero,
// negative values and values above 360 give the full body.
TEST(Primitives, CylinderAndConeAnglesAreDegreesAndGiveShells)
{
    // Lateral area of a full cylinder of radius 2 and height 3, plus the two discs.
    const double fullCylinder = 2 * M_PI * 2 * 3 + 2 * M_PI * 4;
    const struct {
        double angle;
        double fraction;
    } cases[] = {{360, 1.0}, {0, 1.0}, {-30, 1.0}, {400, 1.0}, {90, 0.25}};
    for (const auto& c : cases) {
        Node cylinder(VBrepTools3d::MakeCylinder(Vector3::ZERO, Vector3::UNIT_Z, 2, 3, c.angle));
        ASSERT_TRUE(cylinder) << c.angle;
        EXPECT_EQ(cylinder->GetShapeType(), TOPO_SHELL) << c.angle;
        // A cut cylinder also has its two rectangular sides of 2 x 3.
        const double sides = c.fraction < 1.0 ? 2 * 2 * 3 : 0.0;
        // The full cylinder has 12 pi + 8 pi = 20 pi. At 90 degrees a quarter of that, 5 pi, is
        // joined by the two cut sides of 6 each, about 27.7 in all.
        EXPECT_NEAR(Area(*cylinder), fullCylinder * c.fraction + sides, 1e-6) << c.angle;

        Node cone(VBrepTools3d::MakeCone(Vector3::ZERO, Vector3::UNIT_Z, 2, 3, 1, c.angle));
        ASSERT_TRUE(cone) << c.angle;
        EXPECT_EQ(cone->GetShapeType(), TOPO_SHELL) << c.angle;
        // The primitive is a shell, so it is closed into a solid before its volume is measured.
        // The comparison uses the magnitude and so does not depend on which way the shell faces: 7
        // pi for a full cone, 7 pi / 4 for a quarter.
        Node solid(VBrepTools::MakeSolid({cone.get()}));
        ASSERT_TRUE(solid);
        // Frustum volume pi h (R^2 + R r + r^2) / 3.
        EXPECT_NEAR(std::abs(Volume(*solid)), M_PI * 3 * (4 + 2 + 1) / 3 * c.fraction, 1e-6) << c.angle;
    }
}

TEST(Primitives, BoxIsASolidOfTheGivenSize)
{
    Node box(VBrepTools3d::MakeBox(Vector3(1, 2, 3), Vector3::UNIT_Z, Vector3(4, 5, 6)));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetShapeType(), TOPO_SOLID);
    // 4 * 5 * 6 = 120, compared with its sign, so a box facing inwards would fail too.
    EXPECT_NEAR(Volume(*box), 120, 1e-9);
    Node sphere(VBrepTools::MakeSphere(Vector3(1, 1, 1), 2));
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(Volume(*sphere), 4.0 / 3.0 * M_PI * 8, 1e-6);
}

TEST(Extrude, WireGivesShellAndFaceGivesSolidAlongTheUnnormalisedDirection)
{
    Node face = rectangleFace();
    // The direction keeps its length: 2 times (0, 3, 0) moves the face by 6, giving 2 * 1 * 6 =
    // 12. A normalised direction would give 4.
    Node solid(VBrepTools::Extrude(face.get(), 2, Vector3(0, 3, 0)));
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->GetShapeType(), TOPO_SOLID);
    EXPECT_NEAR(Volume(*solid), 2 * 1 * 6, 1e-9);

    Node line(VBrepTools::MakeLine(Vector3::ZERO, Vector3::UNIT_X));
    std::list<VTopoShape*> edges{line.get()};
    // The single edge is made into a wire first, because the kind of the result follows the kind
    // of the input: a wire sweeps to a shell even when it has one edge.
    Node wire(VBrepTools::MakeWire(edges));
    ASSERT_TRUE(wire);
    Node shell(VBrepTools::Extrude(wire.get(), 1, Vector3::UNIT_Z));
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->GetShapeType(), TOPO_SHELL);
}

TEST(Loft, TwoCirclesGiveAShellOrASolid)
{
    Node bottom(VBrepTools::MakeCircle(Vector3::ZERO, 2, Vector3::UNIT_Z));
    Node top(VBrepTools::MakeCircle(Vector3(0, 0, 3), 1, Vector3::UNIT_Z));
    // The null in the middle must be skipped. Two usable sections remain, the fewest with which a
    // loft is expected to work here.
    const std::list<VTopoShape*> sections{bottom.get(), nullptr, top.get()};
    Node shell(VBrepTools::MakeLoft(sections, false));
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->GetShapeType(), TOPO_SHELL);
    Node solid(VBrepTools::MakeLoft(sections, true));
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->GetShapeType(), TOPO_SOLID);
    // The loft between radii 2 and 1 over height 3 is a frustum of volume 7 pi, about 21.99.
    EXPECT_NEAR(Volume(*solid), M_PI * 3 * (4 + 2 + 1) / 3, 1e-3);
}

// With a straight spine and a round profile the orientation rule makes no difference to the
// result, so one expected volume, 10 pi, serves for each mode in the list, including the unlisted
// value 99.
TEST(PipeShell, EveryTrihedronModeSweepsACircleIntoASolid)
{
    Node spine(VBrepTools::MakeLine(Vector3::ZERO, Vector3(0, 0, 10)));
    Node guide(VBrepTools::MakeLine(Vector3(3, 0, 0), Vector3(3, 0, 10)));
    Node profile(VBrepTools::MakeCircle(Vector3::ZERO, 1, Vector3::UNIT_Z));
    // The support face lies in the plane y = 0, which contains the spine, and reaches 1 beyond it
    // at both ends.
    Vector3 corners[] = {Vector3(-5, 0, -1), Vector3(5, 0, -1), Vector3(5, 0, 11), Vector3(-5, 0, 11)};
    Node outline(VBrepTools::MakePolygon(corners, 4));
    Node support(VBrepTools::MakeFace(outline.get()));
    for (int mode : std::initializer_list<int>{VPipeShellParam::MODE_FRENET, VPipeShellParam::MODE_FIXED,
                                               VPipeShellParam::MODE_BINORMAL, VPipeShellParam::MODE_SUPPORT,
                                               VPipeShellParam::MODE_AUXILIARY_SPINE, 99}) {
        VPipeShellParam param;
        param.spine = spine.get();
        param.mode = mode;
        param.location = Vector3::ZERO;
        // The fixed binormal must not run along the spine, which goes in z, or no trihedron could
        // be built from the two. Hence the x axis for this mode.
        param.direction = mode == VPipeShellParam::MODE_BINORMAL ? Vector3::UNIT_X : Vector3::UNIT_Z;
        param.auxiliaryShape = mode == VPipeShellParam::MODE_SUPPORT ? support.get() : guide.get();
        param.AddProfile({profile.get(), false, false, Vector3::ZERO, false});
        param.AddProfile({nullptr, false, false, Vector3::ZERO, false});  // skipped
        // The sweep runs on a copy made after the profiles were added, so copying has to carry
        // over the profiles, the mode and the borrowed shapes.
        const VPipeShellParam copy = param;
        Node pipe(VBrepTools::MakePipeShell(copy));
        ASSERT_TRUE(pipe) << mode;
        EXPECT_EQ(pipe->GetShapeType(), TOPO_SOLID) << mode;
        EXPECT_NEAR(Volume(*pipe), M_PI * 10, 1e-3) << mode;
    }
}
