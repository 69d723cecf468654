// Result checks for the modelling operations.
#include "geom/platform/VShapeCheck.h"

#include "geom/platform/VKernelCall.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

namespace Ostrel {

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
    bool sound = false;
    bool ran = CallKernel([&] {
        if (HoldsNothing(shape) || !BRepCheck_Analyzer(shape).IsValid())
            return;
        if (TopExp_Explorer(shape, TopAbs_SOLID).More()) {
            // Only closed shells count: an open one would make the volume meaningless.
            GProp_GProps props;
            BRepGProp::VolumeProperties(shape, props, Standard_True);
            if (!(props.Mass() > 0.0))
                return;
        }
        sound = true;
    });
    return ran && sound;
}

}  // namespace Ostrel
