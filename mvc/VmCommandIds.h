// The names under which commands are registered, mapped to menu and ribbon ids and run. Every name
// is its own text, so a name typed on the command line or stored with a widget button reads as the
// command it runs; the image import command's name is also the image importer's name.
#pragma once

namespace Ostrel {
namespace VmCommandIds {

// Commands of this framework: camera, standard views, shading, display and pick levels.
inline constexpr const wchar_t* PanCamera = L"PanCamera";
// Names are matched as whole, case-sensitive text in the maps of VmCommandManager, so after a
// changed letter here a name stored earlier, for instance with a widget button, no longer finds
// its command.
inline constexpr const wchar_t* ZoomCamera = L"ZoomCamera";
inline constexpr const wchar_t* FitAll = L"FitAll";
// The digit keys do not pass through the view names: VmCameraControler::onChar calls setStdView
// directly, so replacing the command behind a name leaves the key as it was.
inline constexpr const wchar_t* FrontView = L"FrontView";
inline constexpr const wchar_t* BackView = L"BackView";
inline constexpr const wchar_t* LeftView = L"LeftView";
inline constexpr const wchar_t* RightView = L"RightView";
inline constexpr const wchar_t* TopView = L"TopView";
inline constexpr const wchar_t* BottomView = L"BottomView";
// The lookup compares the text, ISOView, so a typed or stored name has to follow it and not the
// spelling of the constant.
inline constexpr const wchar_t* ISOVIew = L"ISOView";
inline constexpr const wchar_t* Shade = L"Shade";
inline constexpr const wchar_t* Wireframe = L"Wireframe";
inline constexpr const wchar_t* HiddenLine = L"HiddenLine";
inline constexpr const wchar_t* ShadeWithEdge = L"ShadeWithEdge";
inline constexpr const wchar_t* ShadeWithWireframe = L"ShadeWithWireframe";
inline constexpr const wchar_t* ShowBBox = L"ShowBBox";
inline constexpr const wchar_t* ShowGrid = L"ShowGrid";
inline constexpr const wchar_t* PickFace = L"PickFace";
inline constexpr const wchar_t* PickBody = L"PickBody";
inline constexpr const wchar_t* PickEdge = L"PickEdge";

// Document commands.
inline constexpr const wchar_t* ExportBrep = L"ExportBrep";
inline constexpr const wchar_t* ExportComponent = L"ExportComponent";
inline constexpr const wchar_t* Group = L"Group";
// Letter case counts: Ungroup typed by hand does not match this text.
inline constexpr const wchar_t* UnGroup = L"UnGroup";
inline constexpr const wchar_t* Remove = L"Remove";
inline constexpr const wchar_t* ImportBrep = L"ImportBrep";
inline constexpr const wchar_t* ImportComponent = L"ImportComponent";
inline constexpr const wchar_t* ImportImage = L"ImportImage";
// Pick is a name of its own and no prefix for PickFace or PickByRect; the lookup takes full names
// only.
inline constexpr const wchar_t* Pick = L"Pick";

// Modelling commands.
inline constexpr const wchar_t* PickByRect = L"PickByRect";
inline constexpr const wchar_t* Copy = L"Copy";
inline constexpr const wchar_t* Arc3Pts = L"Arc3Pts";
inline constexpr const wchar_t* Arch = L"Arch";
// A filled shape needs its own registerCommand call and its own id mapping; nothing derives it
// from the name without Filled.
inline constexpr const wchar_t* ArchFilled = L"ArchFilled";
inline constexpr const wchar_t* Arc = L"Arc";
inline constexpr const wchar_t* Fan = L"Fan";
inline constexpr const wchar_t* FanFilled = L"FanFilled";
inline constexpr const wchar_t* Circle = L"Circle";
inline constexpr const wchar_t* CircleFilled = L"CircleFilled";
inline constexpr const wchar_t* Ellipse = L"Ellipse";
inline constexpr const wchar_t* EllipseFilled = L"EllipseFilled";
inline constexpr const wchar_t* Line = L"Line";
inline constexpr const wchar_t* Polygon = L"Polygon";
inline constexpr const wchar_t* PolygonFilled = L"PolygonFilled";
inline constexpr const wchar_t* Spline = L"Spline";
inline constexpr const wchar_t* SplineFromFile = L"SplineFromFile";
// Windows GDI declares functions called Rectangle, Ellipse, Polygon and Arc, so keep the
// VmCommandIds qualifier: with a using directive next to windows.h the bare names would be
// ambiguous.
inline constexpr const wchar_t* Rectangle = L"Rectangle";
inline constexpr const wchar_t* RectangleFilled = L"RectangleFilled";
inline constexpr const wchar_t* Extrude = L"Extrude";
inline constexpr const wchar_t* Mirror = L"Mirror";
inline constexpr const wchar_t* Move = L"Move";
inline constexpr const wchar_t* Revol = L"Revol";
inline constexpr const wchar_t* Box = L"Box";
inline constexpr const wchar_t* Cone = L"Cone";
inline constexpr const wchar_t* Cylinder = L"Cylinder";
inline constexpr const wchar_t* Sphere = L"Sphere";
// The grouping in this header has no effect at run time; a name belongs to whichever table its
// command is registered in.
inline constexpr const wchar_t* FitRectangle = L"FitRectangle";
inline constexpr const wchar_t* RotateCamera = L"RotateCamera";
inline constexpr const wchar_t* BooleanFuse = L"BooleanFuse";
inline constexpr const wchar_t* BooleanCommon = L"BooleanCommon";
inline constexpr const wchar_t* BooleanCut = L"BooleanCut";
inline constexpr const wchar_t* Chamfer = L"Chamfer";
inline constexpr const wchar_t* DebugMode = L"DebugMode";
inline constexpr const wchar_t* Fillet = L"Fillet";
inline constexpr const wchar_t* Loft = L"Loft";
inline constexpr const wchar_t* Sweep = L"Sweep";
inline constexpr const wchar_t* WorkplaneXY = L"WorkplaneXY";
inline constexpr const wchar_t* WorkplaneXZ = L"WorkplaneXZ";
inline constexpr const wchar_t* WorkplaneYZ = L"WorkplaneYZ";

// User-interface commands of the design shell.
inline constexpr const wchar_t* ModifyColor = L"ModifyColor";
// Declaring a name registers nothing. Until registerCommand stores a command under it, running it
// answers false, even when an id is already mapped to it.
inline constexpr const wchar_t* ModifyEdgeColor = L"ModifyEdgeColor";

}  // namespace VmCommandIds
}  // namespace Ostrel
