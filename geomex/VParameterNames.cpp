// Values of the parameter-name constants: struct name, "_" and member name, in one table so they are
// built in this order when the library loads.
#include "geomex/VParameterNames.h"

// Builds each name from the struct and member tokens themselves, so Cylinder and Center give
// "Cylinder_Center". Renaming either identifier therefore changes the stored name, and design
// files written before would no longer match. The empty wide literal in front of each stringized
// token makes the joined literal wide. The values are objects constructed at load time, so static
// initialisers in other source files cannot count on finding them filled.
#define VM_PARAMETER_NAME(Kind, Member) \
    const std::wstring Kind::Member = std::wstring(L"" #Kind) + L"_" + L"" #Member

namespace Ostrel {

// Each member declared in the header needs its line here; without it, code that uses the member
// does not link.
VM_PARAMETER_NAME(Cylinder, Center);
VM_PARAMETER_NAME(Cylinder, Direction);
VM_PARAMETER_NAME(Cylinder, Radius);
VM_PARAMETER_NAME(Cylinder, Height);
VM_PARAMETER_NAME(Cylinder, Angle);

VM_PARAMETER_NAME(Box, Start);
VM_PARAMETER_NAME(Box, Direction);
VM_PARAMETER_NAME(Box, Size);

VM_PARAMETER_NAME(Cone, Center);
VM_PARAMETER_NAME(Cone, Direction);
VM_PARAMETER_NAME(Cone, Radius);
VM_PARAMETER_NAME(Cone, Height);
VM_PARAMETER_NAME(Cone, RadiusTop);
VM_PARAMETER_NAME(Cone, Angle);

VM_PARAMETER_NAME(Vertex, Position);

VM_PARAMETER_NAME(Circle, Center);
VM_PARAMETER_NAME(Circle, Direction);
VM_PARAMETER_NAME(Circle, Radius);
VM_PARAMETER_NAME(Circle, Filled);

VM_PARAMETER_NAME(Ellipse, Center);
VM_PARAMETER_NAME(Ellipse, Direction);
VM_PARAMETER_NAME(Ellipse, MajorRadius);
VM_PARAMETER_NAME(Ellipse, MinorRadius);
VM_PARAMETER_NAME(Ellipse, Filled);

VM_PARAMETER_NAME(Arc, StartPoint);
VM_PARAMETER_NAME(Arc, EndPoint);
VM_PARAMETER_NAME(Arc, CenterPoint);

VM_PARAMETER_NAME(Fan, CenterPoint);
VM_PARAMETER_NAME(Fan, StartPoint);
VM_PARAMETER_NAME(Fan, EndPoint);
VM_PARAMETER_NAME(Fan, Filled);

VM_PARAMETER_NAME(Arch, MiddlePoint);
VM_PARAMETER_NAME(Arch, StartPoint);
VM_PARAMETER_NAME(Arch, EndPoint);
VM_PARAMETER_NAME(Arch, Filled);

VM_PARAMETER_NAME(Arc3Pts, MiddlePoint);
VM_PARAMETER_NAME(Arc3Pts, StartPoint);
VM_PARAMETER_NAME(Arc3Pts, EndPoint);

VM_PARAMETER_NAME(Line, StartPoint);
VM_PARAMETER_NAME(Line, EndPoint);
VM_PARAMETER_NAME(Line, Length);

// Several kinds have a Filled member; the struct name in front keeps them apart, as in
// Rectangle_Filled and Polygon_Filled.
VM_PARAMETER_NAME(Rectangle, Filled);

// The member's spelling goes into the value as it stands, giving "Polygon_Vertics".
VM_PARAMETER_NAME(Polygon, Vertics);
VM_PARAMETER_NAME(Polygon, Filled);

VM_PARAMETER_NAME(Spline, Vertics);

VM_PARAMETER_NAME(Polyline, Vertics);

VM_PARAMETER_NAME(Sphere, Center);
VM_PARAMETER_NAME(Sphere, Radius);

VM_PARAMETER_NAME(Extrude, Height);
VM_PARAMETER_NAME(Extrude, Direction);
VM_PARAMETER_NAME(Extrude, TopoShape);

VM_PARAMETER_NAME(Revol, Position);
VM_PARAMETER_NAME(Revol, Direction);
VM_PARAMETER_NAME(Revol, Angle);

VM_PARAMETER_NAME(Import, FileURL);
VM_PARAMETER_NAME(Import, ImportSource);

VM_PARAMETER_NAME(Boolean, Method);

VM_PARAMETER_NAME(Fillet, Radius);

VM_PARAMETER_NAME(Chamfer, Dis1);
VM_PARAMETER_NAME(Chamfer, Dis2);

VM_PARAMETER_NAME(Transform, Translate);
VM_PARAMETER_NAME(Transform, Scale);
VM_PARAMETER_NAME(Transform, Rotation);

}  // namespace Ostrel
