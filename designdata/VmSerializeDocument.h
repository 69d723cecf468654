// Design files (".velm": search paths, scene box, entities, scene nodes, texts) and component files
// (one node with its entities), written in one piece through the atomic save and read through the
// guarded XML loader. A reader leaves out what it cannot make again (an unknown builder, node class
// or missing entity) and says what; a design read so is not saved over its own file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Ostrel {

class VmDocument3d;
class VmEntityNode;

class VmSerializeDocument {
public:
    VmSerializeDocument() = default;

    // False, with the old file untouched and the reason in GetError, when the file cannot be written,
    // or when it is the file the document was read from incompletely.
    bool Save(const std::wstring& path, VmDocument3d* document);
    // False, with the document unchanged, when the file cannot be read or is no design file.
    bool Open(const std::wstring& path, VmDocument3d* document);
    bool SaveComponent(const std::wstring& path, VmDocument3d* document, VmEntityNode* node);
    // The first top-level node read into the document, or null.
    VmEntityNode* OpenComponent(const std::wstring& path, VmDocument3d* document);

    // The files' text as Save and SaveComponent write it, into a stream instead of a file.
    static bool WriteDesign(std::ostream& out, VmDocument3d& document);
    static bool WriteComponent(std::ostream& out, VmDocument3d& document, const VmEntityNode& node);

    // Why the last call failed; empty after a success.
    const std::wstring& GetError() const { return m_error; }
    // What the last Open or OpenComponent left out, one line per element.
    const std::vector<std::wstring>& GetSkipped() const { return m_skipped; }

private:
    bool Load(const std::wstring& path, VmDocument3d* document, bool component, VmEntityNode** first);
    bool Store(const std::wstring& path, VmDocument3d* document, VmEntityNode* node);

    std::wstring m_error;
    std::vector<std::wstring> m_skipped;
};

}  // namespace Ostrel
