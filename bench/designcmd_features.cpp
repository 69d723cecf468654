// Edits of entities whose features were added through the modelling plug-in's commands, against the same
// VBrepTools calls made directly and against bare kernel calls, in one run:
//   /0  box 100 x 60 x 40 filleted by the Fillet command, radius then set to 5; the box length changes;
//   /1  filled rectangle 100 x 60 extruded to 40 by the Extrude editor, filleted 5; the height changes;
//   /2  box 500 x 20 x 20 with 50 cylinders r = 4 cut by 50 BooleanCut commands; the box width changes.
// Each iteration is one change (two values in turn) up to the entity's new stable shape. BM_CutCommand
// runs BooleanCut once more on the 50-cut box (a new small cylinder each time) against one direct cut
// plus the cylinder's build, on the bare result (/0) and on the result meshed as a shown one is (/1).
// BM_CutSameShape times both on the very same shown box in one session. The view draws nothing: what
// is measured is the modelling, not the frame.
#define OCC_CONVERT_SIGNALS

#include "bench/support/ReporterMain.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/tests/support/DesignTestViews.h"
#include "designdata/tests/support/RealPlugins.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "geom/VTopoFaceExplor.h"
#include "geom/VTopoShape.h"
#include "geomex/VParameterNames.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmEditorMgr.h"
#include "core/param/VrParameterItem.h"
#include "core/param/VrParameterManager.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "vizbridge/VStableShape.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Ostrel;
using VMath::Vector3;

namespace {

const char* kCaseNames[] = {"fillet box", "fillet extrusion", "50 cuts"};
constexpr double kRadius = 5.0;
constexpr int kHoles = 50;

// The first state and the changed one of the edited value, per case.
const Vector3 kBoxSizes[2] = {Vector3(100, 60, 40), Vector3(110, 60, 40)};
const double kHeights[2] = {40.0, 44.0};
const Vector3 kBarSizes[2] = {Vector3(500, 20, 20), Vector3(500, 24, 20)};

double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

double Volume(const VrEntity& entity)
{
    double volume = 0.0;
    for (const VTopoShape* shape : entity.GetShape()->GetTopoShape())
        volume += Volume(shape->GetShape());
    return volume;
}

class QuietView : public DesignTest::RecordingView {
public:
    using RecordingView::RecordingView;
    void Draw(unsigned) override {}
};

// A design in a view, with the plug-ins, driven as a user would: picks, commands, editor clicks.
struct Session {
    VmDocument3d doc;
    QuietView view{&doc};
    bool ready = false;

    Session()
    {
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(64, 64));
        ready = DesignTest::LoadRealPlugins({L"libVelDesignCmd.so"}) && view.Initialize(VmHandle());
    }
    ~Session() { view.Destroy(); }

    VmViewContext3d& Context() { return *view.Context(); }
    void Select(const std::vector<VmEntityNode*>& nodes)
    {
        Context().clearSelection();
        for (VmEntityNode* node : nodes)
            Context().getSelectionSet()->AddItem(new VSelectedInstance(node, 1.0));
    }
    bool Run(const wchar_t* command)
    {
        return TSingleton<VmCommandRoute>::Instance().executeCommand(command, view.Context());
    }
    void Click(const Vector3& point)
    {
        VmContextEvent event(0, 0, 0);
        event.SetWorldPoint(point);
        view.GetEditorMgr()->onLButtonDown(event);
    }
    // The shown shape is converted as a frame would convert it.
    static void Shown(VmEntityNode* node) { node->GetEntity()->GetShape()->GetPrsShape(); }
};

VmEntityNode* Cylinder(Session& s, double x, double radius)
{
    return s.Context().AddEntity(VrEntityFactory::MakeCylinder(Vector3(x, 10, -1), Vector3(0, 0, 1), radius, 22));
}

// The case's entity, made through the commands, and the entity parameter its edit changes.
VmEntityNode* MakeCase(Session& s, int which, VrParameterItem*& edited)
{
    VmEntityNode* node = nullptr;
    if (which == 0) {
        node = s.Context().AddEntity(VrEntityFactory::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), kBoxSizes[0]));
        s.Select({node});
        if (!s.Run(L"Fillet"))
            return nullptr;
        edited = node->GetEntity()->GetBuildParameter()->FindParameter(Box::Size);
    } else if (which == 1) {
        node = s.Context().AddEntity(VrEntityFactory::MakeRectangle(Vector3(0, 0, 0), Vector3(100, 60, 0), true));
        s.Select({node});
        if (!s.Run(L"Extrude"))
            return nullptr;
        s.view.GetEditorMgr()->getEditor()->setSnapFlags(VmSnapFlags::None);
        s.Click(Vector3(0, 0, 0));
        s.Click(Vector3(0, 0, kHeights[0]));
        s.Select({node});
        if (!s.Run(L"Fillet"))
            return nullptr;
        edited = node->GetEntity()->GetBuildParameter()->FindParameter(Extrude::Height);
    } else {
        node = s.Context().AddEntity(VrEntityFactory::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), kBarSizes[0]));
        for (int i = 0; i < kHoles; ++i) {
            VmEntityNode* tool = Cylinder(s, 5.0 + 10 * i, 4.0);
            Session::Shown(node);
            Session::Shown(tool);
            s.Select({node, tool});
            if (!s.Run(L"BooleanCut"))
                return nullptr;
        }
        edited = node->GetEntity()->GetBuildParameter()->FindParameter(Box::Size);
    }
    if (which != 2) {
        VrParameterItem* radius = node->GetEntity()->GetBuildParameter()->FindParameter(Fillet::Radius);
        if (!radius)
            return nullptr;
        SetItemValue(radius, kRadius);
        if (!node->GetEntity()->Regenerate())
            return nullptr;
    }
    return edited ? node : nullptr;
}

bool Change(VrParameterItem& item, int which, int turn)
{
    if (which == 1)
        SetItemValue(&item, kHeights[turn]);
    else
        SetItemValue(&item, which == 0 ? kBoxSizes[turn] : kBarSizes[turn]);
    return true;
}

void BM_CommandPath(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    Session s;
    VrParameterItem* edited = nullptr;
    VmEntityNode* node = s.ready ? MakeCase(s, which, edited) : nullptr;
    if (!node) {
        state.SkipWithError("the session or the case could not be made");
        return;
    }
    VrEntity& entity = *node->GetEntity();
    int turn = 0;
    for (auto _ : state) {
        turn = 1 - turn;
        Change(*edited, which, turn);
        const std::shared_ptr<VStableShape> before = entity.GetShape();
        if (!entity.Regenerate() || entity.GetShape() == before) {
            state.SkipWithError("rebuild failed");
            return;
        }
    }
    if (turn == 1) {
        Change(*edited, which, 0);
        entity.Regenerate();
    }
    state.SetLabel(kCaseNames[which]);
    state.counters["volume"] = Volume(entity);
}

// A cylinder solid as the cylinder source makes it: the kernel layer's shell closed into a solid.
std::unique_ptr<VTopoShape> DirectCylinder(double x, double radius)
{
    std::unique_ptr<VTopoShape> shell(VBrepTools3d::MakeCylinder(Vector3(x, 10, -1), Vector3(0, 0, 1), radius, 22, 360));
    return std::unique_ptr<VTopoShape>(shell ? VBrepTools::MakeSolid({shell.get()}) : nullptr);
}

// The same modelling operations through VelGeom's VBrepTools.
std::unique_ptr<VTopoShape> ToolsCase(int which, int turn)
{
    if (which == 0) {
        std::unique_ptr<VTopoShape> box(VBrepTools3d::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), kBoxSizes[turn]));
        return std::unique_ptr<VTopoShape>(box ? VBrepTools::Fillet(box.get(), kRadius) : nullptr);
    }
    if (which == 1) {
        const Vector3 corners[5] = {Vector3(0, 0, 0), Vector3(0, 60, 0), Vector3(100, 60, 0), Vector3(100, 0, 0),
                                    Vector3(0, 0, 0)};
        std::vector<std::unique_ptr<VTopoShape>> lines;
        std::list<VTopoShape*> list;
        for (int j = 0; j < 4; ++j) {
            lines.emplace_back(VBrepTools::MakeLine(corners[j], corners[j + 1]));
            list.push_back(lines.back().get());
        }
        std::unique_ptr<VTopoShape> wire(VBrepTools::MakeWire(list));
        std::unique_ptr<VTopoShape> face(wire ? VBrepTools::MakeFace(wire.get()) : nullptr);
        std::unique_ptr<VTopoShape> solid(face ? VBrepTools::Extrude(face.get(), kHeights[turn], Vector3(0, 0, 1))
                                               : nullptr);
        return std::unique_ptr<VTopoShape>(solid ? VBrepTools::Fillet(solid.get(), kRadius) : nullptr);
    }
    std::unique_ptr<VTopoShape> result(VBrepTools3d::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), kBarSizes[turn]));
    for (int i = 0; i < kHoles && result; ++i) {
        std::unique_ptr<VTopoShape> hole = DirectCylinder(5.0 + 10 * i, 4.0);
        result.reset(hole ? VBrepTools::Boolean(result.get(), hole.get(), BOOLEAN_CUT) : nullptr);
    }
    return result;
}

void BM_VBrepTools(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    std::unique_ptr<VTopoShape> result;
    int turn = 0;
    for (auto _ : state) {
        turn = 1 - turn;
        result = ToolsCase(which, turn);
        if (!result) {
            state.SkipWithError("an operation failed");
            return;
        }
    }
    result = ToolsCase(which, 0);
    state.SetLabel(kCaseNames[which]);
    state.counters["volume"] = result ? Volume(result->GetShape()) : 0.0;
}

TopoDS_Shape FilletAll(const TopoDS_Shape& shape)
{
    BRepFilletAPI_MakeFillet fillet(shape);
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
        fillet.Add(kRadius, TopoDS::Edge(e.Current()));
    fillet.Build();
    return fillet.IsDone() ? fillet.Shape() : TopoDS_Shape();
}

// The kernel alone, without the result checks VBrepTools adds to fillets and booleans.
TopoDS_Shape BareCase(int which, int turn)
{
    if (which == 0) {
        const Vector3& size = kBoxSizes[turn];
        return FilletAll(BRepPrimAPI_MakeBox(size.x, size.y, size.z).Shape());
    }
    if (which == 1) {
        BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 0), gp_Pnt(0, 60, 0), gp_Pnt(100, 60, 0), gp_Pnt(100, 0, 0),
                                           Standard_True);
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(polygon.Wire()).Face();
        return FilletAll(BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, kHeights[turn])).Shape());
    }
    const Vector3& size = kBarSizes[turn];
    TopoDS_Shape result = BRepPrimAPI_MakeBox(size.x, size.y, size.z).Shape();
    for (int i = 0; i < kHoles; ++i) {
        const TopoDS_Shape hole =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5.0 + 10 * i, 10, -1), gp::DZ()), 4.0, 22).Shape();
        result = BRepAlgoAPI_Cut(result, hole).Shape();
    }
    return result;
}

void BM_Bare(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    TopoDS_Shape result;
    int turn = 0;
    for (auto _ : state) {
        turn = 1 - turn;
        result = BareCase(which, turn);
    }
    result = BareCase(which, 0);
    state.SetLabel(kCaseNames[which]);
    state.counters["volume"] = Volume(result);
}

// BooleanCut as one more step of the 50-cut box: a new small cylinder each time, its entity added and
// both shapes converted for the screen outside the timing. The command builds its copy of the cylinder's
// graph, as the reference builds its cylinder.
void BM_CutCommand(benchmark::State& state)
{
    Session s;
    VrParameterItem* edited = nullptr;
    VmEntityNode* node = s.ready ? MakeCase(s, 2, edited) : nullptr;
    if (!node) {
        state.SkipWithError("the session or the case could not be made");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++i;
        VmEntityNode* tool = Cylinder(s, 10.0 + 10 * ((i - 1) % (kHoles - 1)), 0.5 - 0.001 * i);
        Session::Shown(node);
        Session::Shown(tool);
        s.Select({node, tool});
        // The mesher's worker threads spin a while after their job; a frame would have ended by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        state.ResumeTiming();
        if (!s.Run(L"BooleanCut")) {
            state.SkipWithError("the cut was refused");
            return;
        }
    }
    state.counters["volume"] = Volume(*node->GetEntity());
}

// /0 on the bare result; /1 on the result meshed first, as a shape on screen is (the kernel's boolean is
// slower on meshed faces).
void BM_CutDirect(benchmark::State& state)
{
    std::unique_ptr<VTopoShape> result = ToolsCase(2, 0);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 1)
            BRepMesh_IncrementalMesh(result->GetShape(), VTopoFaceExplor::GetTolerance(), Standard_False, 0.5,
                                     Standard_True);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        state.ResumeTiming();
        ++i;
        std::unique_ptr<VTopoShape> hole = DirectCylinder(10.0 + 10 * ((i - 1) % (kHoles - 1)), 0.5 - 0.001 * i);
        result.reset(hole ? VBrepTools::Boolean(result.get(), hole.get(), BOOLEAN_CUT) : nullptr);
        if (!result) {
            state.SkipWithError("the cut was refused");
            return;
        }
    }
    state.counters["volume"] = Volume(result->GetShape());
}

// The command's own share: on the very same shown box, one direct cut with the tool's build (result
// dropped), then the BooleanCut command. Both kernel cuts then work on faces carrying the display mesh
// and presentation, which BM_CutDirect leaves out.
void BM_CutSameShape(benchmark::State& state)
{
    Session s;
    VrParameterItem* edited = nullptr;
    VmEntityNode* node = s.ready ? MakeCase(s, 2, edited) : nullptr;
    if (!node) {
        state.SkipWithError("the session or the case could not be made");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration direct{}, command{};
    int i = 0;
    for (auto _ : state) {
        const double x = 10.0 + 10 * (i % (kHoles - 1)), radius = 0.5 - 0.001 * (i + 1);
        ++i;
        VmEntityNode* tool = Cylinder(s, x, radius);
        Session::Shown(node);
        Session::Shown(tool);
        s.Select({node, tool});
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Clock::time_point start = Clock::now();
        {
            std::unique_ptr<VTopoShape> hole = DirectCylinder(x, radius);
            std::unique_ptr<VTopoShape> cut(
                hole ? VBrepTools::Boolean(node->GetEntity()->GetShape()->GetTopoShape().front(), hole.get(),
                                           BOOLEAN_CUT)
                     : nullptr);
            if (!cut) {
                state.SkipWithError("the direct cut was refused");
                return;
            }
        }
        direct += Clock::now() - start;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        start = Clock::now();
        if (!s.Run(L"BooleanCut")) {
            state.SkipWithError("the cut was refused");
            return;
        }
        command += Clock::now() - start;
    }
    const auto ms = [i](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / std::max(i, 1); };
    state.counters["direct_ms"] = ms(direct);
    state.counters["command_ms"] = ms(command);
    state.counters["ratio"] = ms(command) / ms(direct);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& args = run.run_name.args;
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args.substr(0, args.find('/')));
            if ((run.run_type == Run::RT_Iteration && run.repetitions <= 1) ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
                m_times[name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                run.run_name.function_name == "BM_CutSameShape" && run.counters.count("ratio"))
                m_sameShape = run.counters.at("ratio");
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (int c = 0; c < 3; ++c) {
            const std::string arg = "/" + std::to_string(c);
            const double path = Time("BM_CommandPath" + arg), tools = Time("BM_VBrepTools" + arg),
                         bare = Time("BM_Bare" + arg);
            if (path > 0 && tools > 0 && bare > 0)
                std::printf("%-16s command path / VBrepTools %.3f, command path / bare %.3f\n", kCaseNames[c],
                            path / tools, path / bare);
        }
        const double command = Time("BM_CutCommand"), direct = Time("BM_CutDirect/0"),
                     shown = Time("BM_CutDirect/1");
        if (command > 0 && direct > 0 && shown > 0)
            std::printf("51st cut        command / direct cut with the tool's build %.3f, on a meshed shape %.3f\n",
                        command / direct, command / shown);
        if (m_sameShape > 0)
            std::printf("51st cut        command / direct cut on the same shown shape %.3f\n", m_sameShape);
    }

private:
    double Time(const std::string& name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> m_times;
    double m_sameShape = 0.0;
};

}  // namespace

BENCHMARK(BM_CommandPath)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_VBrepTools)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Bare)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_CutCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(BM_CutDirect)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(BM_CutSameShape)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

int main(int argc, char** argv)
{
    return RunBenchmarksWith<RatioReporter>(argc, argv);
}
