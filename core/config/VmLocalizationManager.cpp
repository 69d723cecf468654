// The language-string table and its process-wide instance.
#include "core/config/VmLocalizationManager.h"

#include "core/base/TSingletonImpl.h"

namespace Ostrel {

// Keeps texts in a map: AddString overwrites through operator[], while FindString uses find, so
// looking up an unknown key adds no entry.
void VmLocalizationManager::AddString(const std::string& key, const std::wstring& text)
{
    m_strings[key] = text;
}

const std::wstring& VmLocalizationManager::FindString(const std::string& key) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::wstring s_empty;
    const auto found = m_strings.find(key);
    return found == m_strings.end() ? s_empty : found->second;
}

}  // namespace Ostrel

VM_SINGLETON_INSTANTIATE(Ostrel::VmLocalizationManager);
