// A point marker: a sphere of radius 2 at "Vertex_Position".
#pragma once

#include "core/math/Vector3.h"
#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

// Describes a marker sphere whose cached position is written both when a change is accepted and at
// the start of a build.
struct VVertexCache {
    VMath::Vector3 position{0.0, 0.0, 0.0};
};

class VVertexSource : public TKind<VVertexSource, VBuildSource, VVertexCache> {
public:
    static constexpr const wchar_t* ClassName = L"VVertexSource";

    VVertexSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    // Accepts the position item alone and copies its value into the cache at once, so a dump shows
    // it before the next build.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
