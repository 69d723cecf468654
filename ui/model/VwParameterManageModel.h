// The parameter-manager dialog without the toolkit: edits copies of the parameters' definitions and
// collects new parameters; OK applies both to the manager, Cancel leaves it as it was.
#pragma once

#include "core/param/VrParameterManager.h"

#include <memory>
#include <string>
#include <vector>

// One row of the definition grid; data is the row's number (0 id ... 5 script).
struct VwDefinitionRow {
    enum Editing { Disabled, Text, Flag, Button };
    const wchar_t* name;
    std::wstring value;  // a flag as "1" or "0"
    const wchar_t* description;
    int data;
    Editing editing;
};

class VwParameterManageModel {
public:
    struct Line {
        std::wstring id;
        Ostrel::VrParamDef def;
        std::unique_ptr<Ostrel::VrValue> value;  // set only for a parameter added in this dialog
    };

    // One line per parameter of the manager in id order; the first is selected.
    explicit VwParameterManageModel(Ostrel::VrParameterManager* manager);

    const std::vector<Line>& Lines() const { return m_lines; }
    int Selected() const { return m_selected; }
    void Select(int line);

    // The rows of the selected line's definition; none without a selection.
    std::vector<VwDefinitionRow> DefinitionRows() const;
    // Writes an edited row into the selected definition: 1 caption, 2 description, 3 visible,
    // 4 read-only; false (refused) without a selection or for another row.
    bool ChangeRow(int data, const std::wstring& value);

    // Adds a parameter of a type code (2, 3, 4, 5 or 7) and selects it; false with the message when
    // the id is taken or the type cannot be made.
    bool Add(int type, const std::wstring& id, const std::wstring& caption, std::wstring& message);

    // Writes the edited definitions and adds the new parameters.
    void Apply();

private:
    Ostrel::VrParameterManager* m_manager;
    std::vector<Line> m_lines;
    int m_selected = -1;
};

// The parameter-type chooser: its entries, chosen type and the check of OK.
struct VwParameterTypeEntry {
    const wchar_t* name;
    int type;
};
extern const VwParameterTypeEntry kVwParameterTypes[6];

// Trims both texts; false with the message when one is empty.
bool VwAcceptParameterNames(std::wstring& id, std::wstring& name, std::wstring& message);
