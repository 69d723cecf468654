#include "designdata/VmGroupCommand.h"

#include <list>
#include <set>

#include "core/platform/VmMessageHook.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmViewContext3d.h"
#include "viz3d/VSelectionSet.h"

namespace Ostrel {

namespace {

VmViewContext3d* Context3d(const VmCommand& command)
{
    return dynamic_cast<VmViewContext3d*>(command.getViewContext());
}

std::set<long> SelectedIds(const VmViewContext3d& context)
{
    std::set<long> ids;
    if (const VSelectionSet* set = context.getSelectionSet())
        set->GetSelected(ids);
    return ids;
}

// The selected ids that name top-level nodes: a sub-shape's pick names no node, and a group made of
// fewer than two nodes would be an empty or one-member group.
std::set<long> SelectedTopLevelIds(const VmViewContext3d& context)
{
    std::set<long> ids = SelectedIds(context);
    const VmDocument3d* document = context.getDocument3d();
    for (auto it = ids.begin(); it != ids.end();)
        it = document && document->FindEntity(static_cast<int>(*it)) ? std::next(it) : ids.erase(it);
    return ids;
}

}  // namespace

bool VmGroupCommand::isEnabled()
{
    const VmViewContext3d* context = Context3d(*this);
    return VmViewCommand::isEnabled() && context && SelectedTopLevelIds(*context).size() > 1;
}

bool VmGroupCommand::execute()
{
    VmViewContext3d* context = Context3d(*this);
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    if (!document)
        return false;
    const std::set<long> ids = SelectedTopLevelIds(*context);
    if (ids.size() < 2)
        return false;
    context->clearSelection();
    document->MakeGroup(ids);
    context->Update(48);
    return true;
}

bool VmUngroupCommand::isEnabled()
{
    const VmViewContext3d* context = Context3d(*this);
    if (!VmViewCommand::isEnabled() || !context)
        return false;
    std::list<VmEntityNode*> nodes;
    return context->getSelectedNode(nodes) == 1 && nodes.front()->IsGroup();
}

bool VmUngroupCommand::execute()
{
    VmViewContext3d* context = Context3d(*this);
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    if (!document)
        return false;
    const std::set<long> ids = SelectedIds(*context);
    const VmEntityNode* group = ids.size() == 1 ? document->FindEntity(static_cast<int>(*ids.begin())) : nullptr;
    if (!group || !group->IsGroup())
        return false;
    context->clearSelection();
    const bool ungrouped = document->MakeUngroup(*ids.begin());
    context->Update(48);
    if (!ungrouped)
        VmMessageBox(L"The group cannot be ungrouped: its scale is not the same along every axis and a member "
                     L"of it is rotated.");
    return ungrouped;
}

bool VmRemoveCommand::isEnabled()
{
    const VmViewContext3d* context = Context3d(*this);
    return VmViewCommand::isEnabled() && context && !SelectedIds(*context).empty();
}

bool VmRemoveCommand::execute()
{
    VmViewContext3d* context = Context3d(*this);
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    if (!document)
        return false;
    const std::set<long> ids = SelectedIds(*context);
    context->clearSelection();
    for (long id : ids)
        document->RemoveEntity(static_cast<int>(id));
    context->Update(49);
    return true;
}

}  // namespace Ostrel
