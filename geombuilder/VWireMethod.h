// Joins the curves of every input, in input order, into one wire.
#pragma once

#include "geomex/VBuildMethod.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VWireMethod : public TKind<VWireMethod, VBuildMethod> {
public:
    static constexpr const wchar_t* ClassName = L"VWireMethod";

protected:
    // Curves that do not meet end to end build nothing.
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
