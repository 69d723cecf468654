// Validity test for the results of booleans, fillets and chamfers: the kernel can report such an
// operation as done and still hand back a faulty shape.
#pragma once

#include <vector>

class TopoDS_Face;
class TopoDS_Shape;

namespace Ostrel {

// True for a container (compound, compsolid, solid, shell, wire) without any face, edge or vertex in
// it: a result that looks like a shape but holds nothing. Faces, edges and vertices always count.
bool HoldsNothing(const TopoDS_Shape& shape);

// True when the shape is not empty, passes the kernel's topology and geometry checks and, when it
// holds solids, encloses a positive volume. Kernel exceptions count as a failed check. The analyzer and
// the volume run side by side, one of them on a thread of the kernel's pool when one is free.
bool IsSoundResult(const TopoDS_Shape& shape);

// The same verdict for the result of an operation on `operands`, at a cost that follows what the
// operation changed. A face the result took over unchanged from an operand that passed this check
// before is not analysed again, nor is its volume integrated again; on a face that only gained or lost
// some wires, the new wires are checked against the wires near them (and its volume follows from the
// changed wires). Every other face, each shell and solid, and the volume of every solid are checked as
// IsSoundResult does, spread over a few helper threads. Results holding anything outside solids get
// IsSoundResult itself. A result that
// passes is remembered (the last few) so that the next operation on it can trust its faces.
bool IsSoundResult(const TopoDS_Shape& result, const std::vector<TopoDS_Shape>& operands);

// The volume the face adds to a solid about the origin (a third of the flux of the position through
// it, negative for an inward face), as the kernel's volume integrates it; in closed form along the
// pcurves for faces on planes, cylinders and spheres.
double FaceVolume(const TopoDS_Face& face);

}  // namespace Ostrel
