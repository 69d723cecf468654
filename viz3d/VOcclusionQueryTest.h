// Visibility tests for boxes: one counts the samples a box's faces pass in the start-up's off-screen
// window, the other asks the view frustum and can shrink a box to the part of it the view sees.
#pragma once

#include <memory>

#include "core/math/AxisAlignedBox.h"
#include "vizdb/VCamera.h"
#include "vizdb/VFrustum.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

class VBBoxDrawer;
class VGLCurrent;
class VRenderWindowOffscene;

class VOcclusionQueryTest {
public:
    // Sizes the off-screen window to the viewport and gives it the camera and the viewport.
    VOcclusionQueryTest(const VCamera& camera, const VViewport& viewport);
    VOcclusionQueryTest(const VOcclusionQueryTest&) = delete;
    VOcclusionQueryTest& operator=(const VOcclusionQueryTest&) = delete;
    ~VOcclusionQueryTest();

    // False without the off-screen window or occlusion queries; then every Test is false.
    bool Begin();
    // Whether any part of the box's faces reaches the view; the faces write neither colour nor depth,
    // so one box never hides the next. An infinite box is visible, a null one is not.
    bool Test(const VMath::AxisAlignedBox& box);
    // Ends the frame Begin started and makes the caller's context current again.
    void End();

private:
    std::unique_ptr<VBBoxDrawer> m_drawer;
    VRenderWindowOffscene* m_window;
    std::unique_ptr<VGLCurrent> m_caller;
    bool m_begun = false;
    bool m_ownFrame = false;
    unsigned m_query = 0;
};

class VOcclusionQuerySoftTest {
public:
    VOcclusionQuerySoftTest(const VCamera& camera, const VViewport& viewport);

    bool Begin() { return true; }
    bool Test(const VMath::AxisAlignedBox& box) const { return m_frustum.IsVisible(box); }
    void End() {}
    // Shrinks a finite box to the merge of its visible octants, four levels deep; a box the view does
    // not see at all is left as it is.
    void Refine(VMath::AxisAlignedBox& box);

    static constexpr int MaxDepth = 3;

private:
    VFrustum m_frustum;
    int m_depth = 0;
};

}  // namespace Ostrel
