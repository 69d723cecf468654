// The line-length constraint.
#include "geombuilder/VLineConstraint.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Holds a segment's points and length and leaves each change to VLineLengthRule, which may write
// the end point back into this set.
VLineConstraint::VLineConstraint()
{
    AddBound(m_cached.start, Line::StartPoint);
    AddBound(m_cached.end, Line::EndPoint);
    AddBound(100.0, Line::Length);
}

bool VLineConstraint::OnChangeParameter(const VrParameterItem& item)
{
    return VLineLengthRule::Apply(*this, item, m_cached);
}

}  // namespace Ostrel
