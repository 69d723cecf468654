// A named debug switch with a description. Modes are registered by name and start disabled; nothing
// switches them on, so isEnabled answers false for every name.
#pragma once

#include <string>

namespace Ostrel {

class VmDebugMode {
public:
    VmDebugMode(const std::wstring& name, const std::wstring& description);
    virtual ~VmDebugMode() = default;

    // Registers a disabled mode in VmDebugModeManager (texts in UTF-8); a later mode of the same name
    // takes its place in the look-up. Always true.
    static bool registerDebugMode(const std::string& name, const std::string& description);
    // Whether the mode of this name is enabled; false for an unknown name.
    static bool isEnabled(const std::string& name);

    const std::wstring& getName() const { return m_name; }
    const std::wstring& getDesc() const { return m_description; }
    bool isEnabled() const { return m_enabled; }

private:
    std::wstring m_name;
    std::wstring m_description;
    bool m_enabled = false;
};

}  // namespace Ostrel
