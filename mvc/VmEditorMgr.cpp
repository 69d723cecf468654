// Event routing and editor lifetimes of one view.
#include "mvc/VmEditorMgr.h"

#include "mvc/VmCameraControler.h"
#include "mvc/VmViewContext.h"

namespace Ostrel {

// Marks a call into editors; editors retired meanwhile are deleted when the outermost call ends.
class VmEditorMgr::Busy {
public:
    explicit Busy(VmEditorMgr& manager) : m_manager(manager) { ++m_manager.m_busy; }
    ~Busy()
    {
        if (--m_manager.m_busy == 0 && !m_manager.m_retired.empty())
            m_manager.flush();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    VmEditorMgr& m_manager;
};

VmEditorMgr::~VmEditorMgr()
{
    flush();
    delete m_editor;
    delete m_camera;
}

void VmEditorMgr::setViewContext(VmViewContext* context)
{
    m_context = context;
    if (m_camera)
        m_camera->m_context = context;
    if (m_editor)
        m_editor->m_context = context;
}

void VmEditorMgr::setCameraControler(VmCameraControler* camera)
{
    if (camera == m_camera)
        return;
    Busy busy(*this);
    if (m_camera)
        retire(m_camera);
    m_camera = camera;
    if (m_camera)
        m_camera->m_context = m_context;
}

bool VmEditorMgr::startEditor(VmEditor* editor)
{
    if (!editor)
        return false;
    if (editor == m_editor)
        return true;
    Busy busy(*this);
    abortEditor();
    editor->m_context = m_context;
    m_editor = editor;
    const VmResult started = editor->onStart();
    if (m_editor != editor)  // onStart ended or replaced it
        return false;
    if (started == VmResultNotHandled) {
        m_editor = nullptr;
        retire(editor);
        return false;
    }
    if (started == VmResultFinished)
        finishEditor(editor);
    return true;
}

void VmEditorMgr::abortEditor()
{
    VmEditor* editor = m_editor;
    if (!editor)
        return;
    Busy busy(*this);
    m_editor = nullptr;
    editor->onAbort();
    retire(editor);
}

void VmEditorMgr::finishEditor(VmEditor* editor)
{
    // Detached first, so an editor that answers 5 again from onFinish is not finished twice.
    m_editor = nullptr;
    editor->onFinish();
    retire(editor);
}

void VmEditorMgr::retire(VmEditor* editor)
{
    if (m_busy > 0)
        m_retired.push_back(editor);
    else
        delete editor;
}

void VmEditorMgr::flush()
{
    // A destructor may retire further editors; take them in rounds.
    while (!m_retired.empty()) {
        std::vector<VmEditor*> retired;
        retired.swap(m_retired);
        for (VmEditor* editor : retired)
            delete editor;
    }
}

VmResult VmEditorMgr::dispatch(VmContextEvent& event, Handler handler, bool snap)
{
    Busy busy(*this);
    VmEditor* target = m_editor ? m_editor : static_cast<VmEditor*>(m_camera);
    if (!target)
        return VmResultNotHandled;
    // Flags 0 ask for no world point, so the camera controller's events skip the context.
    if (snap && m_context && target->getSnapFlags() != VmSnapFlags::None)
        m_context->Snap(event, target->getSnapFlags());
    const VmResult result = (target->*handler)(event);
    if (result == VmResultFinished && target == m_editor)
        finishEditor(target);
    return result;
}

VmResult VmEditorMgr::onLButtonDown(VmContextEvent& event)
{
    return dispatch(event, &VmEditor::onLButtonDown, true);
}

VmResult VmEditorMgr::onLButtonUp(VmContextEvent& event)
{
    return dispatch(event, &VmEditor::onLButtonUp, true);
}

VmResult VmEditorMgr::onMouseMove(VmContextEvent& event)
{
    return dispatch(event, &VmEditor::onMouseMove, true);
}

VmResult VmEditorMgr::onRButtonDown(VmContextEvent& event)
{
    return dispatch(event, &VmEditor::onRButtonDown, true);
}

VmResult VmEditorMgr::onRButtonUp(VmContextEvent& event)
{
    return dispatch(event, &VmEditor::onRButtonUp, true);
}

VmResult VmEditorMgr::onMouseWheel(VmContextEvent& event)
{
    return dispatch(event, &VmEditor::onMouseWheel, true);
}

VmResult VmEditorMgr::onKeyDown(VmContextEvent& event)
{
    if (event.GetKeyCode() == VmKeyCode::Escape && m_editor) {
        abortEditor();
        return VmResultHandled;
    }
    // Key events carry no cursor position, so they get no world point.
    return dispatch(event, &VmEditor::onKeyDown, false);
}

VmResult VmEditorMgr::onChar(VmContextEvent& event)
{
    return dispatch(event, &VmEditor::onChar, false);
}

VmResult VmEditorMgr::onKeyUp(VmContextEvent& event)
{
    return dispatch(event, &VmEditor::onKeyUp, false);
}

}  // namespace Ostrel
