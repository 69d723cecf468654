// Small steps shared by the builds of the plug-in's kinds.
#include "geombuilder/VBuildOutput.h"

#include "core/math/Vector3.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShape.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildResult.h"

namespace Ostrel {

// Turns raw kernel shapes into build results, with ownership passing through unique_ptr until a
// shape is handed to the result. AddJoined makes a wire and passes it to AddFilled, while Gather
// only lends the inputs' shapes.
std::list<VTopoShape*> VBuildOutput::Gather(const VBuildInput& inputs)
{
    std::list<VTopoShape*> shapes;
    inputs.GetOutput(shapes);
    return shapes;
}

void VBuildOutput::AddFilled(VBuildResult* result, std::unique_ptr<VTopoShape> wire, bool filled)
{
    if (!wire)
        return;
    // The face is made from a borrowed wire, which is deleted on return; unfilled, release() hands
    // the wire itself over.
    if (filled)
        result->Add(VBrepTools::MakeFace(wire.get()));
    else
        result->Add(wire.release());
}

void VBuildOutput::AddSolid(VBuildResult* result, std::unique_ptr<VTopoShape> shell)
{
    if (!shell)
        return;
    // The shell must stay owned here until MakeSolid has answered, as it is the fallback.
    if (VTopoShape* solid = VBrepTools::MakeSolid({shell.get()}))
        result->Add(solid);
    else
        result->Add(shell.release());
}

void VBuildOutput::AddJoined(VBuildResult* result, const std::vector<std::unique_ptr<VTopoShape>>& edges,
                             bool filled)
{
    std::list<VTopoShape*> list;
    for (const auto& edge : edges) {
        if (!edge)
            return;
        list.push_back(edge.get());
    }
    AddFilled(result, std::unique_ptr<VTopoShape>(VBrepTools::MakeWire(list)), filled);
}

void VBuildOutput::AddThroughPoints(VBuildResult* result, std::vector<VMath::Vector3>& points, PointsMaker maker)
{
    const int count = static_cast<int>(points.size());
    if (count < 2)
        return;
    if (count == 2) {
        // A null line falls through to the maker, called with a count of 2.
        if (VTopoShape* line = VBrepTools::MakeLine(points[0], points[1])) {
            result->Add(line);
            return;
        }
    }
    result->Add(maker(points.data(), count));
}

}  // namespace Ostrel
