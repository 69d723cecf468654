// The program's configuration: the ini-style file next to the executable (sections in brackets,
// key=value lines, "#" comments), which names the language file and the plug-ins to load. Paths held
// here are relative to the executable's folder and begin with a separator.
#pragma once

#include "core/base/TSingleton.h"

#include <cstdint>
#include <map>
#include <string>

namespace Ostrel {

class VmConfigOption {
public:
    using Options = std::map<std::wstring, std::wstring>;

    const std::wstring& getProjectTypePath() const { return m_projectTypePath; }
    void setProjectTypePath(const std::wstring& path) { m_projectTypePath = path; }
    const std::wstring& getProjectIndexFile() const { return m_projectIndexFile; }
    void setProjectIndexFile(const std::wstring& file) { m_projectIndexFile = file; }
    const std::wstring& getConfigFile() const { return m_configFile; }
    void setConfigFile(const std::wstring& file) { m_configFile = file; }
    // Only loadConfigFile changes it ("StringResource" of the "Default" section).
    std::wstring getStringResourceFile() const { return m_stringResourceFile; }
    int32_t getProductId() const { return m_productId; }
    void setProductId(int32_t id) { m_productId = id; }

    // The section's key/value map; a section the file lacks is created empty.
    Options& getOptions(const std::wstring& section);

    // Reads the configuration file and merges it into the options. A file that is missing or cannot be
    // read shows "Failed to open config file." and returns false with the options unchanged.
    bool loadConfigFile();

    // Reads the language file into the process-wide VmLocalizationManager; false when it is missing,
    // unreadable, malformed or has no "Velmora.Resource" element.
    bool loadStringResource();

private:
    std::wstring m_projectTypePath = L"/../Data/Types/";
    std::wstring m_projectIndexFile = L"index.ini";
    std::wstring m_configFile = L"/../Data/Velmora.ini";
    std::wstring m_stringResourceFile = L"/../Data/Language/velmora.res.enu.rxml";
    int32_t m_productId = 0;
    std::map<std::wstring, Options> m_options;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmConfigOption);
