/*
 * Ties a window, a scene and a design document together for the life of a view. Initialize
 * prepares the window, then lets the scene and the document know each other; Destroy undoes both
 * links. Draw makes a fresh render context for each call and passes it to the scene.
 */
#include "designdata/VmView3d.h"

#include "core/base/TSingleton.h"
#include "designdata/VmDocument3d.h"
#include "mvc/VmCameraControler.h"
#include "mvc/VmContextEvent.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "vizdb/VRenderSettings.h"

namespace Ostrel {

namespace {

// Lives at namespace scope because GetBBox returns a reference, which must stay valid after the
// call.
const VMath::AxisAlignedBox NoBox;

}  // namespace

VmView3d::VmView3d(VmDocument* document) : VmView3d(document, std::make_unique<VRenderWindow>()) {}

VmView3d::VmView3d(VmDocument* document, std::unique_ptr<VRenderWindow> window)
    : VmView(document), m_window(std::move(window)), m_scene(std::make_unique<VSceneManager>())
{
    SetDisplayManagerName(L"VmDisplayManager3d");
}

VmView3d::~VmView3d()
{
    // An explicit Destroy has already cleared the flag, so the teardown does not run a second time
    // here.
    if (m_initialized)
        Destroy();
}

bool VmView3d::Initialize(const VmHandle& window)
{
    if (!VmView::Initialize(window))
        return false;
    auto* document = dynamic_cast<VmDocument3d*>(GetDocument());
    if (!document)
        return false;
    if (!m_window->Initialize(window))
        return false;
    m_scene->SetRenderItemManager(document);
    document->RegisterScene(m_scene.get());
    TSingleton<VRenderSettings>::Instance().SetShowWorkplane(true);
    m_initialized = true;
    // The controller gets a '3' as if it had been typed, so the first view comes from its own key
    // handling. The flag is set before this, since Draw would ignore a redraw requested while it
    // was still false.
    if (VmCameraControler* camera = GetEditorMgr()->getCameraControler()) {
        VmContextEvent event;
        event.SetKeyCode('3');
        camera->onChar(event);
    }
    return true;
}

void VmView3d::Destroy()
{
    VmView::Destroy();
    // The document holds a plain pointer to the scene, so it has to drop it before the scene goes
    // away.
    if (auto* document = dynamic_cast<VmDocument3d*>(GetDocument()))
        document->UnregisterScene(m_scene.get());
    if (m_initialized) {
        m_window->Destroy();
        m_scene->Destroy();
    }
    m_scene->SetRenderItemManager(nullptr);
    m_initialized = false;
}

void VmView3d::Draw(unsigned policy)
{
    if (!m_initialized)
        return;
    VRenderContext context(*m_window, m_scene.get());
    context.SetRenderPolicy(policy);
    m_scene->Render(context);
}

void VmView3d::OnSize(const VMath::Vector2& position, const VMath::Vector2& size)
{
    m_window->OnSize(position, size);
}

const VMath::AxisAlignedBox& VmView3d::GetBBox() const
{
    auto* document = dynamic_cast<VmDocument3d*>(GetDocument());
    return document ? document->GetBBox() : NoBox;
}

}  // namespace Ostrel
