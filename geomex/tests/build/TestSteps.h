// Build steps for the tests: they count their builds and produce a chosen number of shapes.
#pragma once

#include "TestShape.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildMethod.h"
#include "geomex/VBuildResult.h"

#include <list>

namespace Ostrel {

// A source whose build adds `produce` new shapes.
class CountingSource : public VBuildSource {
public:
    int builds = 0;
    int produce = 1;

    VBuildSource* Clone() const override
    {
        auto* clone = new CountingSource;
        clone->CopyFrom(*this);
        clone->produce = produce;
        return clone;
    }

protected:
    bool doBuild(VBuildResult* result) override
    {
        ++builds;
        for (int i = 0; i < produce; ++i)
            result->Add(new TestShape);
        return produce > 0;
    }
};

// A source that cannot be cloned (the base Clone gives null).
class PlainSource : public VBuildSource {
protected:
    bool doBuild(VBuildResult* result) override
    {
        result->Add(new TestShape);
        return true;
    }
};

// A method that records how many input shapes it saw and adds one shape of its own.
class CountingMethod : public VBuildMethod {
public:
    int builds = 0;
    std::size_t inputShapes = 0;

    VBuildSource* Clone() const override
    {
        auto* clone = new CountingMethod;
        clone->CopyFrom(*this);
        return clone;
    }

    const VBuildInput& Inputs() const { return GetInput(); }

protected:
    bool doBuild(VBuildResult* result) override
    {
        ++builds;
        std::list<VTopoShape*> shapes;
        GetInput().GetOutput(shapes);
        inputShapes = shapes.size();
        result->Add(new TestShape);
        return true;
    }
};

// A method kind that forgot to override Clone.
class AbstractCloneMethod : public VBuildMethod {
protected:
    bool doBuild(VBuildResult*) override { return false; }
};

// A source that refers to other steps outside any input list, as a grouping source does.
class GroupSource : public VBuildSource {
public:
    void AddInput(VBuildSource* source) override { m_group.Add(source); }
    const VBuildInput& Group() const { return m_group; }

    VBuildSource* Clone() const override
    {
        auto* clone = new GroupSource;
        clone->CopyFrom(*this);
        clone->m_group = m_group;
        return clone;
    }

protected:
    void ResolveInputs(VBuildSourceManager* manager) override { m_group.Update(manager); }
    bool doBuild(VBuildResult* result) override
    {
        result->Add(new TestShape);
        return true;
    }

private:
    VBuildInput m_group;
};

}  // namespace Ostrel
