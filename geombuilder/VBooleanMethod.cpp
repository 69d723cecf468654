// Fuse, common or cut of two inputs.
#include "geombuilder/VBooleanMethod.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBooleanOp.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShape.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <iterator>
#include <list>
#include <memory>

namespace Ostrel {

namespace {

// Combines the shapes of two inputs, the first giving the arguments and the second the tools.
// OutputOf collects pointers still owned by each input's result, and gives an empty list for a
// null step or a missing output. For a common or a cut, doBuild passes the lists it needs merged
// through Body, which keeps its fuses in m_fused between builds.
std::list<VTopoShape*> OutputOf(const VBuildSource* step)
{
    std::list<VTopoShape*> shapes;
    if (const VBuildResult* output = step ? step->GetOutput() : nullptr)
        shapes = output->GetTopoShapes();
    return shapes;
}

}  // namespace

VBooleanMethod::VBooleanMethod()
{
    AddBound(m_cached.operation, Boolean::Method);
}

void VBooleanMethod::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx).Line(L"VBooleanMethod ");
}

bool VBooleanMethod::OnChangeParameter(const VrParameterItem& item)
{
    // The value is not cached here; doBuild reads it from the parameter.
    return item.GetId() == Boolean::Method;
}

// The list must not be empty, since front() is used without a test; doBuild checks this first. The
// returned pointer stays owned by the input or by the kept fuse, so callers must not delete it.
VTopoShape* VBooleanMethod::Body(Fused& fused, const std::list<VTopoShape*>& shapes)
{
    if (shapes.size() == 1)
        return shapes.front();
    // Equal counts keep the second iterator within the kept list in the loop below. Shapes are
    // compared pairwise, so the same shapes in another order are fused again.
    bool same = fused.body && fused.shapes.size() == shapes.size();
    auto kept = fused.shapes.begin();
    for (auto shape = shapes.begin(); same && shape != shapes.end(); ++shape, ++kept)
        same = VBrepTools::IsSameShape(kept->get(), *shape);
    if (!same) {
        fused.shapes.clear();
        for (VTopoShape* shape : shapes)
            fused.shapes.emplace_back(VBrepTools::Convert(shape->GetShape()));
        // The first shape is the argument and the rest are tools: three shapes give one and two.
        // After a failure the body is null, so the next call tries again.
        fused.body.reset(VBrepTools::Boolean(std::list<VTopoShape*>{shapes.front()},
                                             std::list<VTopoShape*>(std::next(shapes.begin()), shapes.end()),
                                             BOOLEAN_FUSE));
    }
    return fused.body.get();
}

bool VBooleanMethod::doBuild(VBuildResult* result)
{
    m_cached.operation = GetParameterValue<int>(*this, Boolean::Method);
    const VBuildInput& inputs = GetInput();
    if (inputs.Size() != 2)
        return false;
    auto it = inputs.begin();
    // The first list must be taken before the iterator moves on; swapping the two would reverse a
    // cut.
    const std::list<VTopoShape*> arguments = OutputOf(*it);
    const std::list<VTopoShape*> tools = OutputOf(*++it);
    if (arguments.empty() || tools.empty())
        return false;

    // An unknown code fails here: outside the enumeration's range it is no value of it at all.
    if (m_cached.operation != BOOLEAN_FUSE && m_cached.operation != BOOLEAN_COMMON && m_cached.operation != BOOLEAN_CUT)
        return false;
    const VBooleanOp operation = static_cast<VBooleanOp>(m_cached.operation);
    if (operation == BOOLEAN_FUSE) {
        // One fuse of everything: overlaps within either list melt into the one body anyway.
        result->Add(VBrepTools::Boolean(arguments, tools, operation));
        return result->Size() != 0;
    }
    // Slot 0 belongs to the arguments and slot 1 to the tools, so neither side displaces the
    // other's kept fuse.
    VTopoShape* argument = Body(m_fused[0], arguments);
    if (!argument)
        return false;
    if (operation == BOOLEAN_CUT) {
        // Tools overlapping each other cut the same as their fused body would.
        result->Add(VBrepTools::Boolean(std::list<VTopoShape*>{argument}, tools, operation));
    } else {
        if (VTopoShape* tool = Body(m_fused[1], tools))
            result->Add(VBrepTools::Boolean(std::list<VTopoShape*>{argument}, std::list<VTopoShape*>{tool}, operation));
    }
    return result->Size() != 0;
}

}  // namespace Ostrel
