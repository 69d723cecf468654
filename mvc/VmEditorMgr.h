// The editors of one view: the running command editor, or the camera controller when none runs.
// Each mouse event is first snapped by the view context with the receiving editor's snap flags;
// a handler's 5 ends the editor with onFinish, Escape aborts it. An editor that is ended or
// replaced while one of its own calls runs is deleted only after that call has returned.
#pragma once

#include <vector>

#include "mvc/VmEditor.h"

namespace Ostrel {

class VmCameraControler;
class VmViewContext;

class VmEditorMgr {
public:
    VmEditorMgr() = default;
    VmEditorMgr(const VmEditorMgr&) = delete;
    VmEditorMgr& operator=(const VmEditorMgr&) = delete;
    // Deletes the editors without calling them: their view may already be gone.
    ~VmEditorMgr();

    // The context handed to every editor; not owned.
    VmViewContext* getViewContext() const { return m_context; }
    void setViewContext(VmViewContext* context);

    // The default editor, owned; a previous one is deleted.
    VmCameraControler* getCameraControler() const { return m_camera; }
    void setCameraControler(VmCameraControler* camera);

    // The running command editor, or null.
    VmEditor* getEditor() const { return m_editor; }

    // Takes the editor, aborts the running one and starts the new one. False, and the editor
    // deleted unrun, when onStart answers 0 (or a null editor); an onStart of 5 finishes it at once.
    bool startEditor(VmEditor* editor);
    // onAbort, then deletion; nothing without a running editor.
    void abortEditor();

    VmResult onLButtonDown(VmContextEvent& event);
    VmResult onLButtonUp(VmContextEvent& event);
    VmResult onMouseMove(VmContextEvent& event);
    VmResult onRButtonDown(VmContextEvent& event);
    VmResult onRButtonUp(VmContextEvent& event);
    VmResult onMouseWheel(VmContextEvent& event);
    // Escape aborts the running editor (answered 1) instead of reaching it.
    VmResult onKeyDown(VmContextEvent& event);
    VmResult onChar(VmContextEvent& event);
    VmResult onKeyUp(VmContextEvent& event);

private:
    class Busy;
    using Handler = VmResult (VmEditor::*)(VmContextEvent&);

    VmResult dispatch(VmContextEvent& event, Handler handler, bool snap);
    void finishEditor(VmEditor* editor);
    void retire(VmEditor* editor);
    void flush();

    VmViewContext* m_context = nullptr;
    VmCameraControler* m_camera = nullptr;
    VmEditor* m_editor = nullptr;
    int m_busy = 0;
    std::vector<VmEditor*> m_retired;
};

}  // namespace Ostrel
