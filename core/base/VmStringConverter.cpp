// UTF-8 <-> UTF-32 conversion with replacement of malformed sequences.
#include "core/base/VmStringConverter.h"

namespace Ostrel {

namespace {

// Converts wide strings to UTF-8 and back one code point at a time; whatever cannot be represented
// becomes U+FFFD instead of an error. Apart from vmstring2wstring, which just copies, the public
// functions delegate to toUtf8, which appends through appendUtf8, or to fromUtf8, which loops over
// decodeOne. Both directions consult isValidCodePoint, so surrogates and values above 0x10FFFF are
// refused alike. No state is kept between calls.
constexpr char32_t kReplacement = 0xFFFD;

bool isValidCodePoint(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void appendUtf8(std::string& out, char32_t c)
{
    if (!isValidCodePoint(c))
        c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC takes this branch: the values 0x2, 0x02 and 0x2C fill the three bytes, giving E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string toUtf8(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t w : text)
        appendUtf8(out, static_cast<char32_t>(w));
    return out;
}

// Decodes one sequence starting at i; on malformed input consumes one byte and yields U+FFFD.
char32_t decodeOne(const std::string& s, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2; c = lead & 0x1F; minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3; c = lead & 0x0F; minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4; c = lead & 0x07; minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // Checked before the loop, which would otherwise index past the end when the text stops inside
    // a sequence.
    if (i + length > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // An overlong form is refused here: C0 80 decodes to 0, below the minimum 0x80, so only C0 is
    // consumed and the stray 80 then yields a second U+FFFD.
    if (c < minimum || !isValidCodePoint(c)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

std::wstring fromUtf8(const std::string& text)
{
    std::wstring out;
    // Enough for the whole result, since each decoded character consumes at least one byte.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        out += static_cast<wchar_t>(decodeOne(text, i));
    return out;
}

}  // namespace

std::string wstring2astring(const std::wstring& text) { return toUtf8(text); }
std::wstring astring2wstring(const std::string& text) { return fromUtf8(text); }
std::string vmstring2astring(const std::wstring& text) { return toUtf8(text); }
std::wstring vmstring2wstring(const std::wstring& text) { return text; }
std::string vmstring2utf8(const std::wstring& text) { return toUtf8(text); }
std::wstring utf82vmtring(const std::string& text) { return fromUtf8(text); }

}  // namespace Ostrel
