/*
 * Owns the scene's layers by slot and runs drawing and picking through them. Render opens a device
 * frame and draws the layers in a fixed order with one shared context, ending with the foreground;
 * an exception from a layer is logged, the context is reset and the rest of that frame is skipped.
 * Select asks the layers named by the context's mode bits. After Destroy there are no slots:
 * drawing and picking return at once, and the getters give null or a default object.
 */
#include "viz3d/VSceneManager.h"

#include <GL/glew.h>

#include <exception>
#include <string>

#include "core/base/VmStringConverter.h"
#include "core/diag/VmLog.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderLayer.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "vizdb/VRenderStyle.h"

namespace Ostrel {

namespace {

// Pops a matrix stack back to its bottom entry.
void ResetMatrixStack(GLenum mode, GLenum depthQuery)
{
    glMatrixMode(mode);
    GLint depth = 1;
    glGetIntegerv(depthQuery, &depth);
    // Stops at 1 because popping the last entry is an OpenGL stack underflow; a depth of 3 pops
    // twice.
    for (; depth > 1; --depth)
        glPopMatrix();
}

}  // namespace

VSceneManager::VSceneManager() : m_layers(RENDER_LAYER_COUNT, nullptr)
{
    m_layers[RENDER_LAYER_BACKGROUND] = new VRenderLayerBackground(*this);
    m_layers[RENDER_LAYER_MODEL] = new VRenderLayerModel(*this);
    m_layers[RENDER_LAYER_TEMPORARY] = new VRenderLayerTemporary(*this);
    m_layers[RENDER_LAYER_FOREGROUND] = new VRenderLayerForeground(*this);
    m_layers[RENDER_LAYER_WIDGETS] = new VRenderLayerWidgets(*this);
    // The two selection layers share one class and both report RENDER_LAYER_SELECTION as their id,
    // so the slot is what tells them apart.
    m_modelSelection = new VRenderLayerSelection(*this);
    m_layers[RENDER_LAYER_SELECTION] = m_modelSelection;
    m_widgetSelection = new VRenderLayerSelection(*this);
    m_layers[RENDER_LAYER_WIDGET_SELECTION] = m_widgetSelection;
}

VSceneManager::~VSceneManager()
{
    Destroy();
}

void VSceneManager::Destroy()
{
    for (VRenderLayer* layer : m_layers)
        delete layer;
    // Emptying the vector and both pointers makes a second call harmless, as when the destructor
    // follows an explicit Destroy.
    m_layers.clear();
    m_modelSelection = nullptr;
    m_widgetSelection = nullptr;
}

VRenderLayer* VSceneManager::GetRenderLayer(RenderLayerTypes slot) const
{
    return slot >= 0 && static_cast<size_t>(slot) < m_layers.size() ? m_layers[slot] : nullptr;
}

VRenderLayerModel* VSceneManager::Model() const
{
    // The cast rests on the constructor having put a VRenderLayerModel in this slot; null stays
    // null.
    return static_cast<VRenderLayerModel*>(GetRenderLayer(RENDER_LAYER_MODEL));
}

void VSceneManager::Render(VRenderContext& context)
{
    VRenderDeviceGL* device = context.Device();
    // A Render called while the device is in a frame returns here, so frames do not nest.
    if (!device || device->IsInFrame() || m_layers.empty())
        return;
    VRenderFrameScope frame(*device);
    if (!frame.IsBegun())
        return;
    // Mode and style are copied before the layers run, so recover can undo what a layer changed
    // before it threw.
    const unsigned mode = context.GetRenderMode();
    const VRenderStyle style = context.Style();
    const auto recover = [&](const std::wstring& what) {
        TSingleton<VmLog>::Instance().Output(L"Drawing the scene failed: " + what);
        // A node that throws skips its own glPopMatrix and context restore, so the stacks are
        // unwound here; modelview goes last and stays the current matrix mode.
        ResetMatrixStack(GL_PROJECTION, GL_PROJECTION_STACK_DEPTH);
        ResetMatrixStack(GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH);
        // One glGetError call reports one error flag, so it is read until none is left.
        while (glGetError() != GL_NO_ERROR) {
        }
        context.SetRenderMode(mode);
        context.Style() = style;
        context.WorldMatrix(VMath::Matrix4::IDENTITY);
        context.SetInstance(nullptr);
    };
    try {
        if (context.Viewport())
            device->SetViewport(*context.Viewport());
        m_layers[RENDER_LAYER_BACKGROUND]->Render(context);
        m_layers[RENDER_LAYER_MODEL]->Render(context);
        if (context.GetRenderPolicy() != RENDER_POLICY_INTERACTIVE) {
            m_layers[RENDER_LAYER_TEMPORARY]->Render(context);
            m_layers[RENDER_LAYER_WIDGETS]->Render(context);
            m_layers[RENDER_LAYER_SELECTION]->Render(context);
        }
        m_layers[RENDER_LAYER_FOREGROUND]->Render(context);
    } catch (const std::exception& e) {
        recover(astring2wstring(e.what()));
    } catch (...) {
        recover(L"unknown exception");
    }
}

void VSceneManager::Select(VSelectContext& context)
{
    if (m_layers.empty())
        return;
    const unsigned word = context.GetSelectMode();
    // The bits are independent: with both set, widgets are picked before the model.
    if (word & SELECT_WIDGETS)
        m_layers[RENDER_LAYER_WIDGETS]->Select(context);
    if (word & SELECT_MODEL)
        m_layers[RENDER_LAYER_MODEL]->Select(context);
}

VSelectionSet* VSceneManager::GetSelectionSet() const
{
    return m_modelSelection ? &m_modelSelection->GetSelectionSet() : nullptr;
}

VSelectionSet* VSceneManager::GetDynamicSelectionSet() const
{
    return m_modelSelection ? &m_modelSelection->GetDynamicSelectionSet() : nullptr;
}

void VSceneManager::ClearSelection()
{
    if (!m_modelSelection)
        return;
    m_modelSelection->GetSelectionSet().Clear();
    m_modelSelection->GetDynamicSelectionSet().Clear();
}

const VDrawPlane& VSceneManager::GetWorkplane() const
{
    // Returned by reference, so the fallback has to outlive the call.
    static const VDrawPlane none;
    return Model() ? Model()->GetPlaneItem().GetPlane() : none;
}

void VSceneManager::SetWorkplane(const VDrawPlane& plane)
{
    if (Model())
        Model()->GetPlaneItem().GetPlane() = plane;
}

const VDrawGrid3d& VSceneManager::GetDrawGrid3d() const
{
    static const VDrawGrid3d none;
    return Model() ? Model()->GetGridItem().GetGrid() : none;
}

void VSceneManager::SetDrawGrid3d(const VDrawGrid3d& grid)
{
    if (Model())
        Model()->GetGridItem().GetGrid() = grid;
}

}  // namespace Ostrel
