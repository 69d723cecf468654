#include "designdata/VmObjectSerialize.h"

#include <limits>
#include <locale>
#include <sstream>

#include <tinyxml.h>

#include "core/base/VmStringConverter.h"
#include "core/param/VrValue.h"
#include "designdata/VmDocument3d.h"

namespace Ostrel {

namespace {

constexpr int kDoubleDigits = std::numeric_limits<double>::max_digits10;
constexpr int kFloatDigits = std::numeric_limits<float>::max_digits10;

// A stream of the classic locale: a "," decimal point of the user's locale must not reach a file.
template <class Stream>
Stream& Classic(Stream& stream, int digits = kDoubleDigits)
{
    stream.imbue(std::locale::classic());
    stream.precision(digits);
    return stream;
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
    return std::to_string(value);
}

std::string VmObjectSerialize::VectorText(const VMath::Vector3& value)
{
    std::ostringstream out;
    Classic(out) << value.x << ' ' << value.y << ' ' << value.z;
    return out.str();
}

std::string VmObjectSerialize::ColourText(const VMath::ColourValue& value)
{
    std::ostringstream out;
    Classic(out, kFloatDigits) << value.r << ' ' << value.g << ' ' << value.b << ' ' << value.a;
    return out.str();
}

std::wstring VmObjectSerialize::ValueText(const VrValue& value)
{
    std::wostringstream out;
    value.Write(Classic(out, value.GetType() == VrValue::VT_COLOUR ? kFloatDigits : kDoubleDigits));
    return out.str();
}

std::string VmObjectSerialize::Attribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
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
    std::wistringstream in(AnsiAttribute(element, name));
    int value = 0;
    return Classic(in) >> value ? value : fallback;
}

bool VmObjectSerialize::FlagAttribute(const TiXmlElement& element, const char* name, bool fallback)
{
    return IntAttribute(element, name, fallback ? 1 : 0) != 0;
}

VMath::Vector3 VmObjectSerialize::VectorAttribute(const TiXmlElement& element, const char* name,
                                                  const VMath::Vector3& fallback)
{
    std::wistringstream in(AnsiAttribute(element, name));
    VMath::Vector3 value(0.0, 0.0, 0.0);
    return Classic(in) >> value.x >> value.y >> value.z ? value : fallback;
}

VMath::ColourValue VmObjectSerialize::ColourAttribute(const TiXmlElement& element, const char* name,
                                                      const VMath::ColourValue& fallback)
{
    std::wistringstream in(AnsiAttribute(element, name));
    VMath::ColourValue value;
    return Classic(in) >> value.r >> value.g >> value.b >> value.a ? value : fallback;
}

std::unique_ptr<VrValue> VmObjectSerialize::ParseValue(const std::wstring& text, const VrValue& like)
{
    std::unique_ptr<VrValue> value(like.Clone());
    std::wistringstream in(text);
    if (!value->Read(Classic(in)))
        return nullptr;
    return value;
}

}  // namespace Ostrel
