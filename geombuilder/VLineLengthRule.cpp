// The length rule of line sources and line constraints.
#include "geombuilder/VLineLengthRule.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "core/param/VrParameterItemSet.h"
#include "geomex/VParameterNames.h"

#include <cmath>

namespace Ostrel {

bool VLineLengthRule::Apply(VrParameterItemSet& set, const VrParameterItem& item, VSegment& segment)
{
    VMath::Vector3& start = segment.start;
    VMath::Vector3& end = segment.end;
    start = GetParameterValue<VMath::Vector3>(set, Line::StartPoint);
    end = GetParameterValue<VMath::Vector3>(set, Line::EndPoint);
    if (item.GetId() != Line::Length)
        return true;

    const double length = GetItemValue<double>(&item);
    if (std::fabs(length) <= 1e-8)
        return false;

    VMath::Vector3 direction = end - start;
    direction.normalise();  // coincident points keep the zero vector: the end stays on the start
    end = start + direction * length;
    if (VrParameterItem* endItem = set.GetParameter(Line::EndPoint))
        SetItemValue<VMath::Vector3>(endItem, end);
    return true;
}

}  // namespace Ostrel
