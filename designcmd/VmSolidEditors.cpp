/*
 * Turns clicks and mouse moves on the working plane into box, cone, cylinder and sphere entities.
 * The first three share one sequence: a click for the first base point, one for the second and one
 * for the height, with the shape supplying the test for the second point, the base outline, the
 * preview solid and the entity. The sphere runs its own two clicks, centre and rim. Moves write
 * the same members that clicks fix, so the preview and the finished entity are built from the same
 * points. Finishing clears the preview before the entity is added.
 */
#include "designcmd/VmSolidEditors.h"

#include <algorithm>
#include <cmath>

#include "data/VrEntityFactory.h"
#include "designcmd/VmDesignCommand.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "mvc/VmContextEvent.h"
#include "viz3d/VRenderNode.h"

namespace Ostrel {

using VMath::Vector3;

namespace {

// Dimensions and base outlines are shown only from this length on: shorter ones are unreadable.
constexpr double kShownLength = 1.0;

}  // namespace

// A click without a point on the working plane (an edge-on view) places nothing.
VmResult VmSolidEditor3d::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    switch (m_clickCount) {
    case 0:
        m_first = point;
        m_clickCount = 1;
        // The normal is read once here, so the solid keeps the direction it had at the first click
        // through the later steps.
        m_direction = getWorkplaneNormal();
        return VmResultHandled;
    case 1:
        // Stored before the test: a refused point leaves the count at 1, so the next move or click
        // simply overwrites it.
        m_second = point;
        if (acceptsSecond(point))
            m_clickCount = 2;
        return VmResultHandled;
    default:
        // A third click on the second point is ignored and the editor keeps waiting. The negated
        // comparison also refuses a NaN distance.
        if (!(point.distance(m_second) > VmMinimumExtent))
            return VmResultHandled;
        m_height = point;
        return VmResultFinished;
    }
}

VmResult VmSolidEditor3d::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    std::list<VTopoShape*> shapes;
    std::list<VRenderNode*> items;
    if (m_clickCount == 0) {
        m_first = point;
        items.push_back(createPointMarker(m_first));
    } else if (m_clickCount == 1) {
        m_second = point;
        items.push_back(createPointMarker(m_first));
        items.push_back(createPointMarker(m_second));
        shapes.push_back(VBrepTools::MakeLine(m_first, m_second));
        // Base points 0.8 apart show just the markers and the line; 5 apart add the dimension and
        // the outline.
        if (m_first.distance(m_second) > kShownLength) {
            items.push_back(createLengthDimension(m_second, m_first, getWorkplaneNormal()));
            makeOutline(shapes);
        }
    } else {
        m_height = point;
        // Below this height no solid is built, yet the empty lists still go to showPreview.
        if (height() > VmMinimumExtent) {
            shapes.push_back(makeSolid());
            shapes.push_back(VBrepTools::MakeLine(m_height, m_second));
            items.push_back(createLengthDimension(m_second, m_height, getWorkplaneNormal()));
        }
    }
    showPreview(std::move(shapes), std::move(items));
    return VmResultHandled;
}

VmResult VmSolidEditor3d::onFinish()
{
    VmViewContext3d* context = getViewContext3d();
    if (!context)
        return VmResultNotHandled;
    context->clearPreview();
    // The click measured its distance from the second point; here height() itself is tested, the
    // value the entity is built from. If it is too small, the preview is gone and no entity is
    // added.
    if (!(height() > VmMinimumExtent)) {
        context->Update(4);
        return VmResultHandled;
    }
    return AddNewEntity(*context, makeEntity(), what());
}

// The base is spanned in x and y: a second corner level with the first in either makes a flat box.
bool VmBoxEditor::acceptsSecond(const Vector3& second) const
{
    return std::abs(second.x - m_first.x) > VmMinimumExtent && std::abs(second.y - m_first.y) > VmMinimumExtent;
}

void VmBoxEditor::makeOutline(std::list<VTopoShape*>& shapes) const
{
    // The corners run in order around the base, and the modulo joins the fourth back to the first.
    const Vector3 corners[] = {m_first, Vector3(m_first.x, m_second.y, m_second.z), m_second,
                               Vector3(m_second.x, m_first.y, m_first.z)};
    for (int i = 0; i < 4; ++i)
        shapes.push_back(VBrepTools::MakeLine(corners[i], corners[(i + 1) % 4]));
}

// The second corner may lie on either side of the first, so the lower x and y are taken; z comes
// from the first click. Clicks at (5, 2, 0) and (1, 8, 0) give start (1, 2, 0) and a size of 4 by
// 6.
Vector3 VmBoxEditor::start() const
{
    return Vector3(std::min(m_first.x, m_second.x), std::min(m_first.y, m_second.y), m_first.z);
}

Vector3 VmBoxEditor::size() const
{
    return Vector3(std::abs(m_second.x - m_first.x), std::abs(m_second.y - m_first.y), height());
}

VTopoShape* VmBoxEditor::makeSolid() const
{
    return VBrepTools3d::MakeBox(start(), m_direction, size());
}

// Takes the same arguments as makeSolid(); change both together, or the entity will differ from
// its preview.
VrEntity* VmBoxEditor::makeEntity() const
{
    return VrEntityFactory::MakeBox(start(), m_direction, size());
}

// Distance alone decides, so unlike for the box, (0, 0, 0) and (5, 0, 0) make a valid base.
bool VmRoundSolidEditor::acceptsSecond(const Vector3& second) const
{
    return second.distance(m_first) > VmMinimumExtent;
}

void VmRoundSolidEditor::makeOutline(std::list<VTopoShape*>& shapes) const
{
    shapes.push_back(VBrepTools::MakeCircle(m_first, radius(), m_direction));
}

VTopoShape* VmConeEditor::makeSolid() const
{
    return VBrepTools3d::MakeCone(m_first, m_direction, radius(), height(), 0.0, 0.0);
}

VrEntity* VmConeEditor::makeEntity() const
{
    return VrEntityFactory::MakeCone(m_first, m_direction, radius(), height(), 0.0, 0.0);
}

VTopoShape* VmCylinderEditor::makeSolid() const
{
    return VBrepTools3d::MakeCylinder(m_first, m_direction, radius(), height(), 0.0);
}

VrEntity* VmCylinderEditor::makeEntity() const
{
    return VrEntityFactory::MakeCylinder(m_first, m_direction, radius(), height());
}

VmResult VmSphereEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    if (m_clickCount == 0) {
        m_centre = point;
        m_clickCount = 1;
        return VmResultHandled;
    }
    // A rim on the centre would make a sphere nobody drew.
    if (!(point.distance(m_centre) > VmMinimumExtent))
        return VmResultHandled;
    m_rim = point;
    return VmResultFinished;
}

VmResult VmSphereEditor::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    std::list<VTopoShape*> shapes;
    std::list<VRenderNode*> items;
    if (m_clickCount == 0) {
        m_centre = event.GetWorldPoint();
        items.push_back(createPointMarker(m_centre));
    } else {
        m_rim = event.GetWorldPoint();
        items.push_back(createPointMarker(m_centre));
        items.push_back(createPointMarker(m_rim));
        shapes.push_back(VBrepTools::MakeLine(m_centre, m_rim));
        const double radius = m_rim.distance(m_centre);
        if (radius > kShownLength) {
            // The preview is a circle in the working plane, standing in for the sphere.
            const Vector3 normal = getWorkplaneNormal();
            items.push_back(createLengthDimension(m_centre, m_rim, normal));
            shapes.push_back(VBrepTools::MakeCircle(m_centre, radius, normal));
        }
    }
    showPreview(std::move(shapes), std::move(items));
    return VmResultHandled;
}

// The radius is measured afresh from the two points, relying on the second click to have refused a
// rim on the centre.
VmResult VmSphereEditor::onFinish()
{
    VmViewContext3d* context = getViewContext3d();
    if (!context)
        return VmResultNotHandled;
    context->clearPreview();
    return AddNewEntity(*context, VrEntityFactory::MakeSphere(m_centre, m_rim.distance(m_centre)), L"The sphere");
}

}  // namespace Ostrel
