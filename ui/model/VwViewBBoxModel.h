// The view-box dialog without the toolkit: the box as a minimum corner and a size, each three numbers.
#pragma once

#include "core/math/AxisAlignedBox.h"

#include <string>

class VwViewBBoxModel {
public:
    explicit VwViewBBoxModel(const VMath::AxisAlignedBox& box);

    enum Result { Accepted, TooSmall, Unreadable };
    // Accepted sets the box from the two texts. TooSmall (a size component below 1) keeps the dialog
    // open silently; Unreadable (not three finite numbers each) keeps it open with the message.
    Result Accept(std::wstring& message);

    const VMath::AxisAlignedBox& Box() const { return m_box; }

    std::wstring minimumText;
    std::wstring sizeText;

private:
    VMath::AxisAlignedBox m_box;
};
