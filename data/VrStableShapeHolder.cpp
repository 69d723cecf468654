// A stable handle and the topology nodes it refers to, allocated and released together.
#include "data/VrStableShapeHolder.h"

#include "geom/VTopoShape.h"
#include "geom/VTopoShapeFactory.h"
#include "geomex/VBuildResult.h"
#include "vizbridge/VStableShape.h"

#include <list>
#include <unordered_set>
#include <vector>

namespace Ostrel {

namespace {

struct Holder {
    std::vector<std::unique_ptr<VTopoShape>> topology;
    // After the nodes: destroyed first, so its presentation shapes and map go while the nodes live.
    VStableShape shape;
};

}  // namespace

std::shared_ptr<VStableShape> MakeStableShape()
{
    auto holder = std::make_shared<Holder>();
    return std::shared_ptr<VStableShape>(holder, &holder->shape);
}

std::shared_ptr<VStableShape> MakeStableShape(const VBuildResult& result)
{
    auto holder = std::make_shared<Holder>();
    std::unordered_set<const VTopoShape*> seen;
    std::list<VTopoShape*> nodes;
    for (const VTopoShape* shape : result) {
        if (shape == nullptr || shape->IsNull() || !seen.insert(shape).second)
            continue;
        // A new node shares the kernel shape (its geometry is not copied); its tree is built when
        // the handle converts it.
        std::unique_ptr<VTopoShape> copy = MakeTopoShapeNode(shape->GetShape());
        if (!copy)
            continue;
        copy->SetId(shape->GetId());
        nodes.push_back(copy.get());
        holder->topology.push_back(std::move(copy));
    }
    holder->shape.SetTopoShape(nodes);
    return std::shared_ptr<VStableShape>(holder, &holder->shape);
}

}  // namespace Ostrel
