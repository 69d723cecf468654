// A build step that makes its shapes from the outputs of other steps of the same graph (its inputs)
// and its own parameters. It is modified while any input is, and builds its inputs first.
#pragma once

#include "geomex/VBuildSource.h"

#include <memory>

namespace Ostrel {

class VBuildInput;

class VBuildMethod : public VBuildSource {
    VM_DECLARE_CLASS_ID(VBuildMethod)

public:
    VBuildMethod();
    ~VBuildMethod() override;

    // As CopyFrom.
    VBuildMethod& operator=(const VBuildMethod& other);

    bool IsModified() const override;
    // Fails without building itself when an input is missing or fails to build.
    bool Build() override;

    // Throws std::runtime_error "Can't create abstract class": every concrete method overrides it.
    VBuildSource* Clone() const override;
    using VBuildSource::CopyFrom;
    // As VBuildSource::CopyFrom, then the inputs become the other method's (the same steps).
    virtual bool CopyFrom(const VBuildMethod& other);

    // Ignores null, and refuses a step that depends on this method (see AcceptsInput).
    void AddInput(VBuildSource* source) override;
    // "<count> <id> <id> ...": "0" without inputs.
    std::wstring GetInputIds() const override;
    // Replaces the inputs with the owner's steps named in text (as GetInputIds writes it). Only ids
    // below the method's own are taken, so a stored graph cannot make a step its own input or a cycle.
    // Does nothing while the method belongs to no graph.
    void SetInputIds(const std::wstring& text) override;

    const VBuildInput* GetInputs() const override;

protected:
    // The inputs, first re-resolved through the owner when one of them is missing.
    VBuildInput& GetInput() const;

    void ResolveInputs(VBuildSourceManager* manager) override;

private:
    void ResolveMissingInputs() const;

    std::unique_ptr<VBuildInput> m_inputs;
};

}  // namespace Ostrel
