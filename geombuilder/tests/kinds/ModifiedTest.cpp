// Which changes mark a kind modified: a change of a parameter made with AddBoundParameter does, one
// of a plain parameter does not; a copy of a kind keeps that, however it was copied.
#include "../support/PluginTestSupport.h"

#include "geomex/VBuildMethod.h"
#include "geomex/VParameterNames.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ostrel;
using namespace PluginTest;

namespace {

// One row: the kind to create, the parameter to change on it, and whether that change must set the
// kind's modified flag.
struct MarkCase {
    const wchar_t* key;
    // Points at the name constant instead of copying it, so filling the static table reads no
    // string that another source file may not have constructed yet.
    const std::wstring* parameter;
    bool marks;
};

// GoogleTest finds this overload through the namespace of MarkCase and prints a row as kind and
// parameter name; without it the row would show up as raw bytes.
void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << vmstring2astring(c.key) << " " << vmstring2astring(*c.parameter);
}

// Moves a parameter off its value without the veto hook, as a bound outside item's echo does.
void Nudge(VBuildSource& step, const std::wstring& id)
{
    VrParameterItem* item = step.GetParameter(id);
    // A failed assertion here returns from Nudge alone; the calling test carries on to its flag
    // check with nothing changed.
    ASSERT_NE(item, nullptr);
    // Each case has to end on a value other than the current one, or a row expecting no mark would
    // pass without testing anything. A fresh line's length goes from 100 to 101, and a Filled of
    // false becomes true.
    switch (item->GetValueType()) {
    case VrValue::VT_DOUBLE:
        SetItemValue(item, GetItemValue<double>(item) + 1.0);
        break;
    case VrValue::VT_INT:
        SetItemValue(item, GetItemValue<int>(item) + 1);
        break;
    case VrValue::VT_BOOL:
        SetItemValue(item, !GetItemValue<bool>(item));
        break;
    case VrValue::VT_VECTOR3:
        SetItemValue(item, GetItemValue<Vector3>(item) + Vector3(1, 2, 3));
        break;
    case VrValue::VT_URL:
        SetItemValue<std::wstring, VrUrlTrait>(item, L"x.brep");
        break;
    // Every type not listed above is read as a point list, which fits the Vertics parameters: a
    // fresh polygon goes from no points to one. A row with a parameter of some other type needs
    // its own case.
    default: {
        std::vector<Vector3> points = GetItemValue<std::vector<Vector3>>(item);
        points.push_back(Vector3(1, 2, 3));
        SetItemValue(item, points);
    }
    }
}

class OwnChange : public ::testing::TestWithParam<MarkCase> {};

// The copies are all taken before any parameter moves, then each object is changed and checked by
// itself. The flag is read from the same object that was nudged, so a copy whose parameters still
// reported to the original would fail the rows that expect a mark.
TEST_P(OwnChange, MarksTheKindAndItsCopy)
{
    const MarkCase& c = GetParam();
    VBuildManager graph;
    VBuildSource* step = graph.CreateBuilder(c.key);
    ASSERT_NE(step, nullptr);
    std::unique_ptr<VBuildSource> clone(step->Clone());
    ASSERT_NE(clone, nullptr);
    // Copies through the framework's own CopyFrom, as generic code holding a base reference makes them.
    VBuildSource* baseCopy = graph.CreateBuilder(c.key);
    VBuildSource* methodCopy = graph.CreateBuilder(c.key);
    ASSERT_TRUE(baseCopy && methodCopy);
    static_cast<VBuildSource&>(*baseCopy).CopyFrom(static_cast<const VBuildSource&>(*step));
    // Only methods have this second way of copying. The call goes through VBuildMethod, so the
    // CopyFrom found is the one that class offers; for any other kind the cast gives null and the
    // pointer is cleared so that the loop skips it.
    if (auto* method = dynamic_cast<VBuildMethod*>(methodCopy))
        method->CopyFrom(dynamic_cast<const VBuildMethod&>(*step));
    else
        methodCopy = nullptr;
    for (VBuildSource* s : {step, clone.get(), baseCopy, methodCopy}) {
        if (!s)
            continue;
        SCOPED_TRACE(s == step ? "original" : s == clone.get() ? "clone" : s == baseCopy ? "base copy" : "method copy");
        // Fresh steps and clones start out modified. Without this reset, rows expecting a mark
        // would pass whatever the nudge did, and rows expecting none would fail.
        s->SetModified(false);
        Nudge(*s, *c.parameter);
        EXPECT_EQ(s->IsModified(), c.marks);
    }
}

// The kinds missing from the table, such as VMultiSource and VLoftMethod, have no parameters to
// change. A row with false pins down that the kind stays unmarked, so making that parameter a
// bound one means changing the row too.
const MarkCase kMarkCases[] = {
    {L"VLineSource", &Line::StartPoint, true},
    {L"VLineSource", &Line::Length, true},
    {L"VArcSource", &Arc::StartPoint, false},
    {L"VArc3PtsSource", &Arc3Pts::MiddlePoint, false},
    {L"VArchSource", &Arch::Filled, false},
    {L"VFanSource", &Fan::CenterPoint, false},
    {L"VCircleSource", &Circle::Radius, false},
    {L"VEllipseSource", &Ellipse::MinorRadius, false},
    {L"VVertexSource", &Vertex::Position, false},
    {L"VPolygonSource", &Polygon::Vertics, true},
    {L"VPolygonSource", &Polygon::Filled, true},
    {L"VPolylineSource", &Polyline::Vertics, true},
    {L"VSplineSource", &Spline::Vertics, true},
    {L"VImportBrepSource", &Import::FileURL, true},
    {L"VExtrudeMethod", &Extrude::Height, true},
    {L"VExtrudeMethod", &Extrude::Direction, true},
    {L"VRevolMethod", &Revol::Position, true},
    {L"VRevolMethod", &Revol::Angle, true},
    {L"VBooleanMethod", &Boolean::Method, true},
    {L"VFilletMethod", &Fillet::Radius, true},
    {L"VChamferMethod", &Chamfer::Dis2, true},
    {L"VTransformMethod", &Transform::Rotation, true},
    {L"VBoxSource", &Box::Size, true},
    {L"VConeSource", &Cone::RadiusTop, true},
    {L"VCylinderSource", &Cylinder::Angle, true},
    {L"VSphereSource", &Sphere::Center, true},
    {L"VSphereSource", &Sphere::Radius, true},
};

// Each row becomes a test of its own, so a failing kind does not stop the others from being
// checked.
INSTANTIATE_TEST_SUITE_P(EveryKind, OwnChange, ::testing::ValuesIn(kMarkCases));

}  // namespace
