// The presentation kinds: adders, buffers and the one compiled copy of each kind's tree members.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "vizdb/TPrsNodeImpl.h"
#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsWire.h"

namespace Ostrel {

// Builds the presentation tree kinds from one template. Each instantiation names the class, its
// type tag and the child kinds it can hold, and the adders further down pass their pointer to the
// shared AddChild, which tells the kinds apart by pointer type. Headers such as VPrsShell.h only
// forward-declare their child kinds, so the members are compiled here, where every kind's header
// is included. VPrsFace adds state of its own: an outline that is either supplied by the caller or
// worked out from the triangles on demand, governed by two flags.
template class TPrsNode<VPrsVertex, PRS_VERTEX>;
template class TPrsNode<VPrsEdge, PRS_EDGE, VPrsVertex>;
template class TPrsNode<VPrsWire, PRS_WIRE, VPrsEdge, VPrsVertex>;
template class TPrsNode<VPrsFace, PRS_FACE, VPrsWire, VPrsEdge, VPrsVertex>;
template class TPrsNode<VPrsShell, PRS_SHELL, VPrsFace, VPrsWire, VPrsEdge, VPrsVertex>;
template class TPrsNode<VPrsSolid, PRS_SOLID, VPrsShell, VPrsFace, VPrsWire, VPrsEdge, VPrsVertex>;
template class TPrsNode<VPrsCompSolid, PRS_COMPSOLID, VPrsSolid, VPrsShell, VPrsFace, VPrsWire, VPrsEdge, VPrsVertex>;
// Neither VPrsCompound nor VPrsImage appears among the child kinds of any node here, so compounds
// do not nest and an image is never a child.
template class TPrsNode<VPrsCompound, PRS_COMPOUND, VPrsCompSolid, VPrsSolid, VPrsShell, VPrsFace, VPrsWire, VPrsEdge,
                        VPrsVertex>;
template class TPrsNode<VPrsImage, PRS_IMAGE>;

VPrsShape::~VPrsShape() = default;

VPrsVertex::VPrsVertex() = default;
VPrsVertex::~VPrsVertex() = default;

VPrsEdge::VPrsEdge() = default;
VPrsEdge::~VPrsEdge() = default;
void VPrsEdge::AddVertex(VPrsVertex* vertex) { AddChild(vertex); }
// Swapping with an empty temporary gives the memory back; clear() would empty the vector but may
// keep its capacity.
void VPrsEdge::ClearData() { std::vector<float>().swap(m_points); }

VPrsWire::VPrsWire() = default;
VPrsWire::~VPrsWire() = default;
void VPrsWire::AddEdge(VPrsEdge* edge) { AddChild(edge); }
void VPrsWire::AddVertex(VPrsVertex* vertex) { AddChild(vertex); }

VPrsFace::VPrsFace() = default;
VPrsFace::~VPrsFace() = default;
void VPrsFace::AddWire(VPrsWire* wire) { AddChild(wire); }
void VPrsFace::AddEdge(VPrsEdge* edge) { AddChild(edge); }
void VPrsFace::AddVertex(VPrsVertex* vertex) { AddChild(vertex); }

// The outline is marked stale when the reference is handed out, not when it is written through, so
// fetch the buffer again for each edit made after an outline was read. An outline set by the
// caller stays valid.
std::vector<unsigned int>& VPrsFace::IndexBuffer()
{
    // The caller may change the triangles, so a worked-out outline is stale.
    if (!m_silhouetteSet)
        m_silhouetteKnown = false;
    return m_indices;
}

// Works the outline out on the first call and caches it, so even this const call may write to
// members. For the triangles 0,1,2 and 0,2,3 the side 0-2 occurs twice and drops out, leaving the
// pairs 0,1, 1,2, 2,3 and 3,0.
const std::vector<unsigned int>& VPrsFace::SilhouetteBuffer() const
{
    if (m_silhouetteKnown)
        return m_silhouette;
    // Every triangle side as (smaller, larger index, first position); sides seen once are the boundary.
    struct Side {
        std::uint64_t key;
        std::size_t order;
    };
    std::vector<Side> sides;
    // Integer division ignores one or two leftover indices at the end of the buffer.
    const std::size_t triangles = m_indices.size() / 3;
    sides.reserve(triangles * 3);
    for (std::size_t t = 0; t < triangles; ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint64_t a = m_indices[3 * t + k];
            const std::uint64_t b = m_indices[3 * t + (k + 1) % 3];
            // A triangle that repeats an index has a side of no length. In 5,5,7 the side 5-5 is
            // skipped here, and 5-7 and 7-5 share a key, so they cancel out below.
            if (a == b)
                continue;
            // The smaller index fills the high 32 bits, so both directions of a side give the same
            // key. The operands must already be 64 bits wide, or the shift would lose the index.
            // The order value is the side's start position in m_indices.
            sides.push_back({std::min(a, b) << 32 | std::max(a, b), 3 * t + k});
        }
    }
    // Sorting brings equal keys together, so one pass can count how often each side occurs.
    std::sort(sides.begin(), sides.end(), [](const Side& l, const Side& r) {
        return l.key != r.key ? l.key < r.key : l.order < r.order;
    });
    std::vector<Side> boundary;
    for (std::size_t i = 0; i < sides.size();) {
        std::size_t j = i + 1;
        while (j < sides.size() && sides[j].key == sides[i].key)
            ++j;
        // Only a run of exactly one is boundary; a side shared by three or more triangles is
        // dropped like one shared by two.
        if (j - i == 1)
            boundary.push_back(sides[i]);
        i = j;
    }
    // Return to index order, so that the pairs follow the triangles and not the key values.
    std::sort(boundary.begin(), boundary.end(), [](const Side& l, const Side& r) { return l.order < r.order; });
    m_silhouette.clear();
    m_silhouette.reserve(boundary.size() * 2);
    for (const Side& side : boundary) {
        m_silhouette.push_back(m_indices[side.order]);
        // The side's end is the next corner of the same triangle, wrapping at the third: order 5
        // gives 5 - 2 + 0 = 3. The pair keeps the direction the side has in its triangle.
        m_silhouette.push_back(m_indices[side.order - side.order % 3 + (side.order % 3 + 1) % 3]);
    }
    m_silhouetteKnown = true;
    return m_silhouette;
}

// The given pairs replace the computed outline until ClearData. An empty vector counts as set too,
// and then the face has no outline.
void VPrsFace::SetSilhouetteBuffer(const std::vector<unsigned int>& pairs)
{
    m_silhouette = pairs;
    m_silhouetteSet = true;
    m_silhouetteKnown = true;
}

void VPrsFace::ClearData()
{
    std::vector<float>().swap(m_vertices);
    std::vector<unsigned int>().swap(m_indices);
    std::vector<float>().swap(m_normals);
    std::vector<unsigned int>().swap(m_silhouette);
    // With both flags down, the next outline is computed from whatever triangles are loaded then.
    m_silhouetteSet = false;
    m_silhouetteKnown = false;
}

VPrsShell::VPrsShell() = default;
VPrsShell::~VPrsShell() = default;
void VPrsShell::AddFace(VPrsFace* face) { AddChild(face); }
void VPrsShell::AddWire(VPrsWire* wire) { AddChild(wire); }
void VPrsShell::AddEdge(VPrsEdge* edge) { AddChild(edge); }
void VPrsShell::AddVertex(VPrsVertex* vertex) { AddChild(vertex); }

VPrsSolid::VPrsSolid() = default;
VPrsSolid::~VPrsSolid() = default;
void VPrsSolid::AddShell(VPrsShell* shell) { AddChild(shell); }
void VPrsSolid::AddFace(VPrsFace* face) { AddChild(face); }
void VPrsSolid::AddWire(VPrsWire* wire) { AddChild(wire); }
void VPrsSolid::AddEdge(VPrsEdge* edge) { AddChild(edge); }
void VPrsSolid::AddVertex(VPrsVertex* vertex) { AddChild(vertex); }

VPrsCompSolid::VPrsCompSolid() = default;
VPrsCompSolid::~VPrsCompSolid() = default;
void VPrsCompSolid::AddSolid(VPrsSolid* solid) { AddChild(solid); }
void VPrsCompSolid::AddShell(VPrsShell* shell) { AddChild(shell); }
void VPrsCompSolid::AddFace(VPrsFace* face) { AddChild(face); }
void VPrsCompSolid::AddWire(VPrsWire* wire) { AddChild(wire); }
void VPrsCompSolid::AddEdge(VPrsEdge* edge) { AddChild(edge); }
void VPrsCompSolid::AddVertex(VPrsVertex* vertex) { AddChild(vertex); }

VPrsCompound::VPrsCompound() = default;
VPrsCompound::~VPrsCompound() = default;
void VPrsCompound::AddCompSolid(VPrsCompSolid* compsolid) { AddChild(compsolid); }
void VPrsCompound::AddSolid(VPrsSolid* solid) { AddChild(solid); }
void VPrsCompound::AddShell(VPrsShell* shell) { AddChild(shell); }
void VPrsCompound::AddFace(VPrsFace* face) { AddChild(face); }
void VPrsCompound::AddWire(VPrsWire* wire) { AddChild(wire); }
void VPrsCompound::AddEdge(VPrsEdge* edge) { AddChild(edge); }
void VPrsCompound::AddVertex(VPrsVertex* vertex) { AddChild(vertex); }

VPrsImage::VPrsImage() = default;
VPrsImage::~VPrsImage() = default;

}  // namespace Ostrel
