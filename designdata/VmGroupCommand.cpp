#include "designdata/VmGroupCommand.h"

#include <algorithm>
#include <list>
#include <set>
#include <vector>

#include "core/platform/VmMessageHook.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmViewContext3d.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"

namespace Ostrel {

namespace {

VmViewContext3d* Context3d(const VmCommand& command)
{
    return dynamic_cast<VmViewContext3d*>(command.getViewContext());
}

// The ids of the selected items (each result's chain's last), ascending and each once, as the
// selection set's GetSelected gives them, without a tree node per id: select-all and Delete reads
// tens of thousands.
std::vector<long> SelectedIds(const VmViewContext3d& context)
{
    std::vector<long> ids;
    if (const VSelectionSet* set = context.getSelectionSet()) {
        ids.reserve(static_cast<size_t>(set->Count()));
        for (const VSelectedItem* item : *set)
            ids.push_back(item->GetId());
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// The selected ids that name top-level nodes: a sub-shape's pick names no node, and a group made of
// fewer than two nodes would be an empty or one-member group.
std::set<long> SelectedTopLevelIds(const VmViewContext3d& context)
{
    std::set<long> ids;
    if (const VmDocument3d* document = context.getDocument3d()) {
        for (long id : SelectedIds(context)) {
            if (document->FindEntity(static_cast<int>(id)))
                ids.insert(ids.end(), id);
        }
    }
    return ids;
}

// Two distinct selected top-level nodes, found without reading the whole selection when it is large.
bool TwoTopLevelSelected(const VmViewContext3d& context)
{
    const VSelectionSet* set = context.getSelectionSet();
    const VmDocument3d* document = context.getDocument3d();
    if (!set || !document)
        return false;
    const VmEntityNode* first = nullptr;
    for (const VSelectedItem* item : *set) {
        const VmEntityNode* node = document->FindEntity(static_cast<int>(item->GetId()));
        if (node && first && node != first)
            return true;
        first = first ? first : node;
    }
    return false;
}

}  // namespace

bool VmGroupCommand::isEnabled()
{
    const VmViewContext3d* context = Context3d(*this);
    return VmViewCommand::isEnabled() && context && TwoTopLevelSelected(*context);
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
    const std::vector<long> ids = SelectedIds(*context);
    const VmEntityNode* group = ids.size() == 1 ? document->FindEntity(static_cast<int>(ids.front())) : nullptr;
    if (!group || !group->IsGroup())
        return false;
    context->clearSelection();
    const bool ungrouped = document->MakeUngroup(ids.front());
    context->Update(48);
    if (!ungrouped)
        VmMessageBox(L"The group cannot be ungrouped: its scale is not the same along every axis and a member "
                     L"of it is rotated.");
    return ungrouped;
}

bool VmRemoveCommand::isEnabled()
{
    const VmViewContext3d* context = Context3d(*this);
    const VSelectionSet* selection = context ? context->getSelectionSet() : nullptr;
    return VmViewCommand::isEnabled() && selection && selection->Count() > 0;
}

bool VmRemoveCommand::execute()
{
    VmViewContext3d* context = Context3d(*this);
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    if (!document)
        return false;
    const std::vector<long> ids = SelectedIds(*context);
    context->clearSelection();
    for (long id : ids)
        document->RemoveEntity(static_cast<int>(id));
    context->Update(49);
    return true;
}

}  // namespace Ostrel
