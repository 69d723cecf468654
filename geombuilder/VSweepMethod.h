// A pipe sweep: the last shape of the inputs is the spine, every earlier one a section profile.
#pragma once

#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VSweepMethod : public TKind<VSweepMethod, VBuildMethod> {
public:
    static constexpr const wchar_t* ClassName = L"VSweepMethod";

    void Dump(VmDumpContext& ctx) const override;

protected:
    // The kind owns no parameters: whatever is added to it is refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    // Needs more than one input; the profiles are handed over from the last one back to the first.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
