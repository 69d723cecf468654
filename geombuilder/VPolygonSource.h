// A closed polygon through "Polygon_Vertics" in list order, as a wire or ("Polygon_Filled") a face.
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

#include <vector>

namespace Ostrel {

struct VPolygonCache {
    std::vector<VMath::Vector3> points;
    bool filled = false;  // set by construction and copying only: the build reads the parameter
};

class VPolygonSource : public TKind<VPolygonSource, VBuildSource, VPolygonCache> {
public:
    static constexpr const wchar_t* ClassName = L"VPolygonSource";

    VPolygonSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    // Needs more than two points.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
