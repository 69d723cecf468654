// A node of the B-rep shape tree: one kernel shape and, once built, a typed child node per sub-shape.
// No kernel headers here: the kernel shape is only forward-declared, so any library can hold and delete nodes.
#pragma once

#include "core/math/AxisAlignedBox.h"
#include "geom/VTopoShapeType.h"

class TopoDS_Shape;

namespace Ostrel {

class VTopoVisitor;
template <class Node>
class VTopoChildList;

// Whoever receives a node owns it; deleting it deletes its whole subtree.
class VTopoShape {
public:
    VTopoShape();
    virtual ~VTopoShape();

    VTopoShape(const VTopoShape&) = delete;
    VTopoShape& operator=(const VTopoShape&) = delete;

    // Hands the direct children, list by list, to the visitor; does not descend further.
    virtual void Visit(VTopoVisitor* visitor) = 0;
    // Hands this node itself to the visitor.
    virtual void SelfVisit(VTopoVisitor* visitor) = 0;

    // Wraps a copy of the kernel shape (sharing its geometry) and marks the node modified; the old
    // children stay until the next Build.
    void SetShape(const TopoDS_Shape& shape);
    const TopoDS_Shape& GetShape() const;
    bool IsNull() const;
    // TOPO_SHAPE for an empty node.
    TopoShapeType GetShapeType() const;

    // A parent is set once and never replaced.
    void SetParent(VTopoShape* parent)
    {
        if (!m_parent)
            m_parent = parent;
    }
    VTopoShape* GetParent() const { return m_parent; }

    void SetId(long id) { m_id = id; }
    long GetId() const { return m_id; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // Rebuilds the children when the node is modified; otherwise answers the result of the last build.
    // False, with no children, for an empty node, a shape of another kind than the node's, or a kernel
    // failure while exploring.
    bool Build(ShapeBuildMode mode);

    // The kernel's bounding box of the shape (tolerances included); the unit box from (0, 0, 0) to
    // (1, 1, 1) when the kernel has none, as for an empty node.
    VMath::AxisAlignedBox GetBBox() const;

protected:
    virtual bool doBuild() = 0;
    virtual bool doBuildFace() = 0;
    // Deletes every child.
    virtual void Clear() = 0;

    // Fills one child list from the wrapped shape: every sub-shape of the list's kind that does not lie inside
    // a sub-shape of kind `avoid` (TOPO_SHAPE: none). Children are built fully, or with fullBuild false only
    // marked built. Defined in VTopoExplore.h, for the node sources.
    template <class Node>
    void ExploreChildren(VTopoChildList<Node>& list, TopoShapeType avoid, bool fullBuild);

private:
    TopoDS_Shape& Shape();
    const TopoDS_Shape& Shape() const;
    // Builds a just-made child at once: it is modified by construction.
    static void BuildNewChild(VTopoShape* child, bool fullBuild);

    // The kernel shape lives in place (a handle, a location and an orientation; the size is checked where
    // the kernel is known), sparing one allocation per node of large trees.
    alignas(8) unsigned char m_shape[24];
    VTopoShape* m_parent = nullptr;
    long m_id = 0;
    // Flags last: the vertex kind's empty child tuple then fits in their padding.
    bool m_modified = true;
    bool m_built = false;
};

}  // namespace Ostrel
