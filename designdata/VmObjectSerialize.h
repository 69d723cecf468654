// The base of the element serializers of design and component files, and the attribute text rules
// they share: numbers are written exactly, as the shortest text that reads back to the same double
// or float, with a "." whatever the program's locale, and read so; older files' six-digit texts and
// stream-written forms read too.
#pragma once

#include <memory>
#include <string>

#include "core/math/ColourValue.h"
#include "core/math/Vector3.h"

class TiXmlElement;

namespace Ostrel {

class VmDocument3d;
class VrValue;

class VmObjectSerialize {
public:
    explicit VmObjectSerialize(VmDocument3d* document = nullptr) : m_document(document) {}
    virtual ~VmObjectSerialize() = default;

    VmDocument3d* GetDocument() const { return m_document; }
    void SetDocument(VmDocument3d* document) { m_document = document; }

    // The document's search paths make stored file paths relative and absolute again; without a
    // document paths stay as they are.
    std::wstring SplitPath(const std::wstring& path) const;
    std::wstring UnsplitPath(const std::wstring& path) const;

    static std::string IntText(int value);
    static std::string FlagText(bool value) { return value ? "1" : "0"; }
    static std::string VectorText(const VMath::Vector3& value);
    static std::string ColourText(const VMath::ColourValue& value);
    // The value's own text form, numbers written exactly (narrow: UTF-8).
    static std::string ValueText(const VrValue& value);

    // A missing attribute reads as empty text; empty or unreadable text gives the fallback.
    static std::string Attribute(const TiXmlElement& element, const char* name);
    static std::wstring Utf8Attribute(const TiXmlElement& element, const char* name);
    static std::wstring AnsiAttribute(const TiXmlElement& element, const char* name);
    static int IntAttribute(const TiXmlElement& element, const char* name, int fallback);
    static bool FlagAttribute(const TiXmlElement& element, const char* name, bool fallback);
    static VMath::Vector3 VectorAttribute(const TiXmlElement& element, const char* name,
                                          const VMath::Vector3& fallback);
    static VMath::ColourValue ColourAttribute(const TiXmlElement& element, const char* name,
                                              const VMath::ColourValue& fallback);
    // A copy of like holding the value read from text, or null when the text does not parse.
    static std::unique_ptr<VrValue> ParseValue(const std::string& text, const VrValue& like);

private:
    VmDocument3d* m_document;
};

// Writes a T into a new element that the caller links into its parent (null for a null T), and reads
// an element into a T.
template <class T>
class TElemSerialize : public VmObjectSerialize {
public:
    using VmObjectSerialize::VmObjectSerialize;

    virtual TiXmlElement* Write(const T* object) = 0;
    virtual void Read(const TiXmlElement& element, T* object) = 0;
};

}  // namespace Ostrel
