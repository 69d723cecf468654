// The box editor at its height step: one mouse move to the finished frame (glFinish on the EGL
// pbuffer) through the loaded plug-in, against the same kernel calls (the box and the height line)
// drawn once in a bare topology node of a design in the same view kind. The editor's move adds the
// event dispatch, the snap, the length dimension and the preview bookkeeping. A frame releases its
// context when it ends, so both make it current again (a begun frame, whose clear both pay) to wait
// for the rasteriser.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <list>

#include "designcmd/tests/harness/DesignCmdHarness.h"
#include "designdata/VmTopoNode.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "mvc/VmCommandIds.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"

using DesignCmdTest::Session;
using VMath::Vector3;

namespace {

void FinishFrame(Session& session)
{
    Ostrel::VRenderDeviceGL* device = session.View().GetRenderWindow()->GetDevice();
    if (device->BeginRender()) {
        glFinish();
        device->EndRender();
    }
}

const Vector3 kFirst(-40, -30, 0), kSecond(40, 30, 0);
// The cursor alternates between two height points, so every move changes the solid.
const Vector3 kHeights[2] = {Vector3(40, 50, 0), Vector3(40, 51, 0)};

void BM_BoxEditorHeightMove(benchmark::State& state)
{
    Session session;
    if (!session.Ready() || !session.Run(Ostrel::VmCommandIds::Box)) {
        state.SkipWithError("no session");
        return;
    }
    session.Click(kFirst);
    session.Click(kSecond);
    int i = 0;
    for (auto _ : state) {
        session.Move(kHeights[i++ & 1]);
        FinishFrame(session);
    }
    state.counters["shapes"] = static_cast<double>(session.Preview().shapes.size());
}
BENCHMARK(BM_BoxEditorHeightMove)->Unit(benchmark::kMillisecond);

void BM_BareTopoNodeFrame(benchmark::State& state)
{
    Session session;
    if (!session.Ready()) {
        state.SkipWithError("no session");
        return;
    }
    Ostrel::VmViewContext3d& context = session.Context();
    int i = 0;
    for (auto _ : state) {
        const Vector3& height = kHeights[i++ & 1];
        const double h = height.distance(kSecond);
        context.clearPreview();
        std::list<Ostrel::VTopoShape*> shapes = {
            Ostrel::VBrepTools3d::MakeBox(kFirst, Vector3::UNIT_Z, Vector3(80, 60, h)),
            Ostrel::VBrepTools::MakeLine(height, kSecond)};
        context.preview(new Ostrel::VmTopoNode(shapes));
        session.View().Draw(4);
        FinishFrame(session);
    }
}
BENCHMARK(BM_BareTopoNodeFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
