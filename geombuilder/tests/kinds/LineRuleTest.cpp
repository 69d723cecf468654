// The length rule that the line source and the line constraint share, and the bindings through which
// a moved end point reaches the items bound to it.
#include "../support/PluginTestSupport.h"

#include "geomex/VConstraint.h"
#include "geomex/VConstraintManager.h"
#include "geomex/VParameterNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Ostrel;
using namespace PluginTest;

namespace {

struct LengthCase {
    Vector3 start;
    Vector3 end;
    double length;
    Vector3 expectedEnd;
};

// Each row runs on the line source and on the line constraint, which follow the same rule.
const LengthCase kLengthCases[] = {
    {Vector3(0, 0, 0), Vector3(100, 0, 0), 50.0, Vector3(50, 0, 0)},
    {Vector3(0, 0, 0), Vector3(100, 0, 0), -50.0, Vector3(-50, 0, 0)},
    {Vector3(0, 0, 0), Vector3(100, 0, 0), 40.0, Vector3(40, 0, 0)},
    {Vector3(0, 0, 0), Vector3(100, 0, 0), -10.0, Vector3(-10, 0, 0)},
    {Vector3(10, 10, 0), Vector3(10, 40, 0), 5.0, Vector3(10, 15, 0)},
    {Vector3(3, 4, 5), Vector3(3, 4, 5), 25.0, Vector3(3, 4, 5)},  // coincident points stay together
};

// Runs fn on a fresh line source and on a fresh line constraint.
void ForBothKinds(const std::function<void(VrParameterItemSet&)>& fn)
{
    VBuildManager graph;
    VBuildSource* source = graph.CreateBuilder(L"VLineSource");
    ASSERT_NE(source, nullptr);
    fn(*source);
    VConstraintManager constraints;
    VConstraint* constraint = constraints.CreateConstraint(L"VLineConstraint");
    ASSERT_NE(constraint, nullptr);
    fn(*constraint);
}

TEST(LineLength, MovesTheEndAlongTheSegment)
{
    for (const LengthCase& c : kLengthCases) {
        ForBothKinds([&](VrParameterItemSet& set) {
            SetParameterValue(set, Line::StartPoint, c.start);
            SetParameterValue(set, Line::EndPoint, c.end);
            SetParameterValue(set, Line::Length, c.length);
            ExpectNear(GetParameterValue<Vector3>(set, Line::EndPoint), c.expectedEnd, 1e-9);
            ExpectNear(GetParameterValue<Vector3>(set, Line::StartPoint), c.start, 0.0);
            EXPECT_EQ(GetParameterValue<double>(set, Line::Length), c.length);
        });
    }
}

// A length of 0 would put the end on the start for good: it is refused and the segment survives.
TEST(LineLength, ZeroIsRefused)
{
    ForBothKinds([](VrParameterItemSet& set) {
        SetParameterValue(set, Line::Length, 0.0);
        EXPECT_EQ(GetParameterValue<double>(set, Line::Length), 100.0);
        ExpectNear(GetParameterValue<Vector3>(set, Line::EndPoint), Vector3(100, 0, 0), 0.0);
        SetParameterValue(set, Line::Length, 30.0);
        ExpectNear(GetParameterValue<Vector3>(set, Line::EndPoint), Vector3(30, 0, 0), 1e-9);
    });
}

TEST(LineLength, MovingAPointLeavesTheLength)
{
    ForBothKinds([](VrParameterItemSet& set) {
        SetParameterValue(set, Line::EndPoint, Vector3(0, 70, 0));
        SetParameterValue(set, Line::StartPoint, Vector3(5, 5, 5));
        EXPECT_EQ(GetParameterValue<double>(set, Line::Length), 100.0);
        ExpectNear(GetParameterValue<Vector3>(set, Line::EndPoint), Vector3(0, 70, 0), 0.0);
    });
}

// Outside items bound as a rectangle binds its width and a corner grip: a new width arrives through
// the veto hook and the moved end flows back out to the grip.
TEST(LineLength, BoundItemsFollowTheEnd)
{
    ForBothKinds([](VrParameterItemSet& set) {
        std::unique_ptr<VrParameterItem> width(
            new VrParameterItem(L"Width", new VrDoubleValue(100.0), VrParamDef()));
        std::unique_ptr<VrParameterItem> grip(
            new VrParameterItem(L"Grip", new VrVector3Value(Vector3(100, 0, 0)), VrParamDef()));
        set.BindParameter(Line::Length, width.get());
        set.BindParameter(Line::EndPoint, grip.get());

        SetItemValue(width.get(), 40.0);
        ExpectNear(GetItemValue<Vector3>(grip.get()), Vector3(40, 0, 0), 1e-9);
        EXPECT_EQ(GetParameterValue<double>(set, Line::Length), 40.0);

        SetItemValue(width.get(), 0.0);  // refused: the width item gets the old length back
        EXPECT_EQ(GetItemValue<double>(width.get()), 40.0);
        ExpectNear(GetItemValue<Vector3>(grip.get()), Vector3(40, 0, 0), 1e-9);
    });
}

TEST(LineSource, LengthChangeRebuildsTheEdge)
{
    VBuildManager graph;
    VBuildSource* line = graph.CreateBuilder(L"VLineSource");
    ASSERT_TRUE(graph.Build());
    EXPECT_NEAR(Length(Shapes(line).at(0)), 100.0, 1e-9);
    Set(line, Line::Length, 25.0);
    EXPECT_TRUE(line->IsModified());
    ASSERT_TRUE(graph.Build());
    const std::vector<TopoDS_Shape> shapes = Shapes(line);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NEAR(Length(shapes[0]), 25.0, 1e-9);
    ExpectNear(Bounds(shapes[0]).max, Vector3(25, 0, 0), 1e-7);
}

}  // namespace
