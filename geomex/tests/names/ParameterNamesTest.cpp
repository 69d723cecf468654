// The parameter names are stored in design files: each must keep its exact spelling and be unique.
#include "geomex/VParameterNames.h"

#include <gtest/gtest.h>

#include <set>

using namespace Ostrel;

namespace {

// Checks that a table of wide-string constants, grouped by shape or operation, holds exactly the
// text expected of it. Each row pairs the address of a constant with a literal typed out by hand,
// and one test walks the rows, comparing the two and gathering the values in a set to catch
// repeats. A constant without a row is not checked, so a new one needs both a row and a higher
// count at the end of the test.
struct NameCase {
    // An address, not a copy: the table can be filled before the constants are constructed, since
    // the text is read only when the test runs.
    const std::wstring* constant;
    const wchar_t* expected;
};

// The literals are written out rather than derived from the names, so that renaming a constant
// together with its value still fails here.
const NameCase kNames[] = {
    {&Cylinder::Center, L"Cylinder_Center"},
    {&Cylinder::Direction, L"Cylinder_Direction"},
    {&Cylinder::Radius, L"Cylinder_Radius"},
    {&Cylinder::Height, L"Cylinder_Height"},
    {&Cylinder::Angle, L"Cylinder_Angle"},
    {&Box::Start, L"Box_Start"},
    {&Box::Direction, L"Box_Direction"},
    {&Box::Size, L"Box_Size"},
    {&Cone::Center, L"Cone_Center"},
    {&Cone::Direction, L"Cone_Direction"},
    {&Cone::Radius, L"Cone_Radius"},
    {&Cone::Height, L"Cone_Height"},
    {&Cone::RadiusTop, L"Cone_RadiusTop"},
    {&Cone::Angle, L"Cone_Angle"},
    {&Vertex::Position, L"Vertex_Position"},
    {&Circle::Center, L"Circle_Center"},
    {&Circle::Direction, L"Circle_Direction"},
    {&Circle::Radius, L"Circle_Radius"},
    {&Circle::Filled, L"Circle_Filled"},
    {&Ellipse::Center, L"Ellipse_Center"},
    {&Ellipse::Direction, L"Ellipse_Direction"},
    {&Ellipse::MajorRadius, L"Ellipse_MajorRadius"},
    {&Ellipse::MinorRadius, L"Ellipse_MinorRadius"},
    {&Ellipse::Filled, L"Ellipse_Filled"},
    {&Arc::StartPoint, L"Arc_StartPoint"},
    {&Arc::EndPoint, L"Arc_EndPoint"},
    {&Arc::CenterPoint, L"Arc_CenterPoint"},
    {&Fan::CenterPoint, L"Fan_CenterPoint"},
    {&Fan::StartPoint, L"Fan_StartPoint"},
    {&Fan::EndPoint, L"Fan_EndPoint"},
    {&Fan::Filled, L"Fan_Filled"},
    {&Arch::MiddlePoint, L"Arch_MiddlePoint"},
    {&Arch::StartPoint, L"Arch_StartPoint"},
    {&Arch::EndPoint, L"Arch_EndPoint"},
    {&Arch::Filled, L"Arch_Filled"},
    {&Arc3Pts::MiddlePoint, L"Arc3Pts_MiddlePoint"},
    {&Arc3Pts::StartPoint, L"Arc3Pts_StartPoint"},
    {&Arc3Pts::EndPoint, L"Arc3Pts_EndPoint"},
    {&Line::StartPoint, L"Line_StartPoint"},
    {&Line::EndPoint, L"Line_EndPoint"},
    {&Line::Length, L"Line_Length"},
    {&Rectangle::Filled, L"Rectangle_Filled"},
    {&Polygon::Vertics, L"Polygon_Vertics"},
    {&Polygon::Filled, L"Polygon_Filled"},
    {&Spline::Vertics, L"Spline_Vertics"},
    {&Polyline::Vertics, L"Polyline_Vertics"},
    {&Sphere::Center, L"Sphere_Center"},
    {&Sphere::Radius, L"Sphere_Radius"},
    {&Extrude::Height, L"Extrude_Height"},
    {&Extrude::Direction, L"Extrude_Direction"},
    {&Extrude::TopoShape, L"Extrude_TopoShape"},
    {&Revol::Position, L"Revol_Position"},
    {&Revol::Direction, L"Revol_Direction"},
    {&Revol::Angle, L"Revol_Angle"},
    {&Import::FileURL, L"Import_FileURL"},
    {&Import::ImportSource, L"Import_ImportSource"},
    {&Boolean::Method, L"Boolean_Method"},
    {&Fillet::Radius, L"Fillet_Radius"},
    {&Chamfer::Dis1, L"Chamfer_Dis1"},
    {&Chamfer::Dis2, L"Chamfer_Dis2"},
    {&Transform::Translate, L"Transform_Translate"},
    {&Transform::Scale, L"Transform_Scale"},
    {&Transform::Rotation, L"Transform_Rotation"},
};

}  // namespace

TEST(ParameterNames, EveryValueIsStructUnderscoreMemberAndUnique)
{
    std::set<std::wstring> seen;
    for (const NameCase& c : kNames) {
        // A std::wstring against a wchar_t pointer compares the characters, not the addresses.
        // EXPECT rather than ASSERT lets one run report every mismatch.
        EXPECT_EQ(*c.constant, c.expected);
        // The second half of insert's result is false when the value was already in the set.
        EXPECT_TRUE(seen.insert(*c.constant).second) << "duplicate: " << *c.constant;
    }
    // There are 63 rows, and a repeated value would make the set smaller. Adding or removing a row
    // means changing this number.
    EXPECT_EQ(seen.size(), 63u);
}
