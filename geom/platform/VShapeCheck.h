// Validity test for the results of booleans, fillets and chamfers: the kernel can report such an
// operation as done and still hand back a faulty shape.
#pragma once

class TopoDS_Shape;

namespace Ostrel {

// True for a container (compound, compsolid, solid, shell, wire) without any face, edge or vertex in
// it: a result that looks like a shape but holds nothing. Faces, edges and vertices always count.
bool HoldsNothing(const TopoDS_Shape& shape);

// True when the shape is not empty, passes the kernel's topology and geometry checks and, when it
// holds solids, encloses a positive volume. Kernel exceptions count as a failed check. The analyzer and
// the volume run side by side, one of them on a thread of the kernel's pool when one is free.
bool IsSoundResult(const TopoDS_Shape& shape);

}  // namespace Ostrel
