// What the design-file tests and their fresh-process reader share: the plug-ins and test importers, a
// scene holding every kind of thing a design keeps, and a text description of a document (entities
// with their kernel measures and exact parameter values, nodes with placements, texts) that two
// processes can compare.
#pragma once

#include "designdata/tests/support/RealPlugins.h"
#include "entitybuilder/tests/builders/StoredEntities.h"
#include "geom/tests/support/KernelMeasures.h"

#include "core/base/VmStringConverter.h"
#include "core/param/OneWayBind.h"
#include "data/VrGroupEntity.h"
#include "data/VrProject.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmObjectSerialize.h"
#include "geom/VTopoShape.h"
#include "geomex/VParameterNames.h"
#include "viz3d/VTextItem.h"
#include "vizbridge/VStableShape.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace DesignFiles {

using namespace Ostrel;
using VMath::Vector3;

// The static's initialiser runs on the first call and its answer is kept for the life of the
// process, so a failed load is not tried again. Check the answer before building entities or
// graphs.
inline bool Prepare()
{
    static const bool ready = [] {
        if (!DesignTest::LoadRealPlugins())
            return false;
        EntityTest::RegisterTestImporters();
        return true;
    }();
    return ready;
}

// Steps are numbered from zero, so a graph of four steps answers FindBuilder(3). The graph must
// hold at least one step.
inline VBuildSource* LastStep(VrEntity& entity)
{
    VBuildManager& graph = *entity.GetBuildManager();
    return graph.FindBuilder(graph.GetSourceCount() - 1);
}

// What a feature command leaves: a method after the last step, its value exposed as a visible
// entity parameter bound to the method.
inline VBuildSource* AppendBound(VrEntity& entity, const wchar_t* kind, const std::wstring& id, double value)
{
    VBuildManager& graph = *entity.GetBuildManager();
    // Fetched before CreateBuilder, which puts the new method at the end of the graph; asked
    // later, LastStep would answer the method and it would become its own input.
    VBuildSource* last = LastStep(entity);
    VBuildSource* method = graph.CreateBuilder(kind);
    if (!method)
        return nullptr;
    method->AddInput(last);
    SetParameterValue(*method, id, value);
    // The entity's parameter takes the id and value of the method's own, so the two agree from the
    // start and EditHeight can find it by that id.
    VrParameterItem* item = AddBoundParameter(graph, value, id);
    VrParamDef def = item->GetParamDef();
    def.SetVisible(true);
    def.SetCaption(L"Höhe " + id);
    item->SetParamDef(def);
    // From here a new value of the entity's parameter reaches the method when the entity
    // regenerates, which EditHeight relies on.
    method->BindParameter(id, item);
    graph.SetModified(true);
    return method;
}

// The boolean command's graph: the tool's graph cloned into the target's, then the method.
inline void Cut(VrEntity& target, const VrEntity& tool)
{
    VBuildManager& graph = *target.GetBuildManager();
    VBuildSource* last = LastStep(target);
    // The clone keeps the target independent of tool, which BuildScene destroys when it returns.
    // The whole cloned graph becomes one step of the target's graph, a nesting DescribeGraph has
    // to follow.
    VBuildSource* clone = tool.GetBuildManager()->Clone();
    graph.AddBuilder(clone);
    VBuildSource* method = graph.CreateBuilder(L"VBooleanMethod");
    SetParameterValue(*method, Boolean::Method, 2);
    method->AddInput(last);
    method->AddInput(clone);
    graph.SetModified(true);
}

inline std::string WritePicture(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 4;
    image.height = 2;
    image.format = PNG_FORMAT_RGB;
    // One byte per channel: 4 * 2 pixels of 3 channels make 24 bytes. The size must follow width,
    // height and format, since libpng is given no length.
    std::vector<unsigned char> pixels(4 * 2 * 3, 200);
    png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
    return path;
}

// Ids of document nodes, as FindEntity takes them, and not object ids of the entities they show.
struct Scene {
    int removedNode = 0;
    int groupNode = 0;
    int extrudeNode = 0;
    int importGroupNode = 0;
};

// Every builder kind with values that six digits would not keep, the feature methods with their
// bound parameters, a width edit, a moved grip, imports, a scaled and rotated user group, an entity
// whose node was removed, an ungrouped import group and a text. Files it imports are written into folder.
inline Scene BuildScene(VmDocument3d& doc, const std::string& folder)
{
    const Vector3 z(0, 0, 1);
    // 0.1 and a third have no exact binary form, and negative zero equals zero under ==. A
    // rounding or a lost sign in them still shows in Exact's text.
    const Vector3 o(0.1, 1.0 / 3.0, -0.0);
    Scene scene;
    auto add = [&](VrEntity* entity) { return doc.AddEntity(entity); };
    add(VrEntityFactory::MakeLine(o, Vector3(1234.5678, 2, 3)));
    add(VrEntityFactory::MakeRectangle(o, Vector3(10.25, 5.5, 0), false));
    add(VrEntityFactory::MakeCircle(o, 1234.5678, z, true));
    add(VrEntityFactory::MakeEllipse(o, 3.3, 1.1, z, false));
    add(VrEntityFactory::MakeArc(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)));
    add(VrEntityFactory::MakeFan(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0), true));
    add(VrEntityFactory::MakeArc3Pts(Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(2, 1.7, 0)));
    add(VrEntityFactory::MakeArch(Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(2, 1.3, 0), true));
    const std::vector<Vector3> points{Vector3(0, 0, 0), Vector3(3.7, 0.1, 0), Vector3(2.2, 2.9, 0), Vector3(0.3, 1.1, 0)};
    add(VrEntityFactory::MakePolygon(points, true));
    add(VrEntityFactory::MakeSpline(points));
    add(VrEntityFactory::MakePolyline(points));
    add(VrEntityFactory::MakeCylinder(o, z, 1.0 / 3.0, 7.77));
    add(VrEntityFactory::MakeSphere(o, 0.1));
    add(VrEntityFactory::MakeCone(o, z, 2.5, 4.1, 1.2, 0.0));

    // SavingTest leaves out the names part.brep and picture.png when it compares folder listings,
    // so another file written here needs an entry there.
    const std::string brep = folder + "/part.brep";
    BRepTools::Write(BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Shape(), brep.c_str());
    add(VrEntityFactory::ImportFile(astring2wstring(brep), L"VImportBrepSource", false));
    add(VrEntityFactory::ImportFile(astring2wstring(WritePicture(folder + "/picture.png")), L"ImportImage", true));
    scene.importGroupNode = static_cast<int>(add(VrEntityFactory::ImportFile(L"/scans/site.pic", L"TestThree", true))->GetId());
    // The parts of an import group shown on their own once its node was ungrouped.
    doc.MakeUngroup(add(VrEntityFactory::ImportFile(L"/scans/yard.pic", L"TestThree", true))->GetId());

    // The 20 by 10 base makes volumes easy to foresee: height 12.345678901 gives about 2469.1, and
    // EditHeight's 30.5 gives 6100.
    VrEntity* extruded = VrEntityFactory::MakeRectangle(Vector3(0, 0, 0), Vector3(20, 10, 0), true);
    AppendBound(*extruded, L"VExtrudeMethod", Extrude::Height, 12.345678901);
    SetParameterValue(*LastStep(*extruded), Extrude::Direction, z);
    scene.extrudeNode = static_cast<int>(add(extruded)->GetId());

    VrEntity* revolved = VrEntityFactory::MakeRectangle(Vector3(1, 0, 0), Vector3(2, 3, 0), true);
    VBuildSource* revol = revolved->GetBuildManager()->CreateBuilder(L"VRevolMethod");
    // The new method is already in the graph, so LastStep would answer the method itself. The
    // number used instead depends on how MakeRectangle orders its steps.
    revol->AddInput(revolved->GetBuildManager()->FindBuilder(5));
    SetParameterValue(*revol, Revol::Position, Vector3(0, 0, 0));
    SetParameterValue(*revol, Revol::Direction, Vector3(0, 1, 0));
    add(revolved);

    VrEntity* target = VrEntityFactory::MakeBox(Vector3(0, 0, 0), z, Vector3(10, 10, 10));
    // The tool runs from z -1 to 11, past both ends of the ten-high box, so its end faces do not
    // lie in faces of the target. It is not added to the document and so is owned here.
    std::unique_ptr<VrEntity> tool(VrEntityFactory::MakeCylinder(Vector3(5, 5, -1), z, 2.5, 12));
    Cut(*target, *tool);
    add(target);

    VrEntity* filleted = VrEntityFactory::MakeBox(Vector3(30, 0, 0), z, Vector3(4, 4, 4));
    AppendBound(*filleted, L"VFilletMethod", Fillet::Radius, 0.5);
    add(filleted);

    VrEntity* edited = VrEntityFactory::MakeRectangle(Vector3(0, 0, 0), Vector3(100, 50, 0), true);
    VmEntityNode* editedNode = add(edited);
    // Made 100 wide, the entity must be saved and reopened 40 wide. The order matters: Regenerate
    // rebuilds the shape from the new value, and the node is updated after that.
    SetItemValue(edited->GetBuildParameter()->FindParameter(L"Width"), 40.0);
    edited->Regenerate();
    editedNode->Update(false);

    VrEntity* line = VrEntityFactory::MakeLine(Vector3(0, 0, 0), Vector3(5, 0, 0));
    VmEntityNode* lineNode = add(line);
    SetItemValue(line->GetGripManager()->FindBuilder(0)->GetParameter(Sphere::Center), Vector3(-1.5, 2.25, 0.125));
    line->Regenerate();
    lineNode->Update(false);

    VmEntityNode* a = add(VrEntityFactory::MakeBox(Vector3(50, 0, 0), z, Vector3(1, 2, 3)));
    VmEntityNode* b = add(VrEntityFactory::MakeSphere(Vector3(60, 0, 0), 1.5));
    // Both nodes are placed before grouping and the group after it, so two levels of transforms
    // are saved, which DescribeNode prints nested.
    a->Translate(Vector3(0.1, 0.2, 0.3));
    b->Rotation(Vector3(0, 0, 30));
    b->SetFaceColor(VMath::ColourValue(0.1f, 0.2f, 0.3f, 0.4f));
    VmGroupNode* group = doc.MakeGroup({a->GetId(), b->GetId()});
    group->Scale(Vector3(2, 2, 2));
    group->Rotation(Vector3(0, 0, 45));
    group->Translate(Vector3(1.0 / 3.0, 0, 0));
    scene.groupNode = static_cast<int>(group->GetId());

    VmEntityNode* removed = add(VrEntityFactory::MakeBox(Vector3(70, 0, 0), z, Vector3(1, 1, 1)));
    scene.removedNode = static_cast<int>(removed->GetId());
    doc.RemoveEntity(scene.removedNode);

    auto* text = new VTextItem;
    // In UTF-8 the ß and ½ take two bytes, while 𝔸 lies beyond U+FFFF and takes four, or two units
    // where wchar_t has 16 bits.
    text->SetText(L"Grundriß 𝔸 ½");
    text->SetColor(VMath::ColourValue(0.1f, 0.7f, 0.25f, 1.0f));
    text->SetAutoScale(true);
    text->Translate(Vector3(1, 2, 3.5));
    doc.AddText(text);
    doc.GetPathParser().AddPath(astring2wstring(folder));
    return scene;
}

// Where the fuzz targets' seeds come from: with VEL_DESIGN_SEED_DIR set, a file a test wrote is copied
// there under name.
inline void KeepAsSeed(const std::string& file, const std::string& name)
{
    if (const char* folder = std::getenv("VEL_DESIGN_SEED_DIR")) {
        std::ifstream in(file, std::ios::binary);
        std::ofstream(std::string(folder) + "/" + name, std::ios::binary) << in.rdbuf();
    }
}

inline std::string Text(const std::wstring& text)
{
    return vmstring2utf8(text);
}

// Hexadecimal notation loses no bit: 0.1 gives 0x1.999999999999ap-4, and negative zero gives
// -0x0p+0 where zero gives 0x0p+0. Equal texts therefore mean equal numbers. Forty characters hold
// the longest finite double in this form.
inline std::string Exact(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

inline std::string Exact(const Vector3& v)
{
    return Exact(v.x) + " " + Exact(v.y) + " " + Exact(v.z);
}

inline std::string Exact(const VMath::ColourValue& c)
{
    return Exact(c.r) + " " + Exact(c.g) + " " + Exact(c.b) + " " + Exact(c.a);
}

// One compound gathers the topology, so the counts and measures cover all its shapes together.
// Without topology the figures are zero and prs tells how many presentation shapes there are. Nine
// significant digits hide last-bit noise of a rebuilt shape, and 6100 still prints as plain 6100.
inline std::string Measures(const VStableShape& shape)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const VTopoShape* node : shape.GetTopoShape())
        builder.Add(compound, node->GetShape());
    // Presentation shapes are counted only where there is no topology: converting topology meshes it.
    const size_t prs = shape.GetTopoShape().empty() ? shape.GetPrsShape().size() : 0;
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "faces %d edges %d vertices %d volume %.9g area %.9g length %.9g prs %zu",
                  KernelMeasures::Count(compound, TopAbs_FACE), KernelMeasures::Count(compound, TopAbs_EDGE),
                  KernelMeasures::Count(compound, TopAbs_VERTEX), KernelMeasures::Volume(compound),
                  KernelMeasures::Area(compound), KernelMeasures::Length(compound), prs);
    return buffer;
}

// The type number is printed beside the serializer's own value text, so a value that came back
// under another type is seen even where the text is the same.
inline void DescribeItems(std::ostringstream& out, const char* indent, const VrParameterManager& items)
{
    for (auto it = items.beginParameter(); it != items.endParameter(); ++it) {
        const VrParameterItem& item = *it->second;
        out << indent << Text(item.GetId()) << " " << item.GetValueType() << " ["
            << VmObjectSerialize::ValueText(*item.GetValue()) << "] " << item.GetParamDef().IsVisible() << " "
            << Text(item.GetParamDef().GetCaption()) << "\n";
    }
}

inline void DescribeGraph(std::ostringstream& out, const std::string& indent, const VBuildManager& graph)
{
    for (auto it = graph.beginBuilder(); it != graph.endBuilder(); ++it) {
        const VBuildSource& step = **it;
        out << indent << "step " << step.GetId() << " " << Text(step.getDynamicClassId().getName()) << " inputs "
            << Text(step.GetInputIds()) << "\n";
        DescribeItems(out, (indent + "  ").c_str(), step.GetParameterManager());
        // Sorting makes the text independent of the order in which the binder is walked, and a
        // multiset keeps an id that is bound twice.
        std::multiset<std::wstring> binds;
        for (auto bind = step.beginBinder(); bind != step.endBinder(); ++bind)
            binds.insert(bind->second);
        for (const std::wstring& bind : binds)
            out << indent << "  bound " << Text(bind) << "\n";
        // A step that is itself a graph, such as the tool added by Cut, is listed inside its step.
        // The class id check makes the cast valid.
        if (step.getDynamicClassId() == VBuildManager::getClassId())
            DescribeGraph(out, indent + "  ", static_cast<const VBuildManager&>(step));
    }
}

// The entity must have a shape, a graph and parameters. Members of a group are described by the
// same function, two spaces deeper at each level.
inline void DescribeEntity(std::ostringstream& out, const VrEntity& entity, const std::string& indent)
{
    out << indent << "entity " << entity.GetObjectId() << " " << Text(entity.getDynamicClassId().getName()) << " "
        << Text(entity.GetEntityBuilder()) << " \"" << Text(entity.GetName()) << "\"\n"
        << indent << "  " << Measures(*entity.GetShape()) << "\n";
    DescribeGraph(out, indent + "  ", *entity.GetBuildManager());
    DescribeItems(out, (indent + "  parameter ").c_str(), *entity.GetBuildParameter());
    if (auto* group = dynamic_cast<const VrGroupEntity*>(&entity)) {
        for (const VrEntity* child : *group)
            DescribeEntity(out, *child, indent + "  ");
    }
}

// A node without an entity prints -1 for the entity's id. Placement and colours go through Exact,
// so a change in the last bit shows. Children follow their group with their own placements.
inline void DescribeNode(std::ostringstream& out, const VmEntityNode& node, const std::string& indent)
{
    out << indent << "node " << node.GetId() << (node.IsGroup() ? " group" : " entity") << " of "
        << (node.GetEntity() ? node.GetEntity()->GetObjectId() : -1) << " \"" << Text(node.GetName()) << "\" user "
        << node.GetUserId() << "\n"
        << indent << "  at " << Exact(node.GetPosition()) << " scale " << Exact(node.GetScale()) << " turn "
        << Exact(node.GetRotation()) << "\n"
        << indent << "  colours " << Exact(node.GetFaceColor()) << " / " << Exact(node.GetEdgeColor()) << "\n";
    DescribeItems(out, (indent + "  view ").c_str(), *node.GetViewParameterManager());
    if (node.IsGroup()) {
        for (const VmEntityNode* child : static_cast<const VmGroupNode&>(node).GetChildren())
            DescribeNode(out, *child, indent + "  ");
    }
}

inline std::string Describe(const VmDocument3d& doc)
{
    std::ostringstream out;
    out << "box " << Exact(doc.GetBBox().getMinimum()) << " / " << Exact(doc.GetBBox().getMaximum()) << "\n";
    for (const std::wstring& path : doc.GetPathParser())
        out << "path " << Text(path) << "\n";
    // Entities are walked through the project and not through the nodes, so one that has no node
    // is listed too.
    const VrProject& project = *doc.GetProject();
    for (auto it = project.beginEntity(); it != project.endEntity(); ++it)
        DescribeEntity(out, *VrProject::toEntity(it), "");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        DescribeNode(out, *VmDocument3d::toEntity(it), "");
    // The cast is there to call GetTextNodes on a const document; the list is only read. Its items
    // are taken to be VTextItem.
    for (const VRenderNode* item : *const_cast<VmDocument3d&>(doc).GetTextNodes().GetRenderList()) {
        const auto& text = static_cast<const VTextItem&>(*item);
        out << "text \"" << Text(text.GetText()) << "\" " << text.IsBillboard() << text.IsAutoScale() << " "
            << Exact(text.GetColor()) << " at " << Exact(text.GetPosition()) << " scale " << Exact(text.GetScale())
            << " turn " << Exact(text.GetRotation()) << "\n";
    }
    return out.str();
}

// The extruded entity's volume after its height parameter was set to height and it regenerated.
inline std::string EditHeight(VmDocument3d& doc, int node, double height)
{
    VrEntity* entity = doc.FindEntity(node)->GetEntity();
    // The change goes to the entity's parameter and not to the extrusion, so the new volume
    // depends on the bind: for BuildScene's rectangle, 20 * 10 * 30.5 gives 6100. A lost bind
    // would leave the old height.
    SetItemValue(entity->GetBuildParameter()->FindParameter(Extrude::Height), height);
    const bool built = entity->Regenerate();
    return std::string(built ? "rebuilt " : "failed ") + Measures(*entity->GetShape());
}

}  // namespace DesignFiles
