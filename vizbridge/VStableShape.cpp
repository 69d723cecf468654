// Stable shapes: conversion on first use, one map per conversion.
#include "vizbridge/VStableShape.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>
#include <utility>

#include "geom/VTopoShape.h"
#include "vizbridge/VTopoVizDB.h"
#include "vizdb/VPrsShape.h"

namespace Ostrel {

namespace {

// Change keys come from one counter, so a key is never 0 and never handed out twice, even when a new
// map lands where a freed one was.
long NextKey()
{
    static std::atomic<long> counter{0};
    return ++counter;
}

// Whether one of the node's ancestors is in the set.
bool LiesInside(const VTopoShape* node, const std::unordered_set<const VTopoShape*>& nodes)
{
    for (const VTopoShape* up = node->GetParent(); up; up = up->GetParent()) {
        if (nodes.count(up))
            return true;
    }
    return false;
}

}  // namespace

VStableShape::VStableShape() = default;

VStableShape::~VStableShape() { Clear(); }

void VStableShape::Clear()
{
    m_topology.clear();
    for (VPrsShape* shape : m_presentation)
        delete shape;
    m_presentation.clear();
    m_map.reset();
    m_key = 0;
    m_box.setNull();
    m_topologyBoxPending = false;
}

void VStableShape::SetTopoShape(const std::list<VTopoShape*>& shapes)
{
    // Read before clearing: the list may be this handle's own.
    std::list<VTopoShape*> distinct;
    std::unordered_set<VTopoShape*> seen;
    for (VTopoShape* shape : shapes) {
        if (!shape || seen.insert(shape).second)
            distinct.push_back(shape);
    }
    Clear();
    m_topology = std::move(distinct);
    m_topologyBoxPending = !m_topology.empty();
}

const VMath::AxisAlignedBox& VStableShape::GetBBox() const
{
    if (m_topologyBoxPending) {
        m_topologyBoxPending = false;
        for (VTopoShape* shape : m_topology) {
            if (shape && !shape->IsNull())
                m_box.merge(shape->GetBBox());
        }
    }
    return m_box;
}

const std::list<VPrsShape*>& VStableShape::GetPrsShape() const
{
    if (!m_presentation.empty() || m_topology.empty() || m_map)
        return m_presentation;
    m_map.reset(VTopoVizDB::Create());
    m_key = NextKey();
    // A node lying inside another node of the list is drawn as part of that node's tree, wherever it
    // stands in the list; converted on its own as well, it would be drawn and picked twice. It is
    // converted after the others, and only when no tree holds it (the node around it did not convert).
    const std::unordered_set<const VTopoShape*> listed(m_topology.begin(), m_topology.end());
    for (bool inside : {false, true}) {
        for (VTopoShape* shape : m_topology) {
            if (!shape || LiesInside(shape, listed) != inside || m_map->Find(shape))
                continue;
            if (VPrsShape* converted = m_map->Convert(shape))
                m_presentation.push_back(converted);
        }
    }
    return m_presentation;
}

void VStableShape::AddPrsShape(VPrsShape* shape)
{
    // A shape given twice would be deleted twice.
    if (!shape || std::find(m_presentation.begin(), m_presentation.end(), shape) != m_presentation.end())
        return;
    m_box.merge(shape->GetBBox());
    m_presentation.push_back(shape);
}

void VStableShape::Visit(VPrsVisitor* visitor)
{
    for (VPrsShape* shape : GetPrsShape())
        shape->SelfVisit(visitor);
}

}  // namespace Ostrel
