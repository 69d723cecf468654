// How one payload type is written, read and compared. Every value class with that payload uses the
// same forms, whatever library compiles it. A read extracts into a temporary and commits only when
// the whole payload was read, so a bad text never leaves a half-changed value.
#pragma once

#include <cmath>
#include <cstdint>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>

namespace Ostrel {

// Exact comparison, except that NaN equals NaN: otherwise a NaN would never settle between two
// mutually bound items and the chain would recurse without end.
inline bool VrSameReal(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <class T>
struct VrPayload {
    static void Write(std::wostream& os, const T& value) { os << value; }
    static bool Read(std::wistream& is, T& value)
    {
        T read{};
        if (!(is >> read)) {
            return false;
        }
        value = read;
        return true;
    }
    static bool Equal(const T& a, const T& b) { return a == b; }
};

// A flag is the digit 1 or 0 whatever the stream's boolalpha setting; any other number fails.
template <>
struct VrPayload<bool> {
    static void Write(std::wostream& os, bool value) { os << (value ? 1 : 0); }
    static bool Read(std::wistream& is, bool& value)
    {
        long read = 0;
        if (!(is >> read)) {
            return false;
        }
        if (read != 0 && read != 1) {
            is.setstate(std::ios::failbit);
            return false;
        }
        value = read == 1;
        return true;
    }
    static bool Equal(bool a, bool b) { return a == b; }
};

template <>
struct VrPayload<double> {
    static void Write(std::wostream& os, double value) { os << value; }
    static bool Read(std::wistream& is, double& value)
    {
        double read = 0.0;
        if (!(is >> read)) {
            return false;
        }
        value = read;
        return true;
    }
    static bool Equal(double a, double b) { return VrSameReal(a, b); }
};

// Texts and paths are written whole and read back whole (the rest of the stream, blanks
// included), so a name or a path with a blank survives a save and an open.
template <>
struct VrPayload<std::wstring> {
    static void Write(std::wostream& os, const std::wstring& value) { os << value; }
    static bool Read(std::wistream& is, std::wstring& value)
    {
        if (!is) {
            return false;
        }
        value.assign(std::istreambuf_iterator<wchar_t>(is), std::istreambuf_iterator<wchar_t>());
        is.setstate(std::ios::eofbit);
        return true;
    }
    static bool Equal(const std::wstring& a, const std::wstring& b) { return a == b; }
};

// A pointer is written for inspection only; reading consumes the number but never restores an
// address from text.
template <>
struct VrPayload<void*> {
    static void Write(std::wostream& os, void* value)
    {
        os << static_cast<long long>(reinterpret_cast<std::intptr_t>(value));
    }
    static bool Read(std::wistream& is, void*&)
    {
        long long ignored = 0;
        return static_cast<bool>(is >> ignored);
    }
    static bool Equal(void* a, void* b) { return a == b; }
};

}  // namespace Ostrel
