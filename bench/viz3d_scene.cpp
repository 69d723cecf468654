// Frames through the scene manager: 1,000 nodes of 1,000 triangles and 10,000 nodes of 100 (1M
// triangles either way), in policies 1 and 2 and modes 0x1 and 0x3, against a bare loop drawing the same
// arrays under the same matrices in the same context, and against one buffer object of all triangles.
// Every frame ends with glFinish, since llvmpipe draws asynchronously. Also the hover pick through the
// node manager's loop, against a brute-force loop of ray and box tests.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "core/math/Math.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/platform/VGLTarget.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VCamera.h"
#include "vizdb/VLight.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VViewport.h"

using namespace Ostrel;

namespace {

// Draws and picks over shared scenes that TheScene builds once per node count and keeps, so the
// benchmarks given the same count work on the same window, nodes and arrays. SceneRender goes
// through the scene manager, while BareLoop and OneBuffer open a frame with BeginBareFrame and
// issue the OpenGL calls themselves. A bare frame must run BeginBareFrame, drawing, EndRender,
// Finish in that order, because Finish takes the context again after the frame has let it go.
// HoverPick and BruteForcePick aim at the same pixel and report their hit counts for comparison.
constexpr int kSize = 256;
constexpr int kTriangles = 1000000;

// A grid of columns by rows quads (two triangles each) of one unit, its normals along +Z.
VPrsFace* GridFace(int columns, int rows)
{
    auto* face = new VPrsFace;
    // One step serves both axes, so the quads are square: with 25 columns and 20 rows, x reaches 1
    // and y reaches 20 / 25 = 0.8.
    const float step = 1.0f / columns;
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            face->VertexBuffer().insert(face->VertexBuffer().end(), {i * step, j * step, 0.0f});
            face->NormalBuffer().insert(face->NormalBuffer().end(), {0.0f, 0.0f, 1.0f});
        }
    }
    // Neighbouring quads share vertices, so a row holds one vertex more than it has quads.
    const unsigned stride = columns + 1;
    for (unsigned j = 0; j < unsigned(rows); ++j) {
        for (unsigned i = 0; i < unsigned(columns); ++i) {
            // Corners run counter-clockwise seen from +Z, matching the normals, and both triangles
            // share the diagonal a-c. With 10 columns (stride 11), j = 1 and i = 2 give a = 13, b
            // = 14, c = 25, d = 24.
            const unsigned a = j * stride + i, b = a + 1, c = a + stride + 1, d = a + stride;
            face->IndexBuffer().insert(face->IndexBuffer().end(), {a, b, c, a, c, d});
        }
    }
    face->SetBBox(VMath::AxisAlignedBox(0, 0, 0, 1, 1, 0));
    return face;
}

struct Scene {
    VRenderWindowOffscene window;
    VSceneManager scene;
    VRenderNodeManagerDefault nodes;
    std::vector<VShapeOwnerItem*> items;
    // Stays false when the window cannot be initialised; items is then empty, and the drawing
    // benchmarks skip themselves.
    bool ok = false;

    explicit Scene(int count)
    {
        // The final 0 keeps a value already set in the environment. This has to come before
        // window.Initialize(), which needs the platform choice to get a context without a display
        // server.
        setenv("EGL_PLATFORM", "surfaceless", 0);
        window.OnSize(VMath::Vector2(0, 0), VMath::Vector2(kSize, kSize));
        window.GetCamera()->LookAt(VMath::Vector3(0, 0, 500), VMath::Vector3::ZERO, VMath::Vector3::UNIT_Y);
        if (!window.Initialize())
            return;
        const int triangles = kTriangles / count;
        // 1,000 triangles: 25 by 20 quads; 100: 10 by 5.
        const int columns = triangles == 1000 ? 25 : 10;
        const int rows = triangles / 2 / columns;
        // The smallest square grid that holds the nodes: 32 * 32 = 1,024 for 1,000 nodes, 100 *
        // 100 for 10,000. The cells are then 7.5 or 2.4 units wide.
        const int side = count == 1000 ? 32 : 100;
        const double cell = 240.0 / side;
        for (int n = 0; n < count; ++n) {
            auto* item = new VShapeOwnerItem;
            item->SetRenderItem(GridFace(columns, rows));
            // Nodes fill the grid row by row from the lower left. With side 32, n = 33 falls in
            // column 1, row 1, at (-112.5, -112.5).
            item->Translate(VMath::Vector3(-120 + (n % side) * cell, -120 + (n / side) * cell, 0));
            item->Scale(VMath::Vector3(cell * 0.8, cell * 0.8, 1));
            item->SetFaceColor(VMath::ColourValue(0.3f, 0.6f, 0.9f, 1.0f));
            nodes.AddItem(item);
            // The same pointers in the same order, so the bare loops and the brute-force pick
            // cover exactly the nodes given to the manager.
            items.push_back(item);
        }
        scene.SetRenderItemManager(&nodes);
        ok = true;
    }
    // The body runs before the members are destroyed, so Destroy() still finds the window and the
    // node manager alive.
    ~Scene() { scene.Destroy(); }
};

Scene& TheScene(int count)
{
    static std::map<int, std::unique_ptr<Scene>> scenes;
    // For a new count, operator[] inserts a null pointer, which triggers the build below. A scene
    // that failed to initialise is kept too, so later benchmarks see ok == false without trying
    // again.
    std::unique_ptr<Scene>& scene = scenes[count];
    if (!scene)
        scene = std::make_unique<Scene>(count);
    return *scene;
}

// Waits for the frame just drawn: its context was released when the frame ended.
void Finish(VRenderWindow& window)
{
    VGLTarget* target = window.GetDevice()->GetDC();
    target->MakeCurrent();
    // Needs a current context, hence the MakeCurrent before it; it blocks until the drawing is
    // done, so the frame's full cost falls inside the iteration.
    glFinish();
    target->Release();
}

// Args: node count, policy, mode.
void SceneRender(benchmark::State& state)
{
    Scene& scene = TheScene(static_cast<int>(state.range(0)));
    if (!scene.ok) {
        state.SkipWithError("no off-screen OpenGL");
        return;
    }
    // The mode belongs to the window and is set once, outside the timing; the policy belongs to
    // the context, which is made anew for each frame and so is part of the measured cost.
    scene.window.SetRenderMode(static_cast<unsigned>(state.range(2)));
    for (auto _ : state) {
        VRenderContext context(scene.window, &scene.scene);
        context.SetRenderPolicy(static_cast<unsigned>(state.range(1)));
        scene.scene.Render(context);
        Finish(scene.window);
    }
    // The library multiplies this by the iterations and divides by the time: 10 ms a frame reads
    // as 100 million triangles a second.
    state.counters["triangles/s"] = benchmark::Counter(kTriangles, benchmark::Counter::kIsIterationInvariantRate);
}

// On false no frame is open and nothing may be drawn; on true the caller has to close the frame
// with EndRender.
bool BeginBareFrame(Scene& scene)
{
    VRenderDeviceGL* device = scene.window.GetDevice();
    if (!device->BeginRender())
        return false;
    device->SetViewport(*scene.window.GetViewport());
    device->SetProjectionMatrix(scene.window.GetCamera()->GetProjectionMatrix());
    device->SetViewMatrix(scene.window.GetCamera()->GetViewMatrix());
    device->SetLight(0, VLight());
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // With lighting on, glColor4f has no effect on the material unless this is enabled. The colour
    // is the one the nodes get in Scene.
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(0.3f, 0.6f, 0.9f, 1.0f);
    return true;
}

// With no element buffer bound, data is the address of the indices; with one bound, it is a byte
// offset into it, so OneBuffer passes nullptr for the start.
void DrawElements(const std::vector<unsigned>& indices, bool wire, const void* data)
{
    const GLsizei count = static_cast<GLsizei>(indices.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, data);
    if (wire) {
        glDisable(GL_LIGHTING);
        glEnable(GL_POLYGON_OFFSET_LINE);
        // Negative values pull the lines towards the viewer; at equal depth they would fight with
        // the filled triangles just drawn.
        glPolygonOffset(-1.0f, -1.0f);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, data);
        // The fill mode and lighting are put back because the next node's first pass relies on
        // them.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_POLYGON_OFFSET_LINE);
        glEnable(GL_LIGHTING);
    }
}

// Args: node count, mode.
void BareLoop(benchmark::State& state)
{
    Scene& scene = TheScene(static_cast<int>(state.range(0)));
    if (!scene.ok) {
        state.SkipWithError("no off-screen OpenGL");
        return;
    }
    const bool wire = (state.range(1) & RENDER_MODE_WIREFRAME) != 0;
    for (auto _ : state) {
        if (!BeginBareFrame(scene)) {
            state.SkipWithError("frame refused");
            return;
        }
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        for (VShapeOwnerItem* item : scene.items) {
            auto* face = static_cast<VPrsFace*>(item->GetRenderItem());
            glPushMatrix();
            // OpenGL reads the sixteen doubles column by column, hence the transpose. It
            // multiplies onto the view matrix, which the push and pop around each node preserve
            // for the next one. OpenGL copies the values, so the transposed matrix need only last
            // for this call.
            glMultMatrixd(&item->GetTransform().transpose()[0][0]);
            glVertexPointer(3, GL_FLOAT, 0, face->VertexBuffer().data());
            glNormalPointer(GL_FLOAT, 0, face->NormalBuffer().data());
            DrawElements(face->IndexBuffer(), wire, face->IndexBuffer().data());
            glPopMatrix();
        }
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        scene.window.GetDevice()->EndRender();
        Finish(scene.window);
    }
    state.counters["triangles/s"] = benchmark::Counter(kTriangles, benchmark::Counter::kIsIterationInvariantRate);
}

// Args: node count, mode. Every node's triangles moved to where its transform puts them, in one buffer.
void OneBuffer(benchmark::State& state)
{
    Scene& scene = TheScene(static_cast<int>(state.range(0)));
    if (!scene.ok) {
        state.SkipWithError("no off-screen OpenGL");
        return;
    }
    const bool wire = (state.range(1) & RENDER_MODE_WIREFRAME) != 0;
    std::vector<float> vertices, normals;
    std::vector<unsigned> indices;
    for (VShapeOwnerItem* item : scene.items) {
        auto* face = static_cast<VPrsFace*>(item->GetRenderItem());
        // Shifts each node's indices past the vertices already stored. A 25 by 20 node has 26 * 21
        // = 546 vertices, so the second node's indices start at 546 and the third's at 1,092.
        const unsigned base = static_cast<unsigned>(vertices.size() / 3);
        const std::vector<float>& v = face->VertexBuffer();
        for (size_t i = 0; i < v.size(); i += 3) {
            const VMath::Vector3 p = item->GetTransform() * VMath::Vector3(v[i], v[i + 1], v[i + 2]);
            vertices.insert(vertices.end(), {float(p.x), float(p.y), float(p.z)});
        }
        // Copied untransformed: the nodes are only moved and scaled in the plane, which leaves a
        // +Z normal as it is.
        normals.insert(normals.end(), face->NormalBuffer().begin(), face->NormalBuffer().end());
        for (unsigned i : face->IndexBuffer())
            indices.push_back(base + i);
    }
    // Buffer calls need a current context, and no frame is open yet to provide one.
    if (!scene.window.GetDevice()->GetDC()->MakeCurrent()) {
        state.SkipWithError("no context");
        return;
    }
    GLuint buffers[3];
    glGenBuffers(3, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, normals.size() * sizeof(float), normals.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(unsigned), indices.data(), GL_STATIC_DRAW);
    scene.window.GetDevice()->GetDC()->Release();
    for (auto _ : state) {
        if (!BeginBareFrame(scene)) {
            state.SkipWithError("frame refused");
            // Leaves the loop instead of returning, so the buffers are still deleted below.
            break;
        }
        // Each pointer call records the buffer bound at that moment, so every bind has to come
        // directly before its own pointer call.
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
        glNormalPointer(GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        DrawElements(indices, wire, nullptr);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        // A buffer left bound would make BareLoop's array addresses, used in the same context,
        // count as offsets into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        scene.window.GetDevice()->EndRender();
        Finish(scene.window);
    }
    scene.window.GetDevice()->GetDC()->MakeCurrent();
    glDeleteBuffers(3, buffers);
    scene.window.GetDevice()->GetDC()->Release();
    state.counters["triangles/s"] = benchmark::Counter(kTriangles, benchmark::Counter::kIsIterationInvariantRate);
}

// Arg: node count. A hover pick at the view's centre, hitting one node.
void HoverPick(benchmark::State& state)
{
    Scene& scene = TheScene(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) {
        VDynamicSelectContext context(&scene.window, &scene.scene, nullptr);
        // The origin is a cell corner in both grids (-120 + 16 * 7.5 = 0 and -120 + 50 * 2.4 = 0);
        // three pixels of offset move the ray off that corner.
        hits = context.HitTest(kSize / 2 + 3, kSize / 2 + 3);
        context.Select(true);
    }
    state.counters["hits"] = hits;
}

// Arg: node count. The same ray against every node's box under its transform.
void BruteForcePick(benchmark::State& state)
{
    Scene& scene = TheScene(static_cast<int>(state.range(0)));
    // Made once outside the loop, so only the box tests are timed.
    const VMath::Ray ray = scene.window.ScreenToWorld(kSize / 2 + 3, kSize / 2 + 3);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (VShapeOwnerItem* item : scene.items) {
            // A copy, because transformAffine changes the box in place.
            VMath::AxisAlignedBox box = item->GetBBox();
            box.transformAffine(item->GetTransform());
            hits += VMath::Math::intersects(ray, box).first ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

}  // namespace

BENCHMARK(SceneRender)
    ->ArgsProduct({{1000, 10000}, {1, 2}, {RENDER_MODE_SHADED, RENDER_MODE_SHADED | RENDER_MODE_WIREFRAME}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BareLoop)
    ->ArgsProduct({{1000, 10000}, {RENDER_MODE_SHADED, RENDER_MODE_SHADED | RENDER_MODE_WIREFRAME}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OneBuffer)
    ->ArgsProduct({{1000, 10000}, {RENDER_MODE_SHADED, RENDER_MODE_SHADED | RENDER_MODE_WIREFRAME}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HoverPick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BruteForcePick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
