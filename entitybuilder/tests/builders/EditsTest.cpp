// The edits users make, each followed by a regeneration and a check of the kernel geometry: a line's
// length, a rectangle's width and height, moved grips, a cone's radius; and what makes no entity.
#include "EntityTestSupport.h"

#include "core/platform/VmDiagnosticLog.h"
#include "geomex/VConstraint.h"
#include "geomex/VConstraintManager.h"
#include "geomex/VParameterNames.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <cmath>
#include <vector>

using namespace EntityTest;
using F = VrEntityFactory;

namespace {

const Vector3 kOrigin(0, 0, 0), kUp(0, 0, 1);

class Edits : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadPlugins()); }
};

void SetExposed(VrEntity& entity, const std::wstring& id, double value)
{
    SetItemValue(entity.GetBuildParameter()->FindParameter(id), value);
}

double Exposed(const VrEntity& entity, const std::wstring& id)
{
    return GetItemValue<double>(entity.GetBuildParameter()->FindParameter(id));
}

VBuildSource& Step(const VBuildManager& graph, int id)
{
    VBuildSource* step = graph.FindBuilder(id);
    EXPECT_NE(step, nullptr);
    return *step;
}

// The rectangle's corners P0..P3 as its lines start.
std::vector<Vector3> Corners(const VrEntity& rectangle)
{
    std::vector<Vector3> corners;
    for (int j = 0; j < 4; ++j)
        corners.push_back(Point(Step(*rectangle.GetBuildManager(), j), Line::StartPoint));
    return corners;
}

void ExpectCorners(const VrEntity& rectangle, const std::vector<Vector3>& expected)
{
    const std::vector<Vector3> corners = Corners(rectangle);
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE("corner " + std::to_string(j));
        ExpectNear(corners[j], expected[j]);
        // Each line ends where the next starts, and each corner grip sits on its corner.
        ExpectNear(Point(Step(*rectangle.GetBuildManager(), (j + 3) % 4), Line::EndPoint), expected[j]);
        ExpectNear(Point(Step(*rectangle.GetGripManager(), j), Sphere::Center), expected[j]);
    }
}

Bnd_Box Bounds(const VrEntity& entity)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(Compound(*entity.GetShape()), box, false, false);
    return box;
}

}  // namespace

TEST_F(Edits, ALineLengthMovesTheEndAndItsGrip)
{
    for (double length : {10.0, 100.0}) {
        SCOPED_TRACE(length);
        const std::unique_ptr<VrEntity> line(F::MakeLine(kOrigin, Vector3(3, 4, 0)));
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->Regenerate());
        EXPECT_DOUBLE_EQ(Exposed(*line, Line::Length), 5.0);
        // 100 is the source's construction length: it must still reach the source.
        SetExposed(*line, Line::Length, length);
        ASSERT_TRUE(line->Regenerate());
        const Vector3 end(0.6 * length, 0.8 * length, 0);
        ExpectNear(Point(Step(*line->GetBuildManager(), 0), Line::EndPoint), end);
        ExpectNear(Point(Step(*line->GetGripManager(), 1), Sphere::Center), end);
        EXPECT_NEAR(Length(Compound(*line->GetShape())), length, 1e-9 * length);
        EXPECT_NE(line->GetGripShape()->GetTopoShape().size(), 0u);
    }
}

TEST_F(Edits, ARectangleKeepsItsShapeWhileWidthAndHeightChange)
{
    const std::unique_ptr<VrEntity> rectangle(F::MakeRectangle(kOrigin, Vector3(100, 50, 0), true));
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->GetConstrainManager()->GetConstraintCount(), 2);
    ExpectCorners(*rectangle, {kOrigin, Vector3(0, 50, 0), Vector3(100, 50, 0), Vector3(100, 0, 0)});
    EXPECT_DOUBLE_EQ(Exposed(*rectangle, L"Width"), 100.0);
    EXPECT_DOUBLE_EQ(Exposed(*rectangle, L"Height"), 50.0);
    ASSERT_TRUE(rectangle->Regenerate());

    SetExposed(*rectangle, L"Width", 40.0);
    ASSERT_TRUE(rectangle->Regenerate());
    ExpectCorners(*rectangle, {kOrigin, Vector3(0, 50, 0), Vector3(40, 50, 0), Vector3(40, 0, 0)});
    EXPECT_NEAR(Area(Compound(*rectangle->GetShape())), 2000.0, 1e-6);

    SetExposed(*rectangle, L"Height", 10.0);
    ASSERT_TRUE(rectangle->Regenerate());
    ExpectCorners(*rectangle, {kOrigin, Vector3(0, 10, 0), Vector3(40, 10, 0), Vector3(40, 0, 0)});
    EXPECT_NEAR(Area(Compound(*rectangle->GetShape())), 400.0, 1e-6);

    // The constraints follow the corners they are bound to.
    const VConstraintManager& constraints = *rectangle->GetConstrainManager();
    ExpectNear(GetParameterValue<Vector3>(*constraints.FindConstraint(0), Line::EndPoint), Vector3(40, 0, 0));
    ExpectNear(GetParameterValue<Vector3>(*constraints.FindConstraint(1), Line::EndPoint), Vector3(40, 10, 0));
}

// The lengths of the driven lines and constraints start at the measured sizes, not at 100.
TEST_F(Edits, TheFirstSizeEditOfAFreshRectangleMovesItsCorners)
{
    const std::unique_ptr<VrEntity> rectangle(F::MakeRectangle(kOrigin, Vector3(100, 50, 0), false));
    ASSERT_NE(rectangle, nullptr);
    SetExposed(*rectangle, L"Height", 100.0);
    ASSERT_TRUE(rectangle->Regenerate());
    ExpectCorners(*rectangle, {kOrigin, Vector3(0, 100, 0), Vector3(100, 100, 0), Vector3(100, 0, 0)});
    EXPECT_NEAR(Length(Compound(*rectangle->GetShape())), 400.0, 1e-6);
}

// A negative width is not refused: the driven corners move to the other side.
TEST_F(Edits, ANegativeWidthFlipsTheRectangle)
{
    const std::unique_ptr<VrEntity> rectangle(F::MakeRectangle(kOrigin, Vector3(100, 50, 0), false));
    ASSERT_NE(rectangle, nullptr);
    SetExposed(*rectangle, L"Width", -40.0);
    ASSERT_TRUE(rectangle->Regenerate());
    ExpectCorners(*rectangle, {kOrigin, Vector3(0, 50, 0), Vector3(-40, 50, 0), Vector3(-40, 0, 0)});
}

// Equal x: no width direction, so a width edit moves nothing.
TEST_F(Edits, ARectangleWithoutWidthIgnoresAWidth)
{
    const std::unique_ptr<VrEntity> rectangle(F::MakeRectangle(Vector3(5, 0, 0), Vector3(5, 20, 0), false));
    ASSERT_NE(rectangle, nullptr);
    EXPECT_DOUBLE_EQ(Exposed(*rectangle, L"Width"), 0.0);
    SetExposed(*rectangle, L"Width", 30.0);
    ExpectCorners(*rectangle, {Vector3(5, 0, 0), Vector3(5, 20, 0), Vector3(5, 20, 0), Vector3(5, 0, 0)});
}

TEST_F(Edits, AMovedGripMovesItsCurve)
{
    const std::unique_ptr<VrEntity> circle(F::MakeCircle(kOrigin, 3.0, kUp, true));
    ASSERT_NE(circle, nullptr);
    ASSERT_TRUE(circle->Regenerate());
    const auto before = circle->GetShape();
    SetParameterValue(Step(*circle->GetGripManager(), 0), Sphere::Center, Vector3(10, 20, 0));
    ASSERT_TRUE(circle->Regenerate());
    EXPECT_NE(circle->GetShape(), before);
    const Bnd_Box box = Bounds(*circle);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR((x0 + x1) / 2, 10.0, 1e-6);
    EXPECT_NEAR((y0 + y1) / 2, 20.0, 1e-6);
    EXPECT_NEAR(Area(Compound(*circle->GetShape())), 9.0 * M_PI, 1e-6);
}

// The sphere's grip graph: the grip, then the list; the grip and the centre follow each other.
TEST_F(Edits, TheSphereGripFollowsItsCentre)
{
    const std::unique_ptr<VrEntity> sphere(F::MakeSphere(Vector3(1, 2, 3), 5.0));
    ASSERT_NE(sphere, nullptr);
    const VBuildManager& grips = *sphere->GetGripManager();
    ASSERT_EQ(grips.GetSourceCount(), 2);
    EXPECT_EQ(Step(grips, 0).getDynamicClassId().getName(), L"VSphereSource");
    EXPECT_EQ(Step(grips, 1).getDynamicClassId().getName(), L"VMultiSource");
    ExpectNear(Point(Step(grips, 0), Sphere::Center), Vector3(1, 2, 3));
    ASSERT_TRUE(sphere->Regenerate());

    SetParameterValue(Step(grips, 0), Sphere::Center, Vector3(7, 7, 7));
    ASSERT_TRUE(sphere->Regenerate());
    ExpectNear(Point(Step(*sphere->GetBuildManager(), 0), Sphere::Center), Vector3(7, 7, 7));
    SetExposed(*sphere, Sphere::Radius, 3.0);
    ASSERT_TRUE(sphere->Regenerate());
    EXPECT_NEAR(Volume(Compound(*sphere->GetShape())), 4.0 / 3.0 * M_PI * 27.0, 1e-6);
    // The grip keeps its own handle size.
    EXPECT_NEAR(Volume(Compound(*sphere->GetGripShape())), 4.0 / 3.0 * M_PI * 8.0, 1e-6);
}

TEST_F(Edits, AConeRadiusEditRebuildsTheCone)
{
    const std::unique_ptr<VrEntity> cone(F::MakeCone(kOrigin, kUp, 2.0, 3.0, 0.0, 0.0));
    ASSERT_NE(cone, nullptr);
    ASSERT_TRUE(cone->Regenerate());
    EXPECT_NEAR(Volume(Compound(*cone->GetShape())), M_PI * 4.0, 1e-6);
    SetExposed(*cone, Cone::Radius, 4.0);
    ASSERT_TRUE(cone->Regenerate());
    EXPECT_DOUBLE_EQ(GetParameterValue<double>(Step(*cone->GetBuildManager(), 0), Cone::Radius), 4.0);
    EXPECT_NEAR(Volume(Compound(*cone->GetShape())), M_PI * 16.0, 1e-6);
}

// A value the source refuses: the exposed item shows what the geometry has.
TEST_F(Edits, ARefusedValueIsNotShown)
{
    const std::unique_ptr<VrEntity> cylinder(F::MakeCylinder(kOrigin, kUp, 0.0, 2.0));
    ASSERT_NE(cylinder, nullptr);
    const double held = GetParameterValue<double>(Step(*cylinder->GetBuildManager(), 0), Cylinder::Radius);
    EXPECT_GT(held, 0.0);
    EXPECT_DOUBLE_EQ(Exposed(*cylinder, Cylinder::Radius), held);
    ASSERT_TRUE(cylinder->Regenerate());
    EXPECT_NEAR(Volume(Compound(*cylinder->GetShape())), M_PI * held * held * 2.0, 1e-6);
}

// A cylinder takes the builder's current angle, which MakeCylinder does not write.
TEST_F(Edits, ACylinderShowsTheBuildersAngle)
{
    VrEntityBuilder& builder = *TSingleton<VrEntityFactory>::Instance().FindBuilder(L"VrCylinderEntityBuilder");
    SetParameterValue(builder, Cylinder::Angle, 90.0);
    const std::unique_ptr<VrEntity> cylinder(F::MakeCylinder(kOrigin, kUp, 1.0, 2.0));
    SetParameterValue(builder, Cylinder::Angle, 0.0);
    ASSERT_NE(cylinder, nullptr);
    EXPECT_DOUBLE_EQ(Exposed(*cylinder, Cylinder::Angle), 90.0);
    ASSERT_TRUE(cylinder->Regenerate());
    EXPECT_NEAR(Volume(Compound(*cylinder->GetShape())), M_PI * 2.0 / 4.0, 1e-6);
}

TEST_F(Edits, TooFewVerticesMakeNoEntity)
{
    const std::vector<Vector3> two = {kOrigin, Vector3(1, 0, 0)};
    EXPECT_EQ(F::MakePolygon(two, false), nullptr);
    EXPECT_EQ(F::MakePolyline({kOrigin}), nullptr);
    EXPECT_EQ(F::MakeSpline({}), nullptr);
    const std::unique_ptr<VrEntity> polyline(F::MakePolyline(two));
    EXPECT_NE(polyline, nullptr);
}

// An unknown step kind (here an import source nobody registered) gives no entity and a log line
// that names the kind.
TEST_F(Edits, AnUnknownStepKindMakesNoEntityAndIsLogged)
{
    std::vector<std::wstring> lines;
    const VmDiagnosticHook previous = VmSetDiagnosticHook([&](const std::wstring& line) { lines.push_back(line); });
    VrEntity* entity = F::ImportFile(L"/tmp/some.step", L"VImportStepSource", false);
    VmSetDiagnosticHook(previous);
    EXPECT_EQ(entity, nullptr);
    delete entity;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(L"\"VImportStepSource\""), std::wstring::npos);
    EXPECT_NE(lines[0].find(L"VrImportEntityBuilder"), std::wstring::npos);
}
