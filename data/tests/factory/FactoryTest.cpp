// The entity factory against recording builders registered under the builders' names: the order
// and values each creation function sets, skipped parameters, vetoes, failures and registration.
// Its own test binary: the factory is one per process and keeps what is registered.
#include <gtest/gtest.h>

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "data/VrEntityBuilder.h"
#include "data/VrEntityFactory.h"
#include "geomex/VParameterNames.h"

#include <dlfcn.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Ostrel;
using VMath::Vector3;
using Points = std::vector<Vector3>;

namespace {

// Records the order in which its parameters are put to the veto, refuses negative doubles, and
// creates an entity that carries a copy of every parameter as it was then.
class RecordingBuilder : public VrEntityBuilder {
public:
    // Register takes no separate name, so the class id built from this string is what the factory
    // files the builder under. That lets one class stand in for all seventeen builders.
    explicit RecordingBuilder(const std::wstring& name) : m_classId(name) {}

    // Returns the id of this instance rather than one per class, because instances of this class
    // must answer to different names.
    const VmClassId& getDynamicClassId() const override { return m_classId; }

    // T is deduced from the initial value and Trait picks the value class that goes with it. The
    // import rows name VrUrlTrait explicitly, since a plain std::wstring would otherwise get the
    // default trait and not compare equal to a VrUrlValue. Returning the builder itself lets the
    // rows below be written as one chain.
    template <class T, class Trait = VrDefaultTraitT<T>>
    RecordingBuilder* With(const std::wstring& id, const T& initial)
    {
        AddParameter<T, Trait>(GetParameterManager(), initial, id);
        return this;
    }

    // The caller owns the returned entity. Each item is copied, so the entity shows the builder's
    // state at this moment and a later creation call on the same builder cannot change it.
    VrEntity* CreateEntity() override
    {
        auto* entity = new VrEntity;
        // Stamps the entity with the builder's own name, which the tests compare with the name
        // they looked the builder up by.
        entity->SetEntityBuilder(getDynamicClassId().getName());
        for (auto it = GetParameterManager().beginParameter(); it != GetParameterManager().endParameter(); ++it)
            entity->GetBuildParameter()->AddParameter(new VrParameterItem(*it->second));
        return entity;
    }

    // Grows with each question put to the veto and is never emptied here. The builder outlives a
    // single test, so a test that compares this list has to clear it first.
    std::vector<std::wstring> asked;

protected:
    // The id is noted before the verdict, so a refused parameter appears in the list as well. A
    // double passes only if it is at least 0: 2.5 passes, -1.0 does not. A value of another type
    // gives a null cast result and is accepted.
    bool OnChangeParameter(const VrParameterItem& item) override
    {
        asked.push_back(item.GetId());
        const auto* number = dynamic_cast<const VrDoubleValue*>(item.GetValue());
        return !number || number->GetValue() >= 0.0;
    }

private:
    VmClassId m_classId;
};

const Vector3 kZero = Vector3::ZERO;

// Fills the process-wide factory once. The fixture calls this before each of its tests, and the
// static flag turns the later calls into no-ops, so the builders and whatever values they have
// picked up carry over from test to test.
void RegisterBuilders()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // A named empty list, so that With deduces the point vector type for the polygon, spline and
    // polyline rows.
    const Points none;
    VrEntityFactory& factory = TSingleton<VrEntityFactory>::Instance();
    // The initial values matter where a creation function leaves a parameter alone: MakeCylinder
    // sets no angle, so 360 stays in force until a test changes it. The pointers own nothing by
    // themselves; the loop below settles who deletes each builder.
    const std::vector<RecordingBuilder*> builders = {
        (new RecordingBuilder(L"VrLineEntityBuilder"))->With(Line::StartPoint, kZero)->With(Line::EndPoint, kZero),
        (new RecordingBuilder(L"VrRectangleEntityBuilder"))
            ->With(Line::StartPoint, kZero)
            ->With(Line::EndPoint, kZero)
            ->With(Rectangle::Filled, false),
        (new RecordingBuilder(L"VrCircleEntityBuilder"))
            ->With(Circle::Center, kZero)
            ->With(Circle::Direction, kZero)
            ->With(Circle::Radius, 1.0)
            ->With(Circle::Filled, false),
        (new RecordingBuilder(L"VrEllipseEntityBuilder"))
            ->With(Ellipse::Center, kZero)
            ->With(Ellipse::Direction, kZero)
            ->With(Ellipse::MajorRadius, 1.0)
            ->With(Ellipse::MinorRadius, 1.0)
            ->With(Ellipse::Filled, false),
        (new RecordingBuilder(L"VrArcEntityBuilder"))
            ->With(Arc::StartPoint, kZero)
            ->With(Arc::CenterPoint, kZero)
            ->With(Arc::EndPoint, kZero),
        (new RecordingBuilder(L"VrFanEntityBuilder"))
            ->With(Fan::StartPoint, kZero)
            ->With(Fan::CenterPoint, kZero)
            ->With(Fan::EndPoint, kZero)
            ->With(Fan::Filled, false),
        (new RecordingBuilder(L"VrArc3PtsEntityBuilder"))
            ->With(Arc3Pts::StartPoint, kZero)
            ->With(Arc3Pts::MiddlePoint, kZero)
            ->With(Arc3Pts::EndPoint, kZero),
        (new RecordingBuilder(L"VrArchEntityBuilder"))
            ->With(Arch::StartPoint, kZero)
            ->With(Arch::MiddlePoint, kZero)
            ->With(Arch::EndPoint, kZero)
            ->With(Arch::Filled, false),
        (new RecordingBuilder(L"VrPolygonEntityBuilder"))->With(Polygon::Vertics, none)->With(Polygon::Filled, false),
        (new RecordingBuilder(L"VrSplineEntityBuilder"))->With(Spline::Vertics, none),
        (new RecordingBuilder(L"VrPolylineEntityBuilder"))->With(Polyline::Vertics, none),
        (new RecordingBuilder(L"VrCylinderEntityBuilder"))
            ->With(Cylinder::Center, kZero)
            ->With(Cylinder::Direction, kZero)
            ->With(Cylinder::Radius, 1.0)
            ->With(Cylinder::Height, 1.0)
            ->With(Cylinder::Angle, 360.0),
        (new RecordingBuilder(L"VrSphereEntityBuilder"))->With(Sphere::Center, kZero)->With(Sphere::Radius, 1.0),
        (new RecordingBuilder(L"VrConeEntityBuilder"))
            ->With(Cone::Center, kZero)
            ->With(Cone::Direction, kZero)
            ->With(Cone::Radius, 1.0)
            ->With(Cone::Height, 1.0)
            ->With(Cone::RadiusTop, 0.0)
            ->With(Cone::Angle, 360.0),
        (new RecordingBuilder(L"VrBoxEntityBuilder"))
            ->With(Box::Start, kZero)
            ->With(Box::Direction, kZero)
            ->With(Box::Size, kZero),
        (new RecordingBuilder(L"VrImportEntityBuilder"))
            ->With<std::wstring, VrUrlTrait>(Import::FileURL, L"")
            ->With(Import::ImportSource, std::wstring()),
        // Lacks the importer name, which the factory then skips.
        (new RecordingBuilder(L"VrImportPrsEntityBuilder"))->With<std::wstring, VrUrlTrait>(Import::FileURL, L""),
    };
    // An accepted builder belongs to the factory from here on. A refused one is still owned here
    // and has to be deleted, or it would leak.
    for (RecordingBuilder* builder : builders) {
        if (!factory.Register(builder))
            delete builder;
    }
}

// The name must already be registered, because FindBuilder gives null for an unknown one and the
// result is dereferenced. The cast to a reference throws std::bad_cast if the name leads to a
// builder of another class.
RecordingBuilder& Recorder(const std::wstring& name)
{
    return dynamic_cast<RecordingBuilder&>(*TSingleton<VrEntityFactory>::Instance().FindBuilder(name));
}

// The plug-in test at the end does without this fixture, since it needs none of the recording
// builders.
class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterBuilders(); }
};

using Value = std::shared_ptr<VrValue>;

// Values are held by shared_ptr because the case table is built from an initializer list, which
// copies its elements; a unique_ptr would not allow that.
Value V(double x, double y, double z)
{
    return std::make_shared<VrVector3Value>(Vector3(x, y, z));
}
Value D(double d)
{
    return std::make_shared<VrDoubleValue>(d);
}
Value B(bool b)
{
    return std::make_shared<VrBoolValue>(b);
}
// Shared by the calls that pass the points and by the expected value, so both sides of the
// comparison come from the same list.
const Points kPoints = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
Value P()
{
    return std::make_shared<VrVector3ArrayValue>(kPoints);
}

// One row of the table: a label for failure messages, the builder that should be used, the call
// itself, and what that call should leave in the entity.
struct MakeCase {
    const char* call;
    const wchar_t* builder;
    // Deferred, so that the test can clear the builder's record before the call runs. The result
    // is an owning pointer.
    std::function<VrEntity*()> make;
    // Doubles as the expected order of veto questions, so the sequence of the pairs is part of the
    // check and not just their contents.
    std::vector<std::pair<std::wstring, Value>> expected;  // in the order the parameters are set
};

// Arguments: a = (1, 2, 3), b = (4, 5, 6), c = (7, 8, 9).
std::vector<MakeCase> Cases()
{
    // Nine different coordinates make any swap of arguments visible.
    const Vector3 a(1, 2, 3), b(4, 5, 6), c(7, 8, 9);
    // Argument order and setting order differ in places. MakeArc(a, b, c) takes the centre first
    // but sets the start first, so its row reads start (4, 5, 6), centre (1, 2, 3), end (7, 8, 9).
    // MakeArc3Pts takes the middle point last but sets it second.
    return {
        {"MakeLine(a, b)", L"VrLineEntityBuilder", [=] { return VrEntityFactory::MakeLine(a, b); },
         {{Line::StartPoint, V(1, 2, 3)}, {Line::EndPoint, V(4, 5, 6)}}},
        {"MakeRectangle(a, b, true)", L"VrRectangleEntityBuilder",
         [=] { return VrEntityFactory::MakeRectangle(a, b, true); },
         {{Line::StartPoint, V(1, 2, 3)}, {Line::EndPoint, V(4, 5, 6)}, {Rectangle::Filled, B(true)}}},
        {"MakeCircle(a, 2.5, b, true)", L"VrCircleEntityBuilder",
         [=] { return VrEntityFactory::MakeCircle(a, 2.5, b, true); },
         {{Circle::Center, V(1, 2, 3)}, {Circle::Direction, V(4, 5, 6)}, {Circle::Radius, D(2.5)},
          {Circle::Filled, B(true)}}},
        {"MakeEllipse(a, 3, 1.5, b, true)", L"VrEllipseEntityBuilder",
         [=] { return VrEntityFactory::MakeEllipse(a, 3.0, 1.5, b, true); },
         {{Ellipse::Center, V(1, 2, 3)}, {Ellipse::Direction, V(4, 5, 6)}, {Ellipse::MajorRadius, D(3.0)},
          {Ellipse::MinorRadius, D(1.5)}, {Ellipse::Filled, B(true)}}},
        {"MakeArc(centre a, start b, end c)", L"VrArcEntityBuilder", [=] { return VrEntityFactory::MakeArc(a, b, c); },
         {{Arc::StartPoint, V(4, 5, 6)}, {Arc::CenterPoint, V(1, 2, 3)}, {Arc::EndPoint, V(7, 8, 9)}}},
        {"MakeFan(centre a, start b, end c, true)", L"VrFanEntityBuilder",
         [=] { return VrEntityFactory::MakeFan(a, b, c, true); },
         {{Fan::StartPoint, V(4, 5, 6)}, {Fan::CenterPoint, V(1, 2, 3)}, {Fan::EndPoint, V(7, 8, 9)},
          {Fan::Filled, B(true)}}},
        {"MakeArc3Pts(start a, end b, middle c)", L"VrArc3PtsEntityBuilder",
         [=] { return VrEntityFactory::MakeArc3Pts(a, b, c); },
         {{Arc3Pts::StartPoint, V(1, 2, 3)}, {Arc3Pts::MiddlePoint, V(7, 8, 9)}, {Arc3Pts::EndPoint, V(4, 5, 6)}}},
        {"MakeArch(start a, end b, middle c, true)", L"VrArchEntityBuilder",
         [=] { return VrEntityFactory::MakeArch(a, b, c, true); },
         {{Arch::StartPoint, V(1, 2, 3)}, {Arch::MiddlePoint, V(7, 8, 9)}, {Arch::EndPoint, V(4, 5, 6)},
          {Arch::Filled, B(true)}}},
        {"MakePolygon(points, true)", L"VrPolygonEntityBuilder",
         [] { return VrEntityFactory::MakePolygon(kPoints, true); },
         {{Polygon::Vertics, P()}, {Polygon::Filled, B(true)}}},
        {"MakeSpline(points)", L"VrSplineEntityBuilder", [] { return VrEntityFactory::MakeSpline(kPoints); },
         {{Spline::Vertics, P()}}},
        {"MakePolyline(points)", L"VrPolylineEntityBuilder", [] { return VrEntityFactory::MakePolyline(kPoints); },
         {{Polyline::Vertics, P()}}},
        {"MakeCylinder(a, b, 2, 5)", L"VrCylinderEntityBuilder",
         [=] { return VrEntityFactory::MakeCylinder(a, b, 2.0, 5.0); },
         {{Cylinder::Center, V(1, 2, 3)}, {Cylinder::Direction, V(4, 5, 6)}, {Cylinder::Radius, D(2.0)},
          {Cylinder::Height, D(5.0)}}},
        {"MakeSphere(a, 2)", L"VrSphereEntityBuilder", [=] { return VrEntityFactory::MakeSphere(a, 2.0); },
         {{Sphere::Center, V(1, 2, 3)}, {Sphere::Radius, D(2.0)}}},
        {"MakeCone(a, b, 2, 5, 1, 90)", L"VrConeEntityBuilder",
         [=] { return VrEntityFactory::MakeCone(a, b, 2.0, 5.0, 1.0, 90.0); },
         {{Cone::Center, V(1, 2, 3)}, {Cone::Direction, V(4, 5, 6)}, {Cone::Radius, D(2.0)}, {Cone::Height, D(5.0)},
          {Cone::RadiusTop, D(1.0)}, {Cone::Angle, D(90.0)}}},
        {"MakeBox(a, b, c)", L"VrBoxEntityBuilder", [=] { return VrEntityFactory::MakeBox(a, b, c); },
         {{Box::Start, V(1, 2, 3)}, {Box::Direction, V(4, 5, 6)}, {Box::Size, V(7, 8, 9)}}},
        {"ImportFile(url, source, false)", L"VrImportEntityBuilder",
         [] { return VrEntityFactory::ImportFile(L"/tmp/part.brep", L"ImportBrep", false); },
         {{Import::FileURL, std::make_shared<VrUrlValue>(L"/tmp/part.brep")},
          {Import::ImportSource, std::make_shared<VrStringValue>(L"ImportBrep")}}},
        {"ImportFile(url, source, true), builder without a source", L"VrImportPrsEntityBuilder",
         [] { return VrEntityFactory::ImportFile(L"/tmp/logo.png", L"ImportImage", true); },
         {{Import::FileURL, std::make_shared<VrUrlValue>(L"/tmp/logo.png")}}},
    };
}

// For each row: clear the builder's record, make the entity, compare every listed parameter in the
// entity's own copy, then compare the order of the veto questions. A failed ASSERT leaves the
// test, so the rows after it are not run.
TEST_F(FactoryTest, EveryCreationFunctionSetsItsRowInOrder)
{
    for (const MakeCase& c : Cases()) {
        // Adds the row's label to any failure below, which would otherwise not tell which row it
        // came from.
        SCOPED_TRACE(c.call);
        RecordingBuilder& builder = Recorder(c.builder);
        builder.asked.clear();
        const std::unique_ptr<VrEntity> entity(c.make());
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->GetEntityBuilder(), c.builder);
        // A newly made entity has not been given an object id yet, which shows as -1.
        EXPECT_EQ(entity->GetObjectId(), -1);
        std::vector<std::wstring> order;
        for (const auto& [id, value] : c.expected) {
            order.push_back(id);
            // Looks in the entity and not in the builder, so this also checks that the value was
            // in place before CreateEntity copied it.
            const VrParameterItem* item = entity->GetBuildParameter()->FindParameter(id);
            ASSERT_NE(item, nullptr) << std::string(id.begin(), id.end());
            EXPECT_TRUE(item->GetValue()->IsEqual(*value)) << std::string(id.begin(), id.end());
        }
        // Comparing whole lists also catches a parameter set twice or one too many. For the import
        // builder without a source, the list must hold the file URL alone even though a source was
        // passed.
        EXPECT_EQ(builder.asked, order);
    }
}

// Builders keep state between calls: what a creation function does not set, or what the veto
// refuses, stays as the previous call or test left it.
TEST_F(FactoryTest, UnsetParametersKeepTheirLastValue)
{
    RecordingBuilder& cylinder = Recorder(L"VrCylinderEntityBuilder");
    // MakeCylinder has no angle argument, so 90 set directly on the builder should turn up in both
    // entities made below.
    SetParameterValue<double>(cylinder, Cylinder::Angle, 90.0);
    const std::unique_ptr<VrEntity> first(VrEntityFactory::MakeCylinder(Vector3::ZERO, Vector3::UNIT_Z, 2.0, 1.0));
    const std::unique_ptr<VrEntity> second(VrEntityFactory::MakeCylinder(Vector3::ZERO, Vector3::UNIT_Z, 3.0, 1.0));
    // Still 2 after the second call put 3 into the same builder, which shows that the entities
    // hold copies.
    EXPECT_EQ(GetParameterValue<double>(*first->GetBuildParameter(), Cylinder::Radius), 2.0);
    EXPECT_EQ(GetParameterValue<double>(*second->GetBuildParameter(), Cylinder::Radius), 3.0);
    EXPECT_EQ(GetParameterValue<double>(*first->GetBuildParameter(), Cylinder::Angle), 90.0);
    EXPECT_EQ(GetParameterValue<double>(*second->GetBuildParameter(), Cylinder::Angle), 90.0);

    // A refused value is set back: the sphere keeps its radius.
    const std::unique_ptr<VrEntity> sized(VrEntityFactory::MakeSphere(Vector3::ZERO, 4.0));
    // The centre is set before the radius, so it is taken over, while -1 is vetoed and the radius
    // falls back to the 4 of the call before. The refusal does not stop the entity from being
    // made.
    const std::unique_ptr<VrEntity> refused(VrEntityFactory::MakeSphere(Vector3::UNIT_Z, -1.0));
    EXPECT_EQ(GetParameterValue<double>(*refused->GetBuildParameter(), Sphere::Radius), 4.0);
    EXPECT_EQ(GetParameterValue<VMath::Vector3>(*refused->GetBuildParameter(), Sphere::Center), Vector3::UNIT_Z);
}

// Breaks the end point item of the line builder in two ways and checks the message of each
// exception, then checks that the start point, set earlier in the same call, is not rolled back.
TEST_F(FactoryTest, UnusableParameterThrowsAfterTheOnesBeforeIt)
{
    // This is the live item of the shared builder, not a copy, so what is attached to it affects
    // every later MakeLine in the process.
    VrParameterItem* end = Recorder(L"VrLineEntityBuilder").GetParameter(Line::EndPoint);
    // Turns the outcome into a string, so a call that unexpectedly succeeds fails the comparison
    // with a readable text. The delete disposes of the entity in that case.
    const auto makeLine = [] {
        try {
            delete VrEntityFactory::MakeLine(Vector3(9, 9, 9), Vector3(8, 8, 8));
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("(nothing thrown)");
    };
    // An item without any value object is one kind of unusable parameter; below, a double where a
    // vector is expected is the other.
    end->Attach(nullptr);
    EXPECT_EQ(makeLine(), "m_pValue of VrParameterItem is NULL!");
    end->Attach(new VrDoubleValue(1.0));
    EXPECT_EQ(makeLine(), "Mismatch value type");
    EXPECT_EQ(GetParameterValue<VMath::Vector3>(Recorder(L"VrLineEntityBuilder"), Line::StartPoint),
              Vector3(9, 9, 9));
    // Puts a vector value back, because the other tests use the same builder and may run after
    // this one.
    end->Attach(new VrVector3Value(Vector3::ZERO));
}

TEST_F(FactoryTest, RegistrationKeepsTheFirstBuilderOfAName)
{
    VrEntityFactory& factory = TSingleton<VrEntityFactory>::Instance();
    VrEntityBuilder* first = factory.FindBuilder(L"VrLineEntityBuilder");
    ASSERT_NE(first, nullptr);
    // Kept in a unique_ptr because a refused builder stays the caller's to delete.
    auto second = std::make_unique<RecordingBuilder>(L"VrLineEntityBuilder");
    EXPECT_FALSE(factory.Register(second.get()));
    EXPECT_FALSE(factory.Register(nullptr));
    EXPECT_EQ(factory.FindBuilder(L"VrLineEntityBuilder"), first);
    // Names are matched with regard to case, and an unknown name gives null rather than an
    // exception.
    EXPECT_EQ(factory.FindBuilder(L"vrlineentitybuilder"), nullptr);
    EXPECT_EQ(factory.FindBuilder(L"VrTorusEntityBuilder"), nullptr);
}

// The plug-in is never closed: the factory deletes its builder at exit.
TEST(FactoryPluginTest, BuilderRegisteredByAPluginIsFoundHere)
{
    const std::wstring name = L"VrPluginTestEntityBuilder";
    // The name must be unknown before the library is loaded, otherwise finding it afterwards would
    // prove nothing.
    EXPECT_EQ(TSingleton<VrEntityFactory>::Instance().FindBuilder(name), nullptr);
    // Static initialisers of the library run before dlopen returns, so its builder is registered
    // by the next line. RTLD_NOW resolves all symbols at once, which makes a missing one fail here
    // with a message from dlerror instead of at a later call.
    ASSERT_NE(dlopen(VEL_TEST_PLUGIN, RTLD_NOW), nullptr) << dlerror();
    // Succeeds only if the plug-in and this program reach the same factory instance; with one
    // instance on each side the builder would be missing here.
    VrEntityBuilder* builder = TSingleton<VrEntityFactory>::Instance().FindBuilder(name);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->getDynamicClassId().getName(), name);
    const std::unique_ptr<VrEntity> entity(builder->CreateEntity());
    EXPECT_EQ(entity->GetEntityBuilder(), name);
}

}  // namespace
