// One wire from the input curves.
#include "geombuilder/VWireMethod.h"

#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildResult.h"

namespace Ostrel {

// Collects the shapes of its inputs into one list and joins them in a single call, failing when
// there are no inputs or no wire results.
bool VWireMethod::doBuild(VBuildResult* result)
{
    if (GetInput().Size() == 0)
        return false;
    std::list<VTopoShape*> shapes = VBuildOutput::Gather(GetInput());
    result->Add(VBrepTools::MakeWire(shapes));
    return result->Size() != 0;
}

}  // namespace Ostrel
