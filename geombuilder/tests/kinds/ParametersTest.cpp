// The parameters every kind starts with: the names that builders, editors and design files use, their
// type codes and their defaults in the text form design files store.
#include "../support/PluginTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <utility>

using namespace Ostrel;
using namespace PluginTest;

namespace {

using Parameters = std::map<std::wstring, std::pair<int, std::wstring>>;

// Collects a step's parameters into a map from name to type code and default text. The map sorts
// by name, so the order in which a kind adds its parameters does not affect the comparison. A
// fresh VSphereSource gives two entries, Sphere_Center with 7 and "0 0 0", and Sphere_Radius with
// 4 and "2".
Parameters ParametersOf(const VBuildSource& step)
{
    Parameters parameters;
    const VrParameterManager& manager = step.GetParameterManager();
    for (auto it = manager.beginParameter(); it != manager.endParameter(); ++it) {
        // The stream is made anew for each parameter so that its text holds that one value and
        // nothing of the previous ones.
        std::wostringstream text;
        it->second->GetValue()->Write(text);
        parameters[it->first] = {it->second->GetValueType(), text.str()};
    }
    return parameters;
}

// The steps are read as created, with nothing set or built, so what the test sees are the
// defaults. Changing a default, a name or a type code in a kind has to be matched by a change to
// its row here.
TEST(KindParameters, NamesTypesAndDefaults)
{
    // Type codes are written as plain numbers rather than VrValue names, so renumbering the
    // enumeration fails the test instead of passing unnoticed. Names are spelled out for the same
    // reason: using the shared constants would let a rename go through. An empty list is a check
    // as well, stating that the kind has no parameters.
    const std::pair<const wchar_t*, Parameters> cases[] = {
        {L"VLineSource", {{L"Line_StartPoint", {7, L"0 0 0"}}, {L"Line_EndPoint", {7, L"100 0 0"}},
                          {L"Line_Length", {4, L"100"}}}},
        {L"VArcSource", {{L"Arc_StartPoint", {7, L"50 0 0"}}, {L"Arc_EndPoint", {7, L"-50 0 0"}},
                         {L"Arc_CenterPoint", {7, L"0 0 0"}}}},
        {L"VArc3PtsSource", {{L"Arc3Pts_StartPoint", {7, L"50 0 0"}}, {L"Arc3Pts_EndPoint", {7, L"-50 0 0"}},
                             {L"Arc3Pts_MiddlePoint", {7, L"0 0 0"}}}},
        {L"VArchSource", {{L"Arch_StartPoint", {7, L"50 0 0"}}, {L"Arch_EndPoint", {7, L"-50 0 0"}},
                          {L"Arch_MiddlePoint", {7, L"0 0 0"}}, {L"Arch_Filled", {3, L"0"}}}},
        {L"VFanSource", {{L"Fan_StartPoint", {7, L"50 0 0"}}, {L"Fan_EndPoint", {7, L"-50 0 0"}},
                         {L"Fan_CenterPoint", {7, L"0 0 0"}}, {L"Fan_Filled", {3, L"0"}}}},
        {L"VCircleSource", {{L"Circle_Center", {7, L"0 0 0"}}, {L"Circle_Direction", {7, L"0 0 1"}},
                            {L"Circle_Radius", {4, L"100"}}, {L"Circle_Filled", {3, L"0"}}}},
        {L"VEllipseSource", {{L"Ellipse_Center", {7, L"0 0 0"}}, {L"Ellipse_Direction", {7, L"0 0 1"}},
                             {L"Ellipse_MajorRadius", {4, L"100"}}, {L"Ellipse_MinorRadius", {4, L"50"}},
                             {L"Ellipse_Filled", {3, L"0"}}}},
        {L"VVertexSource", {{L"Vertex_Position", {7, L"0 0 0"}}}},
        {L"VPolygonSource", {{L"Polygon_Vertics", {5, L"0"}}, {L"Polygon_Filled", {3, L"0"}}}},
        {L"VPolylineSource", {{L"Polyline_Vertics", {5, L"0"}}}},
        {L"VSplineSource", {{L"Spline_Vertics", {5, L"0"}}}},
        {L"VImportBrepSource", {{L"Import_FileURL", {16, L""}}, {L"Import_ImportSource", {5, L""}}}},
        {L"VMultiSource", {}},
        {L"VExtrudeMethod", {{L"Extrude_Height", {4, L"100"}}, {L"Extrude_Direction", {7, L"0 0 1"}},
                             {L"Extrude_TopoShape", {13, L"0"}}}},
        {L"VRevolMethod", {{L"Revol_Position", {7, L"0 0 0"}}, {L"Revol_Direction", {7, L"0 0 1"}},
                           {L"Revol_Angle", {4, L"0"}}}},
        {L"VBooleanMethod", {{L"Boolean_Method", {2, L"0"}}}},
        {L"VFilletMethod", {{L"Fillet_Radius", {4, L"0.3"}}}},
        {L"VChamferMethod", {{L"Chamfer_Dis1", {4, L"0.3"}}, {L"Chamfer_Dis2", {4, L"0.3"}}}},
        {L"VLoftMethod", {}},
        {L"VSweepMethod", {}},
        {L"VWireMethod", {}},
        {L"VFaceMethod", {}},
        {L"VTransformMethod", {{L"Transform_Translate", {7, L"0 0 0"}}, {L"Transform_Scale", {7, L"1 1 1"}},
                               {L"Transform_Rotation", {7, L"0 0 0"}}}},
        {L"VBoxSource", {{L"Box_Start", {7, L"0 0 0"}}, {L"Box_Direction", {7, L"0 0 1"}},
                         {L"Box_Size", {7, L"1 1 1"}}}},
        {L"VConeSource", {{L"Cone_Center", {7, L"0 0 0"}}, {L"Cone_Direction", {7, L"0 0 1"}},
                          {L"Cone_Radius", {4, L"1"}}, {L"Cone_Height", {4, L"1"}},
                          {L"Cone_RadiusTop", {4, L"0"}}, {L"Cone_Angle", {4, L"0"}}}},
        {L"VCylinderSource", {{L"Cylinder_Center", {7, L"0 0 0"}}, {L"Cylinder_Direction", {7, L"0 0 1"}},
                              {L"Cylinder_Radius", {4, L"1"}}, {L"Cylinder_Height", {4, L"1"}},
                              {L"Cylinder_Angle", {4, L"0"}}}},
        {L"VSphereSource", {{L"Sphere_Center", {7, L"0 0 0"}}, {L"Sphere_Radius", {4, L"2"}}}},
    };
    // Ties the table to the list of registered kinds: a kind added to BuilderKeys without a row
    // here makes the two sizes differ. The expectation does not stop the test, so the rows that do
    // exist are still compared.
    EXPECT_EQ(std::size(cases), BuilderKeys().size());
    VBuildManager graph;
    for (const auto& c : cases) {
        VBuildSource* step = graph.CreateBuilder(c.first);
        // Stops the whole test, rows after this one included, because the next line dereferences
        // the step.
        ASSERT_NE(step, nullptr) << vmstring2astring(c.first);
        // Whole maps are compared, so a parameter that is missing, added or renamed fails just as
        // a changed default does. For a cone all six entries must agree in name, code and text,
        // and the message names the kind that differs.
        EXPECT_EQ(ParametersOf(*step), c.second) << vmstring2astring(c.first);
    }
}

}  // namespace
