// The document commands run through the command route in a 3D view, against the calls they make
// done directly in the same run: removing 10,000 selected nodes against ClearSelection and
// RemoveEntity in a loop; importing a plate with 100 holes against ImportFile and AddEntity (one
// ReadBrepFile inside, also timed alone); exporting 1,000 selected boxes against SaveBrepFile of the
// same shapes. The view draws nothing, so neither side pays for the redraw that follows.
#include "core/dll/VmDllObject.h"
#include "core/dll/VmProgressIndicator.h"
#include "core/platform/VmFileDialogHook.h"
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "data/VrProject.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmExportCommand.h"
#include "designdata/VmView3d.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShape.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandRoute.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Ostrel;
using VMath::Vector3;

namespace {

// The statics load the two libraries once per process and keep the result, so later designs pay
// nothing and a failed load is not tried again. If the geometry library fails, the entity library
// is not attempted.
bool LoadPlugins()
{
    static VmDllObject geometry(L"./libVelGeomBuilder.so");
    static VmDllObject entities(L"./libVelEntityBuilder.so");
    static const bool loaded = geometry.loadLibrary() && entities.loadLibrary();
    return loaded;
}

class QuietView : public VmView3d {
public:
    explicit QuietView(VmDocument* document) : VmView3d(document, std::make_unique<VRenderWindowOffscene>()) {}
    void Draw(unsigned) override {}
};

// A design in an initialised view; every file dialog answers with the path it holds.
struct Design {
    Design()
    {
        // The final 0 keeps a value already in the environment, so a run can choose another
        // platform or renderer. Both must be set before view.Initialize brings up the off-screen
        // window.
        setenv("EGL_PLATFORM", "surfaceless", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(64, 64));
        ready = LoadPlugins() && view.Initialize(VmHandle());
        // The hook captures this and reads answer when a dialog is asked for, so a benchmark may
        // set the path after construction.
        VmSetFileDialogHook([this](const VmFileDialogRequest&, std::wstring& path) {
            path = answer;
            return true;
        });
    }
    ~Design()
    {
        // The hook points into this object, so it goes first; the selection is then emptied while
        // the view, its context and the document's nodes still exist.
        VmSetFileDialogHook(nullptr);
        context()->clearSelection();
        view.Destroy();
    }
    VmViewContext3d* context() { return static_cast<VmViewContext3d*>(view.GetViewContext()); }
    bool Run(const wchar_t* name) { return TSingleton<VmCommandRoute>::Instance().executeCommand(name, context()); }

    // Declared before view, which takes its address; members die in reverse order, so the document
    // outlives the view.
    VmDocument3d doc;
    QuietView view{&doc};
    std::wstring answer;
    bool ready = false;
};

std::wstring Temp(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / name).wstring();
}

// --- Remove of 10,000 selected nodes.

constexpr int kNodes = 10000;

// Nodes showing one entity (the project's), each selected; the last one hovered too.
std::vector<int> SelectNodes(Design& design, VrEntity* entity)
{
    std::vector<int> ids;
    for (int i = 0; i < kNodes; ++i) {
        auto* node = new VmEntityNode(entity);
        design.doc.AddEntityNode(node);
        design.context()->getSelectionSet()->AddItem(new VSelectedInstance(node, 1.0));
        ids.push_back(static_cast<int>(node->GetId()));
    }
    design.context()->getPreSelectionSet()->AddItem(
        new VSelectedInstance(design.doc.FindEntity(ids.back()), 1.0));
    return ids;
}

// Both variants share the set-up and the final check, and Command is a compile-time constant, so
// choosing the branch costs nothing in the timed part. One iteration removes all 10,000 nodes.
template <bool Command>
void Remove(benchmark::State& state)
{
    Design design;
    auto* entity = new VrEntity;
    // The project holds the entity, which has to survive the removals: every iteration builds its
    // new nodes on this same one.
    if (!design.ready || !design.doc.GetProject()->AddEntity(entity)) {
        state.SkipWithError("no view or plug-ins");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<int> ids = SelectNodes(design, entity);
        state.ResumeTiming();
        if (Command) {
            design.Run(VmCommandIds::Remove);
        } else {
            // The selection is emptied before the nodes go, so it holds no item for a removed
            // node.
            design.context()->clearSelection();
            for (int id : ids)
                design.doc.RemoveEntity(id);
        }
    }
    // Nodes missed in an iteration stay in the document, so one check after the loop is enough.
    if (design.doc.GetNodeCount() != 0)
        state.SkipWithError("nodes left");
}

void BM_RemoveCommand(benchmark::State& state) { Remove<true>(state); }
void BM_RemoveLoop(benchmark::State& state) { Remove<false>(state); }

// --- Import of a plate with 100 holes.

const std::wstring& PlateFile()
{
    // Built at most once per process, and a file left in the temporary directory by an earlier run
    // is reused. After changing the plate's dimensions, delete that file or rename it here, or the
    // old plate is still measured.
    static const std::wstring path = [] {
        const std::wstring file = Temp("velmora_bench_plate100.brep");
        if (!std::filesystem::exists(file)) {
            TopoDS_Compound holes;
            BRep_Builder builder;
            builder.MakeCompound(holes);
            // Centres run from 10 to 190 in steps of 20, so holes of radius 4 lie 12 apart and 6
            // from the plate's edge. Each cylinder spans z = -1 to 6, past both faces of the 5
            // thick plate, so no end face coincides with a plate face.
            for (int i = 0; i < 10; ++i)
                for (int j = 0; j < 10; ++j)
                    builder.Add(holes, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10 + 20 * i, 10 + 20 * j, -1),
                                                                       gp::DZ()),
                                                                4, 7)
                                           .Shape());
            // The compound serves as one tool, so a single boolean cuts all 100 holes.
            BRepAlgoAPI_Cut cut(BRepPrimAPI_MakeBox(200, 200, 5).Shape(), holes);
            BRepTools::Write(cut.Shape(), std::filesystem::path(file).string().c_str());
        }
        return file;
    }();
    return path;
}

void BM_ImportBrepCommand(benchmark::State& state)
{
    Design design;
    // Fetched before the loop, which keeps the building of the plate out of this timing.
    design.answer = PlateFile();
    for (auto _ : state) {
        if (!design.Run(VmCommandIds::ImportBrep))
            state.SkipWithError("the import failed");
    }
}

void BM_ImportFileAddEntity(benchmark::State& state)
{
    Design design;
    for (auto _ : state) {
        if (!design.doc.AddEntity(VrEntityFactory::ImportFile(PlateFile(), L"VImportBrepSource", false)))
            state.SkipWithError("the import failed");
    }
}

void BM_ReadBrepFile(benchmark::State& state)
{
    // The caller owns the shape returned, so freeing it is part of the time measured.
    for (auto _ : state)
        delete VBrepTools::ReadBrepFile(PlateFile(), nullptr);
}

// --- Export of 1,000 selected boxes.

constexpr int kBoxes = 1000;

void SelectBoxes(Design& design)
{
    // Boxes 10 wide at a step of 12 leave gaps of 2, so none touch; the last starts at x = 11988.
    for (int i = 0; i < kBoxes; ++i) {
        VmEntityNode* node =
            design.doc.AddEntity(VrEntityFactory::MakeBox(Vector3(12.0 * i, 0, 0), Vector3::UNIT_Z, Vector3(10, 10, 10)));
        if (node)
            design.context()->getSelectionSet()->AddItem(new VSelectedInstance(node, 1.0));
    }
}

void BM_ExportBrepCommand(benchmark::State& state)
{
    Design design;
    if (!design.ready) {
        state.SkipWithError("no view or plug-ins");
        return;
    }
    // Selected once, outside the timing: every iteration exports the same 1,000 boxes over the
    // same file.
    SelectBoxes(design);
    design.answer = Temp("velmora_bench_export_command.brep");
    for (auto _ : state) {
        if (!design.Run(VmCommandIds::ExportBrep))
            state.SkipWithError("the export failed");
    }
}

void BM_SaveBrepFile(benchmark::State& state)
{
    Design design;
    if (!design.ready) {
        state.SkipWithError("no view or plug-ins");
        return;
    }
    SelectBoxes(design);
    // Collected before the loop, so the timing covers the write and its progress indicator only.
    // The pointers are not freed here, and design must stay alive while they are used.
    const std::list<VTopoShape*> shapes = VmExportCommand::ShapesToExport(*design.context());
    const std::wstring path = Temp("velmora_bench_export_direct.brep");
    for (auto _ : state) {
        std::unique_ptr<VmProgressIndicator> indicator(VmProgressIndicator::Create());
        // The count catches a box that SelectBoxes could not add, which would make this side write
        // less than the 1,000 it stands for.
        if (shapes.size() != kBoxes || !VBrepTools::SaveBrepFile(shapes, path, indicator.get()))
            state.SkipWithError("the write failed");
    }
}

}  // namespace

BENCHMARK(BM_RemoveCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportBrepCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportFileAddEntity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBrepFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBrepCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBrepFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
