// The process-wide table of user-facing texts by narrow key, filled from the language file. An unknown
// key gives an empty text, never an error.
#pragma once

#include "core/base/TSingleton.h"

#include <map>
#include <string>

namespace Ostrel {

class VmLocalizationManager {
public:
    // Replaces an earlier text of the same key.
    void AddString(const std::string& key, const std::wstring& text);

    // The stored text, or one shared empty text for an unknown key.
    const std::wstring& FindString(const std::string& key) const;

private:
    std::map<std::string, std::wstring> m_strings;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmLocalizationManager);
