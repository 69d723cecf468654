// The framework side of one window on a document: its editor manager and the context, state and
// camera controller that the display manager it names makes for it, plus the drawing hooks that a
// view kind fills in.
#pragma once

#include <memory>
#include <string>

#include "core/base/VmClassId.h"
#include "core/base/VmHandle.h"
#include "core/math/Vector2.h"
#include "mvc/VmEditorMgr.h"

namespace Ostrel {

class VmDocument;
class VmViewContext;
class VmViewState;
class VmViewUpdater;

class VmView {
    VM_DECLARE_CLASS_ID(VmView)

public:
    // The document is not owned and outlives the view.
    explicit VmView(VmDocument* document);
    VmView(const VmView&) = delete;
    VmView& operator=(const VmView&) = delete;
    virtual ~VmView();

    VmDocument* GetDocument() const { return m_document; }
    VmEditorMgr* GetEditorMgr() { return &m_editorMgr; }
    const std::wstring& GetDisplayManagerName() const { return m_displayManagerName; }

    // Null until Initialize, and whenever the display manager made none.
    VmViewContext* GetViewContext() const { return m_context.get(); }
    VmViewState* GetViewState() const { return m_state.get(); }

    // Not owned; told on every update that asks for a pane refresh.
    VmViewUpdater* GetViewUpdater() const { return m_updater; }
    void SetViewUpdater(VmViewUpdater* updater) { m_updater = updater; }

    // Asks the display manager named by the view for its camera controller, context and state
    // (replacing earlier ones). False when no display manager of that name is registered.
    virtual bool Initialize(const VmHandle& window);
    // Aborts the running editor while the document is still there.
    virtual void Destroy();
    // Render policy: 1 full frame, 2 interactive frame; this base draws nothing.
    virtual void Draw(unsigned /*policy*/) {}
    // Hands the flags and the context to the view updater.
    virtual void UpdateUI(unsigned flags);
    virtual void OnSize(const VMath::Vector2& /*position*/, const VMath::Vector2& /*size*/) {}

protected:
    void SetDisplayManagerName(const std::wstring& name) { m_displayManagerName = name; }

private:
    VmDocument* m_document;
    std::wstring m_displayManagerName;
    VmViewUpdater* m_updater = nullptr;
    std::unique_ptr<VmViewContext> m_context;
    std::unique_ptr<VmViewState> m_state;
    // Declared last: its editors go before the context they point to.
    VmEditorMgr m_editorMgr;
};

}  // namespace Ostrel
