// The primitive sources the entity builders and grip handles ask for.
#include "../support/PluginTestSupport.h"

#include "geomex/VParameterNames.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Ostrel;
using namespace PluginTest;

namespace {

// Volume of the solid a cylinder or cone source outputs.
double BuiltVolume(VBuildSource* step)
{
    if (!step->Build())
        return -1.0;
    const TopoDS_Shape shape = Shapes(step).at(0);
    EXPECT_EQ(shape.ShapeType(), TopAbs_SOLID);
    return Volume(shape);
}

TEST(Primitives, BoxFollowsItsParameters)
{
    VBuildManager graph;
    VBuildSource* box = graph.CreateBuilder(L"VBoxSource");
    ASSERT_TRUE(box->Build());
    EXPECT_NEAR(Volume(Shapes(box).at(0)), 1.0, 1e-12);
    Set(box, Box::Start, Vector3(1, 2, 3));
    Set(box, Box::Size, Vector3(2, 3, 4));
    ASSERT_TRUE(box->Build());
    const TopoDS_Shape solid = Shapes(box).at(0);
    EXPECT_NEAR(Volume(solid), 24.0, 1e-9);
    EXPECT_EQ(Count(solid, TopAbs_FACE), 6);
    ExpectNear(Bounds(solid).min, Vector3(1, 2, 3), 1e-9);
}

struct TurnCase {
    const wchar_t* key;
    double radiusTop;  // cone only
    double angle;
    double volume;
};

// Angle 0 is the full turn; a top radius of 0 is a pointed cone, one equal to the base a cylinder.
TEST(Primitives, CylinderAndConeTurnsAndPoint)
{
    const double cylinder = M_PI * 4.0 * 5.0;
    const TurnCase cases[] = {
        {L"VCylinderSource", 0.0, 0.0, cylinder},
        {L"VCylinderSource", 0.0, 360.0, cylinder},
        {L"VCylinderSource", 0.0, 90.0, cylinder / 4.0},
        {L"VConeSource", 0.0, 0.0, cylinder / 3.0},
        {L"VConeSource", 1.0, 0.0, M_PI * 5.0 / 3.0 * (4.0 + 2.0 + 1.0)},
        {L"VConeSource", 0.0, 180.0, cylinder / 6.0},
        {L"VConeSource", 2.0, 0.0, cylinder},
        {L"VConeSource", 2.0, 90.0, cylinder / 4.0},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(vmstring2astring(c.key) + " " + std::to_string(c.angle));
        VBuildManager graph;
        VBuildSource* step = graph.CreateBuilder(c.key);
        const bool cone = c.key == std::wstring(L"VConeSource");
        Set(step, cone ? Cone::Radius : Cylinder::Radius, 2.0);
        Set(step, cone ? Cone::Height : Cylinder::Height, 5.0);
        if (c.angle != 0.0)
            Set(step, cone ? Cone::Angle : Cylinder::Angle, c.angle);
        if (cone && c.radiusTop != 0.0)
            Set(step, Cone::RadiusTop, c.radiusTop);
        EXPECT_NEAR(BuiltVolume(step), c.volume, 1e-6 * c.volume);
    }
}

// A cylinder or cone drills a box by its volume: a radius 2 hole through a 10 cube, whatever the
// operation.
TEST(Primitives, CylinderAndConeCombineByVolume)
{
    const double hole = M_PI * 4.0 * 10.0;
    // The cone narrows from 2 to 1.4 over its height of 12: from 1.95 to 1.45 inside the box.
    const double cone = M_PI * 10.0 / 3.0 * (1.95 * 1.95 + 1.95 * 1.45 + 1.45 * 1.45);
    const std::tuple<const wchar_t*, int, double> cases[] = {
        {L"VCylinderSource", 0, 1000.0 + M_PI * 4.0 * 2.0}, {L"VCylinderSource", 1, hole},
        {L"VCylinderSource", 2, 1000.0 - hole},              {L"VConeSource", 2, 1000.0 - cone},
    };
    for (const auto& [key, operation, volume] : cases) {
        SCOPED_TRACE(vmstring2astring(key) + " " + std::to_string(operation));
        VBuildManager graph;
        VBuildSource* box = graph.CreateBuilder(L"VBoxSource");
        Set(box, Box::Size, Vector3(10, 10, 10));
        VBuildSource* tool = graph.CreateBuilder(key);
        const bool isCone = key == std::wstring(L"VConeSource");
        Set(tool, isCone ? Cone::Center : Cylinder::Center, Vector3(5, 5, -1));
        Set(tool, isCone ? Cone::Radius : Cylinder::Radius, 2.0);
        Set(tool, isCone ? Cone::Height : Cylinder::Height, 12.0);
        if (isCone)
            Set(tool, Cone::RadiusTop, 1.4);
        VBuildSource* boolean = graph.CreateBuilder(L"VBooleanMethod");
        boolean->AddInput(box);
        boolean->AddInput(tool);
        Set(boolean, Boolean::Method, operation);
        ASSERT_TRUE(graph.Build());
        EXPECT_NEAR(Volume(Shapes(boolean).at(0)), volume, 1e-6 * volume);
    }
}

TEST(Primitives, CylinderStandsOnItsDirection)
{
    VBuildManager graph;
    VBuildSource* cylinder = graph.CreateBuilder(L"VCylinderSource");
    Set(cylinder, Cylinder::Center, Vector3(5, 0, 0));
    Set(cylinder, Cylinder::Direction, Vector3(1, 0, 0));
    Set(cylinder, Cylinder::Height, 10.0);
    ASSERT_TRUE(cylinder->Build());
    const BoundingBox box = Bounds(Shapes(cylinder).at(0));
    EXPECT_NEAR(box.min.x, 5.0, 1e-7);
    EXPECT_NEAR(box.max.x, 15.0, 1e-7);
}

// A grip handle follows its entity's point as the entity builders wire it: the entity's source binds
// its point to the grip's own centre item, so only the grip's own parameter hears the change. A copy
// of the grip graph follows the same way.
TEST(Primitives, GripFollowsTheEntityPointBoundToIt)
{
    VBuildManager grips;
    grips.CreateBuilder(L"VSphereSource");
    std::unique_ptr<VBuildSource> copied(grips.Clone());
    ASSERT_NE(copied, nullptr);
    for (VBuildManager* graph : {&grips, static_cast<VBuildManager*>(copied.get())}) {
        SCOPED_TRACE(graph == &grips ? "grip" : "copied grip");
        VBuildSource* grip = graph->FindBuilder(0);
        ASSERT_TRUE(grip->Build());
        EXPECT_NEAR(Volume(Shapes(grip).at(0)), 4.0 / 3.0 * M_PI * 8.0, 1e-6);
        EXPECT_FALSE(grip->IsModified());

        VBuildManager entity;
        VBuildSource* line = entity.CreateBuilder(L"VLineSource");
        line->BindParameter(Line::StartPoint, grip->GetParameter(Sphere::Center));
        Set(line, Line::StartPoint, Vector3(0, 0, 30));
        EXPECT_TRUE(grip->IsModified());
        ASSERT_TRUE(grip->Build());
        ExpectNear(Bounds(Shapes(grip).at(0)).min, Vector3(-2, -2, 28), 1e-6);

        Set(grip, Sphere::Radius, 10.0);
        ASSERT_TRUE(grip->Build());
        EXPECT_NEAR(Volume(Shapes(grip).at(0)), 4.0 / 3.0 * M_PI * 1000.0, 1e-3);
    }
}

}  // namespace
