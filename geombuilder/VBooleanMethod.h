// Combines the shapes of exactly two inputs by "Boolean_Method" (0 fuse, 1 common, 2 cut): the first
// input's shapes, fused into one body, are the argument, the second input's likewise the tool.
#pragma once

#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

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
};

}  // namespace Ostrel
