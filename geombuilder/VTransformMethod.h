// Places copies of the input shapes: scaled by "Transform_Scale" and turned by "Transform_Rotation"
// about the origin, then moved by "Transform_Translate" (a scene node's placement).
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VTransformCache {
    VMath::Vector3 translate{0.0, 0.0, 0.0};
    VMath::Vector3 scale{1.0, 1.0, 1.0};
    // Degrees about x, then y, then z.
    VMath::Vector3 rotation{0.0, 0.0, 0.0};
};

class VTransformMethod : public TKind<VTransformMethod, VBuildMethod, VTransformCache> {
public:
    static constexpr const wchar_t* ClassName = L"VTransformMethod";

    VTransformMethod();

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    // A placement the kernel layer cannot apply (a zero or non-uniform scale) builds nothing.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
