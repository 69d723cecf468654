// What the parameter grid shows of one parameter manager, without the toolkit: row numbers handed to
// the visible parameters in id order, the kind and text of each row, and edits written back.
#pragma once

#include "core/param/VrParameterManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The row kinds by value type code; None takes a row number but shows no row.
enum class VwGridRowKind { None, Int, Bool, Double, Text, Vector3, Quaternion };

struct VwGridRow {
    uint32_t number;
    Ostrel::VrParameterItem* item;
    VwGridRowKind kind;
};

class VwParameterGridModel {
public:
    // Rebuilds the rows for manager (null empties them); neither the manager nor its items are owned.
    void Initialize(Ostrel::VrParameterManager* manager);

    Ostrel::VrParameterManager* GetParameterManager() const { return m_manager; }
    Ostrel::VrParameterItem* FindParameterItem(unsigned long row) const;
    // The number of visible parameters numbered since the last Initialize.
    uint32_t GetCounter() const { return m_counter; }
    // The rows that show, in id order.
    const std::vector<VwGridRow>& GetRows() const { return m_rows; }

    // The kind by the item's value as it is now; a point list (code 5, not text) shows no row.
    static VwGridRowKind KindOf(const Ostrel::VrParameterItem& item);
    // The row text of the item's value: numbers in their shortest exact form, a flag as "1" or "0".
    static std::wstring Text(const Ostrel::VrParameterItem& item);

    // Whether an edited text can be written to the row's item; false with the reason for the user.
    bool Check(uint32_t row, const std::wstring& text, std::wstring& message) const;

    // Converts the text by the item's type code and sets it, which emits the item's change signal when
    // the value differs. False when nothing was written: no manager, an unknown row, a refused text.
    bool Apply(uint32_t row, const std::wstring& text, std::wstring& message);

private:
    Ostrel::VrValue* Convert(const Ostrel::VrParameterItem& item, const std::wstring& text,
                             std::wstring& message) const;

    Ostrel::VrParameterManager* m_manager = nullptr;
    uint32_t m_counter = 0;
    std::map<uint32_t, Ostrel::VrParameterItem*> m_table;
    std::vector<VwGridRow> m_rows;
};
