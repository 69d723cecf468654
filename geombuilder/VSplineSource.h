// An interpolating spline through "Spline_Vertics" in list order.
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

#include <vector>

namespace Ostrel {

struct VSplineCache {
    std::vector<VMath::Vector3> points;
};

class VSplineSource : public TKind<VSplineSource, VBuildSource, VSplineCache> {
public:
    static constexpr const wchar_t* ClassName = L"VSplineSource";

    VSplineSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    // Two points give a straight edge, fewer nothing.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
