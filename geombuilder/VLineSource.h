// A straight edge from "Line_StartPoint" to "Line_EndPoint"; a new "Line_Length" moves the end point
// along the line.
#pragma once

#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"
#include "geombuilder/VLineLengthRule.h"

namespace Ostrel {

class VLineSource : public TKind<VLineSource, VBuildSource, VSegment> {
public:
    static constexpr const wchar_t* ClassName = L"VLineSource";

    VLineSource();

    // Sets both points and the length between them, without asking the veto hook.
    void Initialize(const VMath::Vector3& start, const VMath::Vector3& end);

    void Dump(VmDumpContext& ctx) const override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel
