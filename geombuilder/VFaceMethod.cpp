// Faces filling the input wires.
#include "geombuilder/VFaceMethod.h"

#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildResult.h"

namespace Ostrel {

// Turns each shape gathered from the inputs into a face; one entry in the result is enough for
// success.
bool VFaceMethod::doBuild(VBuildResult* result)
{
    for (VTopoShape* shape : VBuildOutput::Gather(GetInput()))
        result->Add(VBrepTools::MakeFace(shape));
    return result->Size() != 0;
}

}  // namespace Ostrel
