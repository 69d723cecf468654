// The shape stored in the B-rep file "Import_FileURL". "Import_ImportSource" names the source kind
// for the import entity builder; the source itself never reads it.
#pragma once

#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

#include <string>

namespace Ostrel {

struct VImportBrepCache {
    std::wstring path;
};

class VImportBrepSource : public TKind<VImportBrepSource, VBuildSource, VImportBrepCache> {
public:
    static constexpr const wchar_t* ClassName = L"VImportBrepSource";

    VImportBrepSource();

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    // A missing, unreadable or empty path builds nothing.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
