// A circular segment: the arc through "Arch_StartPoint", "Arch_MiddlePoint" and "Arch_EndPoint"
// closed by its chord, as a wire or ("Arch_Filled") a face.
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VArchCache {
    VMath::Vector3 start{50.0, 0.0, 0.0};
    VMath::Vector3 end{-50.0, 0.0, 0.0};
    VMath::Vector3 middle{0.0, 0.0, 0.0};
    bool filled = false;
};

// The defaults lie on one line, so an unchanged arch builds nothing.
class VArchSource : public TKind<VArchSource, VBuildSource, VArchCache> {
public:
    static constexpr const wchar_t* ClassName = L"VArchSource";

    VArchSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
