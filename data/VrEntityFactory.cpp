// The entity factory: builder registry and the creation functions of commands and imports.
#include "data/VrEntityFactory.h"

#include "core/base/TSingletonImpl.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "data/VrEntityBuilder.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

using VMath::Vector3;
using Points = std::vector<Vector3>;

namespace {

VrEntityBuilder* Builder(const wchar_t* name)
{
    return TSingleton<VrEntityFactory>::Instance().FindBuilder(name);
}

// One parameter as an item set takes it by name: skipped when the builder lacks it, set and put to
// the builder's veto otherwise.
template <class T, class Trait = VrDefaultTraitT<T>>
void Set(VrEntityBuilder& builder, const std::wstring& id, const T& value)
{
    SetParameterValue<T, Trait>(builder, id, value);
}

}  // namespace

VrEntityFactory::VrEntityFactory() = default;

VrEntityFactory::~VrEntityFactory() = default;

bool VrEntityFactory::Register(VrEntityBuilder* builder)
{
    if (builder == nullptr)
        return false;
    const std::wstring& name = builder->getDynamicClassId().getName();
    if (m_builders.count(name) != 0)
        return false;
    m_builders.emplace(name, std::unique_ptr<VrEntityBuilder>(builder));
    return true;
}

VrEntityBuilder* VrEntityFactory::FindBuilder(const std::wstring& name) const
{
    const auto it = m_builders.find(name);
    return it == m_builders.end() ? nullptr : it->second.get();
}

VrEntity* VrEntityFactory::MakeLine(const Vector3& a, const Vector3& b)
{
    VrEntityBuilder* builder = Builder(L"VrLineEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Line::StartPoint, a);
    Set(*builder, Line::EndPoint, b);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeRectangle(const Vector3& a, const Vector3& b, bool filled)
{
    VrEntityBuilder* builder = Builder(L"VrRectangleEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Line::StartPoint, a);
    Set(*builder, Line::EndPoint, b);
    Set(*builder, Rectangle::Filled, filled);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeCircle(const Vector3& center, double radius, const Vector3& normal, bool filled)
{
    VrEntityBuilder* builder = Builder(L"VrCircleEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Circle::Center, center);
    Set(*builder, Circle::Direction, normal);
    Set(*builder, Circle::Radius, radius);
    Set(*builder, Circle::Filled, filled);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeEllipse(const Vector3& center, double major, double minor, const Vector3& normal,
                                       bool filled)
{
    VrEntityBuilder* builder = Builder(L"VrEllipseEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Ellipse::Center, center);
    Set(*builder, Ellipse::Direction, normal);
    Set(*builder, Ellipse::MajorRadius, major);
    Set(*builder, Ellipse::MinorRadius, minor);
    Set(*builder, Ellipse::Filled, filled);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeArc(const Vector3& center, const Vector3& start, const Vector3& end)
{
    VrEntityBuilder* builder = Builder(L"VrArcEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Arc::StartPoint, start);
    Set(*builder, Arc::CenterPoint, center);
    Set(*builder, Arc::EndPoint, end);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeFan(const Vector3& center, const Vector3& start, const Vector3& end, bool filled)
{
    VrEntityBuilder* builder = Builder(L"VrFanEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Fan::StartPoint, start);
    Set(*builder, Fan::CenterPoint, center);
    Set(*builder, Fan::EndPoint, end);
    Set(*builder, Fan::Filled, filled);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeArc3Pts(const Vector3& start, const Vector3& end, const Vector3& middle)
{
    VrEntityBuilder* builder = Builder(L"VrArc3PtsEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Arc3Pts::StartPoint, start);
    Set(*builder, Arc3Pts::MiddlePoint, middle);
    Set(*builder, Arc3Pts::EndPoint, end);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeArch(const Vector3& start, const Vector3& end, const Vector3& middle, bool filled)
{
    VrEntityBuilder* builder = Builder(L"VrArchEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Arch::StartPoint, start);
    Set(*builder, Arch::MiddlePoint, middle);
    Set(*builder, Arch::EndPoint, end);
    Set(*builder, Arch::Filled, filled);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakePolygon(const Points& points, bool filled)
{
    VrEntityBuilder* builder = Builder(L"VrPolygonEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Polygon::Vertics, points);
    Set(*builder, Polygon::Filled, filled);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeSpline(const Points& points)
{
    VrEntityBuilder* builder = Builder(L"VrSplineEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Spline::Vertics, points);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakePolyline(const Points& points)
{
    VrEntityBuilder* builder = Builder(L"VrPolylineEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Polyline::Vertics, points);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeCylinder(const Vector3& center, const Vector3& direction, double radius,
                                        double height)
{
    VrEntityBuilder* builder = Builder(L"VrCylinderEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Cylinder::Center, center);
    Set(*builder, Cylinder::Direction, direction);
    Set(*builder, Cylinder::Radius, radius);
    Set(*builder, Cylinder::Height, height);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeSphere(const Vector3& center, double radius)
{
    VrEntityBuilder* builder = Builder(L"VrSphereEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Sphere::Center, center);
    Set(*builder, Sphere::Radius, radius);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeCone(const Vector3& center, const Vector3& direction, double radius, double height,
                                    double radiusTop, double angle)
{
    VrEntityBuilder* builder = Builder(L"VrConeEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Cone::Center, center);
    Set(*builder, Cone::Direction, direction);
    Set(*builder, Cone::Radius, radius);
    Set(*builder, Cone::Height, height);
    Set(*builder, Cone::RadiusTop, radiusTop);
    Set(*builder, Cone::Angle, angle);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::MakeBox(const Vector3& start, const Vector3& direction, const Vector3& size)
{
    VrEntityBuilder* builder = Builder(L"VrBoxEntityBuilder");
    if (!builder)
        return nullptr;
    Set(*builder, Box::Start, start);
    Set(*builder, Box::Direction, direction);
    Set(*builder, Box::Size, size);
    return builder->CreateEntity();
}

VrEntity* VrEntityFactory::ImportFile(const std::wstring& url, const std::wstring& source, bool presentation)
{
    VrEntityBuilder* builder = Builder(presentation ? L"VrImportPrsEntityBuilder" : L"VrImportEntityBuilder");
    if (!builder)
        return nullptr;
    Set<std::wstring, VrUrlTrait>(*builder, Import::FileURL, url);
    Set(*builder, Import::ImportSource, source);
    return builder->CreateEntity();
}

}  // namespace Ostrel

VM_SINGLETON_INSTANTIATE(Ostrel::VrEntityFactory);
