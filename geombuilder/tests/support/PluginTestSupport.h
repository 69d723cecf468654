// What the plug-in's tests share: the plug-in loaded once per test program (nothing links against
// it, so every kind is reached by its key), a graph to create steps in, and kernel measurements that
// check shapes by their geometry.
#pragma once

#include "core/base/VmStringConverter.h"
#include "core/dll/VmDllObject.h"
#include "core/math/Vector3.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VTopoShape.h"
#include "geombuilder/tests/support/BuilderKeys.h"
#include "geomex/VBuildManager.h"
#include "geomex/VBuildResult.h"
#include "geom/tests/support/KernelMeasures.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PluginTest {

using Ostrel::VBuildSource;
using Ostrel::VTopoShape;
using VMath::Vector3;

// Loads libVelGeomBuilder.so from the test's folder the first time; its static initialisers register
// every kind in the process-wide factories.
inline bool LoadPlugin()
{
    static Ostrel::VmDllObject plugin(L"libVelGeomBuilder.so");
    return plugin.isLoaded() || plugin.loadLibrary();
}

// Every test program of the plug-in loads it before its first test.
class PluginEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(LoadPlugin()) << "libVelGeomBuilder.so did not load"; }
};

inline ::testing::Environment* const g_pluginEnvironment =
    ::testing::AddGlobalTestEnvironment(new PluginEnvironment);

// The kernel shapes of a step's output, in order; empty without output.
inline std::vector<TopoDS_Shape> Shapes(const VBuildSource* step)
{
    std::vector<TopoDS_Shape> shapes;
    if (const Ostrel::VBuildResult* output = step->GetOutput())
        for (const VTopoShape* shape : *output)
            shapes.push_back(shape->GetShape());
    return shapes;
}

using KernelMeasures::Area;
using KernelMeasures::Count;
using KernelMeasures::Length;
using KernelMeasures::Volume;

// A wire whose first and last vertex coincide.
inline bool IsClosedWire(const TopoDS_Shape& shape)
{
    if (shape.ShapeType() != TopAbs_WIRE)
        return false;
    TopoDS_Vertex first, last;
    TopExp::Vertices(TopoDS::Wire(shape), first, last);
    return !first.IsNull() && !last.IsNull() && BRep_Tool::Pnt(first).Distance(BRep_Tool::Pnt(last)) < 1e-6;
}

// The distance from the point to the nearest point of the shape.
inline double DistanceTo(const TopoDS_Shape& shape, const Vector3& point)
{
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(gp_Pnt(point.x, point.y, point.z)).Vertex(), shape);
    return distance.IsDone() ? distance.Value() : -1.0;
}

struct BoundingBox {
    Vector3 min;
    Vector3 max;
};

inline BoundingBox Bounds(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return {Vector3(x0, y0, z0), Vector3(x1, y1, z1)};
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

template <class T>
void Set(VBuildSource* step, const std::wstring& id, const T& value)
{
    Ostrel::SetParameterValue(*step, id, value);
}

template <class T>
T Get(const VBuildSource* step, const std::wstring& id)
{
    return Ostrel::GetParameterValue<T>(*step, id);
}

}  // namespace PluginTest
