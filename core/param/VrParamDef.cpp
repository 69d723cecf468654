// Display and scripting definition of a parameter.
#include "core/param/VrParamDef.h"

namespace Ostrel {

VrParamDef::VrParamDef(const std::wstring& caption, const std::wstring& groupId,
                       const std::wstring& description, bool readOnly, bool visible, bool group)
    : m_caption(caption),
      m_description(description),
      m_groupId(groupId),
      m_readOnly(readOnly),
      m_visible(visible),
      m_group(group)
{
}

}  // namespace Ostrel
