// The build graph of one entity: owns its steps in the order they were added and is itself a build
// step whose output is the output of its last step. Registered in the builder factory as
// "VBuildManager", so a graph can be nested in a graph.
#pragma once

#include "geomex/VBuildSource.h"
#include "geomex/VBuildSourceManager.h"

namespace Ostrel {

class VBuildManager : public VBuildSource, public VBuildSourceManager {
    VM_DECLARE_CLASS_ID(VBuildManager)

public:
    VBuildManager();
    ~VBuildManager() override;

    // As CopyFrom; a graph whose steps cannot all be cloned is left unchanged.
    VBuildManager& operator=(const VBuildManager& other);

    // Modified while its last step is (which, for a method, covers everything it is built from) or
    // until it built after being marked itself, so a graph used as an input does not rebuild its
    // consumer at every build. An empty graph is never modified.
    bool IsModified() const override;
    // Builds the last step; false for an empty graph. Success clears the graph's own flag.
    bool Build() override;
    // Writes "VBuildManager Begin", every step's dump in id order, then "VBuildManager End".
    void Dump(VmDumpContext& ctx) const override;

    // A deep copy owned by the caller; null when a step cannot be cloned.
    VBuildSource* Clone() const override;
    using VBuildSource::CopyFrom;
    // Copies the other graph as a source, then every step as a clone whose references name this
    // graph's steps. False, with this graph unchanged, when a step cannot be cloned.
    virtual bool CopyFrom(const VBuildManager& other);

    // The last step's output, or null.
    VBuildResult* GetOutput() const override;
    // The last step's Detach, or null for an empty graph.
    std::unique_ptr<VBuildResult> Detach() override;

protected:
    // The step with the highest id, or null.
    VBuildSource* LastSource() const;

    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
