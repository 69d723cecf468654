// How a parameter shows in the property grid and in scripts. A default definition is invisible
// and a system parameter, so a parameter only shows once a visible definition is set.
#pragma once

#include <string>

namespace Ostrel {

class VrParamDef {
public:
    VrParamDef() = default;
    // Note the order: caption, group id, then description.
    VrParamDef(const std::wstring& caption, const std::wstring& groupId, const std::wstring& description,
               bool readOnly, bool visible, bool group);

    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(const std::wstring& caption) { m_caption = caption; }
    const std::wstring& GetDescription() const { return m_description; }
    void SetDescription(const std::wstring& description) { m_description = description; }
    const std::wstring& GetGroupId() const { return m_groupId; }
    void SetGroupId(const std::wstring& groupId) { m_groupId = groupId; }
    const std::wstring& GetScriptName() const { return m_scriptName; }
    void SetScriptName(const std::wstring& name) { m_scriptName = name; }
    const std::wstring& GetScriptContent() const { return m_scriptContent; }
    void SetScriptContent(const std::wstring& content) { m_scriptContent = content; }

    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsGroup() const { return m_group; }
    void SetGroup(bool group) { m_group = group; }
    bool IsSystem() const { return m_system; }
    void SetSystem(bool system) { m_system = system; }

private:
    std::wstring m_caption;
    std::wstring m_description;
    std::wstring m_groupId;
    bool m_readOnly = false;
    bool m_visible = false;
    bool m_group = false;
    bool m_system = true;
    std::wstring m_scriptName;
    std::wstring m_scriptContent;
};

}  // namespace Ostrel
