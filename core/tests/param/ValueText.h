// Text-form helpers shared by the value tests: each value is written to and read from its own
// fresh stream, as the design file does.
#pragma once

#include "core/param/VrValue.h"

#include <sstream>
#include <string>

inline std::wstring WriteText(const Ostrel::VrValue& value)
{
    std::wostringstream os;
    value << os;
    return os.str();
}

// Reads text into value; true unless the read failed (reaching the end of the text is fine).
inline bool ReadText(Ostrel::VrValue& value, const std::wstring& text)
{
    std::wistringstream is(text);
    value >> is;
    return !is.fail();
}
