// The pair map and its conversion entry point.
#include "vizbridge/VTopoVizBimapDB.h"

#include "geom/VTopoShape.h"
#include "vizbridge/DeletePrsShapeVisitor.h"
#include "vizbridge/DeleteTopoShapeVisitor.h"
#include "vizbridge/VConvertTopoShapeVisitor.h"
#include "vizdb/VPrsShape.h"

namespace Ostrel {

VTopoVizDB* VTopoVizDB::Create() { return new VTopoVizBimapDB; }

VPrsShape* VTopoVizBimapDB::Convert(VTopoShape* shape)
{
    // An empty node has no kind to convert; its unit box would only be a phantom at the origin.
    if (!shape || shape->IsNull())
        return nullptr;
    if (VPrsShape* earlier = Find(shape)) {
        if (!shape->IsModified())
            return earlier;
        // The old subtree is still in place until the build below, so its pairs can be found.
        Delete(shape);
    }
    shape->Build(SHAPE_BUILD_FULL);
    VConvertTopoShapeVisitor visitor(*this);
    shape->SelfVisit(&visitor);
    VPrsShape* result = visitor.GetPrsShape();
    if (result)
        result->SetId(shape->GetId());
    return result;
}

bool VTopoVizBimapDB::Add(VTopoShape* topology, VPrsShape* presentation)
{
    // Both indexes are unique, so a pointer paired already on either side refuses the pair.
    return topology && presentation && m_pairs.insert(Pair{topology, presentation}).second;
}

void VTopoVizBimapDB::Delete(VTopoShape* topology)
{
    if (!Find(topology))
        return;
    DeleteTopoShapeVisitor visitor(*this);
    topology->SelfVisit(&visitor);
}

void VTopoVizBimapDB::Delete(VPrsShape* presentation)
{
    if (!Find(presentation))
        return;
    DeletePrsShapeVisitor visitor(*this);
    presentation->SelfVisit(&visitor);
}

void VTopoVizBimapDB::DeleteAll() { m_pairs.clear(); }

VTopoShape* VTopoVizBimapDB::Find(VPrsShape* presentation) const
{
    const auto& index = m_pairs.get<ByPresentation>();
    const auto found = index.find(presentation);
    return found == index.end() ? nullptr : found->topology;
}

VPrsShape* VTopoVizBimapDB::Find(VTopoShape* topology) const
{
    const auto& index = m_pairs.get<ByTopology>();
    const auto found = index.find(topology);
    return found == index.end() ? nullptr : found->presentation;
}

void VTopoVizBimapDB::doDelete(VTopoShape* topology) { m_pairs.get<ByTopology>().erase(topology); }

void VTopoVizBimapDB::doDelete(VPrsShape* presentation) { m_pairs.get<ByPresentation>().erase(presentation); }

}  // namespace Ostrel
