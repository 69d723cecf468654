// A circular arc from "Arc3Pts_StartPoint" through "Arc3Pts_MiddlePoint" to "Arc3Pts_EndPoint".
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VArc3PtsCache {
    VMath::Vector3 start{50.0, 0.0, 0.0};
    VMath::Vector3 end{-50.0, 0.0, 0.0};
    VMath::Vector3 middle{0.0, 0.0, 0.0};
};

// The defaults lie on one line, so an unchanged arc builds nothing.
class VArc3PtsSource : public TKind<VArc3PtsSource, VBuildSource, VArc3PtsCache> {
public:
    static constexpr const wchar_t* ClassName = L"VArc3PtsSource";

    VArc3PtsSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
