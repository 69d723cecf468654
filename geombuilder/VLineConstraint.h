// Keeps a segment's "Line_EndPoint" at "Line_Length" from its "Line_StartPoint" along the segment;
// builds no geometry. A rectangle binds two of them to its width, height and corner grips.
#pragma once

#include "geomex/VConstraint.h"
#include "geombuilder/TKind.h"
#include "geombuilder/VLineLengthRule.h"

namespace Ostrel {

class VLineConstraint : public TKind<VLineConstraint, VConstraint, VSegment> {
public:
    static constexpr const wchar_t* ClassName = L"VLineConstraint";

    VLineConstraint();

protected:
    // Every change is accepted but a length of 0.
    bool OnChangeParameter(const VrParameterItem& item) override;
};

}  // namespace Ostrel
