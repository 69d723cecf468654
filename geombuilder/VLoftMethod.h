// A surface through the section curves of every input, in input order.
#pragma once

#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VLoftMethod : public TKind<VLoftMethod, VBuildMethod> {
public:
    static constexpr const wchar_t* ClassName = L"VLoftMethod";

    void Dump(VmDumpContext& ctx) const override;

protected:
    // The kind owns no parameters: whatever is added to it is refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    // Needs more than one input.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
