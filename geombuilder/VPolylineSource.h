// An open polyline through "Polyline_Vertics" in list order.
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

#include <vector>

namespace Ostrel {

struct VPolylineCache {
    std::vector<VMath::Vector3> points;
};

class VPolylineSource : public TKind<VPolylineSource, VBuildSource, VPolylineCache> {
public:
    static constexpr const wchar_t* ClassName = L"VPolylineSource";

    VPolylineSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    // Two points give a straight edge, fewer nothing.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
