// Fills each input wire with a face.
#pragma once

#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VFaceMethod : public TKind<VFaceMethod, VBuildMethod> {
public:
    static constexpr const wchar_t* ClassName = L"VFaceMethod";

protected:
    // A shape that is no closed wire is skipped.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
