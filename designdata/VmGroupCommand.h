// The commands that edit the structure of the scene from the current selection: grouping the selected
// top-level nodes, ungrouping one selected group, and removing the selected nodes. They work on node
// ids through the document; entities stay in the project. Each empties the selection and the hover
// set before the document deletes any node, so no pick result outlives its node.
#pragma once

#include "mvc/VmCommand.h"

namespace Ostrel {

class VmGroupCommand : public VmViewCommand {
public:
    // More than one selected top-level node.
    bool isEnabled() override;
    bool execute() override;
};

class VmUngroupCommand : public VmViewCommand {
public:
    // Exactly one selected node, and it is a group.
    bool isEnabled() override;
    // False, with the group kept, when the group's placement cannot be given to its members.
    bool execute() override;
};

class VmRemoveCommand : public VmViewCommand {
public:
    bool isEnabled() override;
    bool execute() override;
};

}  // namespace Ostrel
