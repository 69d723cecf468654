// Names of the parameters of build steps, entity builders and entities. Design files store these
// names, so every library spells a parameter through these members instead of a literal.
// Each value is "<struct>_<member>", built when VelGeomEx loads.
#pragma once

#include <string>

namespace Ostrel {

struct Cylinder {
    static const std::wstring Center, Direction, Radius, Height, Angle;
};

struct Box {
    static const std::wstring Start, Direction, Size;
};

struct Cone {
    static const std::wstring Center, Direction, Radius, Height, RadiusTop, Angle;
};

struct Vertex {
    static const std::wstring Position;
};

struct Circle {
    static const std::wstring Center, Direction, Radius, Filled;
};

struct Ellipse {
    static const std::wstring Center, Direction, MajorRadius, MinorRadius, Filled;
};

struct Arc {
    static const std::wstring StartPoint, EndPoint, CenterPoint;
};

struct Fan {
    static const std::wstring CenterPoint, StartPoint, EndPoint, Filled;
};

struct Arch {
    static const std::wstring MiddlePoint, StartPoint, EndPoint, Filled;
};

struct Arc3Pts {
    static const std::wstring MiddlePoint, StartPoint, EndPoint;
};

struct Line {
    static const std::wstring StartPoint, EndPoint, Length;
};

struct Rectangle {
    static const std::wstring Filled;
};

// "Vertics" is the spelling stored in design files.
struct Polygon {
    static const std::wstring Vertics, Filled;
};

struct Spline {
    static const std::wstring Vertics;
};

struct Polyline {
    static const std::wstring Vertics;
};

struct Sphere {
    static const std::wstring Center, Radius;
};

struct Extrude {
    static const std::wstring Height, Direction, TopoShape;
};

struct Revol {
    static const std::wstring Position, Direction, Angle;
};

struct Import {
    static const std::wstring FileURL, ImportSource;
};

struct Boolean {
    static const std::wstring Method;
};

struct Fillet {
    static const std::wstring Radius;
};

struct Chamfer {
    static const std::wstring Dis1, Dis2;
};

struct Transform {
    static const std::wstring Translate, Scale, Rotation;
};

}  // namespace Ostrel
