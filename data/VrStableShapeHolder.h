// Stable handles that own the topology they refer to. A build graph deletes its old output when it
// rebuilds, or when its entity goes, while scene nodes and pick results may still hold the handle
// made from it; the handle therefore refers to its own nodes over the same kernel shapes.
#pragma once

#include <memory>

namespace Ostrel {

class VBuildResult;
class VStableShape;

// An empty handle.
std::shared_ptr<VStableShape> MakeStableShape();
// A handle over copies of the result's shapes (each once, empty ones left out), alive as long as
// the handle is held.
std::shared_ptr<VStableShape> MakeStableShape(const VBuildResult& result);

}  // namespace Ostrel
