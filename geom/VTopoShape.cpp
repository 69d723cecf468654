// The common part of every shape-tree node: the wrapped kernel shape and the guarded build.

#include "geom/VTopoShape.h"

#include <algorithm>
#include <new>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Shape.hxx>

namespace Ostrel {

// Keeps one kernel shape in raw bytes inside the node and drives the building of its children.
// SetShape replaces the shape and raises the modified flag; the next Build lowers it, drops the
// old children and lets the derived class explore the shape through doBuild or doBuildFace. A
// bounding box is computed from the shape alone, so it needs no Build.
VTopoShape::VTopoShape()
{
    static_assert(sizeof(TopoDS_Shape) <= sizeof(m_shape) && alignof(TopoDS_Shape) <= 8,
                  "the kernel shape no longer fits its place in the node");
    new (m_shape) TopoDS_Shape();
}

VTopoShape::~VTopoShape()
{
    // The byte array destroys nothing by itself, so the shape made by placement new is ended by
    // hand, which releases its handle.
    Shape().~TopoDS_Shape();
}

TopoDS_Shape& VTopoShape::Shape()
{
    return *std::launder(reinterpret_cast<TopoDS_Shape*>(m_shape));
}

const TopoDS_Shape& VTopoShape::Shape() const
{
    return *std::launder(reinterpret_cast<const TopoDS_Shape*>(m_shape));
}

void VTopoShape::SetShape(const TopoDS_Shape& shape)
{
    Shape() = shape;
    m_modified = true;
}

const TopoDS_Shape& VTopoShape::GetShape() const
{
    return Shape();
}

bool VTopoShape::IsNull() const
{
    return Shape().IsNull();
}

TopoShapeType VTopoShape::GetShapeType() const
{
    if (Shape().IsNull())
        return TOPO_SHAPE;
    return static_cast<TopoShapeType>(Shape().ShapeType());
}

bool VTopoShape::Build(ShapeBuildMode mode)
{
    if (!m_modified)
        return m_built;
    // Lowered before exploring, so a failed build is not retried until the node is marked modified
    // again. The mode is not remembered either: asking for the full tree after a faces build just
    // returns the earlier result.
    m_modified = false;
    m_built = false;
    Clear();
    if (Shape().IsNull())
        return false;
    // Exploring trusts the kernel's topology; a kernel failure fails this build rather than leaving the library.
    try {
        m_built = mode == SHAPE_BUILD_FACES ? doBuildFace() : doBuild();
    } catch (const Standard_Failure&) {
    } catch (...) {
    }
    if (!m_built)
        Clear();
    return m_built;
}

void VTopoShape::BuildNewChild(VTopoShape* child, bool fullBuild)
{
    child->m_modified = false;
    // With fullBuild false, a later Build on the child returns true without exploring, unless it
    // is marked modified first.
    child->m_built = fullBuild ? child->doBuild() : true;
}

VMath::AxisAlignedBox VTopoShape::GetBBox() const
{
    try {
        Bnd_Box box;
        BRepBndLib::Add(Shape(), box);
        if (!box.IsVoid()) {
            double xmin, ymin, zmin, xmax, ymax, zmax;
            box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
            return VMath::AxisAlignedBox(std::min(xmin, xmax), std::min(ymin, ymax), std::min(zmin, zmax),
                                         std::max(xmin, xmax), std::max(ymin, ymax), std::max(zmin, zmax));
        }
    } catch (const Standard_Failure&) {
    } catch (...) {
    }
    return VMath::AxisAlignedBox(0, 0, 0, 1, 1, 1);
}

}  // namespace Ostrel
