// "BuilderManager": one "BuildSource" per step in id order with its class, inputs, parameters and
// bound parameter names, a nested graph for a step that is itself a graph. Reading fills a graph:
// a stored step found under its id, or created from its class, takes the stored inputs and values.
#pragma once

#include <string>
#include <vector>

#include "designdata/VmObjectSerialize.h"

namespace Ostrel {

class VBuildManager;
class VBuildSource;

class VmSerializeVBuildManager : public TElemSerialize<VBuildManager> {
public:
    // Nested graphs deeper than this are not read: a crafted file must not recurse without bound,
    // and no design nests graphs so deep.
    static constexpr int kMaxNesting = 64;

    // A stored bind: the step's own parameter that an outside item was bound to.
    struct StoredBind {
        VBuildSource* step;
        std::wstring parameter;
    };

    using TElemSerialize::TElemSerialize;

    TiXmlElement* Write(const VBuildManager* graph) override;
    void Read(const TiXmlElement& element, VBuildManager* graph) override;

    // The steps that could not be read (unknown class, another class under the stored id, too deep),
    // by stored class name.
    const std::vector<std::wstring>& GetSkipped() const { return m_skipped; }
    // The stored binds of the top graph's steps, collected while reading.
    const std::vector<StoredBind>& GetStoredBinds() const { return m_binds; }

private:
    void Read(const TiXmlElement& element, VBuildManager& graph, int depth);

    std::vector<std::wstring> m_skipped;
    std::vector<StoredBind> m_binds;
};

}  // namespace Ostrel
