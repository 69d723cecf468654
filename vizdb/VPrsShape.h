// A presentation shape: what the scene draws and picks, a tree of kinds that mirrors the B-rep tree,
// with meshes and polylines in place of kernel geometry. Deleting a shape deletes its subtree.
#pragma once

#include <string>

#include "vizdb/VItemStatus.h"
#include "vizdb/VPrsShapeType.h"

namespace Ostrel {

class VPrsVisitor;

class VPrsShape : public VItemStatus {
public:
    VPrsShape() = default;
    ~VPrsShape() override;

    VPrsShape(const VPrsShape&) = delete;
    VPrsShape& operator=(const VPrsShape&) = delete;

    virtual PrsShapeType GetShapeType() const = 0;
    // Hands the direct children, list by list, to the visitor; does not descend further.
    virtual void Visit(VPrsVisitor* visitor) = 0;
    // Hands this shape itself to the visitor.
    virtual void SelfVisit(VPrsVisitor* visitor) = 0;
    // Deletes the children and empties the buffers; name, id, status and box stay.
    virtual void Clear() = 0;

    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }
    // -1 until set.
    long GetId() const { return m_id; }
    void SetId(long id) { m_id = id; }

private:
    std::wstring m_name;
    long m_id = -1;
};

}  // namespace Ostrel
