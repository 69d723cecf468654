// A box with one corner at "Box_Start", standing on "Box_Direction", of extents "Box_Size".
#pragma once

#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VBoxSource : public TKind<VBoxSource, VBuildSource> {
public:
    static constexpr const wchar_t* ClassName = L"VBoxSource";

    VBoxSource();

protected:
    // A size with a component of 0 or less and a zero direction are refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
