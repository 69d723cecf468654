// The sketch editors. Every move replaces the whole preview (markers, dimensions and one node of the
// shapes); every finish clears it before the entity is added, so nothing of it stays over the new entity.
#include "designcmd/VmSketchEditors.h"

#include <cmath>
#include <list>
#include <utility>

#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "designcmd/VmDesignCommand.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "viz3d/VRenderNode.h"
#include "mvc/VmContextEvent.h"

namespace Ostrel {

namespace {

using VMath::Vector3;

// Points closer than the kernel's point tolerance are one point to it.
bool coincide(const Vector3& a, const Vector3& b)
{
    return (a - b).length() <= VmMinimumExtent;
}

// True when c lies on the line through a and b (or a and b coincide): no circle passes through the three.
bool collinear(const Vector3& a, const Vector3& b, const Vector3& c)
{
    const Vector3 ab = b - a;
    const double length = ab.length();
    return length <= VmMinimumExtent || ab.crossProduct(c - a).length() / length <= VmMinimumExtent;
}

// What one move previews: the shapes of its topology node, and the markers and dimensions beside it.
struct Preview {
    std::list<VTopoShape*> shapes;
    std::list<VRenderNode*> items;

    void sphere(const Vector3& centre) { shapes.push_back(VBrepTools::MakeSphere(centre, 1.0)); }
    void line(const Vector3& start, const Vector3& end) { shapes.push_back(VBrepTools::MakeLine(start, end)); }
    void marker(const Vector3& point) { items.push_back(VmEditor3d::createPointMarker(point)); }
    void dimension(const Vector3& start, const Vector3& end, const Vector3& normal)
    {
        items.push_back(VmEditor3d::createLengthDimension(start, end, normal));
    }
    // A circle that shows only from radius 1 on, with its dimension.
    void radius(const Vector3& centre, const Vector3& rim, const Vector3& normal, bool dimensionFromRim = false)
    {
        const double r = (rim - centre).length();
        if (r > 1.0) {
            dimensionFromRim ? dimension(rim, centre, normal) : dimension(centre, rim, normal);
            shapes.push_back(VBrepTools::MakeCircle(centre, r, normal));
        }
    }
};

// Every finish: the preview goes, then the entity is added with the shared checks.
VmResult finish(VmViewContext3d* context, VrEntity* entity, const wchar_t* what, bool checkSound = false)
{
    if (!context) {
        delete entity;
        return VmResultNotHandled;
    }
    context->clearPreview();
    return AddNewEntity(*context, entity, what, checkSound);
}

}  // namespace

// Line.

VmLineEditor::VmLineEditor()
{
    setSnapFlags(VmSnapFlags::Workplane | VmSnapFlags::Grid);
}

VmResult VmLineEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    if (m_clicks == 0) {
        m_start = point;
        m_clicks = 1;
        return VmResultHandled;
    }
    if (coincide(point, m_start))
        return VmResultHandled;
    m_end = point;
    return VmResultFinished;
}

VmResult VmLineEditor::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    Preview preview;
    if (m_clicks == 0) {
        m_start = event.GetWorldPoint();
        preview.marker(m_start);
    } else {
        m_end = event.GetWorldPoint();
        preview.line(m_start, m_end);
        preview.dimension(m_start, m_end, getWorkplaneNormal());
        preview.marker(m_start);
        preview.marker(m_end);
    }
    showPreview(std::move(preview.shapes), std::move(preview.items));
    return VmResultHandled;
}

VmResult VmLineEditor::onFinish()
{
    return finish(getViewContext3d(), VrEntityFactory::MakeLine(m_start, m_end), L"The line");
}

// Rectangle.

VmResult VmRectangleEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    if (m_clicks == 0) {
        m_first = point;
        m_clicks = 1;
        return VmResultHandled;
    }
    // The rectangle's corners keep the first corner's x on one pair of sides and its y and z on the other,
    // so both spans must be there (on a plane of constant x there is never a width).
    const double width = std::abs(point.x - m_first.x);
    const double height = std::hypot(point.y - m_first.y, point.z - m_first.z);
    if (width <= VmMinimumExtent || height <= VmMinimumExtent)
        return VmResultHandled;
    m_second = point;
    return VmResultFinished;
}

VmResult VmRectangleEditor::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    Preview preview;
    if (m_clicks == 0) {
        m_first = event.GetWorldPoint();
        preview.marker(m_first);
    } else {
        m_second = event.GetWorldPoint();
        preview.marker(m_first);
        preview.marker(m_second);
        preview.line(m_first, m_second);
        const Vector3& a = m_first;
        const Vector3& b = m_second;
        const Vector3 corners[5] = {a, Vector3(a.x, b.y, b.z), b, Vector3(b.x, a.y, a.z), a};
        for (int i = 0; i < 4; ++i)
            preview.line(corners[i], corners[i + 1]);
    }
    showPreview(std::move(preview.shapes), std::move(preview.items));
    return VmResultHandled;
}

VmResult VmRectangleEditor::onFinish()
{
    return finish(getViewContext3d(), VrEntityFactory::MakeRectangle(m_first, m_second, m_filled), L"The rectangle");
}

// Circle.

VmResult VmCircleEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    if (m_clicks == 0) {
        m_centre = point;
        m_clicks = 1;
        m_normal = getWorkplaneNormal();
        return VmResultHandled;
    }
    if (coincide(point, m_centre))
        return VmResultHandled;
    m_rim = point;
    return VmResultFinished;
}

VmResult VmCircleEditor::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    Preview preview;
    if (m_clicks == 0) {
        m_centre = event.GetWorldPoint();
        preview.sphere(m_centre);
    } else {
        m_rim = event.GetWorldPoint();
        preview.sphere(m_centre);
        preview.sphere(m_rim);
        preview.line(m_centre, m_rim);
        preview.radius(m_centre, m_rim, m_normal);
    }
    showPreview(std::move(preview.shapes), std::move(preview.items));
    return VmResultHandled;
}

VmResult VmCircleEditor::onFinish()
{
    return finish(getViewContext3d(),
                  VrEntityFactory::MakeCircle(m_centre, (m_rim - m_centre).length(), m_normal, m_filled),
                  L"The circle");
}

// Ellipse.

bool VmEllipseEditor::radii(double& major, double& minor) const
{
    major = (m_major - m_centre).length();
    minor = (m_minor - m_centre).length();
    return minor > VmMinimumExtent && major - minor > VmMinimumExtent;
}

VmResult VmEllipseEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    switch (m_clicks) {
    case 0:
        m_centre = point;
        m_clicks = 1;
        m_normal = getWorkplaneNormal();
        return VmResultHandled;
    case 1:
        // A major point on the centre leaves no minor radius below it: the editor could never finish.
        if (coincide(point, m_centre))
            return VmResultHandled;
        m_major = m_minor = point;
        m_clicks = 2;
        return VmResultHandled;
    default: {
        m_minor = point;
        double major, minor;
        return radii(major, minor) ? VmResultFinished : VmResultHandled;
    }
    }
}

VmResult VmEllipseEditor::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    Preview preview;
    switch (m_clicks) {
    case 0:
        m_centre = event.GetWorldPoint();
        preview.sphere(m_centre);
        break;
    case 1:
        m_major = event.GetWorldPoint();
        preview.sphere(m_centre);
        preview.sphere(m_major);
        preview.line(m_centre, m_major);
        preview.radius(m_centre, m_major, m_normal);
        break;
    default: {
        m_minor = event.GetWorldPoint();
        preview.sphere(m_centre);
        preview.sphere(m_minor);
        preview.line(m_centre, m_minor);
        double major, minor;
        if (radii(major, minor)) {
            preview.dimension(m_centre, m_minor, m_normal);
            preview.shapes.push_back(VBrepTools::MakeEllipse(m_centre, major, minor, m_normal));
        }
        break;
    }
    }
    showPreview(std::move(preview.shapes), std::move(preview.items));
    return VmResultHandled;
}

VmResult VmEllipseEditor::onFinish()
{
    double major, minor;
    if (!radii(major, minor))
        return finish(getViewContext3d(), nullptr, L"The ellipse");
    return finish(getViewContext3d(), VrEntityFactory::MakeEllipse(m_centre, major, minor, m_normal, m_filled),
                  L"The ellipse");
}

// Three-point arc and arch.

VmResult VmArc3PtEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    switch (m_clicks) {
    case 0:
        m_start = point;
        m_clicks = 1;
        return VmResultHandled;
    case 1:
        if (coincide(point, m_start))
            return VmResultHandled;
        m_end = point;
        m_clicks = 2;
        return VmResultHandled;
    default:
        if (collinear(m_start, m_end, point))
            return VmResultHandled;
        m_third = point;
        return VmResultFinished;
    }
}

VmResult VmArc3PtEditor::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    Preview preview;
    switch (m_clicks) {
    case 0:
        m_start = event.GetWorldPoint();
        preview.sphere(m_start);
        break;
    case 1:
        m_end = event.GetWorldPoint();
        preview.line(m_start, m_end);
        break;
    default:
        m_third = event.GetWorldPoint();
        preview.sphere(m_start);
        preview.sphere(m_end);
        if (!collinear(m_start, m_end, m_third))
            preview.shapes.push_back(VBrepTools::MakeArc3Pts(m_start, m_end, m_third));
        if (m_closed)
            preview.line(m_end, m_start);
        break;
    }
    showPreview(std::move(preview.shapes), std::move(preview.items));
    return VmResultHandled;
}

VmResult VmArc3PtEditor::onFinish()
{
    VrEntity* entity = m_closed ? VrEntityFactory::MakeArch(m_start, m_end, m_third, m_filled)
                                : VrEntityFactory::MakeArc3Pts(m_start, m_end, m_third);
    return finish(getViewContext3d(), entity, m_closed ? L"The arch" : L"The arc");
}

// Centre arc and fan.

bool VmArcEditor::onCircle(const Vector3& point, Vector3& end) const
{
    const double r = (m_start - m_centre).length();
    const Vector3 towards = point - m_centre;
    const double length = towards.length();
    if (!(r > 0.0) || length <= VmMinimumExtent)
        return false;
    end = m_centre + towards * (r / length);
    return true;
}

VmResult VmArcEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    switch (m_clicks) {
    case 0:
        m_centre = point;
        m_clicks = 1;
        m_normal = getWorkplaneNormal();
        return VmResultHandled;
    case 1:
        if (coincide(point, m_centre))
            return VmResultHandled;
        m_start = point;
        m_clicks = 2;
        return VmResultHandled;
    default: {
        // An end on the centre has no direction; one on the line through the centre and the start (the start
        // itself or its opposite) leaves the arc's plane undefined.
        Vector3 end;
        if (!onCircle(point, end) || collinear(m_centre, m_start, end))
            return VmResultHandled;
        m_end = end;
        return VmResultFinished;
    }
    }
}

VmResult VmArcEditor::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    Preview preview;
    switch (m_clicks) {
    case 0:
        m_centre = event.GetWorldPoint();
        preview.sphere(m_centre);
        break;
    case 1:
        m_start = event.GetWorldPoint();
        preview.sphere(m_start);
        preview.sphere(m_centre);
        preview.line(m_centre, m_start);
        preview.radius(m_centre, m_start, m_normal, true);
        break;
    default:
        if (!onCircle(event.GetWorldPoint(), m_end))
            m_end = event.GetWorldPoint();
        if (!collinear(m_centre, m_start, m_end))
            preview.shapes.push_back(VBrepTools::MakeArc(m_start, m_end, m_centre));
        if (m_closed) {
            preview.line(m_start, m_centre);
            preview.line(m_centre, m_end);
        }
        break;
    }
    showPreview(std::move(preview.shapes), std::move(preview.items));
    return VmResultHandled;
}

VmResult VmArcEditor::onFinish()
{
    VrEntity* entity = m_closed ? VrEntityFactory::MakeFan(m_centre, m_start, m_end, m_filled)
                                : VrEntityFactory::MakeArc(m_centre, m_start, m_end);
    return finish(getViewContext3d(), entity, m_closed ? L"The fan" : L"The arc");
}

// Polygon, filled polygon and spline.

std::vector<Vector3> VmPolygonEditor::distinctVertices() const
{
    std::vector<Vector3> vertices = m_vertices;
    if (vertices.size() > 1 && coincide(vertices.back(), vertices[vertices.size() - 2]))
        vertices.pop_back();
    return vertices;
}

bool VmPolygonEditor::enoughVertices() const
{
    const std::vector<Vector3> vertices = distinctVertices();
    if (m_kind == 2)
        return vertices.size() >= 2;
    // A polygon needs an area: vertices all on one line would give a face of none, or an outline that
    // folds back on itself.
    for (size_t i = 2; i < vertices.size(); ++i) {
        if (!collinear(vertices[0], vertices[1], vertices[i]))
            return true;
    }
    return false;
}

VmResult VmPolygonEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    const Vector3& point = event.GetWorldPoint();
    if (m_clicks == 0) {
        m_vertices.assign(2, point);
        m_clicks = 1;
        return VmResultHandled;
    }
    if (m_vertices.size() < 2)
        return VmResultNotHandled;
    // The click fixes the rubber band where it is clicked, and starts a new one there, unless that would
    // repeat the vertex before it.
    m_vertices.back() = point;
    if (coincide(point, m_vertices[m_vertices.size() - 2]))
        return VmResultHandled;
    m_vertices.push_back(point);
    ++m_clicks;
    return VmResultHandled;
}

VmResult VmPolygonEditor::onMouseMove(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    Preview preview;
    if (m_clicks == 0 || m_vertices.size() < 2) {
        preview.sphere(event.GetWorldPoint());
    } else {
        m_vertices.back() = event.GetWorldPoint();
        std::vector<Vector3> vertices = distinctVertices();
        const int count = static_cast<int>(vertices.size());
        if (count <= 2) {
            for (const Vector3& vertex : vertices)
                preview.sphere(vertex);
            if (count == 2)
                preview.line(vertices[0], vertices[1]);
        } else {
            preview.shapes.push_back(m_kind == 2 ? VBrepTools::MakeSpline(vertices.data(), count)
                                                 : VBrepTools::MakePolygon(vertices.data(), count));
        }
    }
    showPreview(std::move(preview.shapes), std::move(preview.items));
    return VmResultHandled;
}

VmResult VmPolygonEditor::onRButtonDown(VmContextEvent& event)
{
    if (m_clicks > 0 && m_vertices.size() >= 2 && event.HasWorldPoint())
        m_vertices.back() = event.GetWorldPoint();
    // Too few vertices for the kind (a right click straight after the first left click gives one), or a
    // polygon without an area: go on.
    return enoughVertices() ? VmResultFinished : VmResultHandled;
}

VmResult VmPolygonEditor::onFinish()
{
    const std::vector<Vector3> vertices = distinctVertices();
    VrEntity* entity = m_kind == 2 ? VrEntityFactory::MakeSpline(vertices)
                                   : VrEntityFactory::MakePolygon(vertices, m_kind == 1);
    // Clicked vertices can make a filled outline cross itself, which the kernel makes a broken face.
    return finish(getViewContext3d(), entity, m_kind == 2 ? L"The spline" : L"The polygon", m_kind == 1);
}

}  // namespace Ostrel
