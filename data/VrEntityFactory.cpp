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

// One parameter as an item set takes it by name: skipped when the builder lacks it, set and put to
// the builder's veto otherwise.
template <class T, class Trait = VrDefaultTraitT<T>>
void Set(VrEntityBuilder& builder, const std::wstring& id, const T& value)
{
    // The trait is passed on explicitly so that a value can be stored under a trait other than its
    // type's default, as ImportFile does for the URL.
    SetParameterValue<T, Trait>(builder, id, value);
}

// Sets the parameters on the builder of that name and lets it create the entity; null, with
// nothing set, without such a builder.
template <class SetParameters>
VrEntity* Make(const wchar_t* name, SetParameters&& setParameters)
{
    // The lookup goes to the singleton, so a builder registered with a separately constructed
    // factory is not found by the creation functions.
    VrEntityBuilder* builder = TSingleton<VrEntityFactory>::Instance().FindBuilder(name);
    if (!builder)
        return nullptr;
    // This is the shared registered builder and nothing is reset first, so a parameter the
    // callback does not name keeps whatever value it had. If a setter throws, CreateEntity is not
    // reached.
    setParameters(*builder);
    return builder->CreateEntity();
}

}  // namespace

// Constructor and destructor are defined here, where VrEntityBuilder is complete; the header only
// declares it, and the map's unique_ptr needs the full type to delete a builder.
VrEntityFactory::VrEntityFactory() = default;

VrEntityFactory::~VrEntityFactory() = default;

bool VrEntityFactory::Register(VrEntityBuilder* builder)
{
    if (builder == nullptr)
        return false;
    // The dynamic id gives the name of the derived class even through the base pointer. It has to
    // equal the literal used by the matching creation function, such as L"VrLineEntityBuilder", or
    // that function returns null.
    const std::wstring& name = builder->getDynamicClassId().getName();
    // Checked before a unique_ptr is made: a temporary one refused by emplace would delete a
    // builder that the caller still owns.
    if (m_builders.count(name) != 0)
        return false;
    m_builders.emplace(name, std::unique_ptr<VrEntityBuilder>(builder));
    return true;
}

VrEntityBuilder* VrEntityFactory::FindBuilder(const std::wstring& name) const
{
    // Uses find because operator[] would insert an empty entry on a miss, and Register would then
    // take that name as used.
    const auto it = m_builders.find(name);
    return it == m_builders.end() ? nullptr : it->second.get();
}

VrEntity* VrEntityFactory::MakeLine(const Vector3& a, const Vector3& b)
{
    // Capturing by reference is enough because Make runs the callback before it returns.
    return Make(L"VrLineEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Line::StartPoint, a);
        Set(builder, Line::EndPoint, b);
    });
}

VrEntity* VrEntityFactory::MakeRectangle(const Vector3& a, const Vector3& b, bool filled)
{
    return Make(L"VrRectangleEntityBuilder", [&](VrEntityBuilder& builder) {
        // Parameters are matched by name and a missing one is skipped silently, so a wrong
        // constant here would leave a corner at its former value without any error.
        Set(builder, Line::StartPoint, a);
        Set(builder, Line::EndPoint, b);
        Set(builder, Rectangle::Filled, filled);
    });
}

VrEntity* VrEntityFactory::MakeCircle(const Vector3& center, double radius, const Vector3& normal, bool filled)
{
    return Make(L"VrCircleEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Circle::Center, center);
        // The order of setting differs from the argument order: the normal goes in before the
        // radius.
        Set(builder, Circle::Direction, normal);
        Set(builder, Circle::Radius, radius);
        Set(builder, Circle::Filled, filled);
    });
}

VrEntity* VrEntityFactory::MakeEllipse(const Vector3& center, double major, double minor, const Vector3& normal,
                                       bool filled)
{
    return Make(L"VrEllipseEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Ellipse::Center, center);
        Set(builder, Ellipse::Direction, normal);
        // The radii are passed on as given; nothing here swaps them when minor exceeds major.
        Set(builder, Ellipse::MajorRadius, major);
        Set(builder, Ellipse::MinorRadius, minor);
        Set(builder, Ellipse::Filled, filled);
    });
}

VrEntity* VrEntityFactory::MakeArc(const Vector3& center, const Vector3& start, const Vector3& end)
{
    return Make(L"VrArcEntityBuilder", [&](VrEntityBuilder& builder) {
        // Start is set before the centre although the centre is the first argument. All three are
        // Vector3, so mixing them up would still compile.
        Set(builder, Arc::StartPoint, start);
        Set(builder, Arc::CenterPoint, center);
        Set(builder, Arc::EndPoint, end);
    });
}

VrEntity* VrEntityFactory::MakeFan(const Vector3& center, const Vector3& start, const Vector3& end, bool filled)
{
    return Make(L"VrFanEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Fan::StartPoint, start);
        Set(builder, Fan::CenterPoint, center);
        Set(builder, Fan::EndPoint, end);
        Set(builder, Fan::Filled, filled);
    });
}

VrEntity* VrEntityFactory::MakeArc3Pts(const Vector3& start, const Vector3& end, const Vector3& middle)
{
    return Make(L"VrArc3PtsEntityBuilder", [&](VrEntityBuilder& builder) {
        // The arguments come as start, end, middle but are set as start, middle, end:
        // MakeArc3Pts(s, e, m) gives MiddlePoint m and EndPoint e.
        Set(builder, Arc3Pts::StartPoint, start);
        Set(builder, Arc3Pts::MiddlePoint, middle);
        Set(builder, Arc3Pts::EndPoint, end);
    });
}

VrEntity* VrEntityFactory::MakeArch(const Vector3& start, const Vector3& end, const Vector3& middle, bool filled)
{
    return Make(L"VrArchEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Arch::StartPoint, start);
        // Takes the second setting from the third argument, as the three-point arc does.
        Set(builder, Arch::MiddlePoint, middle);
        Set(builder, Arch::EndPoint, end);
        Set(builder, Arch::Filled, filled);
    });
}

VrEntity* VrEntityFactory::MakePolygon(const Points& points, bool filled)
{
    return Make(L"VrPolygonEntityBuilder", [&](VrEntityBuilder& builder) {
        // The whole list is one parameter value. Its length is not checked here, so an empty list
        // reaches the builder too.
        Set(builder, Polygon::Vertics, points);
        Set(builder, Polygon::Filled, filled);
    });
}

VrEntity* VrEntityFactory::MakeSpline(const Points& points)
{
    return Make(L"VrSplineEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Spline::Vertics, points);
    });
}

VrEntity* VrEntityFactory::MakePolyline(const Points& points)
{
    return Make(L"VrPolylineEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Polyline::Vertics, points);
    });
}

VrEntity* VrEntityFactory::MakeCylinder(const Vector3& center, const Vector3& direction, double radius,
                                        double height)
{
    return Make(L"VrCylinderEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Cylinder::Center, center);
        // The direction is handed over with the length it has; it is not normalised here.
        Set(builder, Cylinder::Direction, direction);
        Set(builder, Cylinder::Radius, radius);
        Set(builder, Cylinder::Height, height);
    });
}

VrEntity* VrEntityFactory::MakeSphere(const Vector3& center, double radius)
{
    return Make(L"VrSphereEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Sphere::Center, center);
        Set(builder, Sphere::Radius, radius);
    });
}

VrEntity* VrEntityFactory::MakeCone(const Vector3& center, const Vector3& direction, double radius, double height,
                                    double radiusTop, double angle)
{
    return Make(L"VrConeEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Cone::Center, center);
        Set(builder, Cone::Direction, direction);
        Set(builder, Cone::Radius, radius);
        Set(builder, Cone::Height, height);
        // The top radius and the angle are both set on each call, and nothing here checks that
        // they agree with each other or with the height.
        Set(builder, Cone::RadiusTop, radiusTop);
        Set(builder, Cone::Angle, angle);
    });
}

VrEntity* VrEntityFactory::MakeBox(const Vector3& start, const Vector3& direction, const Vector3& size)
{
    return Make(L"VrBoxEntityBuilder", [&](VrEntityBuilder& builder) {
        Set(builder, Box::Start, start);
        Set(builder, Box::Direction, direction);
        Set(builder, Box::Size, size);
    });
}

VrEntity* VrEntityFactory::ImportFile(const std::wstring& url, const std::wstring& source, bool presentation)
{
    // The flag only picks the builder; both get the same two parameters, so both names must be
    // registered for either value of the flag to work.
    const wchar_t* name = presentation ? L"VrImportPrsEntityBuilder" : L"VrImportEntityBuilder";
    return Make(name, [&](VrEntityBuilder& builder) {
        // The URL is a std::wstring like the source below, so its trait must be named to store it
        // as a URL; T is spelled out because the trait follows it in the template list.
        Set<std::wstring, VrUrlTrait>(builder, Import::FileURL, url);
        Set(builder, Import::ImportSource, source);
    });
}

}  // namespace Ostrel

// Belongs in one source file only: the header's extern counterpart refers other users to this
// instance, which lets plug-ins and program share one registry.
VM_SINGLETON_INSTANTIATE(Ostrel::VrEntityFactory);
