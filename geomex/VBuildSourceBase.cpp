// Change handling and dump of a build step.
#include "geomex/VBuildSourceBase.h"

#include "core/base/VmDumpContext.h"

#include <ostream>
#include <stdexcept>

namespace Ostrel {

// Tells a changed item apart by identity, not by id alone: it counts as the step's own only when
// the object found under its id is the same one. Otherwise the bound items are searched for it.
void VBuildSourceBase::OnChanged(const VrParameterItem* item)
{
    if (item && GetParameterManager().FindParameter(item->GetId()) == item) {
        m_modified = true;
        return;
    }
    for (auto it = beginBinder(); it != endBinder(); ++it) {
        if (it->first != item)
            continue;
        // With no value, or when SetParameter returns false, the flag stays as it was.
        if (item->GetValue() && SetParameter(it->second, *item->GetValue()))
            m_modified = true;
        return;
    }
    throw std::runtime_error("The parameter is not registered");
}

bool VBuildSourceBase::OnChangeParameter(const VrParameterItem&)
{
    return true;
}

void VBuildSourceBase::Dump(VmDumpContext& ctx) const
{
    if (std::wostream* out = ctx.save())
        *out << L"modified: " << (m_modified ? 1 : 0) << std::endl;
}

}  // namespace Ostrel
