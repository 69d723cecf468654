// A circle about "Circle_Center" in the plane normal to "Circle_Direction", as a wire or
// ("Circle_Filled") a face.
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VCircleCache {
    VMath::Vector3 centre{0.0, 0.0, 0.0};
    VMath::Vector3 direction{0.0, 0.0, 1.0};
    double radius = 100.0;
    bool filled = false;
};

class VCircleSource : public TKind<VCircleSource, VBuildSource, VCircleCache> {
public:
    static constexpr const wchar_t* ClassName = L"VCircleSource";

    VCircleSource();

protected:
    // A radius of 0 or less is refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
