// One mouse event through a view's editor manager and camera controller against the bare camera
// operator call it ends in, in the same run: a Ctrl-left drag step (rotation), a Ctrl-right drag step
// (pan) and a wheel notch (zoom about the cursor); redraws per event are counted alongside. A plain
// move shows what the framework adds before a view kind's hover pick, which is not measured here.
#include "mvc/VmCameraControler.h"
#include "mvc/VmDisplayManager.h"
#include "mvc/VmDocument.h"
#include "mvc/VmView.h"
#include "mvc/VmViewContext.h"
#include "mvc/VmViewState.h"
#include "vizdb/VCamera.h"
#include "vizdb/VCameraOperator.h"
#include "vizdb/VViewport.h"

#include <benchmark/benchmark.h>

using namespace Ostrel;

namespace {

// Mouse events are sent to the editor manager of a minimal view and timed against direct calls on
// a camera operator that starts from the same setup. Bench registers a display manager whose
// factories supply the stub camera controller, context and state, then initializes the view. The
// controller applies each operation to the Eye inside the view and calls Draw, which only counts,
// so no rendering enters the times. Steps alternate in direction so that the camera does not drift
// away during a long run.
const VMath::Vector3 kCentre(0.0, 0.0, 0.0);

// A camera and viewport as a 3D view holds them.
struct Eye {
    // op works through pointers to its sibling members, so they are declared before it and are
    // constructed first. A copied Eye would have an operator still aimed at the original's camera
    // and viewport.
    Eye() : op(&camera, &viewport)
    {
        viewport.Reset(0, 0, 800, 600);
        viewport.SetScale(0.25);
        op.InitializeCamera(VMath::Vector3(0.0, -200.0, 100.0), kCentre);
    }
    VCamera camera;
    VViewport viewport;
    VCameraOperator op;
};

class BenchDocument : public VmDocument {
public:
    bool NewDocument(const std::wstring&) override { return true; }
    bool SaveDocument() override { return true; }
    bool OpenDocument() override { return true; }
};

class BenchView : public VmView {
public:
    // The name must match the one BenchDisplay is registered under, since it is what ties this
    // view to those factories.
    explicit BenchView(VmDocument* document) : VmView(document) { SetDisplayManagerName(L"BenchDisplay"); }
    void Draw(unsigned) override { ++draws; }
    long draws = 0;
    Eye eye;
};

// Carries out the controller's operations as the 3D controller does, without picking.
class BenchCamera : public VmCameraControler {
public:
    explicit BenchCamera(BenchView* view) : m_view(view) {}
    void fitRectangle(const VMath::Vector2& a, const VMath::Vector2& b) override { m_view->eye.op.FitRectangle(a, b); }
    void fitAll() override {}
    void zoom(int x, int y, int delta) override
    {
        m_view->eye.op.Zoom(delta, VMath::Vector2(x, y), VMath::Vector3(0.0, 0.0, 0.0));
    }
    void updateRotationCenter() override {}
    bool rotate(int x, int y) override
    {
        // The operator takes a movement, not a position, so the last position kept by the base
        // class is subtracted: a move from 400 to 401 gives 1. If the operator reports false, no
        // redraw is counted.
        if (!m_view->eye.op.FreeRotation(x - getLastX(), y - getLastY(), kCentre))
            return false;
        m_view->Draw(2);
        return true;
    }
    void pan(int dx, int dy) override
    {
        m_view->eye.op.Pan(dx, dy);
        m_view->Draw(2);
    }
    void setStdView(StandardView view) override { m_view->eye.op.SetStdView(view); }
    VmResult onMouseWheel(VmContextEvent& event) override
    {
        zoom(event.GetPixelX(), event.GetPixelY(), event.GetWheelDelta());
        m_view->Draw(2);
        return VmResultUsedUp;
    }

private:
    // Not owned; the view has to outlive its use here.
    BenchView* m_view;
};

class BenchState : public VmViewState {
public:
    using VmViewState::VmViewState;
    void SetRenderMode(unsigned) override {}
    unsigned GetRenderMode() const override { return 1; }
    void SetSelectFilter(unsigned) override {}
    unsigned GetSelectFilter() const override { return 32; }
    void SetShowGrid(bool) override {}
    bool IsShowGrid() const override { return false; }
    void SetShowBBox(bool) override {}
    bool IsShowBBox() const override { return false; }
};

class BenchDisplay : public VmDisplayManager {
public:
    BenchDisplay() : VmDisplayManager(L"BenchDisplay") {}
    VmCameraControler* CreateCameraControler(VmView* view) override
    {
        // The cast is unchecked, so only a BenchView may use this display manager's name.
        return new BenchCamera(static_cast<BenchView*>(view));
    }
    VmViewContext* CreateViewContext(VmView* view) override { return new VmViewContext(view); }
    VmViewState* CreateViewState(VmView* view) override { return new BenchState(view); }
};

struct Bench {
    Bench() : view(&document)
    {
        // The registration outlives a single Bench, and the benchmark functions build a new one on
        // each call, so the manager is added only if the name is not found. This comes before
        // Initialize so that the name is known by then.
        if (!VmDisplayManager::Find(L"BenchDisplay"))
            VmDisplayManager::Register(new BenchDisplay);
        view.Initialize(VmHandle());
    }
    // Declared before view, which receives its address, so it is also destroyed after the view.
    BenchDocument document;
    BenchView view;
};

constexpr unsigned kLeft = VmMouseFlags::LeftButton;
constexpr unsigned kRight = VmMouseFlags::RightButton;
constexpr unsigned kCtrl = VmMouseFlags::Control;

// Moves one pixel back and forth after pressing with the flags (none: no press), so the camera
// stays where it started.
void dragSteps(benchmark::State& state, unsigned flags)
{
    Bench b;
    VmEditorMgr& editors = *b.view.GetEditorMgr();
    VmContextEvent down(400, 300, flags);
    if (flags & kLeft)
        editors.onLButtonDown(down);
    if (flags & kRight)
        editors.onRButtonDown(down);
    int x = 400;
    for (auto _ : state) {
        // The press was at 400, so the first move goes to 401 and the next back to 400: each event
        // is a step of exactly one pixel.
        x = x == 400 ? 401 : 400;
        VmContextEvent move(x, 300, flags);
        benchmark::DoNotOptimize(editors.onMouseMove(move));
    }
    // draws covers the whole life of the view, so a redraw caused by the setup or the press is
    // spread over the iterations too. With 1000 moves, one such extra redraw shows as 0.001.
    state.counters["draws/event"] = benchmark::Counter(double(b.view.draws) / state.iterations());
}

void BM_RotateStepEditorMgr(benchmark::State& state) { dragSteps(state, kLeft | kCtrl); }

void BM_RotateStepBareOperator(benchmark::State& state)
{
    Eye eye;
    int dx = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eye.op.FreeRotation(dx, 0, kCentre));
        dx = -dx;
    }
}

void BM_PanStepEditorMgr(benchmark::State& state) { dragSteps(state, kRight | kCtrl); }

void BM_PanStepBareOperator(benchmark::State& state)
{
    Eye eye;
    int dx = 1;
    for (auto _ : state) {
        eye.op.Pan(dx, 0);
        // Reading the position back gives the result of Pan a use, so the call is not optimized
        // away.
        benchmark::DoNotOptimize(eye.camera.GetPosition());
        dx = -dx;
    }
}

void BM_PlainMoveEditorMgr(benchmark::State& state) { dragSteps(state, 0); }

void BM_WheelNotchEditorMgr(benchmark::State& state)
{
    Bench b;
    VmEditorMgr& editors = *b.view.GetEditorMgr();
    int16_t delta = 120;
    for (auto _ : state) {
        VmContextEvent wheel(300, 200, 0);
        wheel.SetWheelDelta(delta);
        benchmark::DoNotOptimize(editors.onMouseWheel(wheel));
        // Negating an int16_t yields an int, hence the cast back; 120 and -120 both fit.
        delta = static_cast<int16_t>(-delta);
    }
    state.counters["draws/event"] = benchmark::Counter(double(b.view.draws) / state.iterations());
}

void BM_WheelNotchBareOperator(benchmark::State& state)
{
    Eye eye;
    int delta = 120;
    for (auto _ : state) {
        eye.op.Zoom(delta, VMath::Vector2(300, 200), VMath::Vector3(0.0, 0.0, 0.0));
        benchmark::DoNotOptimize(eye.camera.GetPosition());
        delta = -delta;
    }
}

}  // namespace

BENCHMARK(BM_RotateStepEditorMgr);
BENCHMARK(BM_RotateStepBareOperator);
BENCHMARK(BM_PanStepEditorMgr);
BENCHMARK(BM_PanStepBareOperator);
BENCHMARK(BM_PlainMoveEditorMgr);
BENCHMARK(BM_WheelNotchEditorMgr);
BENCHMARK(BM_WheelNotchBareOperator);
BENCHMARK_MAIN();
