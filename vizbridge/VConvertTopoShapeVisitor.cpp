// Topology to presentation: the top-level conversion and one visitor per parent kind for the levels
// below it. The presentation tree mirrors the topology tree list by list, less the faces and edges
// that cannot be tessellated (with their subtrees).
#include "vizbridge/VConvertTopoShapeVisitor.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/math/AxisAlignedBox.h"

#include "geom/VTopoCompSolid.h"
#include "geom/VTopoCompound.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoEdgeExplor.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoFaceExplor.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"
#include "vizbridge/VTopoVizDB.h"
#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsWire.h"

namespace Ostrel {

namespace {

// The presentation kind of each topology kind, and its depth in the tree (a kind's children are
// exactly the deeper kinds).
template <class Topo>
struct KindOf;
template <> struct KindOf<VTopoCompound> { using Prs = VPrsCompound; static constexpr int depth = 0; };
template <> struct KindOf<VTopoCompSolid> { using Prs = VPrsCompSolid; static constexpr int depth = 1; };
template <> struct KindOf<VTopoSolid> { using Prs = VPrsSolid; static constexpr int depth = 2; };
template <> struct KindOf<VTopoShell> { using Prs = VPrsShell; static constexpr int depth = 3; };
template <> struct KindOf<VTopoFace> { using Prs = VPrsFace; static constexpr int depth = 4; };
template <> struct KindOf<VTopoWire> { using Prs = VPrsWire; static constexpr int depth = 5; };
template <> struct KindOf<VTopoEdge> { using Prs = VPrsEdge; static constexpr int depth = 6; };
template <> struct KindOf<VTopoVertex> { using Prs = VPrsVertex; static constexpr int depth = 7; };

// The parent's adder of each child kind; the parent takes ownership.
template <class Parent> void AddTo(Parent* parent, VPrsCompSolid* child) { parent->AddCompSolid(child); }
template <class Parent> void AddTo(Parent* parent, VPrsSolid* child) { parent->AddSolid(child); }
template <class Parent> void AddTo(Parent* parent, VPrsShell* child) { parent->AddShell(child); }
template <class Parent> void AddTo(Parent* parent, VPrsFace* child) { parent->AddFace(child); }
template <class Parent> void AddTo(Parent* parent, VPrsWire* child) { parent->AddWire(child); }
template <class Parent> void AddTo(Parent* parent, VPrsEdge* child) { parent->AddEdge(child); }
template <class Parent> void AddTo(Parent* parent, VPrsVertex* child) { parent->AddVertex(child); }

// A shape's own data: a face's mesh, an edge's polyline, a vertex's point; containers have none.
template <class Prs, class Topo>
bool Fill(Prs*, Topo*) { return true; }
bool Fill(VPrsFace* shape, VTopoFace* node) { return VConvertTopoShapeVisitor::GetFaceData(shape, node); }
bool Fill(VPrsEdge* shape, VTopoEdge* node) { return VConvertTopoShapeVisitor::GetEdgeData(shape, node); }
bool Fill(VPrsVertex* shape, VTopoVertex* node)
{
    shape->SetVertex(node->GetVertex());
    return true;
}

// Boxes are widened by the kernel's tolerance, as the kernel widens its own.
constexpr double kKernelTolerance = 1e-7;

// The box of x, y, z triples, widened by margin; null without points.
VMath::AxisAlignedBox PointsBox(const std::vector<float>& xyz, double margin)
{
    if (xyz.size() < 3)
        return VMath::AxisAlignedBox();
    float low[3] = {xyz[0], xyz[1], xyz[2]};
    float high[3] = {xyz[0], xyz[1], xyz[2]};
    for (std::size_t i = 3; i + 2 < xyz.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], xyz[i + k]);
            high[k] = std::max(high[k], xyz[i + k]);
        }
    }
    return VMath::AxisAlignedBox(low[0] - margin, low[1] - margin, low[2] - margin, high[0] + margin,
                                 high[1] + margin, high[2] + margin);
}

// The box of a shape's own data, before its children are merged in.
template <class Prs>
VMath::AxisAlignedBox OwnBox(const Prs*) { return VMath::AxisAlignedBox(); }
VMath::AxisAlignedBox OwnBox(const VPrsFace* shape) { return PointsBox(shape->VertexBuffer(), kKernelTolerance); }
VMath::AxisAlignedBox OwnBox(const VPrsEdge* shape) { return PointsBox(shape->PointBuffer(), kKernelTolerance); }
VMath::AxisAlignedBox OwnBox(const VPrsVertex* shape)
{
    const VMath::Vector3 margin(kKernelTolerance, kKernelTolerance, kKernelTolerance);
    return VMath::AxisAlignedBox(shape->GetVertex() - margin, shape->GetVertex() + margin);
}

// Converts the node's children into the shape's and gives the shape its box: its own data merged
// with its children's boxes.
template <class Topo>
void Descend(VTopoVizDB& map, Topo* node, typename KindOf<Topo>::Prs* shape);

// Converts the children of one node into children of its presentation shape, one level at a time.
template <class Topo>
class VConvertLevelVisitor : public VConvertTopoShapeVisitor {
public:
    using Parent = typename KindOf<Topo>::Prs;

    VConvertLevelVisitor(VTopoVizDB& map, Parent* parent) : VConvertTopoShapeVisitor(map), m_parent(parent) {}

    bool OnVisit(VTopoVertex* node) override { return Child(node); }
    bool OnVisit(VTopoEdge* node) override { return Child(node); }
    bool OnVisit(VTopoWire* node) override { return Child(node); }
    bool OnVisit(VTopoFace* node) override { return Child(node); }
    bool OnVisit(VTopoShell* node) override { return Child(node); }
    bool OnVisit(VTopoSolid* node) override { return Child(node); }
    bool OnVisit(VTopoCompSolid* node) override { return Child(node); }
    bool OnVisit(VTopoCompound* node) override { return Child(node); }

private:
    template <class ChildTopo>
    bool Child(ChildTopo* node)
    {
        if constexpr (KindOf<ChildTopo>::depth <= KindOf<Topo>::depth) {
            return false;  // the tree never hands a node a kind it cannot hold
        } else {
            using ChildPrs = typename KindOf<ChildTopo>::Prs;
            std::unique_ptr<ChildPrs> shape(new ChildPrs);
            // A face or edge without tessellation is left out with its subtree; the walk goes on.
            if (!Fill(shape.get(), node))
                return true;
            BindChildLevel(node, shape.get());
            Descend(*GetTopoVizDB(), node, shape.get());
            m_box.merge(shape->GetBBox());
            AddTo(m_parent, shape.release());
            return true;
        }
    }

    Parent* m_parent;
    VMath::AxisAlignedBox m_box;

public:
    // The merged boxes of the children converted so far.
    const VMath::AxisAlignedBox& ChildrenBox() const { return m_box; }
};

template <class Topo>
void Descend(VTopoVizDB& map, Topo* node, typename KindOf<Topo>::Prs* shape)
{
    VMath::AxisAlignedBox box = OwnBox(shape);
    if constexpr (KindOf<Topo>::depth < KindOf<VTopoVertex>::depth) {
        VConvertLevelVisitor<Topo> children(map, shape);
        node->Visit(&children);
        box.merge(children.ChildrenBox());
    }
    shape->SetBBox(box);
}

}  // namespace

// The names of the per-level visitors.
using VConvertCompoundVisitor = VConvertLevelVisitor<VTopoCompound>;
using VConvertCompSolidVisitor = VConvertLevelVisitor<VTopoCompSolid>;
using VConvertSolidVisitor = VConvertLevelVisitor<VTopoSolid>;
using VConvertShellVisitor = VConvertLevelVisitor<VTopoShell>;
using VConvertFaceVisitor = VConvertLevelVisitor<VTopoFace>;
using VConvertWireVisitor = VConvertLevelVisitor<VTopoWire>;
using VConvertEdgeVisitor = VConvertLevelVisitor<VTopoEdge>;

template <class Prs, class Topo>
bool VConvertTopoShapeVisitor::ConvertTop(Topo* node)
{
    if (m_result)
        return false;
    std::unique_ptr<Prs> shape(new Prs);
    if (!Fill(shape.get(), node))
        return false;
    Descend(*m_map, node, shape.get());
    BindTopLevel(node, shape.release());
    return true;
}

bool VConvertTopoShapeVisitor::OnVisit(VTopoVertex* node) { return ConvertTop<VPrsVertex>(node); }
bool VConvertTopoShapeVisitor::OnVisit(VTopoEdge* node) { return ConvertTop<VPrsEdge>(node); }
bool VConvertTopoShapeVisitor::OnVisit(VTopoWire* node) { return ConvertTop<VPrsWire>(node); }
bool VConvertTopoShapeVisitor::OnVisit(VTopoFace* node) { return ConvertTop<VPrsFace>(node); }
bool VConvertTopoShapeVisitor::OnVisit(VTopoShell* node) { return ConvertTop<VPrsShell>(node); }
bool VConvertTopoShapeVisitor::OnVisit(VTopoSolid* node) { return ConvertTop<VPrsSolid>(node); }
bool VConvertTopoShapeVisitor::OnVisit(VTopoCompSolid* node) { return ConvertTop<VPrsCompSolid>(node); }
bool VConvertTopoShapeVisitor::OnVisit(VTopoCompound* node) { return ConvertTop<VPrsCompound>(node); }

bool VConvertTopoShapeVisitor::GetFaceData(VPrsFace* face, VTopoFace* node)
{
    return VTopoFaceExplor(*node).Explor(&face->VertexBuffer(), &face->IndexBuffer(), &face->NormalBuffer());
}

bool VConvertTopoShapeVisitor::GetEdgeData(VPrsEdge* edge, VTopoEdge* node)
{
    return VTopoEdgeExplor(*node).Explor(&edge->PointBuffer());
}

void VConvertTopoShapeVisitor::BindTopLevel(VTopoShape* node, VPrsShape* shape)
{
    m_result = shape;
    m_map->Add(node, shape);
}

void VConvertTopoShapeVisitor::BindChildLevel(VTopoShape* node, VPrsShape* shape)
{
    m_map->Add(node, shape);
}

}  // namespace Ostrel
