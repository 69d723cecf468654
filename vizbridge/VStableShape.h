// The handle through which entities and scene nodes hold geometry: topology nodes it never owns,
// their merged box, and the presentation shapes it makes from them on first use and owns. The change
// key tells a scene node that the handle has new presentation shapes.
#pragma once

#include <list>
#include <memory>

#include "core/math/AxisAlignedBox.h"

namespace Ostrel {

class VTopoShape;
class VPrsShape;
class VPrsVisitor;
class VTopoVizDB;

class VStableShape {
public:
    VStableShape();
    // Deletes the presentation shapes; the topology nodes stay with their owner.
    ~VStableShape();

    // A handle owns its presentation shapes and map, and nothing in the system copies one.
    VStableShape(const VStableShape&) = delete;
    VStableShape& operator=(const VStableShape&) = delete;

    void SetId(long id) { m_id = id; }
    long GetId() const { return m_id; }

    // The merged box, computed on first use after new topology (a rebuild that is never drawn or
    // picked does not pay for it).
    const VMath::AxisAlignedBox& GetBBox() const;

    // Drops what the handle held and takes the nodes, each once (a repeated node is kept at its first
    // place), merging the boxes of the nodes that wrap a kernel shape. Null entries stay and add nothing.
    void SetTopoShape(const std::list<VTopoShape*>& shapes);
    const std::list<VTopoShape*>& GetTopoShape() const { return m_topology; }

    // Converts the topology on first use, then answers the same shapes. A node that gives no shape is
    // left out, and so is a node lying inside another node of the list (that node's tree draws it);
    // when none gives one, the list stays empty until new topology is set, so a shape that cannot be
    // meshed is not tried again on every frame.
    const std::list<VPrsShape*>& GetPrsShape() const;
    // Takes ownership and merges the shape's box; a handle holding shapes never converts. A shape the
    // handle holds already is ignored.
    void AddPrsShape(VPrsShape* shape);
    // Each presentation shape visits itself with the visitor, in list order.
    void Visit(VPrsVisitor* visitor);

    // The same conversion: equal change keys (two handles that never converted are the same).
    bool IsSame(const VStableShape& other) const { return KeyOfChange() == other.KeyOfChange(); }
    // 0 until the topology is converted; then a number no other conversion in the process ever had.
    long KeyOfChange() const { return m_map ? m_key : 0; }

private:
    void Clear();

    long m_id = -1;
    std::list<VTopoShape*> m_topology;
    mutable VMath::AxisAlignedBox m_box;
    mutable bool m_topologyBoxPending = false;
    mutable std::list<VPrsShape*> m_presentation;
    mutable std::unique_ptr<VTopoVizDB> m_map;
    mutable long m_key = 0;
};

}  // namespace Ostrel
