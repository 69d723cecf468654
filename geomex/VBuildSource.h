// A build step that owns its output and knows its place in a build graph. Kinds implement doBuild;
// Build runs it only while the step is modified and keeps the previous output when it yields nothing.
#pragma once

#include "geomex/VBuildSourceBase.h"

#include <memory>
#include <string>

namespace Ostrel {

class VBuildInput;
class VBuildResult;
class VBuildSourceManager;

class VBuildSource : public VBuildSourceBase {
    VM_DECLARE_CLASS_ID(VBuildSource)

public:
    VBuildSource();
    VBuildSource(const VBuildSource&) = delete;
    ~VBuildSource() override;

    // As CopyFrom.
    VBuildSource& operator=(const VBuildSource& other);

    // Not modified: true when there is an output. Modified: runs doBuild into a new result and keeps
    // it unless it is empty; the flag is cleared either way, so a failed build is not retried until
    // something marks the step again.
    bool Build() override;
    bool IsValid() const override { return true; }

    // A new step of the same kind that CopyFrom this one, owned by the caller; null for the base.
    virtual VBuildSource* Clone() const;
    // Takes copies of the other step's parameters, drops the output and marks the step. The step
    // hears the copies of the items the other step heard (outside bindings are not copied). Owner
    // and id stay this step's own: a clone starts outside any graph.
    virtual bool CopyFrom(const VBuildSource& other);

    // The current output, owned by the step; null until a build succeeded.
    virtual VBuildResult* GetOutput() const;
    // Hands the output to the caller and marks the step, so the next Build computes a new one.
    virtual std::unique_ptr<VBuildResult> Detach();

    // Input handling of methods; a plain source has no inputs and ignores these.
    virtual void AddInput(VBuildSource* source);
    virtual std::wstring GetInputIds() const;
    virtual void SetInputIds(const std::wstring& text);

    int GetId() const { return m_id; }

    // Whether step is this step or one it builds from, directly or through other steps.
    bool DependsOn(const VBuildSource* step) const;
    // The steps this one builds from; null for a step without inputs.
    virtual const VBuildInput* GetInputs() const;

protected:
    friend class VBuildSourceManager;

    VBuildSourceManager* GetOwner() const { return m_owner; }
    void SetOwner(VBuildSourceManager* owner) { m_owner = owner; }
    void SetId(int id) { m_id = id; }

    // Points every reference to another step at the step of the same id in manager. The graph calls it
    // on each step it copied; kinds that keep references of their own (besides a method's inputs)
    // override it.
    virtual void ResolveInputs(VBuildSourceManager* manager);

    // For AddInput: false for null and for a step that depends on this one (a cycle, which building
    // and IsModified could never leave); the cycle is reported as a diagnostic line.
    bool AcceptsInput(const VBuildSource* source) const;

    // Fills result with the step's shapes; adding nothing means the build failed.
    virtual bool doBuild(VBuildResult* result) = 0;

private:
    VBuildSourceManager* m_owner = nullptr;
    std::unique_ptr<VBuildResult> m_output;
    bool m_lastBuildSucceeded = false;
    int m_id = -1;
};

}  // namespace Ostrel
