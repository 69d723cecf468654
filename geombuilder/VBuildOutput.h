// Small steps shared by the builds of the plug-in's kinds: gathering the shapes of a method's inputs,
// adding a closed curve either as it is or filled with a face, and a closed shell as a solid.
#pragma once

#include <list>
#include <memory>
#include <vector>

namespace VMath {
class Vector3;
}

namespace Ostrel {

class VBuildInput;
class VBuildResult;
class VTopoShape;

struct VBuildOutput {
    // The output shapes of every input, in input order; they stay owned by the inputs' results.
    static std::list<VTopoShape*> Gather(const VBuildInput& inputs);
    // Adds the wire itself, or (filled) a face bounded by it and drops the wire; a null wire or a
    // failed face adds nothing.
    static void AddFilled(VBuildResult* result, std::unique_ptr<VTopoShape> wire, bool filled);
    // Adds the solid bounded by the closed shell, so that booleans take its volume; the shell itself
    // when no solid can be made of it. A null shell adds nothing.
    static void AddSolid(VBuildResult* result, std::unique_ptr<VTopoShape> shell);
    // Joins the edges into one wire and adds it as AddFilled does; a null edge or a failed join adds
    // nothing. The edges are dropped once the wire exists.
    static void AddJoined(VBuildResult* result, const std::vector<std::unique_ptr<VTopoShape>>& edges,
                          bool filled);
    // An open curve through the points: nothing below 2 points, a straight edge for 2 (falling back
    // to the maker when that fails), else the maker's curve through all of them.
    using PointsMaker = VTopoShape* (*)(VMath::Vector3* points, int count);
    static void AddThroughPoints(VBuildResult* result, std::vector<VMath::Vector3>& points, PointsMaker maker);
};

}  // namespace Ostrel
