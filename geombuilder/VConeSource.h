// A solid cone standing on "Cone_Center" along "Cone_Direction", from "Cone_Radius" at the base to
// "Cone_RadiusTop" (0 for a point, the base radius for a cylinder) at "Cone_Height", swept by
// "Cone_Angle" degrees (0 or 360 for the full turn).
#pragma once

#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VConeSource : public TKind<VConeSource, VBuildSource> {
public:
    static constexpr const wchar_t* ClassName = L"VConeSource";

    VConeSource();

protected:
    // Refused: a radius or height of 0 or less, a negative top radius, an angle outside [0, 360],
    // a zero direction.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
