// What the feature commands make, checked by the kernel's figures and the entities' build steps:
// extrude and revolve through their editors, the booleans with moved, rotated and moved-target nodes,
// fillet and chamfer with their parameters, and the input orders of loft and sweep.
#include "designcmd/tests/feature/FeatureFixture.h"

#include <cmath>
#include <cstdio>

#include "core/math/Math.h"
#include "core/base/VmStringConverter.h"
#include "designdata/VmSerializeDocument.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

using namespace Ostrel;
using FeatureTest::Design;
using VMath::Vector3;

namespace {

class FeatureCommandsTest : public Design {};

const std::wstring kExtrude = L"VExtrudeMethod";

}  // namespace

// The height comes from the two clicks and the direction from the working plane; the entity parameter
// edits the extrusion later.
TEST_F(FeatureCommandsTest, ExtrudeAFilledRectangleAndEditItsHeight)
{
    VmEntityNode* node = FilledRectangle(Vector3(0, 0, 0), Vector3(100, 60, 0));
    VrEntity* entity = node->GetEntity();
    const int stepsBefore = entity->GetBuildManager()->GetSourceCount();
    VBuildSource* face = Last(entity);
    Select({node});
    ASSERT_TRUE(session.Run(L"Extrude"));
    session.Move(Vector3(0, 0, 0));
    session.Click(Vector3(0, 0, 0));
    session.Move(Vector3(15, 0, 0));
    EXPECT_GT(Doc().GetTempItemManagers().GetRenderList()->size(), 0u) << "the extrusion is previewed";
    session.Click(Vector3(40, 0, 0));
    EXPECT_FALSE(session.EditorRunning());
    EXPECT_TRUE(session.Messages().empty());

    EXPECT_NEAR(Volume(entity), 240000.0, 1e-6 * 240000.0);
    std::vector<std::wstring> steps = Steps(*entity->GetBuildManager());
    ASSERT_EQ(static_cast<int>(steps.size()), stepsBefore + 1);
    EXPECT_EQ(steps.back(), kExtrude);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), kExtrude), 1);
    EXPECT_EQ(Last(entity)->GetInputIds(), L"1 " + std::to_wstring(face->GetId()));
    EXPECT_EQ(Doc().GetTempItemManagers().GetRenderList()->size(), 0u) << "the preview is gone";
    EXPECT_EQ(Context().getSelectionSet()->Count(), 0);

    VrParameterItem* height = Parameter(entity, Extrude::Height);
    ASSERT_NE(height, nullptr);
    EXPECT_TRUE(height->GetParamDef().IsVisible());
    EXPECT_EQ(height->GetParamDef().GetCaption(), L"Height");
    EXPECT_DOUBLE_EQ(GetItemValue<double>(height), 40.0);
    SetItemValue(height, 10.0);
    EXPECT_TRUE(entity->Regenerate());
    EXPECT_NEAR(Volume(entity), 60000.0, 1e-6 * 60000.0);
}

TEST_F(FeatureCommandsTest, ClicksCloserThanAThousandthExtrudeByOne)
{
    VmEntityNode* node = FilledRectangle(Vector3(0, 0, 0), Vector3(10, 10, 0));
    // Half a thousandth is reachable as one pixel at this scale.
    session.SetScale(1.0 / 2048);
    Select({node});
    ASSERT_TRUE(session.Run(L"Extrude"));
    session.Click(Vector3(0, 0, 0));
    session.Move(Vector3(30.0 / 2048, 0, 0));
    session.Click(Vector3(1.0 / 2048, 0, 0));
    EXPECT_NEAR(Volume(node->GetEntity()), 100.0, 1e-9);
}

// A second extrusion of one entity finds the height parameter taken: the parameter stays with the
// first extrusion and the second keeps its own height, and a reopened design has them so too.
TEST_F(FeatureCommandsTest, ASecondExtrudeLeavesTheFirstHeightParameterAlone)
{
    VmEntityNode* node = Add(VrEntityFactory::MakeLine(Vector3(0, 0, 0), Vector3(100, 0, 0)));
    VrEntity* entity = node->GetEntity();
    Select({node});
    ASSERT_TRUE(session.Run(L"Extrude"));
    session.Click(Vector3(0, 0, 0));
    session.Click(Vector3(0, 30, 0));
    // The line swept up along z is a face in the XZ plane; the XZ working plane's normal (y) makes a box.
    session.SetWorkplane(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1));
    Select({node});
    ASSERT_TRUE(session.Run(L"Extrude"));
    session.Click(Vector3(0, 0, 0));
    session.Click(Vector3(20, 0, 0));
    ASSERT_TRUE(session.Messages().empty()) << session.Messages().front();
    EXPECT_NEAR(std::abs(Volume(entity)), 100.0 * 30.0 * 20.0, 1e-3);

    // The same in the design and in a fresh document read from its file.
    const std::wstring file = astring2wstring(::testing::TempDir() + "feature-second-extrude.velm");
    ASSERT_TRUE(VmSerializeDocument().Save(file, &Doc()));
    VmDocument3d reopened;
    ASSERT_TRUE(VmSerializeDocument().Open(file, &reopened));
    std::remove(wstring2astring(file).c_str());
    ASSERT_EQ(reopened.GetNodeCount(), 1);
    for (VrEntity* shown : {entity, VmDocument3d::toEntity(reopened.begin())->GetEntity()}) {
        VrParameterItem* height = Parameter(shown, Extrude::Height);
        ASSERT_NE(height, nullptr);
        EXPECT_DOUBLE_EQ(GetItemValue<double>(height), 30.0);
        EXPECT_EQ(std::distance(Last(shown)->beginBinder(), Last(shown)->endBinder()), 0) << "the second is unbound";
        SetItemValue(height, 10.0);
        EXPECT_TRUE(shown->Regenerate());
        EXPECT_NEAR(std::abs(Volume(shown)), 100.0 * 10.0 * 20.0, 1e-3);
    }
}

// The axis runs through the two clicks; a second click on the first is no axis and is not taken.
TEST_F(FeatureCommandsTest, RevolveAFullTurnAboutTheClickedAxis)
{
    VmEntityNode* node = FilledRectangle(Vector3(10, 0, 0), Vector3(20, 30, 0));
    VrEntity* entity = node->GetEntity();
    Select({node});
    ASSERT_TRUE(session.Run(L"Revol"));
    session.Click(Vector3(0, 0, 0));
    session.Click(Vector3(0, 0, 0));
    EXPECT_TRUE(session.EditorRunning()) << "coincident clicks give no axis";
    session.Move(Vector3(50, 5, 0));
    session.Click(Vector3(0, 50, 0));
    EXPECT_FALSE(session.EditorRunning());
    ASSERT_TRUE(session.Messages().empty()) << session.Messages().front();

    const double ring = VMath::Math::PI * (20.0 * 20.0 - 10.0 * 10.0) * 30.0;
    EXPECT_NEAR(Volume(entity), ring, 1e-6 * ring);
    EXPECT_EQ(Steps(*entity->GetBuildManager()).back(), L"VRevolMethod");
    VrParameterItem* angle = Parameter(entity, Revol::Angle);
    ASSERT_NE(angle, nullptr);
    EXPECT_DOUBLE_EQ(GetItemValue<double>(angle), 360.0);
    EXPECT_EQ(angle->GetParamDef().GetCaption(), L"Angle");
    SetItemValue(angle, 90.0);
    EXPECT_TRUE(entity->Regenerate());
    EXPECT_NEAR(Volume(entity), ring / 4.0, 1e-6 * ring);
}

// The axis is clicked where the node shows its shape: neither the node's placement nor a face lying
// across the y axis (where no axis has been clicked yet) changes what turns about it.
TEST_F(FeatureCommandsTest, RevolveAboutTheAxisClickedWhereTheFaceShows)
{
    struct Case {
        const char* what;
        Vector3 corner, opposite, placement;
        double axisX, inner, outer;
    };
    const Case cases[] = {
        {"node moved", {10, 0, 0}, {20, 30, 0}, {40, 0, 0}, 40, 10, 20},
        {"face across the y axis", {-10, 0, 0}, {10, 30, 0}, {0, 0, 0}, 20, 10, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().RemoveAllEntity();
        VmEntityNode* node = FilledRectangle(c.corner, c.opposite);
        node->Translate(c.placement);
        Select({node});
        ASSERT_TRUE(session.Run(L"Revol"));
        session.Click(Vector3(c.axisX, 0, 0));
        session.Click(Vector3(c.axisX, 50, 0));
        ASSERT_TRUE(session.Messages().empty()) << session.Messages().front();
        const double ring = VMath::Math::PI * (c.outer * c.outer - c.inner * c.inner) * 30.0;
        EXPECT_NEAR(Volume(node->GetEntity()), ring, 1e-6 * ring);
    }
}

// Each boolean combines the shapes where both are shown: a box 100 x 60 x 40 and a bar 20 x 20 x 100,
// the bar moved, moved and turned, or both moved. The bar's copied graph is placed only when the bar
// does not show where the box's frame would put it.
TEST_F(FeatureCommandsTest, BooleansCombineTheShapesWhereTheyAreShown)
{
    struct Case {
        const char* what;
        Vector3 target;
        Vector3 tool;
        Vector3 toolRotation;
        bool placed;
        double overlap;
    };
    const Case cases[] = {
        {"neither moved", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, false, 20.0 * 20.0 * 40.0},
        {"bar moved", {0, 0, 0}, {10, 10, -30}, {0, 0, 0}, true, 20.0 * 20.0 * 40.0},
        // Turned 90 degrees about x the bar runs along -y; moved, it pierces the box along y.
        {"bar moved and turned", {0, 0, 0}, {10, 80, 10}, {90, 0, 0}, true, 20.0 * 60.0 * 20.0},
        {"both moved", {100, 0, 0}, {110, 10, -30}, {0, 0, 0}, true, 20.0 * 20.0 * 40.0},
        {"moved alike", {50, 5, 0}, {50, 5, 0}, {0, 0, 0}, false, 20.0 * 20.0 * 40.0},
    };
    const double box = 100.0 * 60.0 * 40.0, bar = 20.0 * 20.0 * 100.0;
    const wchar_t* names[] = {L"BooleanFuse", L"BooleanCommon", L"BooleanCut"};
    for (const Case& c : cases) {
        const double expected[] = {box + bar - c.overlap, c.overlap, box - c.overlap};
        for (int op = 0; op < 3; ++op) {
            SCOPED_TRACE(std::string(c.what) + " op " + std::to_string(op));
            Doc().RemoveAllEntity();
            VmEntityNode* target = Box(Vector3(0, 0, 0), Vector3(100, 60, 40));
            VmEntityNode* tool = Box(Vector3(0, 0, 0), Vector3(20, 20, 100));
            target->Translate(c.target);
            tool->Translate(c.tool);
            tool->Rotation(c.toolRotation);
            VrEntity* entity = target->GetEntity();
            const long toolId = tool->GetId();
            const int stepsBefore = entity->GetBuildManager()->GetSourceCount();
            Select({target, tool});
            ASSERT_TRUE(session.Run(names[op])) << (session.Messages().empty() ? std::wstring() : session.Messages().back());
            EXPECT_NEAR(Volume(entity), expected[op], 1e-6 * box);
            EXPECT_EQ(Doc().FindEntity(static_cast<int>(toolId)), nullptr);
            EXPECT_NE(Doc().FindEntity(static_cast<int>(target->GetId())), nullptr);
            const std::vector<std::wstring> steps = Steps(*entity->GetBuildManager());
            ASSERT_EQ(static_cast<int>(steps.size()), stepsBefore + 2);
            EXPECT_EQ(steps.back(), L"VBooleanMethod");
            const auto* copied = dynamic_cast<const VBuildManager*>(
                entity->GetBuildManager()->FindBuilder(stepsBefore));
            ASSERT_NE(copied, nullptr);
            const std::vector<std::wstring> toolSteps = Steps(*copied);
            EXPECT_EQ(std::count(toolSteps.begin(), toolSteps.end(), L"VTransformMethod"), c.placed ? 1 : 0);
            EXPECT_EQ(toolSteps.back() == L"VTransformMethod", c.placed);
            EXPECT_EQ(Last(entity)->GetInputIds(),
                      L"2 " + std::to_wstring(stepsBefore - 1) + L" " + std::to_wstring(stepsBefore));
        }
    }
    EXPECT_TRUE(session.Messages().empty());
}

// Fillet and chamfer start at 0.5 with visible parameters; a second fillet of the entity keeps the
// first one's parameter, which still edits the first fillet only.
TEST_F(FeatureCommandsTest, FilletAndChamferStartAtHalfAUnit)
{
    struct Case {
        const wchar_t* command;
        const wchar_t* method;
        std::vector<std::wstring> parameters;
        std::vector<std::wstring> captions;
    };
    const Case cases[] = {
        {L"Fillet", L"VFilletMethod", {Fillet::Radius}, {L"Fillet Radius"}},
        {L"Chamfer", L"VChamferMethod", {Chamfer::Dis1, Chamfer::Dis2}, {L"Chamfer Radius", L"Chamfer Radius"}},
    };
    const double box = 100.0 * 60.0 * 40.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command, c.command + wcslen(c.command)));
        Doc().RemoveAllEntity();
        VmEntityNode* node = Box(Vector3(0, 0, 0), Vector3(100, 60, 40));
        VrEntity* entity = node->GetEntity();
        Select({node});
        ASSERT_TRUE(session.Run(c.command));
        EXPECT_EQ(Steps(*entity->GetBuildManager()).back(), c.method);
        const double atHalf = Volume(entity);
        EXPECT_LT(atHalf, box);
        EXPECT_GT(atHalf, box - 4.0 * (100 + 60 + 40) * 0.5 * 0.5);
        for (std::size_t i = 0; i < c.parameters.size(); ++i) {
            VrParameterItem* item = Parameter(entity, c.parameters[i]);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->GetParamDef().IsVisible());
            EXPECT_EQ(item->GetParamDef().GetCaption(), c.captions[i]);
            EXPECT_DOUBLE_EQ(GetItemValue<double>(item), 0.5);
            SetItemValue(item, 5.0);
        }
        EXPECT_TRUE(entity->Regenerate());
        EXPECT_LT(Volume(entity), atHalf - 100.0) << "the parameters edit the method";
    }
    EXPECT_TRUE(session.Messages().empty());
}

// A loft runs through the first entity's shape and then the others in selection order; a sweep takes
// the others as profiles and the first entity's shape last, as its spine. A section that is a moved
// copy of the first entity is lofted where it is shown.
TEST_F(FeatureCommandsTest, LoftAndSweepTakeTheirInputsInSelectionOrder)
{
    VmEntityNode* bottom = Circle(Vector3(0, 0, 0), 10);
    VmEntityNode* middle = Circle(Vector3(0, 0, 30), 15);
    VmEntityNode* top = Circle(Vector3(0, 0, 60), 10);
    VrEntity* entity = bottom->GetEntity();
    const int last = entity->GetBuildManager()->GetSourceCount() - 1;
    Select({bottom, middle, top});
    ASSERT_TRUE(session.Run(L"Loft"));
    EXPECT_EQ(Doc().GetNodeCount(), 1);
    EXPECT_EQ(Steps(*entity->GetBuildManager()).back(), L"VLoftMethod");
    EXPECT_EQ(Last(entity)->GetInputIds(), L"3 " + std::to_wstring(last) + L" " + std::to_wstring(last + 1) +
                                                L" " + std::to_wstring(last + 2));
    // Bulging through the middle circle: more than the straight cylinder, less than one of radius 15.
    EXPECT_GT(Area(entity), 2.0 * VMath::Math::PI * 10.0 * 60.0);
    EXPECT_LT(Area(entity), 2.0 * VMath::Math::PI * 15.0 * 60.0);

    Doc().RemoveAllEntity();
    VmEntityNode* ring = Circle(Vector3(0, 0, 0), 10);
    VmEntityNode* copy = CopyOf(ring, Vector3(0, 0, 30));
    Select({ring, copy});
    ASSERT_TRUE(session.Run(L"Loft")) << "a loft to a moved copy of the circle";
    EXPECT_NEAR(Area(ring->GetEntity()), 2.0 * VMath::Math::PI * 10.0 * 30.0, 1e-3);

    Doc().RemoveAllEntity();
    VmEntityNode* spine = Add(VrEntityFactory::MakeLine(Vector3(0, 0, 0), Vector3(0, 0, 50)));
    VmEntityNode* profile = Circle(Vector3(0, 0, 0), 5);
    VrEntity* swept = spine->GetEntity();
    const int spineLast = swept->GetBuildManager()->GetSourceCount() - 1;
    Select({spine, profile});
    ASSERT_TRUE(session.Run(L"Sweep"));
    EXPECT_EQ(Steps(*swept->GetBuildManager()).back(), L"VSweepMethod");
    EXPECT_EQ(Last(swept)->GetInputIds(),
              L"2 " + std::to_wstring(spineLast + 1) + L" " + std::to_wstring(spineLast));
    // The closed pipe: its side and both ends.
    EXPECT_NEAR(Area(swept), 2.0 * VMath::Math::PI * 5.0 * (50.0 + 5.0), 1e-2);
    EXPECT_TRUE(session.Messages().empty());
}
