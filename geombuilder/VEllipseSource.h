// An ellipse about "Ellipse_Center" in the plane normal to "Ellipse_Direction", as a wire or
// ("Ellipse_Filled") a face.
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VEllipseCache {
    VMath::Vector3 centre{0.0, 0.0, 0.0};
    VMath::Vector3 direction{0.0, 0.0, 1.0};
    double majorRadius = 100.0;
    double minorRadius = 50.0;
    bool filled = false;
};

class VEllipseSource : public TKind<VEllipseSource, VBuildSource, VEllipseCache> {
public:
    static constexpr const wchar_t* ClassName = L"VEllipseSource";

    VEllipseSource();

protected:
    // Either radius of 0 or less is refused; the two radii are not compared.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
