// The veto hooks of every kind: refused values are set back, accepted ones stay.
#include "../support/PluginTestSupport.h"

#include "geomex/VParameterNames.h"

#include <gtest/gtest.h>

using namespace Ostrel;
using namespace PluginTest;

namespace {

// Sets parameters on new steps and reads them back to see whether the step's kind kept or undid
// the change. Two table-driven suites make one step per row: the first tries values of known
// parameters, the second tries a parameter the test adds itself. The plain tests between them
// cover vectors, integers and the zeros that need another value set first. Steps belong to the
// graph local to each test, so no value carries over from one case to the next.
struct RealCase {
    const wchar_t* key;
    const std::wstring* parameter;
    double value;
    bool accepted;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RealCase. Without it a failing row would be shown as raw bytes instead of its key, parameter
// and value.
void PrintTo(const RealCase& c, std::ostream* os)
{
    *os << vmstring2astring(c.key) << " " << vmstring2astring(*c.parameter) << " = " << c.value;
}

class RealVeto : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealVeto, RefusedValuesAreRestored)
{
    const RealCase& c = GetParam();
    VBuildManager graph;
    VBuildSource* step = graph.CreateBuilder(c.key);
    ASSERT_NE(step, nullptr);
    // Read from the new step rather than written in the table, so a row stays right when a kind's
    // initial value changes.
    const double before = Get<double>(step, *c.parameter);
    Set(step, *c.parameter, c.value);
    // The comparison is exact because a value is either kept or set back, not computed. For the
    // circle radius, 0.001 must read back as 0.001, while -1.0 must leave the value read before.
    EXPECT_EQ(Get<double>(step, *c.parameter), c.accepted ? c.value : before);
}

// Rows hold the addresses of the parameter names, so filling the table does not read strings that
// another source file may not have initialised yet. Most rows sit near a limit: a radius of 0.0 is
// refused and 0.001 is accepted. The line length is judged by size and not by sign, so 1e-9 is
// refused and -50.0 is accepted.
const RealCase kRealCases[] = {
    {L"VCircleSource", &Circle::Radius, 0.0, false},
    {L"VCircleSource", &Circle::Radius, -1.0, false},
    {L"VCircleSource", &Circle::Radius, 0.001, true},
    {L"VEllipseSource", &Ellipse::MajorRadius, 0.0, false},
    {L"VEllipseSource", &Ellipse::MajorRadius, -1.0, false},
    {L"VEllipseSource", &Ellipse::MajorRadius, 0.001, true},
    {L"VEllipseSource", &Ellipse::MinorRadius, 0.0, false},
    {L"VEllipseSource", &Ellipse::MinorRadius, -1.0, false},
    {L"VEllipseSource", &Ellipse::MinorRadius, 0.001, true},
    {L"VFilletMethod", &Fillet::Radius, 0.0, false},
    {L"VFilletMethod", &Fillet::Radius, -1.0, false},
    {L"VFilletMethod", &Fillet::Radius, 2.5, true},
    {L"VChamferMethod", &Chamfer::Dis1, 0.0, false},
    {L"VChamferMethod", &Chamfer::Dis2, -1.0, false},
    {L"VChamferMethod", &Chamfer::Dis2, 0.001, true},
    {L"VExtrudeMethod", &Extrude::Height, 0.0, false},
    {L"VExtrudeMethod", &Extrude::Height, -5.0, false},
    {L"VExtrudeMethod", &Extrude::Height, 0.5, true},
    {L"VRevolMethod", &Revol::Angle, 0.0, false},
    {L"VRevolMethod", &Revol::Angle, -90.0, false},
    {L"VRevolMethod", &Revol::Angle, 90.0, true},
    {L"VLineSource", &Line::Length, 0.0, false},
    {L"VLineSource", &Line::Length, 1e-9, false},
    {L"VLineSource", &Line::Length, -50.0, true},
    {L"VSphereSource", &Sphere::Radius, 0.0, false},
    {L"VSphereSource", &Sphere::Radius, -1.0, false},
    {L"VSphereSource", &Sphere::Radius, 0.001, true},
    {L"VCylinderSource", &Cylinder::Radius, 0.0, false},
    {L"VCylinderSource", &Cylinder::Radius, -1.0, false},
    {L"VCylinderSource", &Cylinder::Radius, 0.001, true},
    {L"VCylinderSource", &Cylinder::Height, 0.0, false},
    {L"VCylinderSource", &Cylinder::Height, -5.0, false},
    {L"VCylinderSource", &Cylinder::Angle, 90.0, true},
    {L"VCylinderSource", &Cylinder::Angle, 360.0, true},
    {L"VCylinderSource", &Cylinder::Angle, -30.0, false},
    {L"VCylinderSource", &Cylinder::Angle, 400.0, false},
    {L"VConeSource", &Cone::Radius, 0.0, false},
    {L"VConeSource", &Cone::Radius, -1.0, false},
    {L"VConeSource", &Cone::Radius, 0.001, true},
    {L"VConeSource", &Cone::Height, 0.0, false},
    {L"VConeSource", &Cone::Height, -5.0, false},
    {L"VConeSource", &Cone::RadiusTop, -1.0, false},
    {L"VConeSource", &Cone::Angle, 45.0, true},
    {L"VConeSource", &Cone::Angle, -45.0, false},
};

// The prefix makes this suite EveryKind/RealVeto, which keeps it apart from the plain RealVeto
// suite of the next test.
INSTANTIATE_TEST_SUITE_P(EveryKind, RealVeto, ::testing::ValuesIn(kRealCases));

// A fresh value of 0 is the full turn and the pointed cone: setting 0 back is accepted.
TEST(RealVeto, ZeroAngleAndTopRadiusAreAccepted)
{
    VBuildManager graph;
    VBuildSource* cone = graph.CreateBuilder(L"VConeSource");
    VBuildSource* cylinder = graph.CreateBuilder(L"VCylinderSource");
    // A non-zero value goes in first, because 0 set on a new step would read back as 0 whether
    // accepted or refused. Here a refused 0.0 would leave 0.5 and fail the check.
    Set(cone, Cone::RadiusTop, 0.5);
    Set(cone, Cone::RadiusTop, 0.0);
    Set(cone, Cone::Angle, 90.0);
    Set(cone, Cone::Angle, 0.0);
    Set(cylinder, Cylinder::Angle, 90.0);
    Set(cylinder, Cylinder::Angle, 0.0);
    EXPECT_EQ(Get<double>(cone, Cone::RadiusTop), 0.0);
    EXPECT_EQ(Get<double>(cone, Cone::Angle), 0.0);
    EXPECT_EQ(Get<double>(cylinder, Cylinder::Angle), 0.0);
}

TEST(VectorVeto, BoxSizeAndDirectionsMustBeUsable)
{
    VBuildManager graph;
    VBuildSource* box = graph.CreateBuilder(L"VBoxSource");
    // One check after both sizes is enough. Had (0, 1, 1) been accepted, refusing (1, -1, 1) would
    // restore that size and not the initial (1, 1, 1).
    Set(box, Box::Size, Vector3(0.0, 1.0, 1.0));
    Set(box, Box::Size, Vector3(1.0, -1.0, 1.0));
    Set(box, Box::Direction, Vector3(0.0, 0.0, 0.0));
    ExpectNear(Get<Vector3>(box, Box::Size), Vector3(1.0, 1.0, 1.0), 0.0);
    ExpectNear(Get<Vector3>(box, Box::Direction), Vector3(0.0, 0.0, 1.0), 0.0);
    // A usable size after the refusals shows that a refused change does not block later ones.
    Set(box, Box::Size, Vector3(2.0, 3.0, 4.0));
    ExpectNear(Get<Vector3>(box, Box::Size), Vector3(2.0, 3.0, 4.0), 0.0);
}

// The unrestricted parameters of the kinds take any value, 7 for the boolean operation included.
TEST(VectorVeto, UncheckedParametersTakeAnyValue)
{
    VBuildManager graph;
    VBuildSource* boolean = graph.CreateBuilder(L"VBooleanMethod");
    VBuildSource* transform = graph.CreateBuilder(L"VTransformMethod");
    VBuildSource* extrude = graph.CreateBuilder(L"VExtrudeMethod");
    Set(boolean, Boolean::Method, 7);
    Set(transform, Transform::Scale, Vector3(0.0, 0.0, 0.0));
    // This direction has length 2 and must come back as it was set, not scaled to unit length.
    Set(extrude, Extrude::Direction, Vector3(0.0, 2.0, 0.0));
    EXPECT_EQ(Get<int>(boolean, Boolean::Method), 7);
    ExpectNear(Get<Vector3>(transform, Transform::Scale), Vector3(0.0, 0.0, 0.0), 0.0);
    ExpectNear(Get<Vector3>(extrude, Extrude::Direction), Vector3(0.0, 2.0, 0.0), 0.0);
}

struct UnknownCase {
    const wchar_t* key;
    bool accepted;
};

void PrintTo(const UnknownCase& c, std::ostream* os)
{
    *os << vmstring2astring(c.key);
}

class UnknownParameter : public ::testing::TestWithParam<UnknownCase> {};

// A parameter that another part adds to a kind: most kinds refuse it, as they know nothing of it.
TEST_P(UnknownParameter, IsRefusedWhereTheKindChecksNames)
{
    VBuildManager graph;
    VBuildSource* step = graph.CreateBuilder(GetParam().key);
    ASSERT_NE(step, nullptr);
    // The parameter starts at 1.0 and is then set to 2.0, so the value read at the end tells the
    // outcome: 2.0 means accepted, 1.0 means set back. Without the assertion, a parameter that
    // could not be added would only show up later as a confusing value.
    ASSERT_NE(AddParameter(step->GetParameterManager(), 1.0, L"Test_Unknown"), nullptr);
    Set(step, L"Test_Unknown", 2.0);
    EXPECT_EQ(Get<double>(step, L"Test_Unknown"), GetParam().accepted ? 2.0 : 1.0);
}

// The table is kept by hand and names the same keys as BuilderKeys(), so a kind added there needs
// a row here as well.
const UnknownCase kUnknownCases[] = {
    {L"VLineSource", true},       {L"VImportBrepSource", true}, {L"VMultiSource", true},
    {L"VWireMethod", true},       {L"VFaceMethod", true},       {L"VArcSource", false},
    {L"VArc3PtsSource", false},   {L"VArchSource", false},      {L"VFanSource", false},
    {L"VCircleSource", false},    {L"VEllipseSource", false},   {L"VVertexSource", false},
    {L"VPolygonSource", false},   {L"VPolylineSource", false},  {L"VSplineSource", false},
    {L"VExtrudeMethod", false},   {L"VRevolMethod", false},     {L"VBooleanMethod", false},
    {L"VFilletMethod", false},    {L"VChamferMethod", false},   {L"VLoftMethod", false},
    {L"VSweepMethod", false},     {L"VTransformMethod", false}, {L"VBoxSource", false},
    {L"VConeSource", false},      {L"VCylinderSource", false},  {L"VSphereSource", false},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, UnknownParameter, ::testing::ValuesIn(kUnknownCases));

}  // namespace
