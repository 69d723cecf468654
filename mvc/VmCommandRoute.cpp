// Command routing and the process's one command route.
#include "mvc/VmCommandRoute.h"

#include "core/base/TSingletonImpl.h"
#include "mvc/VmCommand.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmEditor.h"
#include "mvc/VmEditorMgr.h"
#include "mvc/VmViewContext.h"

VM_SINGLETON_INSTANTIATE(Ostrel::VmCommandRoute);

namespace Ostrel {

namespace {

VmCommandManager& manager() { return TSingleton<VmCommandManager>::Instance(); }

// Gives a command its context for one call; a command run from inside another call of itself gets
// the outer context back afterwards.
class ContextScope {
public:
    // The slot is a reference to the command's own m_context. If a command running with context A
    // runs itself with B, the slot goes from A to B and back to A.
    ContextScope(VmViewContext*& slot, VmViewContext* context) : m_slot(slot), m_previous(slot)
    {
        m_slot = context;
    }
    // Runs on every way out of the call, early returns and exceptions included. The command must
    // therefore outlive the scope.
    ~ContextScope() { m_slot = m_previous; }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    VmViewContext*& m_slot;
    VmViewContext* m_previous;
};

}  // namespace

bool VmCommandRoute::run(VmCommand* command, VmViewContext* context)
{
    if (!command)
        return false;
    // Set before the checks, because isEnabled of a VmViewCommand reads the context and would
    // otherwise see null.
    ContextScope scope(command->m_context, context);
    if (command->needViewContext() && !context)
        return false;
    if (!command->isEnabled())
        return false;
    if (!command->isReturnEditor())
        return command->execute();

    // Loaded while the context is set, so loadEditor can use getViewContext.
    VmEditor* editor = command->loadEditor();
    VmEditorMgr* editors = context ? context->getEditorMgr() : nullptr;
    if (!editors) {
        // No manager is there to take the new editor, so it is still owned here; deleting null is
        // harmless if the command had none.
        delete editor;
        return false;
    }
    return editors->startEditor(editor);
}

bool VmCommandRoute::updateUI(VmCommand* command, VmCommandUI* ui, VmViewContext* context)
{
    if (!command || !ui)
        return false;
    ContextScope scope(command->m_context, context);
    // needViewContext is not checked here: a view command without a context is still updated, and
    // the default update then disables its item.
    command->update(*ui);
    return true;
}

bool VmCommandRoute::executeCommand(const std::wstring& name, VmViewContext* context)
{
    return run(manager().findCommand(name), context);
}

bool VmCommandRoute::onCommand(int32_t id, VmViewContext* context)
{
    return run(manager().findCommand(id), context);
}

bool VmCommandRoute::onUpdateCommandUI(int32_t id, VmCommandUI* ui, VmViewContext* context)
{
    return updateUI(manager().findCommand(id), ui, context);
}

bool VmCommandRoute::findCommand(int32_t id) const
{
    return manager().findCommand(id) != nullptr;
}

bool VmCommandRoute::onSysCommand(int32_t id)
{
    // With a null context, a system command that needs a view is refused, and one that returns an
    // editor has it deleted and answers false.
    return run(manager().findSysCommand(id), nullptr);
}

bool VmCommandRoute::onUpdateSysCommand(int32_t id, VmCommandUI* ui)
{
    return updateUI(manager().findSysCommand(id), ui, nullptr);
}

bool VmCommandRoute::findSysCommand(int32_t id) const
{
    return manager().findSysCommand(id) != nullptr;
}

}  // namespace Ostrel
