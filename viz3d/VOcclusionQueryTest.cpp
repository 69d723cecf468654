/*
 * Two ways to ask whether a box can be seen. The query test is used as Begin, any number of Test
 * calls, then End: Begin opens a frame on the off-screen window and saves the GL state, Test draws
 * one box inside a sample query, and End undoes Begin in reverse order. The soft test draws
 * nothing and works from the frustum planes taken at construction.
 */
#include "viz3d/VOcclusionQueryTest.h"

#include <GL/glew.h>

#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VShapeDrawer.h"
#include "viz3d/platform/VGLCurrent.h"
#include "viz3d/platform/VGLTarget.h"
#include "vizdb/GrphUtil.h"

namespace Ostrel {

VOcclusionQueryTest::VOcclusionQueryTest(const VCamera& camera, const VViewport& viewport)
    : m_drawer(new VBBoxDrawer),
      m_window(VRenderDeviceGL::StartUp() ? VRenderDeviceGL::GetOffsceneWindow() : nullptr)
{
    if (!m_window)
        return;
    // Sizing the framebuffer makes the off-screen context current for a moment.
    const VGLCurrent caller;
    m_window->Resize(viewport.GetWidth(), viewport.GetHeight());
    caller.Restore();
    *m_window->GetCamera() = camera;
    *m_window->GetViewport() = viewport;
}

VOcclusionQueryTest::~VOcclusionQueryTest()
{
    End();
}

bool VOcclusionQueryTest::Begin()
{
    // A second Begin before End is refused and leaves the running one as it was.
    if (m_begun || !m_window)
        return false;
    VRenderDeviceGL* device = m_window->GetDevice();
    if (!device->IsInitialized())
        return false;
    m_caller.reset(new VGLCurrent);
    // Inside a frame that is already open only the context is made current, and End then leaves
    // that frame open.
    m_ownFrame = !device->IsInFrame();
    if (m_ownFrame ? !device->BeginRender() : !device->GetDC()->MakeCurrent()) {
        m_caller->Restore();
        m_caller.reset();
        return false;
    }
    // Set before the query functions are checked: a Begin that returns false for want of them has
    // already pushed attributes, and End must still undo that.
    m_begun = true;
    const VViewport& viewport = *m_window->GetViewport();
    VViewport full = viewport;
    int width = 0, height = 0;
    device->GetDC()->GetSize(width, height);
    full.Reset(0, 0, width, height);
    device->SetViewport(full);
    const VCamera& camera = *m_window->GetCamera();
    device->SetProjectionMatrix(camera.GetProjectionMatrix());
    device->SetViewMatrix(camera.GetViewMatrix());
    // These four groups cover the enables, colour mask, depth mask and polygon mode changed below,
    // so the one glPopAttrib in End puts them all back.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // GLEW leaves an entry point null when the driver does not offer it.
    const bool queries = glGenQueries && glBeginQuery && glEndQuery && glGetQueryObjectuiv && glDeleteQueries;
    if (queries)
        glGenQueries(1, &m_query);
    return queries;
}

bool VOcclusionQueryTest::Test(const VMath::AxisAlignedBox& box)
{
    if (!m_begun || !m_query || box.isNull())
        return false;
    if (box.isInfinite())
        return true;
    m_drawer->SetBox(box);
    glBeginQuery(GL_SAMPLES_PASSED, m_query);
    m_drawer->DrawQuads();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    // Asking for GL_QUERY_RESULT waits until the GPU has finished the draw, so every Test costs a
    // full round trip.
    glGetQueryObjectuiv(m_query, GL_QUERY_RESULT, &samples);
    return samples > 0;
}

void VOcclusionQueryTest::End()
{
    if (!m_begun)
        return;
    m_begun = false;
    // The query belongs to the off-screen context, so it is deleted before the caller's context
    // comes back.
    if (m_query) {
        glDeleteQueries(1, &m_query);
        m_query = 0;
    }
    glPopAttrib();
    if (m_ownFrame)
        m_window->GetDevice()->EndRender();
    m_caller->Restore();
    m_caller.reset();
}

VOcclusionQuerySoftTest::VOcclusionQuerySoftTest(const VCamera& camera, const VViewport& viewport)
    : m_frustum(GrphUtil::ExtractPlanes(camera, viewport))
{
}

void VOcclusionQuerySoftTest::Refine(VMath::AxisAlignedBox& box)
{
    // m_depth runs from 0 to 3 while splitting, and a call at 4 returns at once. A box edge of 16
    // is thus cut to 8, 4, 2 and 1.
    if (!box.isFinite() || m_depth > MaxDepth)
        return;
    const VMath::Vector3 lo = box.getMinimum();
    const VMath::Vector3 mid = box.getCenter();
    const VMath::Vector3 hi = box.getMaximum();
    VMath::AxisAlignedBox visible;
    for (int octant = 0; octant < 8; ++octant) {
        // Bits 0, 1 and 2 of the octant pick the upper half in x, y and z: octant 5 is upper x,
        // lower y, upper z.
        VMath::AxisAlignedBox part((octant & 1) ? mid.x : lo.x, (octant & 2) ? mid.y : lo.y,
                                   (octant & 4) ? mid.z : lo.z, (octant & 1) ? hi.x : mid.x,
                                   (octant & 2) ? hi.y : mid.y, (octant & 4) ? hi.z : mid.z);
        if (!m_frustum.IsVisible(part))
            continue;
        // The depth is put back after each level, so the next call refines as deep as this one.
        ++m_depth;
        // Shrinks part in place, so the merge below takes only what is left of the octant.
        Refine(part);
        --m_depth;
        visible.merge(part);
    }
    if (!visible.isNull())
        box = visible;
}

}  // namespace Ostrel
