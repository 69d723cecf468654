// Design files of 1,000 primitive entities (250 each of boxes, cones, cylinders and spheres): the
// save against TinyXML printing the same element tree, the open into a fresh document against
// TinyXML parsing the same text plus the same 1,000 primitives made directly through the kernel
// (what the open regenerates). The atomic save's fsync is timed apart, on a file of the same size.
#include "core/base/VmStringConverter.h"
#include "core/dll/VmDllObject.h"
#include "core/platform/VmPlatformFiles.h"
#include "data/VrEntityFactory.h"
#include "data/VrProject.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmSerializeDocument.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "geom/VTopoShape.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using namespace Ostrel;
using VMath::Vector3;

namespace {

// Every benchmark works on one scene and one file shared by the whole process. Ready loads the
// plug-ins first, and the first call of Scene then builds the document and saves it under File.
// The save benchmarks write that document out again, while the open and the TinyXML ones start
// from the saved text, so all of them handle the same design. The kernel benchmark repeats the
// scene's calls with the same placements and sizes. main deletes the file after the runs.
const int kEach = 250;
const Vector3 kUp(0, 0, 1);

// Each kind has its own row, 20 apart in y, and i steps 12.5 along x: Place(2, 3) is (37.7,
// 40.333..., 0.25).
Vector3 Place(int kind, int i) { return Vector3(12.5 * i + 0.1 * kind, 20.0 * kind + 1.0 / 3.0, 0.25); }

bool LoadPlugins()
{
    static VmDllObject geometry(L"./libVelGeomBuilder.so");
    static VmDllObject entities(L"./libVelEntityBuilder.so");
    // The result of the first call is kept, so a failed load is not tried again, and the entity
    // library is not loaded when the geometry one fails.
    static const bool loaded = geometry.loadLibrary() && entities.loadLibrary();
    return loaded;
}

const std::string& File()
{
    // The process id in the name keeps two runs at the same time from overwriting each other's
    // file.
    static const std::string file = platform::tempFolder() + "bench-designfiles-" + std::to_string(::getpid()) + ".velm";
    return file;
}

// The document of 1,000 primitives, made once; its file is saved once for the readers.
VmDocument3d* Scene()
{
    // Runs on the first call only, and needs the plug-ins loaded by then; Ready keeps that order.
    static VmDocument3d* doc = [] {
        auto* made = new VmDocument3d;
        for (int i = 0; i < kEach; ++i) {
            made->AddEntity(VrEntityFactory::MakeBox(Place(0, i), kUp, Vector3(3.3, 2.2, 1.1)));
            made->AddEntity(VrEntityFactory::MakeCone(Place(1, i), kUp, 2.5, 4.1, 1.2, 0.0));
            made->AddEntity(VrEntityFactory::MakeCylinder(Place(2, i), kUp, 1.0 / 3.0, 7.77));
            made->AddEntity(VrEntityFactory::MakeSphere(Place(3, i), 1.5));
        }
        // Saved here and not left to BM_Save, so the readers have their file even when a filter
        // leaves the save benchmarks out.
        VmSerializeDocument().Save(astring2wstring(File()), made);
        return made;
    }();
    return doc;
}

// Needs the file that Scene saves, so callers pass Ready first; a file that cannot be opened gives
// an empty string.
std::string Text()
{
    std::ifstream in(File(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Ready(benchmark::State& state)
{
    // The order matters: after a failed load the || stops before Scene, which would otherwise
    // build its one document without the builders. The count must be 4 * 250 = 1000.
    if (!LoadPlugins() || Scene()->GetProject()->GetEntityCount() != 4 * kEach) {
        state.SkipWithError("the plug-ins did not load");
        return false;
    }
    return true;
}

void BM_Save(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state) {
        if (!VmSerializeDocument().Save(astring2wstring(File()), Scene()))
            state.SkipWithError("the save failed");
    }
}

void BM_SaveIntoMemory(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state) {
        std::ostringstream out;
        // No file is touched here, so the gap to BM_Save is roughly the cost of getting the text
        // onto disk.
        VmSerializeDocument::WriteDesign(out, *Scene());
        benchmark::DoNotOptimize(out.tellp());
    }
}

void BM_TinyXmlPrint(benchmark::State& state)
{
    if (!Ready(state))
        return;
    TiXmlDocument tree;
    // Parsed once before the loop, so only the printing is timed.
    tree.Parse(Text().c_str());
    for (auto _ : state) {
        TiXmlPrinter printer;
        printer.SetIndent("    ");
        printer.SetLineBreak("\n");
        tree.Accept(&printer);
        benchmark::DoNotOptimize(printer.Size());
    }
}

// Writing the file's bytes and syncing them: what the atomic save adds to a plain write.
void BM_WriteAndFsync(benchmark::State& state, bool sync)
{
    if (!Ready(state))
        return;
    const std::string text = Text();
    // A separate file in the same folder: the shared design stays intact and the writes go to the
    // same file system.
    const std::string file = File() + ".sync";
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // A failed write returns -1 and a short one fewer bytes; both count as failure.
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            state.SkipWithError("the write failed");
        // The two registered variants differ only in this call, so subtracting their times leaves
        // the sync.
        if (sync)
            ::fsync(fd);
        ::close(fd);
    }
    std::remove(file.c_str());
}

void BM_Open(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state) {
        auto doc = std::make_unique<VmDocument3d>();
        if (!VmSerializeDocument().Open(astring2wstring(File()), doc.get()) ||
            doc->GetProject()->GetEntityCount() != 4 * kEach)
            state.SkipWithError("the open failed");
        // Freeing the opened document stays out of the time; making the empty one is in it.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_TinyXmlParse(benchmark::State& state)
{
    if (!Ready(state))
        return;
    // Read before the loop, so unlike BM_Open this does not time the file access.
    const std::string text = Text();
    for (auto _ : state) {
        TiXmlDocument tree;
        tree.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        benchmark::DoNotOptimize(tree.RootElement());
    }
}

void BM_KernelPrimitives(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state) {
        for (int i = 0; i < kEach; ++i) {
            // The unique_ptrs free the four shapes on each pass, so their destruction is part of
            // the time.
            std::unique_ptr<VTopoShape> box(VBrepTools3d::MakeBox(Place(0, i), kUp, Vector3(3.3, 2.2, 1.1)));
            std::unique_ptr<VTopoShape> cone(VBrepTools3d::MakeCone(Place(1, i), kUp, 2.5, 4.1, 1.2, 0.0));
            std::unique_ptr<VTopoShape> cylinder(VBrepTools3d::MakeCylinder(Place(2, i), kUp, 1.0 / 3.0, 7.77, 0.0));
            std::unique_ptr<VTopoShape> sphere(VBrepTools::MakeSphere(Place(3, i), 1.5));
            if (!box || !cone || !cylinder || !sphere)
                state.SkipWithError("the kernel made nothing");
        }
    }
}

}  // namespace

BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveIntoMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXmlPrint)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAndFsync, write, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAndFsync, write_fsync, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KernelPrimitives)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Nothing may use the file after this. If no benchmark ran there is no file, and the call just
    // fails.
    std::remove(File().c_str());
    return 0;
}
