// The modelling operations: stateless functions that turn their arguments into kernel calls and hand
// back a new shape node of the result's kind. Every result belongs to the caller; null (false for the
// in-place transforms) reports a failure. No kernel exception leaves these functions, and input nodes
// are never taken over or deleted.
#pragma once

#include "geom/VBooleanOp.h"
#include "geom/VTopoShape.h"

#include <list>
#include <string>

class TopoDS_Shape;

namespace VMath {
class Vector3;
class Quaternion;
class Matrix4;
}  // namespace VMath

namespace Ostrel {

class VPipeShellParam;
class VmProgressIndicator;

class VBrepTools {
public:
    VBrepTools() {}
    ~VBrepTools() {}

    // A new node of the shape's kind holding a copy of it; null for an empty or generic shape.
    static VTopoShape* Convert(const TopoDS_Shape& shape);
    // True when both nodes hold the very same kernel shape (same sub-shape, place and orientation);
    // false when either is null or empty.
    static bool IsSameShape(const VTopoShape* a, const VTopoShape* b);
    // True for a null or empty node and for a container holding no face, edge or vertex (an empty
    // compound, however deeply nested): a file or build that gave such a node gave no geometry.
    static bool HoldsNothing(const VTopoShape* shape);

    // Curves and wires. Directions need not be unit vectors; a zero one fails.
    static VTopoShape* MakeVertex(const VMath::Vector3& point);
    static VTopoShape* MakeLine(const VMath::Vector3& start, const VMath::Vector3& end);
    static VTopoShape* MakeCircle(const VMath::Vector3& centre, double radius, const VMath::Vector3& normal);
    static VTopoShape* MakeEllipse(const VMath::Vector3& centre, double major, double minor,
                                   const VMath::Vector3& normal);
    // Arc about centre from start to end, in the plane of the three points.
    static VTopoShape* MakeArc(const VMath::Vector3& start, const VMath::Vector3& end, const VMath::Vector3& centre);
    // Arc from start through middle to end.
    static VTopoShape* MakeArc3Pts(const VMath::Vector3& start, const VMath::Vector3& end,
                                   const VMath::Vector3& middle);
    // Joins the edge and wire nodes of the list (other kinds are skipped). Raises the tolerance of
    // their kernel shapes, shared with the nodes, to at least 1e-5 so that nearly touching ends join.
    static VTopoShape* MakeWire(std::list<VTopoShape*>& shapes);
    static VTopoShape* MakePolyline(VMath::Vector3* points, int count);
    static VTopoShape* MakePolygon(VMath::Vector3* points, int count);
    // Interpolating curve through the points, as one edge.
    static VTopoShape* MakeSpline(VMath::Vector3* points, int count);

    // Faces, shells, solids, compounds.
    static VTopoShape* MakeFace(VTopoShape* wire);
    static VTopoShape* MakeSphere(const VMath::Vector3& centre, double radius);
    // Faces of the list gathered into one shell, without sewing; other kinds are skipped.
    static VTopoShape* MakeShell(const std::list<VTopoShape*>& shapes);
    // Shells of the list (a face as its own shell, a solid by its shells) gathered into one solid.
    static VTopoShape* MakeSolid(const std::list<VTopoShape*>& shapes);
    // The non-empty nodes of the list in one compound; an empty list gives an empty compound.
    static VTopoShape* MakeCompound(const std::list<VTopoShape*>& shapes);

    // Sweeps. The extrusion vector is direction * length, the direction not normalised.
    static VTopoShape* Extrude(VTopoShape* shape, double length, const VMath::Vector3& direction);
    // Angles below 0.01 or above 2 pi revolve a full turn.
    static VTopoShape* Revol(VTopoShape* shape, const VMath::Vector3& point, const VMath::Vector3& direction,
                             double angle);
    // A loft through the wire and edge sections of the list, in order (other kinds and null skipped).
    static VTopoShape* MakeLoft(const std::list<VTopoShape*>& sections, bool solid);
    static VTopoShape* MakePipeShell(const VPipeShellParam& param);

    // Features. Their results are checked: a faulty shape the kernel reports as done gives null.
    static VTopoShape* Boolean(VTopoShape* a, VTopoShape* b, VBooleanOp op);
    // One kernel operation over several argument and tool shapes: the fuse of them all, the parts of
    // the arguments inside the tools, or outside them. Shapes of one list may overlap each other; the
    // common and the cut then keep the arguments' overlap as a solid of its own beside their other parts.
    // Null when a list is empty or holds a null or empty node.
    static VTopoShape* Boolean(const std::list<VTopoShape*>& arguments, const std::list<VTopoShape*>& tools,
                               VBooleanOp op);
    // Rounds every edge of the shape.
    static VTopoShape* Fillet(VTopoShape* shape, double radius);
    // Chamfers every edge: d1 on the first face around it, d2 on the other.
    static VTopoShape* Chamfer(VTopoShape* shape, double d1, double d2);
    // The intersection curves of two shapes as one wire.
    static VTopoShape* SurfaceSection(VTopoShape* a, VTopoShape* b);
    // The check the features' results pass, for results of unchecked operations (sweeps, lofts): the
    // node holds a shape that passes the kernel's checks and, where it holds solids, encloses a
    // positive volume. False for null and empty nodes.
    static bool IsSound(const VTopoShape* shape);

    // Transformed copies.
    // Half turn about the line through p1 towards p2.
    static VTopoShape* MakeMirror(VTopoShape* shape, const VMath::Vector3& p1, const VMath::Vector3& p2);
    static VTopoShape* Scale(VTopoShape* shape, const VMath::Vector3& centre, double factor);
    // Rotation about an axis through the origin.
    static VTopoShape* Rotation(VTopoShape* shape, const VMath::Quaternion& rotation);
    static VTopoShape* Translate(VTopoShape* shape, const VMath::Vector3& offset);
    // The upper three rows of m as an affine map; null unless it is a rotation with uniform scale
    // (mirrors included) the kernel can apply.
    static VTopoShape* Transform(VTopoShape* shape, const VMath::Matrix4& m);

    // The same transforms applied to the node itself (SetShape, which marks it modified).
    // False, with the node unchanged, when the kernel fails.
    static bool ScaleInplace(VTopoShape* shape, const VMath::Vector3& centre, double factor);
    static bool RotationInplace(VTopoShape* shape, const VMath::Quaternion& rotation);
    static bool TranslateInplace(VTopoShape* shape, const VMath::Vector3& offset);

    // B-rep files (VBrepFile.cpp): the kernel's native text format, one shape per file, exact geometry
    // only. Paths reach the kernel as UTF-8; progress goes from 10 to 100 and the indicator may be null.
    // The stored shape as a new, unbuilt node; null for a missing, truncated, corrupt or empty file.
    static VTopoShape* ReadBrepFile(const std::wstring& path, VmProgressIndicator* indicator);
    // One compound of the non-empty nodes, in list order (an empty list writes an empty compound).
    // An existing file is replaced only once the whole shape was written.
    static bool SaveBrepFile(const std::list<VTopoShape*>& shapes, const std::wstring& path,
                             VmProgressIndicator* indicator);
    // The same, with the reason of a failure in error.
    static bool SaveBrepFile(const std::list<VTopoShape*>& shapes, const std::wstring& path,
                             VmProgressIndicator* indicator, std::string& error);
    // False for a null node or an empty shape.
    static bool SaveBrepFile(VTopoShape* shape, const std::wstring& path, VmProgressIndicator* indicator);
};

}  // namespace Ostrel
