// Pipe sweep of the input profiles along the last input shape.
#include "geombuilder/VSweepMethod.h"

#include "geom/VBrepTools.h"
#include "geom/VPipeShellParam.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildResult.h"

namespace Ostrel {

// Sweeps section profiles along a spine. The build flattens its inputs into one list of shapes,
// takes the spine from the back, queues the rest as profiles and makes one pipe shell of them.
void VSweepMethod::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx).Line(L"VSweepMethod Begin");
}

bool VSweepMethod::OnChangeParameter(const VrParameterItem&)
{
    return false;
}

bool VSweepMethod::doBuild(VBuildResult* result)
{
    // This counts inputs, while the list below counts shapes, so both are checked.
    if (GetInput().Size() <= 1)
        return false;
    const std::list<VTopoShape*> shapes = VBuildOutput::Gather(GetInput());
    if (shapes.empty())
        return false;

    VPipeShellParam param;
    param.spine = shapes.back();
    // The walk starts one past the spine: shapes A, B, C give spine C, then profiles B and A.
    for (auto it = std::next(shapes.rbegin()); it != shapes.rend(); ++it) {
        VPipeShellParam::SectionProfile profile;
        profile.profile = *it;
        profile.withContact = false;
        profile.withCorrection = false;
        profile.hasLocation = false;
        param.AddProfile(profile);
    }
    result->Add(VBrepTools::MakePipeShell(param));
    return result->Size() != 0;
}

}  // namespace Ostrel
