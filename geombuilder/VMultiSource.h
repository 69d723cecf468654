// Lists the outputs of other sources of the same graph without owning them: the last source of a
// grip graph, whose output is then every grip sphere.
#pragma once

#include "geomex/VBuildInput.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

#include <memory>

namespace Ostrel {

struct VMultiCache {
    // Re-resolved by id even from const queries, like a method's inputs.
    mutable VBuildInput inputs;
};

// Its input ids are neither reported nor taken back: the entity builder makes the grip graph anew.
class VMultiSource : public TKind<VMultiSource, VBuildSource, VMultiCache> {
public:
    static constexpr const wchar_t* ClassName = L"VMultiSource";

    VMultiSource();
    ~VMultiSource() override;

    // Appends an existing source of the same graph; a source built from this one is refused, as for
    // methods.
    void AddInput(VBuildSource* source) override;
    const VBuildInput* GetInputs() const override;
    // True while an input is modified, else the own flag.
    bool IsModified() const override;
    // Always rebuilds the list; fails when an input fails or nothing is listed, keeping the old list.
    bool Build() override;

    // The list of the inputs' shapes; valid until one of the inputs rebuilds.
    VBuildResult* GetOutput() const override;
    std::unique_ptr<VBuildResult> Detach() override;

protected:
    // The inputs, first re-resolved through the owner when one of them is missing.
    VBuildInput& GetInput() const;
    void ResolveInputs(VBuildSourceManager* manager) override;
    bool doBuild(VBuildResult* result) override;

private:
    // Refers to the inputs' shapes; the framework's own output would delete them.
    std::unique_ptr<VBuildResult> m_list;
};

}  // namespace Ostrel
