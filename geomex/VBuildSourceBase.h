// Base of every build step: a named-parameter set with a modified flag. A step recomputes only while
// it is modified; changes of its own parameters and of outside items bound to them mark it.
#pragma once

#include "core/base/VmClassId.h"
#include "core/param/VrParameterItemSet.h"

namespace Ostrel {

class VmDumpContext;

class VBuildSourceBase : public VrParameterItemSet {
    VM_DECLARE_CLASS_ID(VBuildSourceBase)

public:
    VBuildSourceBase() = default;
    ~VBuildSourceBase() override = default;

    // Reaction to an own item (marks the step) or a bound outside item (copied in through the veto
    // hook). Throws std::runtime_error "The parameter is not registered" for any other item.
    void OnChanged(const VrParameterItem* item) override;

    virtual bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    virtual bool Build() = 0;
    virtual bool IsValid() const = 0;

    // Writes "modified: 1" or "modified: 0" and a line end.
    virtual void Dump(VmDumpContext& ctx) const;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;

private:
    bool m_modified = true;
};

}  // namespace Ostrel
