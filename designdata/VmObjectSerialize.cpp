/*
 * Turns typed values into attribute text and back. Writing numbers rests on Append, and the
 * attribute readers rest on Numbers and Next; these use to_chars and from_chars, which ignore the
 * locale. ValueText chooses a text form by the exact type of the value, while ParseValue lets a
 * clone of a sample value read the text through a stream. Attribute turns a missing attribute into
 * empty text, so the typed readers treat missing and unreadable alike.
 */
#include "designdata/VmObjectSerialize.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <typeinfo>

#include <tinyxml.h>

#include "core/base/VmStringConverter.h"
#include "core/param/VrMathValues.h"
#include "designdata/VmDocument3d.h"

namespace Ostrel {

namespace {

// The shortest text that reads back to the same number; never a "," (no locale is asked).
template <class T>
void Append(std::string& text, T value)
{
    // Large enough that the result needs no error check: the longest shortest-form double, such as
    // -2.2250738585072014e-308, takes 24 characters and a 64-bit integer at most 20.
    char buffer[32];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, end.ptr);
}

// Puts a single blank between numbers and none at the ends: 1, 0 and -2.5 give "1 0 -2.5".
template <class T>
void AppendAll(std::string& text, std::initializer_list<T> values)
{
    bool first = true;
    for (T value : values) {
        if (!first)
            text += ' ';
        first = false;
        Append(text, value);
    }
}

// One number after optional blanks (and a "+", which streams accepted); false for no number, an
// overflowing or a non-finite one.
template <class T>
bool Next(const char*& p, const char* end, T& value)
{
    // from_chars skips neither leading blanks nor a "+", so both are passed over by hand.
    while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
        ++p;
    if (p != end && *p == '+')
        ++p;
    // Read into a local so that value stays untouched on failure; p may already have moved past
    // blanks.
    T read{};
    const std::from_chars_result result = std::from_chars(p, end, read);
    if (result.ec != std::errc() || result.ptr == p)
        return false;
    // from_chars accepts "inf" and "nan" as floating-point text, so they are turned away here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(read))
            return false;
    }
    p = result.ptr;
    value = read;
    return true;
}

// Succeeds when all N numbers are read and ignores what follows them: for N = 3, "1 2 3 4" gives
// 1, 2, 3 and "1 2" fails. On false the array may be partly filled, so callers must not use it.
template <class T, size_t N>
bool Numbers(const std::string& text, T (&values)[N])
{
    const char* p = text.data();
    const char* end = p + text.size();
    for (T& value : values) {
        if (!Next(p, end, value))
            return false;
    }
    return true;
}

// Matches the exact type, not derived ones, so the order of the tests in ValueText does not matter
// and a derived value falls through to the stream form.
template <class Value>
const Value* As(const VrValue& value)
{
    return typeid(value) == typeid(Value) ? static_cast<const Value*>(&value) : nullptr;
}

}  // namespace

std::wstring VmObjectSerialize::SplitPath(const std::wstring& path) const
{
    return m_document ? m_document->GetPathParser().Split(path) : path;
}

std::wstring VmObjectSerialize::UnsplitPath(const std::wstring& path) const
{
    return m_document ? m_document->GetPathParser().Unsplit(path) : path;
}

std::string VmObjectSerialize::IntText(int value)
{
    std::string text;
    Append(text, value);
    return text;
}

std::string VmObjectSerialize::VectorText(const VMath::Vector3& value)
{
    std::string text;
    AppendAll(text, {value.x, value.y, value.z});
    return text;
}

std::string VmObjectSerialize::ColourText(const VMath::ColourValue& value)
{
    std::string text;
    AppendAll(text, {value.r, value.g, value.b, value.a});
    return text;
}

std::string VmObjectSerialize::ValueText(const VrValue& value)
{
    std::string text;
    if (auto* number = As<VrDoubleValue>(value)) {
        Append(text, number->GetValue());
    } else if (auto* integer = As<VrIntValue>(value)) {
        Append(text, integer->GetValue());
    } else if (auto* id = As<VrObjectIdValue>(value)) {
        Append(text, id->GetValue());
    } else if (auto* flag = As<VrBoolValue>(value)) {
        text = flag->GetValue() ? "1" : "0";
    } else if (auto* vector = As<VrVector3Value>(value)) {
        text = VectorText(vector->GetValue());
    } else if (auto* colour = As<VrColourValue>(value)) {
        text = ColourText(colour->GetValue());
    } else if (auto* rotation = As<VrQuaternionValue>(value)) {
        const VMath::Quaternion& q = rotation->GetValue();
        // The scalar part w goes last; a reader must keep this order.
        AppendAll(text, {q.x, q.y, q.z, q.w});
    } else if (auto* points = As<VrVector3ArrayValue>(value)) {
        // The count comes first so a reader knows how many triples follow: (0, 0, 0) and (1, 2, 3)
        // give "2 0 0 0 1 2 3".
        Append(text, points->GetValue().size());
        for (const VMath::Vector3& p : points->GetValue()) {
            text += ' ';
            text += VectorText(p);
        }
    } else if (auto* words = As<VrStringValue>(value)) {
        text = vmstring2astring(words->GetValue());
    } else if (auto* path = As<VrUrlValue>(value)) {
        text = vmstring2astring(path->GetValue());
    } else {
        // Kinds without a form of their own here (pointers): their stream form, in the classic locale.
        std::wostringstream out;
        out.imbue(std::locale::classic());
        // 17 significant digits, enough for a double to read back unchanged; the stream's default
        // of 6 would lose some.
        out.precision(std::numeric_limits<double>::max_digits10);
        value.Write(out);
        text = vmstring2astring(out.str());
    }
    return text;
}

std::string VmObjectSerialize::Attribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    // Building a std::string from a null pointer is undefined, hence the test.
    return text ? std::string(text) : std::string();
}

std::wstring VmObjectSerialize::Utf8Attribute(const TiXmlElement& element, const char* name)
{
    return utf82vmtring(Attribute(element, name));
}

std::wstring VmObjectSerialize::AnsiAttribute(const TiXmlElement& element, const char* name)
{
    return astring2wstring(Attribute(element, name));
}

int VmObjectSerialize::IntAttribute(const TiXmlElement& element, const char* name, int fallback)
{
    int value[1] = {0};
    return Numbers(Attribute(element, name), value) ? value[0] : fallback;
}

bool VmObjectSerialize::FlagAttribute(const TiXmlElement& element, const char* name, bool fallback)
{
    // Any non-zero number is true, so "2" reads as true. A word such as "true" is no number and
    // gives the fallback.
    return IntAttribute(element, name, fallback ? 1 : 0) != 0;
}

VMath::Vector3 VmObjectSerialize::VectorAttribute(const TiXmlElement& element, const char* name,
                                                  const VMath::Vector3& fallback)
{
    double v[3];
    // All or nothing: "1 2" gives the whole fallback, not a mix of read and fallback components.
    return Numbers(Attribute(element, name), v) ? VMath::Vector3(v[0], v[1], v[2]) : fallback;
}

VMath::ColourValue VmObjectSerialize::ColourAttribute(const TiXmlElement& element, const char* name,
                                                      const VMath::ColourValue& fallback)
{
    // Floats, like the channels ColourText writes, so the shortest float text returns to the same
    // float.
    float c[4];
    return Numbers(Attribute(element, name), c) ? VMath::ColourValue(c[0], c[1], c[2], c[3]) : fallback;
}

std::unique_ptr<VrValue> VmObjectSerialize::ParseValue(const std::string& text, const VrValue& like)
{
    // The clone supplies the concrete type to read into and leaves like unchanged. If Read fails,
    // the clone is deleted on return.
    std::unique_ptr<VrValue> value(like.Clone());
    std::wistringstream in(astring2wstring(text));
    in.imbue(std::locale::classic());
    if (!value->Read(in))
        return nullptr;
    return value;
}

}  // namespace Ostrel
