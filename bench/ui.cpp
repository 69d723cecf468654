// The parameter grid and the splash window against the toolkit doing the same work directly. Windows
// need a display: run under tools/with-xvfb (build/bin/bench_ui).
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "ui/dialogs/VwSplashDlg.h"
#include "ui/grid/VwParameterGridCtrl.h"
#include "ui/model/VwNumberText.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/propgrid/props.h>
#include <wx/utils.h>

#include <cstdio>
#include <memory>

using namespace Ostrel;

namespace {

// A multiple of five, so Scene makes exactly 100 parameters of each value type.
const int kItems = 500;

// OnInit is overridden without calling the base class, whose version parses the command line. It
// creates no window either, because main builds the Scene itself once the toolkit is up.
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// 500 visible parameters, a fifth each of int, double, vector, text and flag.
struct Scene {
    Scene()
    {
        for (int i = 0; i < kItems; ++i) {
            wchar_t id[16];
            std::swprintf(id, 16, L"p%04d", i);
            VrValue* value;
            switch (i % 5) {
            case 0: value = new VrIntValue(i); break;
            case 1: value = new VrDoubleValue(i * 1.25); break;
            case 2: value = new VrVector3Value(VMath::Vector3(i, 0.5, -i)); break;
            case 3: value = new VrStringValue(L"text " + std::to_wstring(i)); break;
            // Only i = 4, 9, 14 and so on reach this case, so the parity test alternates the
            // flags: 4 gives true, 9 gives false.
            default: value = new VrBoolValue(i % 2 == 0); break;
            }
            manager.AddParameter(new VrParameterItem(id, value, VrParamDef(id, L"", L"about", false, true, false)));
        }
        frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"), wxPoint(0, 0), wxSize(500, 800));
        // Both grids have the same size and stand side by side, 10 pixels apart, so neither covers
        // the other and each has the same area to paint.
        grid = new VwParameterGridCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(240, 800));
        direct = new wxPropertyGrid(frame, wxID_ANY, wxPoint(250, 0), wxSize(240, 800));
        frame->Show();
        settle();
    }
    // Destroying the frame also takes both grids with it, as they are its child windows.
    ~Scene() { frame->Destroy(); }
    // Pumps events by hand, since no event loop ever runs here. Twenty rounds with 5 ms pauses
    // give the display about 100 ms to deliver the show, size and expose events before a benchmark
    // starts timing.
    static void settle()
    {
        for (int i = 0; i < 20; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxYieldIfNeeded();
            wxMilliSleep(5);
        }
    }
    // Refresh only marks the window as dirty. Update paints it at once, so the cost falls inside
    // the timed iteration instead of waiting for a later event.
    static void paint(wxWindow* w)
    {
        w->Refresh();
        w->Update();
    }

    VrParameterManager manager;
    wxFrame* frame;
    VwParameterGridCtrl* grid;
    wxPropertyGrid* direct;
};

// Set by main only while the benchmarks run. The scene can't be a static object, because its
// windows need an initialized toolkit.
Scene* s_scene = nullptr;

// The same rows made with the toolkit's own properties, values converted once.
void fillDirect(wxPropertyGrid* grid, const VrParameterManager& manager)
{
    // Removes the rows of the previous iteration, so that each pass builds all of them and the
    // names d0, d1 and so on stay unique. Freezing holds back redraws until Thaw.
    grid->Clear();
    grid->Freeze();
    int n = 0;
    for (auto it = manager.beginParameter(); it != manager.endParameter(); ++it, ++n) {
        const VrParameterItem* item = it->second.get();
        const wxString label(item->GetParamDef().GetCaption());
        const wxString name = wxString::Format("d%d", n);
        wxPGProperty* p;
        switch (item->GetValueType()) {
        case VrValue::VT_INT: p = new wxIntProperty(label, name, GetItemValue<int>(item)); break;
        case VrValue::VT_DOUBLE: p = new wxFloatProperty(label, name, GetItemValue<double>(item)); break;
        case VrValue::VT_BOOL: p = new wxBoolProperty(label, name, GetItemValue<bool>(item)); break;
        // A vector is shown as one line of text: the parameter with i = 2 becomes "2 0.5 -2".
        case VrValue::VT_VECTOR3: {
            const VMath::Vector3& v = GetItemValue<VMath::Vector3>(item);
            p = new wxStringProperty(label, name, wxString::Format("%g %g %g", v.x, v.y, v.z));
            break;
        }
        default: p = new wxStringProperty(label, name, wxString(GetItemValue<std::wstring>(item))); break;
        }
        p->SetHelpString(wxString(item->GetParamDef().GetDescription()));
        // The grid takes ownership of the property and deletes it at the next Clear.
        grid->Append(p);
    }
    grid->Thaw();
}

void BM_DirectFill500(benchmark::State& state)
{
    for (auto _ : state) {
        fillDirect(s_scene->direct, s_scene->manager);
        Scene::paint(s_scene->direct);
    }
}
// Wall-clock time is used so that waiting outside this process's own CPU time, such as on the
// display, is counted too.
BENCHMARK(BM_DirectFill500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GridInitialize500(benchmark::State& state)
{
    for (auto _ : state)
        s_scene->grid->Initialize(&s_scene->manager);  // redraws the whole grid itself
}
BENCHMARK(BM_GridInitialize500)->Unit(benchmark::kMillisecond)->UseRealTime();

// One edit: the value written, every row refreshed from its item, the grid painted.
void BM_GridEdit500(benchmark::State& state)
{
    VwParameterGridCtrl* grid = s_scene->grid;
    grid->Initialize(&s_scene->manager);
    // Looked up once, outside the timed loop. The pointer stays usable because Initialize isn't
    // called again while the loop runs.
    wxPGProperty* row = grid->GetProperty(wxS("row2"));
    double value = 0;
    for (auto _ : state) {
        // The number grows with each pass, 1, 2, 3 and so on, so no pass writes the value of the
        // one before.
        value += 1;
        // Unlike SetPropertyValue, this call validates the value and sends the change event, as an
        // edit typed by a user would.
        grid->ChangePropertyValue(row, wxVariant(wxString(VwFormatReal(value))));
        Scene::paint(grid);
    }
}
BENCHMARK(BM_GridEdit500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Initialize again after one edit has gone through the grid.
void BM_GridInitializeAfterEdit500(benchmark::State& state)
{
    VwParameterGridCtrl* grid = s_scene->grid;
    grid->Initialize(&s_scene->manager);
    grid->ChangePropertyValue(grid->GetProperty(wxS("row2")), wxVariant(wxS("42.5")));
    for (auto _ : state)
        grid->Initialize(&s_scene->manager);
}
BENCHMARK(BM_GridInitializeAfterEdit500)->Unit(benchmark::kMillisecond)->UseRealTime();

class SleepTask : public VmSplashCallback {
public:
    void doTask(VmSplashMessage* message) override
    {
        // BM_TaskAlone passes null, as it has no window to report to.
        if (message)
            message->SetMessage(L"Working");
        wxMilliSleep(50);
    }
};

void BM_TaskAlone(benchmark::State& state)
{
    SleepTask task;
    for (auto _ : state)
        task.doTask(nullptr);
}
// The count is fixed at 10, which keeps the sleeping to about half a second.
BENCHMARK(BM_TaskAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Uses the same 50 ms task as BM_TaskAlone, so the difference between the two times is what the
// splash window adds.
void BM_SplashWithTask(benchmark::State& state)
{
    SleepTask task;
    for (auto _ : state)
        benchmark::DoNotOptimize(launchSplashDlg(&task));
}
BENCHMARK(BM_SplashWithTask)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

// Benchmark flags are taken out of argv first, so the toolkit doesn't see them. The application
// object must be set before wxEntryStart, which would otherwise look for one to create.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "bench_ui needs a display: run it through tools/with-xvfb\n");
        return 1;
    }
    {
        // The inner scope destroys the scene, and with it the frame, while the toolkit is still
        // running; OnExit and wxEntryCleanup must come after that.
        Scene scene;
        s_scene = &scene;
        benchmark::RunSpecifiedBenchmarks();
        s_scene = nullptr;
    }
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
