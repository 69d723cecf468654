// What every modelling command and editor shares: the 3D context of a call, the number of selected
// entities, the editor command pattern, and the care taken before a new entity joins the document.
#pragma once

#include <string>

#include "mvc/VmCommand.h"
#include "mvc/VmEditor.h"

namespace Ostrel {

class VmViewContext3d;
class VrEntity;

// Lengths at or below this are no extent to the kernel (its confusion tolerance): a side, radius or
// height this short makes a shape the kernel refuses to build.
inline constexpr double VmMinimumExtent = 1e-7;

// The context as a 3D one; null for a null context or one of another view kind.
VmViewContext3d* ToViewContext3d(VmViewContext* context);

// The number of distinct ids in the context's selection set; 0 without one.
int SelectedCount(const VmViewContext3d& context);

// A view command that also needs a 3D view: disabled in any other.
class VmDesignViewCommand : public VmViewCommand {
public:
    bool isEnabled() override;

protected:
    // Null outside a call or outside a 3D view.
    VmViewContext3d* getViewContext3d() const { return ToViewContext3d(getViewContext()); }
};

// Enabled when at least `minimum` and (with a maximum above 0) at most `maximum` entities are selected.
class VmSelectionCommand : public VmDesignViewCommand {
public:
    VmSelectionCommand(int minimum, int maximum) : m_minimum(minimum), m_maximum(maximum) {}
    bool isEnabled() override;

private:
    int m_minimum;
    int m_maximum;
};

// An editor command: loadEditor hands out a new, default-made Editor.
template <class Editor, class Base = VmDesignViewCommand>
class VmEditorCommandT : public Base {
public:
    using Base::Base;
    bool isReturnEditor() override { return true; }
    VmEditor* loadEditor() override { return new Editor(); }
};

// Adds an entity a creating editor made and redraws with Update(33). Without an entity (no builder
// registered under its name) nothing is added and the answer is 0. An entity that builds nothing
// would become an empty, unpickable node saved with the design: it is deleted instead and the user
// told, with `what` naming it ("The box"). Otherwise the answer is 1. When nothing is added the view
// is still redrawn (Update(4)), so a preview the editor cleared does not stay on screen. With
// checkSound, a shape that fails the kernel's checks counts as none: for entities whose points can
// give a broken shape (a filled polygon whose edges cross); the check costs more than most builds.
VmResult AddNewEntity(VmViewContext3d& context, VrEntity* entity, const std::wstring& what,
                      bool checkSound = false);

}  // namespace Ostrel
