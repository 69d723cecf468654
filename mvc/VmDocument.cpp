// The document's file path.
#include "mvc/VmDocument.h"

namespace Ostrel {

std::wstring VmDocument::GetFullPathNameW() const
{
    if (m_projectName.empty())
        return std::wstring();
    std::wstring path = m_location;
    // An empty location gets no separator, so name part with extension .vlxml gives the relative
    // path part.vlxml, not /part.vlxml.
    if (!path.empty() && path.back() != L'/' && path.back() != L'\\')
        path += L'/';
    return path + m_projectName + m_defaultExtension;
}

}  // namespace Ostrel
