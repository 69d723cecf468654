// Sweeps the shapes of every input along "Extrude_Direction" times "Extrude_Height"; without inputs
// it sweeps the shape handed in through "Extrude_TopoShape".
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VTopoShape;

struct VExtrudeCache {
    double height = 100.0;
    VMath::Vector3 direction{0.0, 0.0, 1.0};
    // Not owned; only set in this process through the veto hook (a stored address is never read back).
    VTopoShape* shape = nullptr;
};

class VExtrudeMethod : public TKind<VExtrudeMethod, VBuildMethod, VExtrudeCache> {
public:
    static constexpr const wchar_t* ClassName = L"VExtrudeMethod";

    VExtrudeMethod();

    // Sets height and direction without asking the veto hook.
    void Initialize(double height, const VMath::Vector3& direction);

protected:
    // A height of 0 or less is refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
