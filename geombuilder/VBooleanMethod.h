// Combines the shapes of exactly two inputs by "Boolean_Method" (0 fuse, 1 common, 2 cut): the first
// input's shapes are the arguments, the second input's the tools, all in one kernel operation.
#pragma once

#include "geomex/VBuildMethod.h"
#include "geom/VTopoShape.h"
#include "geombuilder/TKind.h"

#include <list>
#include <memory>

namespace Ostrel {

struct VBooleanCache {
    int operation = 0;
};

class VBooleanMethod : public TKind<VBooleanMethod, VBuildMethod, VBooleanCache> {
public:
    static constexpr const wchar_t* ClassName = L"VBooleanMethod";

    VBooleanMethod();

    void Dump(VmDumpContext& ctx) const override;
    // Notes which inputs are about to rebuild before building: their pre-fused shapes are stale.
    bool Build() override;

protected:
    // Any operation code is accepted; an unknown one makes the next build fail.
    bool OnChangeParameter(const VrParameterItem& item) override;
    // Needs two inputs, each with at least one shape.
    bool doBuild(VBuildResult* result) override;

private:
    // Several overlapping shapes of one input would come out of a common or a cut as separate pieces,
    // so they are fused into one body first; that body is kept until the input builds anew.
    struct Fused {
        const VBuildSource* input = nullptr;
        std::list<VTopoShape*> shapes;
        std::unique_ptr<VTopoShape> body;
    };
    // The input's shapes as one body: the single shape itself, else the kept or a new fuse; null when
    // the fuse fails.
    VTopoShape* Body(Fused& fused, const VBuildSource* input, const std::list<VTopoShape*>& shapes);

    Fused m_fused[2];
};

}  // namespace Ostrel
