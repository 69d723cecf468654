// A circular sector: the arc about "Fan_CenterPoint" from "Fan_StartPoint" to "Fan_EndPoint" and the
// two radii to its ends, as a wire or ("Fan_Filled") a face.
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VFanCache {
    VMath::Vector3 start{50.0, 0.0, 0.0};
    VMath::Vector3 end{-50.0, 0.0, 0.0};
    VMath::Vector3 centre{0.0, 0.0, 0.0};
    bool filled = false;
};

// The defaults lie on one line, so an unchanged fan builds nothing.
class VFanSource : public TKind<VFanSource, VBuildSource, VFanCache> {
public:
    static constexpr const wchar_t* ClassName = L"VFanSource";

    VFanSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
