// An image shape: a picture file drawn as a textured quad of its pixel size in the XY plane, tinted by
// its colour. It has no children.
#pragma once

#include <string>

#include "core/math/ColourValue.h"
#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsImage : public TPrsNode<VPrsImage, PRS_IMAGE> {
public:
    VPrsImage();
    ~VPrsImage() override;

    const std::wstring& GetFile() const { return m_file; }
    void SetFile(const std::wstring& file) { m_file = file; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    // Opaque white: the picture as it is.
    const VMath::ColourValue& GetColor() const { return m_colour; }
    void SetColor(const VMath::ColourValue& colour) { m_colour = colour; }

private:
    std::wstring m_file;
    int m_width = 0;
    int m_height = 0;
    VMath::ColourValue m_colour{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Ostrel
