// Every builder through the real plug-ins: its key, the steps, exposed items and grips of its entity,
// and the geometry the kernel reports after the entity regenerates.
#include "EntityTestSupport.h"

#include "core/base/VmStringConverter.h"
#include "core/config/VmLocalizationManager.h"
#include "core/platform/VmPlatformFiles.h"
#include "geomex/VParameterNames.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

using namespace EntityTest;

namespace {

// Checks the registered entity builders end to end. A global environment loads the plug-ins, adds
// marked translations and registers the test importers before the tests run. One table of cases
// then feeds two tests: the first compares each new entity's steps, grips, exposed items and
// regenerated geometry with the table, and the second stores the entities, has a separate seed
// reader process make them again and compares the texts. Two smaller tests check the builder keys
// and the plug-in name in the configuration.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Google Test runs no tests after a fatal failure in a global set-up, so a plug-in that
        // does not load stops the whole run here.
        ASSERT_TRUE(LoadPlugins()) << "the plug-ins did not load";
        // The "T:" prefix tells a translated text from its key: the box must show "T:Size", not
        // "Size". The rectangle's "Height" and the polygon's "Filled" are expected without it
        // although both keys have an entry, so those captions must be taken literally.
        VmLocalizationManager& texts = TSingleton<VmLocalizationManager>::Instance();
        for (const char* key : {"Size", "SizeOfBox", "Radius", "RadiusOfCone", "Height", "HeightOfCone", "RadiusTop",
                                "TopRadiusOfCone", "Angle", "AngleOfCone", "RadiusOfCylinder", "HeightOfCylinder",
                                "AngleOfCylinder", "RadiusOfSphere", "Filled", "FillArchDescription",
                                "FillFanDescription", "RadiusOfCircle", "FillCircleDescription", "MajorRadius",
                                "MajorRadiusOfEllipse", "MinorRadius", "MinorRadiusOfEllipse",
                                "FillEllipseDescription", "FileName", "FileNameDesciption", "FileFormat",
                                "FileFormatDescription"})
            texts.AddString(key, L"T:" + astring2wstring(key));
        RegisterTestImporters();
    }
};

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new Environment);

// The list is used twice: each key must be found in the factory, and its size must equal the
// number of distinct builders in the cases. A key added here therefore needs a case in Kinds as
// well.
const std::vector<std::wstring> kBuilderKeys = {
    L"VrBoxEntityBuilder",     L"VrConeEntityBuilder",      L"VrCylinderEntityBuilder", L"VrSphereEntityBuilder",
    L"VrArc3PtsEntityBuilder", L"VrArcEntityBuilder",       L"VrArchEntityBuilder",     L"VrCircleEntityBuilder",
    L"VrEllipseEntityBuilder", L"VrFanEntityBuilder",       L"VrImportEntityBuilder",   L"VrImportPrsEntityBuilder",
    L"VrLineEntityBuilder",    L"VrPolygonEntityBuilder",   L"VrPolylineEntityBuilder", L"VrRectangleEntityBuilder",
    L"VrSplineEntityBuilder"};

// Selects how the regenerated shape is measured; None skips the measurement and the face, edge and
// grip shape counts.
enum class Measure { Volume, Area, Length, None };

// One exposed build parameter: the id it is listed under and its texts after any translation.
struct Visible {
    std::wstring id;
    std::wstring caption;
    std::wstring description;
};

struct KindCase {
    const char* name;
    std::wstring builder;
    // Returns a raw pointer that the caller must take into ownership.
    std::function<VrEntity*()> make;
    std::vector<std::wstring> steps;
    std::vector<Visible> visible;
    // Counts the grip spheres only, not the step that lists them.
    int grips;
    Measure measure;
    double value;
    int faces;
    int edges;
};

// Keeps the graph's order, so comparing the result checks the sequence of steps as well as their
// kinds. Seeding depends on that sequence, as it finds stored steps by position.
std::vector<std::wstring> StepKinds(const VBuildManager& graph)
{
    std::vector<std::wstring> kinds;
    for (auto it = graph.beginBuilder(); it != graph.endBuilder(); ++it)
        kinds.push_back((*it)->getDynamicClassId().getName());
    return kinds;
}

// Mirrors how grips are made: 3 gives three "VSphereSource" and a closing "VMultiSource", while 0
// gives an empty list, as there is nothing to list.
std::vector<std::wstring> GripKinds(int grips)
{
    std::vector<std::wstring> kinds(static_cast<std::size_t>(grips), L"VSphereSource");
    if (grips > 0)
        kinds.push_back(L"VMultiSource");
    return kinds;
}

const double pi = M_PI;
const Vector3 O(0, 0, 0), Z(0, 0, 1);

// The expected sizes follow from the arguments by plain geometry. The cone with radii 2 and 1 and
// height 3 has the volume pi * 3 / 3 * (4 + 2 + 1) = 7 pi, so its last argument, 0.0, must still
// give the full solid.
std::vector<KindCase> Kinds()
{
    using F = VrEntityFactory;
    // Filled shapes are measured by area and open curves by length. The arc and the fan use the
    // same three points and both expect pi: a quarter circle of radius 2 is pi long and encloses
    // pi. The edge counts tell them apart, 1 for the arc and 3 for the fan with its two straight
    // sides.
    return {
        {"box", L"VrBoxEntityBuilder", [] { return F::MakeBox(O, Z, Vector3(2, 3, 4)); }, {L"VBoxSource"},
         {{L"Box_Size", L"T:Size", L"T:SizeOfBox"}}, 0, Measure::Volume, 24.0, 6, 12},
        {"cone", L"VrConeEntityBuilder", [] { return F::MakeCone(O, Z, 2.0, 3.0, 1.0, 0.0); }, {L"VConeSource"},
         {{L"Cone_Radius", L"T:Radius", L"T:RadiusOfCone"},
          {L"Cone_Height", L"T:Height", L"T:HeightOfCone"},
          {L"Cone_RadiusTop", L"T:RadiusTop", L"T:TopRadiusOfCone"},
          {L"Cone_Angle", L"T:Angle", L"T:AngleOfCone"}},
         0, Measure::Volume, 7.0 * pi, 3, 3},
        {"cylinder", L"VrCylinderEntityBuilder", [] { return F::MakeCylinder(O, Z, 1.0, 2.0); },
         {L"VCylinderSource"},
         {{L"Cylinder_Radius", L"T:Radius", L"T:RadiusOfCylinder"},
          {L"Cylinder_Height", L"T:Height", L"T:HeightOfCylinder"},
          {L"Cylinder_Angle", L"T:Angle", L"T:AngleOfCylinder"}},
         0, Measure::Volume, 2.0 * pi, 3, 3},
        {"sphere", L"VrSphereEntityBuilder", [] { return F::MakeSphere(Vector3(1, 2, 3), 5.0); }, {L"VSphereSource"},
         {{L"Sphere_Radius", L"T:Radius", L"T:RadiusOfSphere"}}, 1, Measure::Volume, 4.0 / 3.0 * pi * 125.0, 1, 3},
        {"three-point arc", L"VrArc3PtsEntityBuilder",
         [] { return F::MakeArc3Pts(Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0)); }, {L"VArc3PtsSource"},
         {}, 3, Measure::Length, pi, 0, 1},
        {"arc", L"VrArcEntityBuilder", [] { return F::MakeArc(O, Vector3(2, 0, 0), Vector3(0, 2, 0)); },
         {L"VArcSource"}, {}, 3, Measure::Length, pi, 0, 1},
        {"arch", L"VrArchEntityBuilder",
         [] { return F::MakeArch(Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), true); }, {L"VArchSource"},
         {{L"Arch_Filled", L"T:Filled", L"T:FillArchDescription"}}, 3, Measure::Area, pi / 2.0, 1, 2},
        {"circle", L"VrCircleEntityBuilder", [] { return F::MakeCircle(O, 3.0, Z, false); }, {L"VCircleSource"},
         {{L"Circle_Filled", L"T:Filled", L"T:FillCircleDescription"},
          {L"Circle_Radius", L"T:Radius", L"T:RadiusOfCircle"}},
         1, Measure::Length, 6.0 * pi, 0, 1},
        {"ellipse", L"VrEllipseEntityBuilder", [] { return F::MakeEllipse(O, 4.0, 2.0, Z, true); },
         {L"VEllipseSource"},
         {{L"Ellipse_Filled", L"T:Filled", L"T:FillEllipseDescription"},
          {L"Ellipse_MajorRadius", L"T:MajorRadius", L"T:MajorRadiusOfEllipse"},
          {L"Ellipse_MinorRadius", L"T:MinorRadius", L"T:MinorRadiusOfEllipse"}},
         1, Measure::Area, 8.0 * pi, 1, 1},
        {"fan", L"VrFanEntityBuilder", [] { return F::MakeFan(O, Vector3(2, 0, 0), Vector3(0, 2, 0), true); },
         {L"VFanSource"}, {{L"Fan_Filled", L"T:Filled", L"T:FillFanDescription"}}, 3, Measure::Area, pi, 1, 3},
        {"B-rep import", L"VrImportEntityBuilder",
         [] { return F::ImportFile(BrepBoxFile(), L"VImportBrepSource", false); }, {L"VImportBrepSource"},
         {{L"Import_FileURL", L"T:FileName", L"T:FileNameDesciption"},
          {L"Import_ImportSource", L"T:FileFormat", L"T:FileFormatDescription"}},
         0, Measure::Volume, 24.0, 6, 12},
        {"presentation import", L"VrImportPrsEntityBuilder",
         [] { return F::ImportFile(L"pictures/logo.png", L"TestOne", true); }, {},
         {{L"Import_FileURL", L"Source", L"File name"}, {L"Import_ImportSource", L"Format", L"Importer format"}}, 0,
         Measure::None, 0.0, 0, 0},
        {"line", L"VrLineEntityBuilder", [] { return F::MakeLine(O, Vector3(3, 4, 0)); }, {L"VLineSource"},
         {{L"Line_Length", L"Length", L"The length of the line"}}, 2, Measure::Length, 5.0, 0, 1},
        {"polygon", L"VrPolygonEntityBuilder",
         [] { return F::MakePolygon({O, Vector3(4, 0, 0), Vector3(4, 3, 0)}, true); }, {L"VPolygonSource"},
         {{L"Polygon_Filled", L"Filled", L"Filled the polygon"}}, 3, Measure::Area, 6.0, 1, 3},
        {"polyline", L"VrPolylineEntityBuilder",
         [] { return F::MakePolyline({O, Vector3(3, 4, 0), Vector3(3, 4, 5)}); }, {L"VPolylineSource"}, {}, 3,
         Measure::Length, 10.0, 0, 2},
        {"rectangle", L"VrRectangleEntityBuilder", [] { return F::MakeRectangle(O, Vector3(100, 50, 0), false); },
         {L"VLineSource", L"VLineSource", L"VLineSource", L"VLineSource", L"VWireMethod"},
         {{L"Height", L"Height", L"The height of the line"}, {L"Width", L"Width", L"The width of the line"}}, 4,
         Measure::Length, 300.0, 0, 4},
        {"filled rectangle", L"VrRectangleEntityBuilder",
         [] { return F::MakeRectangle(O, Vector3(100, 50, 0), true); },
         {L"VLineSource", L"VLineSource", L"VLineSource", L"VLineSource", L"VWireMethod", L"VFaceMethod"},
         {{L"Height", L"Height", L"The height of the line"}, {L"Width", L"Width", L"The width of the line"}}, 4,
         Measure::Area, 5000.0, 1, 4},
        {"spline", L"VrSplineEntityBuilder", [] { return F::MakeSpline({O, Vector3(5, 0, 0)}); }, {L"VSplineSource"},
         {}, 2, Measure::Length, 5.0, 0, 1},
    };
}

}  // namespace

TEST(EntityBuilders, EveryKeyIsRegistered)
{
    const VrEntityFactory& factory = TSingleton<VrEntityFactory>::Instance();
    for (const std::wstring& key : kBuilderKeys) {
        const VrEntityBuilder* builder = factory.FindBuilder(key);
        ASSERT_NE(builder, nullptr) << vmstring2astring(key);
        // The class name must equal the lookup key, because an entity records its builder under
        // this name and is read back by it.
        EXPECT_EQ(builder->getDynamicClassId().getName(), key);
    }
    // Keys are case-sensitive: the lower-case spelling must find nothing.
    EXPECT_EQ(factory.FindBuilder(L"vrboxentitybuilder"), nullptr);
}

// The program loads the plug-in the shipped configuration names.
TEST(EntityBuilders, TheShippedConfigurationNamesThePlugin)
{
    VmConfigOption shipped;
    // The assertion ends the test when the file does not load, so the name below is compared only
    // with options that were read.
    ASSERT_TRUE(shipped.loadConfigFile());
    EXPECT_EQ(shipped.getOptions(L"PlatformPlugins")[L"EntityBuilder"], L"libVelEntityBuilder.so");
}

// Each entity is examined in two stages: its graph and items as made, then its geometry after
// Regenerate. The trace names the case in a failure message. A failed ASSERT ends the whole test,
// so the cases after it do not run, while a failed EXPECT lets the loop go on.
TEST(EntityBuilders, EveryKindMakesItsGraphAndGeometry)
{
    std::vector<std::wstring> seen;
    for (const KindCase& c : Kinds()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<VrEntity> entity(c.make());
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->GetEntityBuilder(), c.builder);
        seen.push_back(c.builder);
        EXPECT_EQ(entity->GetId(), -1);
        EXPECT_EQ(StepKinds(*entity->GetBuildManager()), c.steps);
        EXPECT_EQ(StepKinds(*entity->GetGripManager()), GripKinds(c.grips));
        EXPECT_EQ(entity->GetBuildManager()->GetOutput(), nullptr) << "made unbuilt";

        std::vector<Visible> visible;
        const VrParameterManager& parameters = *entity->GetBuildParameter();
        for (auto it = parameters.beginParameter(); it != parameters.endParameter(); ++it) {
            const VrParamDef& def = it->second->GetParamDef();
            EXPECT_TRUE(def.IsVisible()) << vmstring2astring(it->first) << ": only exposed items are added";
            visible.push_back({it->first, def.GetCaption(), def.GetDescription()});
        }
        // The manager lists its items by id.
        std::vector<Visible> expected = c.visible;
        // The table need not be in id order. The cone lists radius, height, top radius and angle,
        // but the manager gives Cone_Angle, Cone_Height, Cone_Radius, Cone_RadiusTop.
        std::sort(expected.begin(), expected.end(), [](const Visible& a, const Visible& b) { return a.id < b.id; });
        // Fatal on purpose, as the loop below uses one index for both lists.
        ASSERT_EQ(visible.size(), expected.size());
        for (std::size_t i = 0; i < visible.size(); ++i) {
            EXPECT_EQ(visible[i].id, expected[i].id);
            EXPECT_EQ(visible[i].caption, expected[i].caption) << vmstring2astring(visible[i].id);
            EXPECT_EQ(visible[i].description, expected[i].description) << vmstring2astring(visible[i].id);
        }

        ASSERT_TRUE(entity->Regenerate());
        // The presentation import must regenerate too, but it has no build source and so no solid,
        // face or curve to measure.
        if (c.measure == Measure::None)
            continue;
        const TopoDS_Shape shape = Compound(*entity->GetShape());
        const double measured = c.measure == Measure::Volume ? Volume(shape)
                                : c.measure == Measure::Area ? Area(shape)
                                                             : Length(shape);
        // The tolerance is relative: 0.005 for the area of 5000, 0.000005 for the line of length
        // 5. An expected value of 0 would leave no tolerance at all, but that case has already
        // been skipped.
        EXPECT_NEAR(measured, c.value, 1e-6 * c.value);
        EXPECT_EQ(Count(shape, TopAbs_FACE), c.faces);
        EXPECT_EQ(Count(shape, TopAbs_EDGE), c.edges);
        // The grip shape holds one entry per grip, not per grip step: the line has three grip
        // steps, two spheres and their list, and must give 2.
        EXPECT_EQ(static_cast<int>(entity->GetGripShape()->GetTopoShape().size()), c.grips);
    }
    std::sort(seen.begin(), seen.end());
    // unique drops only adjacent duplicates, hence the sort before it. The 18 cases come down to
    // 17 keys because the rectangle builder appears both open and filled.
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.size(), kBuilderKeys.size());
}

namespace {

// Runs the seed reader on the stored file and returns its exit status (-1 when it did not run).
int RunSeedReader(const std::string& stored, const std::string& output)
{
    // The reader is looked up in the test executable's own folder, so both programs have to be
    // placed together.
    const std::string program = platform::executableFolder() + "/VelEntityBuilderSeedReader";
    // posix_spawn takes a null-terminated array of non-const pointers, hence the casts and the
    // last element. The strings belong to the caller and to program, and outlive the call.
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(stored.c_str()),
                               const_cast<char*>(output.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawn returns an error number, 0 on success. A program that cannot be executed may
    // instead show up as a child with exit status 127, which the caller's comparison with 0
    // rejects as well.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // A child ended by a signal has no exit status, so it gives -1 like one that never started.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The records of a stored text, one per entity.
std::vector<std::wstring> Records(const std::wstring& text)
{
    std::vector<std::wstring> records;
    std::wistringstream in(text);
    std::wstring record;
    for (std::wstring line; std::getline(in, line);) {
        record += line + L"\n";
        // A match at position 0 means the line begins with the marker. Such a line closes the
        // record and is part of it; text after the last marker belongs to no record and is
        // dropped.
        if (line.rfind(L"regenerated", 0) == 0 || line.rfind(L"no ", 0) == 0) {
            records.push_back(record);
            record.clear();
        }
    }
    return records;
}

}  // namespace

// A design file is read back by finding each entity's builder by name and matching steps by id: a
// builder seeded from the stored graph in a fresh process, whose builders hold only their defaults
// (no points, no source kind), makes the same graph, grips and constraints again.
TEST(EntityBuilders, ABuilderSeededInAFreshProcessMakesTheSameGraph)
{
    std::vector<std::unique_ptr<VrEntity>> entities;
    for (const KindCase& c : Kinds())
        entities.emplace_back(c.make());
    // Two edited entities join the table, the line going from length 5 to 10 and the rectangle
    // from width 100 to 40. Their stored graphs thus differ from what the builders first made, and
    // the rectangle also starts away from the origin, where the default corner lies.
    entities.emplace_back(VrEntityFactory::MakeLine(O, Vector3(3, 4, 0)));
    SetItemValue(entities.back()->GetBuildParameter()->FindParameter(Line::Length), 10.0);
    entities.emplace_back(VrEntityFactory::MakeRectangle(Vector3(1, 2, 3), Vector3(101, 52, 3), true));
    SetItemValue(entities.back()->GetBuildParameter()->FindParameter(L"Width"), 40.0);

    // The process id in the name keeps test runs at the same time from writing to one file.
    const std::string stored = ::testing::TempDir() + "entitybuilder_stored_" + std::to_string(getpid());
    const std::string output = stored + ".out";
    std::wstring expected;
    {
        // The stream lives in a block of its own so that it is flushed and closed before the
        // reader process opens the file.
        std::wofstream out(stored);
        for (const std::unique_ptr<VrEntity>& entity : entities) {
            ASSERT_NE(entity, nullptr);
            // Regenerating comes before storing, so the text holds the graph after the edited
            // values have passed through it.
            ASSERT_TRUE(entity->Regenerate());
            out << Store(*entity);
            // The expected text has an extra result line per entity that the stored file lacks:
            // the reader must report that the entity it made also regenerates. Records uses the
            // same line to find where an entity ends.
            expected += Store(*entity) + L"regenerated\t1\n";
        }
        ASSERT_TRUE(out.good());
    }
    ASSERT_EQ(RunSeedReader(stored, output), 0);
    std::wifstream in(output);
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::wstring made((std::istreambuf_iterator<wchar_t>(in)), std::istreambuf_iterator<wchar_t>());
    // Both files are removed before the comparisons, so a mismatch there leaves nothing behind.
    std::remove(stored.c_str());
    std::remove(output.c_str());

    const std::vector<std::wstring> want = Records(expected), got = Records(made);
    // The counts must agree before records are paired by index; comparing them one by one then
    // limits a failure message to the entity that differs.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(vmstring2astring(got[i]), vmstring2astring(want[i]));
}
