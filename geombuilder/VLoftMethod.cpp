// Loft through the input sections.
#include "geombuilder/VLoftMethod.h"

#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildResult.h"

namespace Ostrel {

// Lofts one surface through the shapes gathered from two or more inputs; there are no parameters,
// so the hook refuses each change.
void VLoftMethod::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx).Line(L"VLoftMethod Begin");
}

bool VLoftMethod::OnChangeParameter(const VrParameterItem&)
{
    return false;
}

bool VLoftMethod::doBuild(VBuildResult* result)
{
    // Counts inputs, not shapes: a single input that yields several sections is still refused.
    if (GetInput().Size() <= 1)
        return false;
    result->Add(VBrepTools::MakeLoft(VBuildOutput::Gather(GetInput()), false));
    return result->Size() != 0;
}

}  // namespace Ostrel
