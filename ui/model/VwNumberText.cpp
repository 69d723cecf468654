// Number texts of the user interface.
#include "ui/model/VwNumberText.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <string_view>

namespace {

// Only ASCII reaches from_chars, so no wide digit or locale decimal mark slips through.
bool narrowToken(const std::wstring& token, std::string& narrow)
{
    narrow.clear();
    for (wchar_t c : token) {
        // wchar_t is signed on some platforms, so negative values are refused along with the null
        // character.
        if (c <= 0 || c > 0x7e)
            return false;
        narrow += static_cast<char>(c);
    }
    // An empty token is refused, which lets parseWhole read its first character without a length
    // check.
    return !narrow.empty();
}

// Trims and narrows the text, then requires from_chars to use all of it. value is written only on
// success, so a caller's default survives a refusal.
template <class T>
bool parseWhole(const std::wstring& text, T& value)
{
    std::string narrow;
    if (!narrowToken(VwTrim(text), narrow))
        return false;
    const char* first = narrow.data();
    const char* last = first + narrow.size();
    // from_chars takes no plus sign; skipping one must not let a second sign through ("+-5").
    if (*first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    T read{};
    const std::from_chars_result r = std::from_chars(first, last, read);
    // "12abc" stops at "a", short of last; 2147483648 read as int32_t sets an out-of-range error.
    if (r.ec != std::errc() || r.ptr != last)
        return false;
    // from_chars accepts "inf" and "nan" for floating-point types, so those are refused here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(read))
            return false;
    }
    value = read;
    return true;
}

}  // namespace

std::wstring VwFormatReal(double value)
{
    // The shortest exact text of a double has at most 24 characters, so to_chars cannot run out of
    // room.
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::wstring(buffer, r.ptr);
}

std::wstring VwFormatReals(const double* values, int count)
{
    std::wstring text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += L' ';
        text += VwFormatReal(values[i]);
    }
    return text;
}

bool VwParseInt32(const std::wstring& text, int32_t& value)
{
    return parseWhole(text, value);
}

bool VwParseReal(const std::wstring& text, double& value)
{
    return parseWhole(text, value);
}

int VwParseReals(const std::wstring& text, double* values, int max)
{
    int count = 0;
    size_t pos = 0;
    while (true) {
        while (pos < text.size() && std::iswspace(text[pos]))
            ++pos;
        if (pos == text.size())
            break;
        size_t end = pos;
        while (end < text.size() && !std::iswspace(text[end]))
            ++end;
        double read = 0.0;
        // The count is tested before anything is stored, so a number beyond max is never written.
        // Numbers read before a failure stay in values: "1 2 x" stores 1 and 2, then returns -1.
        // Callers should therefore pass a scratch array.
        if (count == max || !VwParseReal(text.substr(pos, end - pos), read))
            return -1;
        values[count++] = read;
        pos = end;
    }
    return count == 0 ? -1 : count;
}

std::wstring VwTrim(const std::wstring& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::iswspace(text[first]))
        ++first;
    // The bound on first stops the scan for an all-blank text, which gives an empty result.
    while (last > first && std::iswspace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}
