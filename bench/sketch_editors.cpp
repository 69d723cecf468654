// The sketch editors of the modelling plug-in, driven as a user drives them in a 3D view on the off-screen
// window: a mouse move of the spline editor at 200 vertices to its finished frame, and the last click of a
// filled rectangle to the drawn entity. Each against the same VBrepTools calls and one draw of their shapes
// in a bare VmTopoNode, in the same view. Every frame ends with glFinish (llvmpipe draws asynchronously).
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <list>
#include <vector>

#include "core/dll/VmDllObject.h"
#include "core/platform/VmMessageHook.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmTopoNode.h"
#include "designdata/tests/support/DesignTestViews.h"
#include "geom/VBrepTools.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmEditorMgr.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/platform/VGLTarget.h"
#include "vizbridge/VStableShape.h"

using namespace Ostrel;
using VMath::Vector3;

namespace {

constexpr int kSize = 512;
constexpr int kVertices = 200;

bool LoadPlugins()
{
    static VmDllObject geometry(L"./libVelGeomBuilder.so");
    static VmDllObject entities(L"./libVelEntityBuilder.so");
    static VmDllObject commands(L"./libVelDesignCmd.so");
    static const bool loaded = geometry.loadLibrary() && entities.loadLibrary() && commands.loadLibrary();
    return loaded;
}

// One design and one view on the off-screen window; the plug-ins loaded.
struct Session {
    VmDocument3d document;
    DesignTest::RecordingView view{&document};
    bool ok = false;

    Session()
    {
        VmSetMessageHook([](const std::wstring&, const std::wstring&) {});
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(kSize, kSize));
        ok = LoadPlugins() && view.Initialize(VmHandle());
    }
    ~Session() { view.Destroy(); }

    VmViewContext3d* context() { return view.Context(); }
    VmEditorMgr& editors() { return *view.GetEditorMgr(); }
    bool run(const wchar_t* command) { return TSingleton<VmCommandRoute>::Instance().executeCommand(command, context()); }

    // Waits for the frame the last update drew.
    void finishFrame()
    {
        VGLTarget* target = view.GetRenderWindow()->GetDevice()->GetDC();
        if (target->MakeCurrent()) {
            glFinish();
            target->Release();
        }
        view.policies.clear();
    }
    // The shapes of the preview's topology nodes.
    size_t previewShapes()
    {
        size_t count = 0;
        for (VRenderNode* item : *document.GetTempItemManagers().GetRenderList()) {
            if (auto* node = dynamic_cast<VmTopoNode*>(item))
                count += node->GetStableShape()->GetTopoShape().size();
        }
        return count;
    }
    // The world point a left click at the pixel gets.
    Vector3 worldPoint(double x, double y)
    {
        VmContextEvent event(x, y, 0);
        context()->Snap(event, VmSnapFlags::Workplane);
        return event.GetWorldPoint();
    }
    void click(double x, double y)
    {
        VmContextEvent event(x, y, VmMouseFlags::LeftButton);
        editors().onLButtonDown(event);
        VmContextEvent up(x, y, 0);
        editors().onLButtonUp(up);
    }
    void move(double x, double y)
    {
        VmContextEvent event(x, y, 0);
        editors().onMouseMove(event);
    }
};

// The i-th spline vertex: a wave across the middle of the window.
double WaveX(int i) { return 40.0 + i * (kSize - 80.0) / kVertices; }
double WaveY(int i) { return kSize / 2.0 + 120.0 * std::sin(i * 0.15); }

void BM_SplineEditorMove200(benchmark::State& state)
{
    Session session;
    if (!session.ok || !session.run(L"Spline")) {
        state.SkipWithError("no view or no spline command");
        return;
    }
    for (int i = 0; i < kVertices; ++i) {
        session.move(WaveX(i), WaveY(i));
        session.click(WaveX(i), WaveY(i));
    }
    int step = 0;
    for (auto _ : state) {
        session.move(kSize - 30.0, 60.0 + (++step % 2) * 4.0);
        session.finishFrame();
    }
    if (session.previewShapes() != 1)
        state.SkipWithError("the preview holds no spline");
    session.editors().abortEditor();
}

void BM_SplinePreviewDirect200(benchmark::State& state)
{
    Session session;
    if (!session.ok) {
        state.SkipWithError("no view");
        return;
    }
    std::vector<Vector3> vertices;
    for (int i = 0; i < kVertices; ++i)
        vertices.push_back(session.worldPoint(WaveX(i), WaveY(i)));
    vertices.push_back(Vector3());
    int step = 0;
    for (auto _ : state) {
        vertices.back() = session.worldPoint(kSize - 30.0, 60.0 + (++step % 2) * 4.0);
        session.context()->clearPreview();
        session.context()->preview(new VmTopoNode(VBrepTools::MakeSpline(vertices.data(), kVertices + 1)));
        session.context()->Update(4);
        session.finishFrame();
    }
    if (session.previewShapes() != 1)
        state.SkipWithError("the preview holds no spline");
}

void BM_FilledRectangleLastClick(benchmark::State& state)
{
    Session session;
    if (!session.ok) {
        state.SkipWithError("no view");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        session.document.RemoveAllEntity();
        session.run(L"RectangleFilled");
        session.move(150, 150);
        session.click(150, 150);
        session.move(350, 300);
        session.finishFrame();
        state.ResumeTiming();
        session.click(350, 300);
        session.finishFrame();
    }
    if (session.document.GetNodeCount() != 1)
        state.SkipWithError("the rectangle was not added");
}

void BM_FilledRectangleDirect(benchmark::State& state)
{
    Session session;
    if (!session.ok) {
        state.SkipWithError("no view");
        return;
    }
    const Vector3 a = session.worldPoint(150, 150), b = session.worldPoint(350, 300);
    const Vector3 corners[5] = {a, Vector3(a.x, b.y, b.z), b, Vector3(b.x, a.y, a.z), a};
    for (auto _ : state) {
        state.PauseTiming();
        session.context()->clearPreview();
        session.finishFrame();
        state.ResumeTiming();
        std::list<VTopoShape*> lines;
        for (int i = 0; i < 4; ++i)
            lines.push_back(VBrepTools::MakeLine(corners[i], corners[i + 1]));
        VTopoShape* wire = VBrepTools::MakeWire(lines);
        VTopoShape* face = wire ? VBrepTools::MakeFace(wire) : nullptr;
        for (VTopoShape* line : lines)
            delete line;
        delete wire;
        session.context()->preview(new VmTopoNode(face));
        session.context()->Update(33);
        session.finishFrame();
    }
}

BENCHMARK(BM_SplineEditorMove200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplinePreviewDirect200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledRectangleLastClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledRectangleDirect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
