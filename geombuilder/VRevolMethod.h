// Revolves the shapes of every input about the axis through "Revol_Position" along
// "Revol_Direction" by "Revol_Angle" degrees.
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VRevolCache {
    VMath::Vector3 position{0.0, 0.0, 0.0};
    VMath::Vector3 direction{0.0, 0.0, 1.0};
    double angle = 0.0;  // a fresh method revolves a full turn
};

class VRevolMethod : public TKind<VRevolMethod, VBuildMethod, VRevolCache> {
public:
    static constexpr const wchar_t* ClassName = L"VRevolMethod";

    VRevolMethod();

    // Sets angle, axis point and direction without asking the veto hook.
    void Initialize(double angle, const VMath::Vector3& position, const VMath::Vector3& direction);

protected:
    // An angle of 0 or less is refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
