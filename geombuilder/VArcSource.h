// A circular arc from "Arc_StartPoint" to "Arc_EndPoint" about "Arc_CenterPoint".
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

struct VArcCache {
    VMath::Vector3 start{50.0, 0.0, 0.0};
    VMath::Vector3 end{-50.0, 0.0, 0.0};
    VMath::Vector3 centre{0.0, 0.0, 0.0};
};

// The defaults lie on one line, so an unchanged arc builds nothing.
class VArcSource : public TKind<VArcSource, VBuildSource, VArcCache> {
public:
    static constexpr const wchar_t* ClassName = L"VArcSource";

    VArcSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
