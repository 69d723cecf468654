// Reading and writing the view box as texts.
#include "ui/model/VwViewBBoxModel.h"

#include "ui/model/VwNumberText.h"

#include <cmath>

// Turns a box into two editable texts and back: a box from 0 0 0 to 10 20 30.5 gives the size text
// "10 20 30.5", and Accept adds the size to the minimum again.
VwViewBBoxModel::VwViewBBoxModel(const VMath::AxisAlignedBox& box) : m_box(box)
{
    const VMath::Vector3& min = box.getMinimum();
    const VMath::Vector3 size = box.getMaximum() - min;
    const double m[] = {min.x, min.y, min.z};
    const double s[] = {size.x, size.y, size.z};
    minimumText = VwFormatReals(m, 3);
    sizeText = VwFormatReals(s, 3);
}

VwViewBBoxModel::Result VwViewBBoxModel::Accept(std::wstring& message)
{
    double m[3];
    double s[3];
    const bool read = VwParseReals(minimumText, m, 3) == 3 && VwParseReals(sizeText, s, 3) == 3;
    // read is tested first, since a failed parse may leave m and s unset. Testing the sums also
    // refuses a corner that overflows, as 1e308 + 1e308 does.
    if (!read || !std::isfinite(m[0] + s[0]) || !std::isfinite(m[1] + s[1]) || !std::isfinite(m[2] + s[2])) {
        message = L"Enter three finite numbers x y z for the minimum and for the size.";
        return Unreadable;
    }
    if (s[0] < 1 || s[1] < 1 || s[2] < 1)
        return TooSmall;
    m_box.setExtents(m[0], m[1], m[2], m[0] + s[0], m[1] + s[1], m[2] + s[2]);
    return Accepted;
}
