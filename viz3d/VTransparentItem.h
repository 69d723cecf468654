// A transparent shape set aside during a frame, with the world matrix it was met under, for the
// widgets layer to draw after everything opaque.
#pragma once

#include "core/math/Matrix4.h"

namespace Ostrel {

class VPrsShape;

class VTransparentItem {
public:
    VTransparentItem(VPrsShape* shape, const VMath::Matrix4& world) : m_shape(shape), m_world(world) {}
    virtual ~VTransparentItem() = default;

    VPrsShape* GetShape() const { return m_shape; }
    const VMath::Matrix4& GetWorldMatrix() const { return m_world; }

private:
    VPrsShape* m_shape;  // not owned
    VMath::Matrix4 m_world;
};

}  // namespace Ostrel
