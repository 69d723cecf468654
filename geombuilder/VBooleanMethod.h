// Combines the shapes of exactly two inputs by "Boolean_Method" (0 fuse, 1 common, 2 cut): the first
// input's shapes are the arguments, the second input's the tools, all in one kernel operation.
#pragma once

#include "geom/VTopoShape.h"
#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

#include <list>
#include <memory>
#include <vector>

namespace Ostrel {

struct VBooleanCache {
    int operation = 0;
};

class VBooleanMethod : public TKind<VBooleanMethod, VBuildMethod, VBooleanCache> {
public:
    static constexpr const wchar_t* ClassName = L"VBooleanMethod";

    VBooleanMethod();

    void Dump(VmDumpContext& ctx) const override;

protected:
    // Any operation code is accepted; an unknown one makes the next build fail.
    bool OnChangeParameter(const VrParameterItem& item) override;
    // Needs two inputs, each with at least one shape.
    bool doBuild(VBuildResult* result) override;

private:
    // Several overlapping shapes of one input would come out of a common or a cut as separate pieces,
    // so they are fused into one body first; that body is kept while the input gives the same shapes
    // (held here, so that a rebuilt input can never give a new shape that looks like an old one).
    struct Fused {
        std::vector<std::unique_ptr<VTopoShape>> shapes;
        std::unique_ptr<VTopoShape> body;
    };
    // The shapes as one body: the single shape itself, else the kept or a new fuse; null when the
    // fuse fails.
    static VTopoShape* Body(Fused& fused, const std::list<VTopoShape*>& shapes);

    Fused m_fused[2];
};

}  // namespace Ostrel
