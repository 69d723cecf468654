// Bevels every edge of each input shape by "Chamfer_Dis1" on one adjacent face and "Chamfer_Dis2"
// on the other.
#pragma once

#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VChamferCache {
    double distance1 = 0.3;
    double distance2 = 0.3;
};

class VChamferMethod : public TKind<VChamferMethod, VBuildMethod, VChamferCache> {
public:
    static constexpr const wchar_t* ClassName = L"VChamferMethod";

    VChamferMethod();

protected:
    // A distance of 0 or less is refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    // A shape the kernel cannot bevel is skipped; the others are still bevelled.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
