// View initialisation through the named display manager, and pane refreshes.
#include "mvc/VmView.h"

#include "mvc/VmCameraControler.h"
#include "mvc/VmDisplayManager.h"
#include "mvc/VmViewContext.h"
#include "mvc/VmViewState.h"
#include "mvc/VmViewUpdater.h"

namespace Ostrel {

// Wires a view to the objects its display manager makes: the view owns the context and state,
// while the editor manager owns the camera controller and borrows the context.
VmView::VmView(VmDocument* document) : m_document(document) {}

VmView::~VmView() = default;

bool VmView::Initialize(const VmHandle&)
{
    VmDisplayManager* manager = VmDisplayManager::Find(m_displayManagerName);
    if (!manager)
        return false;
    std::unique_ptr<VmViewContext> context(manager->CreateViewContext(this));
    std::unique_ptr<VmViewState> state(manager->CreateViewState(this));
    VmCameraControler* camera = manager->CreateCameraControler(this);

    // The running editor is aborted while its old context still exists, and the editor manager
    // gets the new one before the assignments below delete the old.
    m_editorMgr.abortEditor();
    m_editorMgr.setViewContext(context.get());
    m_editorMgr.setCameraControler(camera);
    m_context = std::move(context);
    m_state = std::move(state);
    return true;
}

void VmView::Destroy()
{
    m_editorMgr.abortEditor();
}

void VmView::UpdateUI(unsigned flags)
{
    if (m_updater)
        m_updater->Update(m_context.get(), flags);
}

}  // namespace Ostrel
