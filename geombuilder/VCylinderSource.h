// A solid cylinder standing on "Cylinder_Center" along "Cylinder_Direction", swept by "Cylinder_Angle"
// degrees (0 or 360 for the full turn).
#pragma once

#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VCylinderSource : public TKind<VCylinderSource, VBuildSource> {
public:
    static constexpr const wchar_t* ClassName = L"VCylinderSource";

    VCylinderSource();

protected:
    // Refused: a radius or height of 0 or less, an angle outside [0, 360], a zero direction.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
