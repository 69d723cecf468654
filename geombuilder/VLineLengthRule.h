// The length rule of a segment given by start point, end point and length, shared by the line
// source and the line constraint: a new length moves the end point along the segment.
#pragma once

#include "core/math/Vector3.h"

namespace Ostrel {

class VrParameterItem;
class VrParameterItemSet;

// The cached points of a segment, at their defaults.
struct VSegment {
    VMath::Vector3 start{0.0, 0.0, 0.0};
    VMath::Vector3 end{100.0, 0.0, 0.0};
};

struct VLineLengthRule {
    // Refreshes the segment from the set's "Line_StartPoint" and "Line_EndPoint". When item is the
    // set's "Line_Length", its end moves to start + direction x length and is written back into
    // "Line_EndPoint" (its change signal reaches every item bound to it). A length of 0 would put the
    // end on the start for good, so it is refused (false); a negative length flips the end over.
    static bool Apply(VrParameterItemSet& set, const VrParameterItem& item, VSegment& segment);
};

}  // namespace Ostrel
