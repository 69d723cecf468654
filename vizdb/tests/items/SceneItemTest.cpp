// Scene items and records: placement, change counting, working plane and grid hits, the material
// presets and the process-wide registries.
#include <gtest/gtest.h>

#include <cmath>
#include <list>

#include "core/math/Math.h"
#include "vizdb/VDrawGrid3d.h"
#include "vizdb/VDrawPlane.h"
#include "vizdb/VEventHandler.h"
#include "vizdb/VMaterial.h"
#include "vizdb/VPrsShapeImporterFactory.h"
#include "vizdb/VRenderItem.h"
#include "vizdb/VRenderSettings.h"

using namespace Ostrel;
using VMath::Vector3;

namespace {

// Compares component by component within an absolute tolerance, because values that went through
// cos, sin or a normalised vector are rarely exact. EXPECT_NEAR is non-fatal, so a mismatch in x
// still lets y and z report.
void ExpectNear(const Vector3& actual, const Vector3& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Turns about one axis by degrees, right-handed.
Vector3 Turn(const Vector3& p, int axis, double degrees)
{
    const double a = degrees * VMath::Math::fDeg2Rad;
    const double c = std::cos(a), s = std::sin(a);
    // With axis 1 and 90 degrees, +Z gives x = s = 1 and z = c, about 0, which is +X. Any axis
    // other than 0 or 1 is taken as z.
    switch (axis) {
    case 0: return Vector3(p.x, c * p.y - s * p.z, s * p.y + c * p.z);
    case 1: return Vector3(c * p.x + s * p.z, p.y, -s * p.x + c * p.z);
    default: return Vector3(c * p.x - s * p.y, s * p.x + c * p.y, p.z);
    }
}

}  // namespace

TEST(RenderItem, PlacementIsTranslationAfterRotationXYZAfterScale)
{
    VRenderItem item;
    item.Rotation(Vector3(0, 90, 0));
    ExpectNear(item.GetTransform() * Vector3::UNIT_Z, Vector3::UNIT_X);

    struct Case {
        Vector3 translate, scale, degrees;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {90, 0, 0}},
        {{1, 2, 3}, {2, 2, 2}, {30, 45, 60}},
        {{-5, 0, 7}, {1, 3, 0.5}, {-20, 170, 5}},
    };
    const Vector3 p(1.5, -2, 4);
    // One item serves every row, so a setter that built on the previous row's values would fail
    // here too.
    for (const Case& c : cases) {
        item.Scale(c.scale);
        item.Rotation(c.degrees);
        item.Translate(c.translate);
        Vector3 expected(p.x * c.scale.x, p.y * c.scale.y, p.z * c.scale.z);
        // The innermost call acts first: the scaled point turns about X, then Y, then Z, and is
        // moved last. Turns about different axes do not commute, so this nesting is part of what
        // is checked.
        expected = Turn(Turn(Turn(expected, 0, c.degrees.x), 1, c.degrees.y), 2, c.degrees.z) + c.translate;
        ExpectNear(item.GetTransform() * p, expected);
    }
    // Translate sets the translation; it does not add to it.
    item.Translate(Vector3(1, 1, 1));
    item.Translate(Vector3(1, 1, 1));
    // Adding would have ended at (2, 2, 2).
    EXPECT_EQ(item.GetPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(item.GetTransform().getTrans(), Vector3(1, 1, 1));
}

TEST(RenderItem, CountsChangesOfPlacementBoxAndVisibility)
{
    VRenderItem item;
    std::uint64_t last = item.GetChangeCount();
    // Each call also moves the baseline to the current count, so it reports only what happened
    // since the previous call.
    const auto changed = [&] {
        const bool grew = item.GetChangeCount() > last;
        last = item.GetChangeCount();
        return grew;
    };
    item.Translate(Vector3(1, 0, 0));
    EXPECT_TRUE(changed());
    item.Scale(Vector3(2, 2, 2));
    EXPECT_TRUE(changed());
    item.Rotation(Vector3(0, 0, 10));
    EXPECT_TRUE(changed());
    item.SetBBox(VMath::AxisAlignedBox(0, 0, 0, 1, 1, 1));
    EXPECT_TRUE(changed());
    item.SetVisible(false);
    EXPECT_TRUE(changed());
    item.SetVisible(false);
    // Hiding an item that is already hidden must leave the count alone; only a real switch of
    // visibility counts.
    EXPECT_FALSE(changed());
    item.SetSelected(true);
    item.SetTransparent(true);
    item.SetSize(Vector3(4, 4, 4));
    item.SetFaceColor(VMath::ColourValue(1, 0, 0, 1));
    // One check covers the four setters above, since a rise caused by any of them would still show
    // in the count.
    EXPECT_FALSE(changed());

    item.SetVisible(true);
    // Called for its side effect: it absorbs the change made by SetVisible(true), so that the next
    // check sees SetDeleted alone.
    changed();
    item.SetDeleted(true);
    EXPECT_TRUE(changed());
    // Deleting hides the item, and taking the deletion back shows it again without another
    // SetVisible call.
    EXPECT_FALSE(item.IsVisible());
    item.SetDeleted(false);
    EXPECT_TRUE(item.IsVisible());
}

TEST(EventHandler, DefaultsAcceptTheClickOnly)
{
    VEventHandler handler;
    VEventContext context(VMath::Vector2(3, 4));
    handler.OnMouseOver(context);
    handler.OnChar(context, 'a');
    EXPECT_TRUE(handler.OnLButtonClick(context));
    EXPECT_TRUE(context.GetCommandName().empty());
}

TEST(DrawPlane, IntersetHitsThePlaneOrFallsBackToTheFootOfTheOrigin)
{
    VDrawPlane xy;
    VDrawPlane tilted;
    tilted.SetPlane(VMath::Plane(Vector3(0, 1, 1).normalisedCopy(), Vector3(0, 0, 2)));
    VDrawPlane none;
    none.SetPlane(VMath::Plane());
    struct Case {
        const VDrawPlane* plane;
        VMath::Ray ray;
        // When false, the foot of the perpendicular is wanted even though the ray would hit: the
        // same slanted ray gives (53, 4, 0) with true and (3, 4, 0) with false.
        bool intersect;
        Vector3 expected;
    };
    // The slanted ray drops from z = 50 to 0 after 50 steps, so x = 3 + 50 = 53. A parallel or
    // zero direction has no single hit and yields the foot. The tilted plane is y + z = 2, met at
    // z = 2 on the z axis. With a default-constructed plane the ray's origin comes back unchanged.
    const Case cases[] = {
        {&xy, VMath::Ray(Vector3(3, 4, 50), Vector3(0, 0, -1)), true, {3, 4, 0}},
        {&xy, VMath::Ray(Vector3(3, 4, 50), Vector3(1, 0, -1)), true, {53, 4, 0}},
        {&xy, VMath::Ray(Vector3(3, 4, 50), Vector3(1, 0, -1)), false, {3, 4, 0}},
        {&xy, VMath::Ray(Vector3(3, 4, 50), Vector3(1, 0, 0)), true, {3, 4, 0}},
        {&xy, VMath::Ray(Vector3(3, 4, 50), Vector3(0, 0, 0)), true, {3, 4, 0}},
        {&tilted, VMath::Ray(Vector3(0, 0, 10), Vector3(0, 0, -1)), true, {0, 0, 2}},
        {&none, VMath::Ray(Vector3(7, 8, 9), Vector3(0, 0, -1)), true, {7, 8, 9}},
    };
    for (const Case& c : cases)
        ExpectNear(c.plane->Interset(c.ray, c.intersect), c.expected);
    EXPECT_EQ(xy.GetNormal(), Vector3::UNIT_Z);
    EXPECT_EQ(xy.GetXAxis(), Vector3::UNIT_X);
    EXPECT_EQ(xy.GetYAxis(), Vector3::UNIT_Y);
}

TEST(DrawGrid3d, IntersetSnapsToTheNearestNodeOnlyWhenClose)
{
    VDrawGrid3d grid;
    grid.SetDimension(2, 2, 0);
    Vector3 node;
    ASSERT_TRUE(grid.Interset(VMath::Ray(Vector3(10.5, 19.2, 100), Vector3(0, 0, -1)), node));
    // The ray meets z = 0 at (10.5, 19.2), about 0.94 from this node. The comparison is exact
    // because the node's own coordinates are expected, not the hit point.
    EXPECT_EQ(node, Vector3(10, 20, 0));
    // Beyond the lattice the nearest border node is too far.
    EXPECT_FALSE(grid.Interset(VMath::Ray(Vector3(45, 5, 100), Vector3(0, 0, -1)), node));
    // This ray falls inside the lattice but mid-cell, 5 away in both x and y from the node lines
    // at 0 and 10, so nothing is close enough.
    EXPECT_FALSE(grid.Interset(VMath::Ray(Vector3(5, 5, 100), Vector3(0, 0, -1)), node));
    // A ray along the grid's plane meets the nodes through the other families of planes.
    ASSERT_TRUE(grid.Interset(VMath::Ray(Vector3(-100, 9.9, 0.1), Vector3(1, 0, 0)), node));
    // The ray runs parallel to the row y = 10, z = 0 at a distance of about 0.14, so distance
    // alone does not single out a node; the one at x = 0 is expected.
    EXPECT_EQ(node, Vector3(0, 10, 0));

    grid.SetDimension(-3, 1, 1);
    int nx, ny, nz;
    grid.GetDimension(nx, ny, nz);
    // A negative dimension is stored as 0.
    EXPECT_EQ(nx, 0);
    grid.SetStep(Vector3(0, 0, 0));
    // A zero step yields no hit, even for a ray straight through the origin.
    EXPECT_FALSE(grid.Interset(VMath::Ray(Vector3(0, 0, 10), Vector3(0, 0, -1)), node));
}

TEST(Material, PresetsBeyondTheTableGiveTheFirst)
{
    // Fatal on purpose: with an empty table the next line would compare Preset(0) with itself and
    // prove nothing.
    ASSERT_GE(VMaterial::PresetCount(), 1u);
    EXPECT_EQ(&VMaterial::Preset(VMaterial::PresetCount()), &VMaterial::Preset(0));
    EXPECT_GT(VMaterial::Preset(0).diffuse.r, 0.0f);
}

TEST(RenderSettings, OneInstanceHoldsTheWorkplaneFlag)
{
    VRenderSettings& settings = TSingleton<VRenderSettings>::Instance();
    EXPECT_EQ(&settings, &TSingleton<VRenderSettings>::Instance());
    settings.SetShowWorkplane(true);
    EXPECT_TRUE(TSingleton<VRenderSettings>::Instance().IsShowWorkplane());
    // The instance outlives this test, so the flag is lowered again for whatever runs later in the
    // process.
    settings.SetShowWorkplane(false);
}

namespace {

class NamedImporter : public VPrsShapeImporter {
public:
    // The name set here is the one the factory is later asked for. Import only satisfies the
    // interface; the test never calls it.
    explicit NamedImporter(const wchar_t* name) { m_name = name; }
    std::list<VPrsShape*>* Import(const std::wstring&) override { return nullptr; }
};

}  // namespace

TEST(PrsShapeImporterFactory, RegistersByNameAndRefusesATakenName)
{
    VPrsShapeImporterFactory& factory = TSingleton<VPrsShapeImporterFactory>::Instance();
    // Allocated on the heap and not deleted here, because the process-wide factory still refers to
    // it after the test ends.
    auto* first = new NamedImporter(L"TestImporter");
    ASSERT_TRUE(factory.AddObject(L"", first));
    NamedImporter second(L"TestImporter");
    // A local object will do because the call must be refused; had it been accepted, the factory
    // would be left with a pointer to a dead object. The lookup below confirms that the first
    // importer keeps the name.
    EXPECT_FALSE(factory.AddObject(L"", &second));
    EXPECT_EQ(factory.GetObjectW(L"TestImporter"), first);
    // Lookup is case-sensitive, and an unknown name gives null.
    EXPECT_EQ(factory.GetObjectW(L"testimporter"), nullptr);
    EXPECT_NE(factory.begin(), factory.end());
}
