/*
 * Turns mouse events into camera moves and picks for the window given to SetRenderView. Until that
 * call there is no camera operator, and the handlers at most record the mouse position. Drags work
 * on the difference to the last recorded position, which presses and moves both update.
 */
#include "viz3d/VOperatorCamera.h"

#include "viz3d/VRenderWindow.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

void VOperatorCamera::SetRenderView(VRenderWindow* window, VSceneManager* scene)
{
    m_window = window;
    m_scene = scene;
    m_viewport = window ? window->GetViewport() : nullptr;
    m_operator.reset(window ? new VCameraOperator(window->GetCamera(), window->GetViewport()) : nullptr);
}

void VOperatorCamera::SetStdView(StandardView view)
{
    if (m_operator)
        m_operator->SetStdView(view);
}

void VOperatorCamera::OnMouseDown(unsigned, int x, int y)
{
    m_lastX = x;
    m_lastY = y;
}

void VOperatorCamera::OnRMouseDown(unsigned flags, int x, int y)
{
    OnMouseDown(flags, x, y);
}

void VOperatorCamera::OnRMouseUp(unsigned, int, int) {}

bool VOperatorCamera::OnMouseMove(unsigned flags, int x, int y)
{
    if (!m_operator)
        return false;
    const bool control = (flags & MK_CONTROL) != 0;
    bool moved = false;
    if (control && (flags & MK_LBUTTON)) {
        moved = m_operator->FreeRotation(x - m_lastX, y - m_lastY);
    } else if (control && (flags & MK_RBUTTON)) {
        // Pan takes x reversed but y as it is: a move from (100, 100) to (110, 95) gives Pan(-10,
        // -5).
        m_operator->Pan(m_lastX - x, y - m_lastY);
        moved = true;
    }
    m_lastX = x;
    m_lastY = y;
    // A rotation that reports no change falls through to the hover pick, as a plain move does.
    if (moved || !m_scene)
        return moved;
    VSelectFilter filter;
    filter.SetFilter(PickFilter);
    VDynamicSelectContext hover(m_window, m_scene, &filter);
    hover.HitTest(x, y);
    hover.Select(true);
    return false;
}

void VOperatorCamera::OnMouseUp(unsigned flags, int x, int y)
{
    // A button or modifier still held at the release suppresses the click pick, so letting go at
    // the end of a control drag selects nothing.
    if (!m_operator || !m_scene || (flags & (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL)) != 0)
        return;
    VSelectFilter filter;
    filter.SetFilter(PickFilter);
    VSelectContext click(m_window, m_scene, &filter);
    click.HitTest(x - m_viewport->GetX(), y - m_viewport->GetY());
    click.Select(true);
}

void VOperatorCamera::OnMouseWheel(int delta)
{
    if (m_operator)
        m_operator->Zoom(delta);
}

}  // namespace Ostrel
