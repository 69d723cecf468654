// Drawing 10,000 faces of 100 triangles each through the shape visitor, in shaded mode (0x1) and
// shaded with wireframe (0x3), against a bare loop making the same array calls in the same context,
// and against one buffer object holding every face. Each iteration ends with glFinish, since llvmpipe
// draws asynchronously.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "viz3d/RenderModeFlags.h"
#include "viz3d/VDrawShapeVisitor.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VLight.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VViewport.h"

using namespace Ostrel;

namespace {

// GridFace lays the faces out 100 to a row, so this count fills a square of 100 by 100. With 100
// triangles a face, one pass over the scene is 1,000,000 triangles.
constexpr int kFaces = 10000;
// Serves both as the window size in pixels and as the extent of the projection, so one world unit
// is one pixel. The faces reach 99 * 2.5 + 2 = 249.5, which stays inside.
constexpr int kSize = 256;

// A 5 by 10 grid of quads (100 triangles) at one of 100 by 100 places.
VPrsFace* GridFace(int index)
{
    auto* face = new VPrsFace;
    // The remainder picks the column and the integer quotient the row: index 1234 is column 34,
    // row 12, so the face starts at (85, 30).
    const float x0 = (index % 100) * 2.5f, y0 = (index / 100) * 2.5f;
    // Writes 11 rows of 6 vertices, 66 in all, so vertex (i, j) has the index j * 6 + i that the
    // loop below relies on. A face is 2 units wide and high, leaving a gap of 0.5 to its
    // neighbours.
    for (int j = 0; j <= 10; ++j) {
        for (int i = 0; i <= 5; ++i) {
            face->VertexBuffer().insert(face->VertexBuffer().end(), {x0 + i * 0.4f, y0 + j * 0.2f, 0.0f});
            face->NormalBuffer().insert(face->NormalBuffer().end(), {0.0f, 0.0f, 1.0f});
        }
    }
    std::vector<unsigned>& indices = face->IndexBuffer();
    for (unsigned j = 0; j < 10; ++j) {
        for (unsigned i = 0; i < 5; ++i) {
            // The corners run counterclockwise seen from +z, matching the normals. For j = 1, i =
            // 2 they are 8, 9, 15 and 14, giving the triangles 8 9 15 and 8 15 14. The 50 quads
            // make 300 indices, the count BareLoop passes to its draw calls.
            const unsigned a = j * 6 + i, b = a + 1, c = a + 7, d = a + 6;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
    return face;
}

// The compound and the faces list refer to the same VPrsFace objects, so the visitor and the plain
// loops draw identical data. If the window fails to initialize, ok stays false and both remain
// empty.
struct Scene {
    VRenderWindowOffscene window;
    VPrsCompound compound;
    std::vector<VPrsFace*> faces;
    bool ok = false;

    Scene()
    {
        // Must come before Initialize, because EGL reads the variable when it opens its display.
        // The last argument, 0, keeps a value already set in the environment.
        setenv("EGL_PLATFORM", "surfaceless", 0);
        window.OnSize(VMath::Vector2(0, 0), VMath::Vector2(kSize, kSize));
        if (!window.Initialize())
            return;
        for (int i = 0; i < kFaces; ++i) {
            faces.push_back(GridFace(i));
            compound.AddFace(faces.back());
        }
        ok = true;
    }
};

// Built on first use and shared by all runs. That first use is in BeginFrame, ahead of the timed
// loops, so making the faces is never measured.
Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// Starts rendering and sets the same camera and light for each benchmark. When it returns true the
// caller must finish with EndRender; when it returns false the run is already marked as skipped
// and the caller just returns.
bool BeginFrame(benchmark::State& state)
{
    Scene& scene = TheScene();
    VRenderDeviceGL* device = scene.window.GetDevice();
    if (!scene.ok || !device->BeginRender()) {
        state.SkipWithError("no off-screen OpenGL");
        return false;
    }
    VViewport viewport;
    viewport.Reset(0, 0, kSize, kSize);
    device->SetViewport(viewport);
    // At one unit per pixel a triangle covers only 0.04 of a pixel, so there is little to fill and
    // the vertex and call costs stand out. The faces lie at z = 0, inside the depth range.
    device->SetProjectionMatrix(GrphUtil::OrthographicProjection(0, kSize, 0, kSize, -10, 10));
    device->SetViewMatrix(VMath::Matrix4::IDENTITY);
    device->SetLight(0, VLight());
    return true;
}

void Visitor(benchmark::State& state)
{
    if (!BeginFrame(state))
        return;
    Scene& scene = TheScene();
    VRenderContext context(scene.window);
    context.SetRenderMode(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        // A new visitor is made for each pass, so its construction is part of the measured time.
        VDrawShapeVisitor visitor(context);
        scene.compound.SelfVisit(&visitor);
        glFinish();
    }
    scene.window.GetDevice()->EndRender();
    // This counter kind multiplies the value by the iterations and divides by the time: at 10 ms a
    // pass it reports 100 million a second.
    state.counters["triangles/s"] = benchmark::Counter(kFaces * 100.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BareLoop(benchmark::State& state)
{
    if (!BeginFrame(state))
        return;
    Scene& scene = TheScene();
    const bool wire = (state.range(0) & RENDER_MODE_WIREFRAME) != 0;
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (auto _ : state) {
        for (VPrsFace* face : scene.faces) {
            // These are addresses in client memory, which holds only while no buffer is bound to
            // GL_ARRAY_BUFFER; otherwise GL would read them as offsets. OneBuffer therefore
            // unbinds its buffers when it ends.
            glVertexPointer(3, GL_FLOAT, 0, face->VertexBuffer().data());
            glNormalPointer(GL_FLOAT, 0, face->NormalBuffer().data());
            glDrawElements(GL_TRIANGLES, 300, GL_UNSIGNED_INT, face->IndexBuffer().data());
            if (wire) {
                // The second pass draws the same triangles as outlines. The mode must go back to
                // fill, or the next face would be shaded as lines too.
                glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
                glDrawElements(GL_TRIANGLES, 300, GL_UNSIGNED_INT, face->IndexBuffer().data());
                glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            }
        }
        glFinish();
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    scene.window.GetDevice()->EndRender();
    // Counts each triangle once even with wireframe on, where it is drawn twice.
    state.counters["triangles/s"] = benchmark::Counter(kFaces * 100.0, benchmark::Counter::kIsIterationInvariantRate);
}

// Merging and uploading happen before the loop, so only drawing is timed: one call a pass, or two
// with wireframe, in place of one or two for each of the 10,000 faces.
void OneBuffer(benchmark::State& state)
{
    if (!BeginFrame(state))
        return;
    Scene& scene = TheScene();
    const bool wire = (state.range(0) & RENDER_MODE_WIREFRAME) != 0;
    std::vector<float> vertices, normals;
    std::vector<unsigned> indices;
    for (VPrsFace* face : scene.faces) {
        // The number of vertices already merged, so it must be read before this face's are added.
        // For the third face it is 132, and its local index 7 becomes 139.
        const unsigned base = static_cast<unsigned>(vertices.size() / 3);
        vertices.insert(vertices.end(), face->VertexBuffer().begin(), face->VertexBuffer().end());
        normals.insert(normals.end(), face->NormalBuffer().begin(), face->NormalBuffer().end());
        for (unsigned i : face->IndexBuffer())
            indices.push_back(base + i);
    }
    GLuint buffers[3];
    glGenBuffers(3, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STATIC_DRAW);
    // The pointer call records the buffer bound at that moment, and null means offset 0 within it.
    // That is why each bind comes right before its pointer call, and why binding the normals next
    // doesn't disturb the vertices.
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, normals.size() * sizeof(float), normals.data(), GL_STATIC_DRAW);
    glNormalPointer(GL_FLOAT, 0, nullptr);
    // Unlike the two array buffers, this binding is read by each draw call, so it has to stay in
    // place until the loop ends.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(unsigned), indices.data(), GL_STATIC_DRAW);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    const GLsizei count = static_cast<GLsizei>(indices.size());
    for (auto _ : state) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        if (wire) {
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        }
        glFinish();
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(3, buffers);
    scene.window.GetDevice()->EndRender();
    state.counters["triangles/s"] = benchmark::Counter(kFaces * 100.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(Visitor)->Arg(RENDER_MODE_SHADED)->Arg(RENDER_MODE_SHADED | RENDER_MODE_WIREFRAME)->Unit(benchmark::kMillisecond);
BENCHMARK(BareLoop)->Arg(RENDER_MODE_SHADED)->Arg(RENDER_MODE_SHADED | RENDER_MODE_WIREFRAME)->Unit(benchmark::kMillisecond);
BENCHMARK(OneBuffer)->Arg(RENDER_MODE_SHADED)->Arg(RENDER_MODE_SHADED | RENDER_MODE_WIREFRAME)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
