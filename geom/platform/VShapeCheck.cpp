// Result checks for the modelling operations.
#include "geom/platform/VShapeCheck.h"

#include "geom/platform/VKernelCall.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <OSD_ThreadPool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

namespace Ostrel {

namespace {

bool PassesAnalyzer(const TopoDS_Shape& shape)
{
    bool valid = false;
    return CallKernel([&] { valid = BRepCheck_Analyzer(shape).IsValid(); }) && valid;
}

// Volume of the closed shells in `shape`: an open shell would make it meaningless, so a solid
// without a closed shell encloses nothing. An inside-out solid gives a negative volume.
double ClosedVolume(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props, Standard_True);
    return props.Mass();
}

// Every solid on its own, so that a sound solid cannot hide an inside-out one beside it, and the
// whole, closed shells outside the solids included. Each face is integrated once.
bool EnclosesPositiveVolume(const TopoDS_Shape& shape)
{
    bool positive = true;
    double total = 0.0;
    const bool ran = CallKernel([&] {
        for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More() && positive; solids.Next()) {
            const double volume = ClosedVolume(solids.Current());
            positive = volume > 0.0;
            total += volume;
        }
        for (TopExp_Explorer shells(shape, TopAbs_SHELL, TopAbs_SOLID); shells.More(); shells.Next())
            total += ClosedVolume(shells.Current());
    });
    return ran && positive && total > 0.0;
}

// Both checks only read the shape, so they run side by side and the pair costs about what the
// analyzer alone does. A pool thread, not a task scheduler: this thread must not pick up foreign
// tasks while it waits, since a fault in one would land in this call's fault handler. Each check
// guards itself on the thread it runs on; with no pool thread free both run here one after the other.
bool PassesAnalyzerAndVolume(const TopoDS_Shape& shape)
{
    bool passed[2] = {false, false};
    const bool ran = CallKernel([&] {
        OSD_ThreadPool::Launcher launcher(*OSD_ThreadPool::DefaultPool(), 2);
        launcher.Perform(0, 2, [&](int, int check) {
            passed[check] = check == 0 ? PassesAnalyzer(shape) : EnclosesPositiveVolume(shape);
        });
    });
    return ran && passed[0] && passed[1];
}

}  // namespace

bool HoldsNothing(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return true;
    const TopAbs_ShapeEnum kind = shape.ShapeType();
    if (kind == TopAbs_FACE || kind == TopAbs_EDGE || kind == TopAbs_VERTEX)
        return false;
    for (TopAbs_ShapeEnum part : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
        if (TopExp_Explorer(shape, part).More())
            return false;
    return true;
}

bool IsSoundResult(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return false;
    bool empty = true;
    bool holdsSolid = false;
    if (!CallKernel([&] {
            empty = HoldsNothing(shape);
            holdsSolid = TopExp_Explorer(shape, TopAbs_SOLID).More();
        }) ||
        empty)
        return false;
    return holdsSolid ? PassesAnalyzerAndVolume(shape) : PassesAnalyzer(shape);
}

}  // namespace Ostrel
