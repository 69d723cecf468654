// What the entity builder tests share: the plug-ins and test importers (StoredEntities.h), and the
// kernel's measures of an entity's current shapes.
#pragma once

#include "StoredEntities.h"

#include "core/base/VmStringConverter.h"

#include "core/math/Vector3.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "geom/VTopoShape.h"
#include "geomex/VBuildManager.h"
#include "vizbridge/VStableShape.h"
#include "geom/tests/support/KernelMeasures.h"

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

namespace EntityTest {

using namespace Ostrel;
using VMath::Vector3;

// A 2 x 3 x 4 box written as a B-rep file once per test process.
inline std::wstring BrepBoxFile()
{
    static const std::string path = [] {
        const std::string file = ::testing::TempDir() + "entitybuilder_box_" + std::to_string(getpid()) + ".brep";
        BRepTools::Write(BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Shape(), file.c_str());
        return file;
    }();
    return astring2wstring(path);
}

// One compound of the shapes a stable shape holds.
inline TopoDS_Shape Compound(const VStableShape& shape)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const VTopoShape* node : shape.GetTopoShape())
        builder.Add(compound, node->GetShape());
    return compound;
}

using KernelMeasures::Area;
using KernelMeasures::Count;
using KernelMeasures::Length;
using KernelMeasures::Volume;

inline Vector3 Point(const VBuildSource& step, const std::wstring& id)
{
    return GetParameterValue<Vector3>(step, id);
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace EntityTest
