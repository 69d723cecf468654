// The two-way map between topology nodes and the presentation shapes made from them, and the
// conversion that fills it. The map never owns either side; it only pairs them.
#pragma once

namespace Ostrel {

class VTopoShape;
class VPrsShape;

class VTopoVizDB {
public:
    virtual ~VTopoVizDB() = default;

    // The presentation tree of the node, owned by the caller, or null (an empty node, a face or edge
    // that cannot be tessellated). A node converted before and not modified since gives the shape made
    // then, which its first caller already holds.
    virtual VPrsShape* Convert(VTopoShape* shape) = 0;
    // Records the pair unless either side is paired already; true when recorded.
    virtual bool Add(VTopoShape* topology, VPrsShape* presentation) = 0;
    // Removes the pairs of the shape and of every shape below it; nothing for an unpaired shape.
    virtual void Delete(VPrsShape* presentation) = 0;
    virtual void Delete(VTopoShape* topology) = 0;
    virtual void DeleteAll() = 0;
    virtual VTopoShape* Find(VPrsShape* presentation) const = 0;
    virtual VPrsShape* Find(VTopoShape* topology) const = 0;

    // A new empty map (a VTopoVizBimapDB), owned by the caller.
    static VTopoVizDB* Create();
};

}  // namespace Ostrel
