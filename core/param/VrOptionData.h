// A list of choices (value and text) with a current index, and its text form.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel {

class VrOptionData {
public:
    using Option = std::pair<int32_t, std::wstring>;

    void AddItem(int value, const std::wstring& text);
    // Throws std::runtime_error "Index is out of boundary!" and keeps the index when out of range.
    void SetCurItem(int index);
    int GetCurItem() const { return m_current; }
    // Compares the current index and the number of options only.
    bool IsEqual(const VrOptionData& other) const;

    friend std::wostream& operator<<(std::wostream& os, const VrOptionData& data);
    friend std::wistream& operator>>(std::wistream& is, VrOptionData& data);

private:
    std::vector<Option> m_options;
    int32_t m_current = 0;
};

// Writes the index, the count and each option's value and text, separated by blanks.
std::wostream& operator<<(std::wostream& os, const VrOptionData& data);
// Appends the options read (each text is one word). A text that cannot be read whole, or an
// index outside the resulting list, fails the stream and leaves the data as it was.
std::wistream& operator>>(std::wistream& is, VrOptionData& data);

}  // namespace Ostrel
