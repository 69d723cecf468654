// Rounds every edge of each input shape with "Fillet_Radius".
#pragma once

#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VFilletCache {
    double radius = 0.3;
};

class VFilletMethod : public TKind<VFilletMethod, VBuildMethod, VFilletCache> {
public:
    static constexpr const wchar_t* ClassName = L"VFilletMethod";

    VFilletMethod();

protected:
    // A radius of 0 or less is refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    // A shape the kernel cannot round is skipped; the others are still rounded.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
