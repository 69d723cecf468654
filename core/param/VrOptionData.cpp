// Option lists and their text form.
#include "core/param/VrOptionData.h"

#include <stdexcept>

namespace Ostrel {

void VrOptionData::AddItem(int value, const std::wstring& text)
{
    m_options.emplace_back(value, text);
}

void VrOptionData::SetCurItem(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_options.size()) {
        throw std::runtime_error("Index is out of boundary!");
    }
    m_current = index;
}

bool VrOptionData::IsEqual(const VrOptionData& other) const
{
    return m_current == other.m_current && m_options.size() == other.m_options.size();
}

std::wostream& operator<<(std::wostream& os, const VrOptionData& data)
{
    os << data.m_current << L' ' << data.m_options.size();
    for (const VrOptionData::Option& option : data.m_options) {
        os << L' ' << option.first << L' ' << option.second;
    }
    return os;
}

std::wistream& operator>>(std::wistream& is, VrOptionData& data)
{
    int32_t current = 0;
    long long count = 0;
    if (!(is >> current >> count)) {
        return is;
    }
    // Grown as options arrive, never sized from the stored count alone.
    std::vector<VrOptionData::Option> options = data.m_options;
    for (long long i = 0; i < count; ++i) {
        VrOptionData::Option option;
        if (!(is >> option.first >> option.second)) {
            return is;
        }
        options.push_back(std::move(option));
    }
    // The default state (index 0, no options) is the one valid index of an empty list.
    const bool inRange = current >= 0 && static_cast<std::size_t>(current) < options.size();
    if (!inRange && !(current == 0 && options.empty())) {
        is.setstate(std::ios::failbit);
        return is;
    }
    data.m_options = std::move(options);
    data.m_current = current;
    return is;
}

}  // namespace Ostrel
