// Editing parameter definitions and adding parameters.
#include "ui/model/VwParameterManageModel.h"

#include "core/param/VrMathValues.h"
#include "ui/model/VwNumberText.h"

using namespace Ostrel;

// Keeps one line per parameter, each with its own copy of the definition, and m_selected as the
// index that DefinitionRows reads and ChangeRow writes through. The manager is read in the
// constructor and not touched again until Apply. There a line that holds a value becomes a new
// item, while a line without one updates the definition of an existing parameter.
const VwParameterTypeEntry kVwParameterTypes[6] = {
    {L"Integer", 2}, {L"Double", 4}, {L"Bool", 3}, {L"String", 5}, {L"Vector3", 7}, {L"Color", 9},
};

// Both texts are trimmed in place before the check, so the caller's strings change even when the
// result is false.
bool VwAcceptParameterNames(std::wstring& id, std::wstring& name, std::wstring& message)
{
    id = VwTrim(id);
    name = VwTrim(name);
    if (id.empty() || name.empty()) {
        message = L"参数Id和参数名不能为空！";
        return false;
    }
    return true;
}

VwParameterManageModel::VwParameterManageModel(VrParameterManager* manager) : m_manager(manager)
{
    if (manager) {
        for (auto it = manager->beginParameter(); it != manager->endParameter(); ++it)
            m_lines.push_back({it->first, it->second->GetParamDef(), nullptr});
    }
    // -1 stands for no selection. Lines are appended and not removed, so an index that was valid
    // stays valid.
    m_selected = m_lines.empty() ? -1 : 0;
}

// An index out of range keeps the present selection, so passing -1 does not clear it.
void VwParameterManageModel::Select(int line)
{
    if (line >= 0 && line < static_cast<int>(m_lines.size()))
        m_selected = line;
}

std::vector<VwDefinitionRow> VwParameterManageModel::DefinitionRows() const
{
    if (m_selected < 0)
        return {};
    const Line& line = m_lines[m_selected];
    return {
        {L"Id", line.id, L"id", 0, VwDefinitionRow::Disabled},
        {L"Name", line.def.GetCaption(), L"Title", 1, VwDefinitionRow::Text},
        {L"Description", line.def.GetDescription(), L"Title", 2, VwDefinitionRow::Text},
        {L"Visible", line.def.IsVisible() ? L"1" : L"0", L"Visible", 3, VwDefinitionRow::Flag},
        {L"Read Only", line.def.IsReadOnly() ? L"1" : L"0", L"Read Only", 4, VwDefinitionRow::Flag},
        {L"Script", line.def.GetScriptName(), L"Script", 5, VwDefinitionRow::Button},
    };
}

bool VwParameterManageModel::ChangeRow(int data, const std::wstring& value)
{
    if (m_selected < 0)
        return false;
    VrParamDef& def = m_lines[m_selected].def;
    switch (data) {
    case 1:
        def.SetCaption(value);
        return true;
    case 2:
        def.SetDescription(value);
        return true;
    case 3:
        // Only the exact text "1" sets the flag; any other text, "true" included, clears it.
        def.SetVisible(value == L"1");
        return true;
    case 4:
        def.SetReadOnly(value == L"1");
        return true;
    default:
        return false;
    }
}

// The id is compared with loaded and newly added lines alike, before the type is looked at. A
// refusal leaves the lines and the selection as they were.
bool VwParameterManageModel::Add(int type, const std::wstring& id, const std::wstring& caption,
                                 std::wstring& message)
{
    for (const Line& line : m_lines) {
        if (line.id == id) {
            message = L"已经存在参数" + id;
            return false;
        }
    }
    std::unique_ptr<VrValue> value;
    switch (type) {
    case VrValue::VT_INT:
        value.reset(new VrIntValue(0));
        break;
    case VrValue::VT_BOOL:
        value.reset(new VrBoolValue(false));
        break;
    case VrValue::VT_DOUBLE:
        value.reset(new VrDoubleValue(0.0));
        break;
    case VrValue::VT_STRING:
        value.reset(new VrStringValue(std::wstring()));
        break;
    case VrValue::VT_VECTOR3:
        value.reset(new VrVector3Value(VMath::Vector3(0.0, 0.0, 0.0)));
        break;
    default:
        message = L"仍未实现，敬请期待:-)";
        return false;
    }
    VrParamDef def;
    def.SetCaption(caption);
    def.SetVisible(true);
    def.SetSystem(false);
    m_lines.push_back({id, def, std::move(value)});
    m_selected = static_cast<int>(m_lines.size()) - 1;
    return true;
}

void VwParameterManageModel::Apply()
{
    if (!m_manager)
        return;
    for (Line& line : m_lines) {
        if (line.value) {
            // release() empties the line's value as the item receives it, so a second Apply would
            // take the other branch and set the definition instead of adding the parameter again.
            auto* item = new VrParameterItem(line.id, line.value.release(), line.def);
            // An item the manager refuses still belongs to this method.
            if (!m_manager->AddParameter(item))
                delete item;
        } else if (VrParameterItem* item = m_manager->FindParameter(line.id)) {
            item->SetParamDef(line.def);
        }
    }
}
