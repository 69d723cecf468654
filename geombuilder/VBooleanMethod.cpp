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

#include <list>
#include <memory>

namespace Ostrel {

namespace {

std::list<VTopoShape*> OutputOf(const VBuildSource* step)
{
    std::list<VTopoShape*> shapes;
    if (const VBuildResult* output = step ? step->GetOutput() : nullptr)
        shapes = output->GetTopoShapes();
    return shapes;
}

// One operand of the kernel operation: the single shape, or several fused into one body. Gathered
// into a compound instead, shapes that overlap each other would never be intersected with each
// other and the result would be wrong. The fused shape is kept in `owned`; null when a fuse fails.
VTopoShape* Operand(const std::list<VTopoShape*>& shapes, std::unique_ptr<VTopoShape>& owned)
{
    auto it = shapes.begin();
    VTopoShape* operand = *it;
    for (++it; it != shapes.end() && operand; ++it) {
        owned.reset(VBrepTools::Boolean(operand, *it, BOOLEAN_FUSE));
        operand = owned.get();
    }
    return operand;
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
    return item.GetId() == Boolean::Method;
}

bool VBooleanMethod::doBuild(VBuildResult* result)
{
    m_cached.operation = GetParameterValue<int>(*this, Boolean::Method);
    const VBuildInput& inputs = GetInput();
    if (inputs.Size() != 2)
        return false;
    auto it = inputs.begin();
    const std::list<VTopoShape*> arguments = OutputOf(*it);
    const std::list<VTopoShape*> tools = OutputOf(*++it);
    if (arguments.empty() || tools.empty())
        return false;

    std::unique_ptr<VTopoShape> fusedArguments;
    std::unique_ptr<VTopoShape> fusedTools;
    VTopoShape* argument = Operand(arguments, fusedArguments);
    VTopoShape* tool = Operand(tools, fusedTools);
    if (argument && tool)
        result->Add(VBrepTools::Boolean(argument, tool, static_cast<VBooleanOp>(m_cached.operation)));
    return result->Size() != 0;
}

}  // namespace Ostrel
