/*
 * Turns a document, or one node of it, into XML text and reads such text back into a document.
 * Saving builds the whole TinyXML tree, prints it into one string and then hands that string to
 * the atomic file writer. Loading checks the root and its two required sections before it changes
 * the document; a Reader then makes the entities, makes the nodes that name them by stored id, and
 * moves both into the document with Commit. What cannot be made again becomes a line in m_skipped,
 * and a design read with such lines is marked incomplete, so that Store refuses to write over its
 * file.
 */
#include "designdata/VmSerializeDocument.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <tinyxml.h>

#include "core/base/TSingleton.h"
#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "core/config/VmXmlFile.h"
#include "core/dll/VmProgressIndicator.h"
#include "core/param/OneWayBind.h"
#include "core/param/VrParameterHelpers.h"
#include "core/platform/VmAtomicFile.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/platform/VmMessageHook.h"
#include "data/VrEntity.h"
#include "data/VrEntityBuilder.h"
#include "data/VrEntityFactory.h"
#include "data/VrGroupEntity.h"
#include "data/VrProject.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmSerializeVBuildManager.h"
#include "designdata/VmSerializeVTextItem.h"
#include "designdata/VmSerializeVmEntityNode.h"
#include "designdata/VmSerializeVrEntity.h"
#include "designdata/VmSerializeVrParameterManager.h"
#include "geomex/VBuildManager.h"
#include "geomex/VParameterNames.h"
#include "viz3d/VTextItem.h"

namespace Ostrel {

using VMath::Vector3;

namespace {

const char* const kDesignRoot = "Velmora.Design";
const char* const kComponentRoot = "Velmora.Component";
const char* const kContact = " Velmora design data; contact: velmora@example.org ";

bool SameFile(const std::wstring& a, const std::wstring& b)
{
    // An empty path matches nothing, not even another empty path, so a document without an
    // incomplete file never blocks a save.
    if (a.empty() || b.empty())
        return false;
    // Equal text is enough on its own; the file system is asked only when two spellings might name
    // one file, such as a relative and an absolute path.
    if (a == b)
        return true;
    // With an error_code the call does not throw. When a file does not exist the answer is false,
    // so a new target counts as a different file.
    std::error_code error;
    return std::filesystem::equivalent(vmstring2astring(a), vmstring2astring(b), error);
}

std::wstring LastComponent(const std::wstring& path)
{
    // Both kinds of slash separate, whatever the platform: C:\img\a.png gives a.png. A path
    // without a separator comes back whole, and one that ends in a separator gives an empty
    // string.
    const std::wstring::size_type separator = path.find_last_of(L"/\\");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A stored box that every later use (fitting the view, merging) can take: finite, not reversed.
bool IsUsableBox(const Vector3& min, const Vector3& max)
{
    // Two corners can each be finite while their difference overflows to infinity, so the extent
    // is tested as well. Equal corners pass, which admits a flat box or a single point.
    return IsFinite(min) && IsFinite(max) && IsFinite(max - min) && min.x <= max.x && min.y <= max.y &&
           min.z <= max.z;
}

TiXmlElement* NewElement(TiXmlNode& parent, const char* name)
{
    // The parent owns the linked element; the returned pointer is borrowed and is valid as long as
    // the tree is.
    return parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

// Writes what both kinds of file share, which is the declaration, the root with its version, the
// contact comment and the search paths, and returns the root so that the caller can append its own
// sections. Load finds sections by element name, so a renamed one has to change there too.
TiXmlElement* StartFile(TiXmlDocument& xml, const char* root, const char* version, const char* id,
                        const VmDocument3d& document)
{
    xml.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* element = NewElement(xml, root);
    element->SetAttribute("Version", version);
    element->SetAttribute("ID", id);
    element->LinkEndChild(new TiXmlComment(kContact));
    TiXmlElement* paths = NewElement(*element, "PathParser");
    paths->SetAttribute("Count", static_cast<int>(document.GetPathParser().size()));
    // The url leaves through vmstring2astring and comes back through AnsiAttribute in Load; the
    // two conversions have to stay a pair.
    for (const std::wstring& path : document.GetPathParser())
        NewElement(*paths, "PathItem")->SetAttribute("url", vmstring2astring(path));
    return element;
}

void BuildDesign(VmDocument3d& document, TiXmlDocument& xml)
{
    TiXmlElement* root = StartFile(xml, kDesignRoot, "2010.8.12", "Velmora.Scene", document);
    TiXmlElement* settings = NewElement(*root, "Settings");
    // The box is written as it stands. The check for a usable box is made on reading, where a bad
    // one is ignored and logged.
    settings->SetAttribute("min", VmObjectSerialize::VectorText(document.GetBBox().getMinimum()));
    settings->SetAttribute("max", VmObjectSerialize::VectorText(document.GetBBox().getMaximum()));

    const VrProject& project = *document.GetProject();
    TiXmlElement* entities = NewElement(*root, "GeometryNodes");
    entities->SetAttribute("Count", project.GetEntityCount());
    VmSerializeVrEntity entityWriter(&document);
    for (auto it = project.beginEntity(); it != project.endEntity(); ++it)
        entities->LinkEndChild(entityWriter.Write(VrProject::toEntity(it)));

    TiXmlElement* nodes = NewElement(*root, "RenderNodes");
    nodes->SetAttribute("Count", document.GetNodeCount());
    VmSerializeVmEntityNode nodeWriter(&document);
    for (auto it = document.begin(); it != document.end(); ++it)
        nodes->LinkEndChild(nodeWriter.Write(VmDocument3d::toEntity(it)));

    const std::list<VRenderNode*>& items = *document.GetTextNodes().GetRenderList();
    TiXmlElement* texts = NewElement(*root, "TextNodes");
    texts->SetAttribute("Count", static_cast<int>(items.size()));
    VmSerializeVTextItem textWriter(&document);
    for (VRenderNode* item : items) {
        // An item of another class in the render list is passed over, since the writer handles
        // VTextItem alone.
        if (auto* text = dynamic_cast<VTextItem*>(item))
            texts->LinkEndChild(textWriter.Write(text));
    }
}

// The entity a component stores for one a node shows: a part of a group entity is made again only
// by its group's builder, so the group is stored (its parts keep the ids the node names).
const VrEntity* StoredEntity(const VrProject& project, const VrEntity* entity)
{
    // The pointer is compared and not only the id: an id that leads to a different object does not
    // make this entity a top-level one.
    if (project.GetEntity(entity->GetObjectId()) == entity)
        return entity;
    for (auto it = project.beginEntity(); it != project.endEntity(); ++it) {
        const auto* group = dynamic_cast<const VrGroupEntity*>(VrProject::toEntity(it));
        // Only the direct parts of each group are searched, so a part of a group inside a group is
        // not found here and falls through to the last return.
        if (group && std::find(group->begin(), group->end(), entity) != group->end())
            return group;
    }
    return entity;
}

// The entities a component of node holds, each once, in the order the node shows them.
void CollectEntities(const VrProject& project, const VmEntityNode& node, std::vector<const VrEntity*>& entities)
{
    // A node that shows an entity ends the descent. Below a node with a group entity the children
    // show parts of that group, which is already stored whole.
    if (const VrEntity* shown = node.GetEntity()) {
        const VrEntity* entity = StoredEntity(project, shown);
        // Several nodes may show one entity, or parts of one group. Three ungrouped nodes showing
        // three parts of the same group entity add that group once.
        if (std::find(entities.begin(), entities.end(), entity) == entities.end())
            entities.push_back(entity);
        return;
    }
    if (node.IsGroup()) {
        for (const VmEntityNode* child : static_cast<const VmGroupNode&>(node).GetChildren())
            CollectEntities(project, *child, entities);
    }
}

// Writes one node tree with just the entities it shows. There is no Settings or TextNodes section,
// and Load does not look for them in a component.
void BuildComponent(VmDocument3d& document, const VmEntityNode& node, TiXmlDocument& xml)
{
    TiXmlElement* root = StartFile(xml, kComponentRoot, "2010.4.26", "Velmora.Component", document);
    TiXmlElement* entities = NewElement(*root, "GeometryNodes");
    std::vector<const VrEntity*> held;
    CollectEntities(*document.GetProject(), node, held);
    VmSerializeVrEntity entityWriter(&document);
    for (const VrEntity* entity : held)
        entities->LinkEndChild(entityWriter.Write(entity));
    NewElement(*root, "RenderNodes")->LinkEndChild(VmSerializeVmEntityNode(&document).Write(&node));
}

std::string Printed(const TiXmlDocument& xml)
{
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    // The printer gathers the text while it visits the tree; the return copies it out before the
    // printer is destroyed.
    xml.Accept(&printer);
    return printer.Str();
}

bool Write(std::ostream& out, const std::string& text)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // The stream state is the result, so a stream that had already failed before the call gives
    // false too.
    return static_cast<bool>(out);
}

// What one read makes before anything enters the document: entities by stored id and the node trees.
class Reader {
public:
    // Both references are kept, so the document and the list have to outlive the reader. Skip
    // lines go straight into the caller's list.
    Reader(VmDocument3d& document, std::vector<std::wstring>& skipped) : m_document(document), m_skipped(skipped)
    {
    }

    // Has to run before ReadNodes, because FindEntity knows only the entities and group parts
    // registered here.
    void ReadEntities(const TiXmlElement& entities)
    {
        for (const TiXmlElement* element = entities.FirstChildElement("GeometryNode"); element;
             element = element->NextSiblingElement("GeometryNode"))
            ReadEntity(*element);
    }

    void ReadNodes(const TiXmlElement& nodes)
    {
        for (const TiXmlElement* element = nodes.FirstChildElement("RenderNode"); element;
             element = element->NextSiblingElement("RenderNode")) {
            // A null result has already left its skip line, so the loop simply goes on with the
            // next element.
            if (std::unique_ptr<VmEntityNode> node = ReadNode(*element, nullptr, 0))
                m_nodes.push_back(std::move(node));
        }
    }

    // Entities enter the project in ascending stored id with fresh ids, then the nodes the document;
    // the first top-level node is returned. A component's entities that none of its nodes shows stay
    // out: nothing could ever show or remove them.
    VmEntityNode* Commit(bool component)
    {
        // The sort is stable, so entities that share a stored id keep their file order: ids 7, 3,
        // 7 enter as 3, the first 7, the second 7. It moves the owning pointers and not the
        // entities, so the raw pointers in the maps and nodes stay valid.
        std::stable_sort(m_entities.begin(), m_entities.end(),
                         [](const Stored& a, const Stored& b) { return a.id < b.id; });
        // Filled for a component only; a design takes in every entity it read, shown or not.
        std::set<const VrEntity*> shown;
        for (const std::unique_ptr<VmEntityNode>& node : m_nodes) {
            if (component)
                CollectShown(*node, shown);
        }
        std::set<const VrEntity*> refused;
        // Takes back the entities the project refused and keeps them alive until the function
        // returns. By then the nodes that point at them have been deleted, and Keep could compare
        // their addresses without meeting a freed object.
        std::vector<std::unique_ptr<VrEntity>> refusedOwned;
        for (Stored& stored : m_entities) {
            if (component && !shown.count(stored.entity.get())) {
                // The entity stays owned by its Stored record and is freed when m_entities is
                // cleared below.
                m_skipped.push_back(L"entity " + std::to_wstring(stored.id) + L": shown by no node");
                continue;
            }
            VrEntity* entity = stored.entity.release();
            // The stored id may already be in use in the document, above all when a component is
            // added to a filled one, so it is dropped before the entity is offered to the project.
            entity->SetObjectId(-1);
            if (!m_document.GetProject()->AddEntity(entity)) {
                m_skipped.push_back(L"entity " + std::to_wstring(stored.id) + L": refused by the project");
                refused.insert(entity);
                refusedOwned.emplace_back(entity);
            }
        }
        m_entities.clear();
        VmEntityNode* first = nullptr;
        for (std::unique_ptr<VmEntityNode>& node : m_nodes) {
            // A node that is turned down stays in m_nodes and is deleted by the clear after the
            // loop.
            if (!Keep(*node, refused))
                continue;
            // From here the document holds the node; the pointer returned to the caller is
            // borrowed.
            VmEntityNode* added = node.release();
            m_document.AddEntityNode(added);
            if (!first)
                first = added;
        }
        m_nodes.clear();
        return first;
    }

private:
    // The stored id is kept beside the entity because Commit resets the entity's own id but still
    // needs the old one for sorting and for its messages.
    struct Stored {
        int id;
        std::unique_ptr<VrEntity> entity;
    };

    // The entities read that node's tree shows, a part of a group entity as its group.
    void CollectShown(const VmEntityNode& node, std::set<const VrEntity*>& shown) const
    {
        // The descent goes on below a node that has an entity of its own, so what its children
        // show is collected as well. A part is entered as its group, since only the group is in
        // m_entities.
        if (const VrEntity* entity = node.GetEntity()) {
            const auto owner = m_owners.find(entity);
            shown.insert(owner == m_owners.end() ? entity : owner->second);
        }
        if (node.IsGroup()) {
            for (const VmEntityNode* child : static_cast<const VmGroupNode&>(node).GetChildren())
                CollectShown(*child, shown);
        }
    }

    void Skip(const std::wstring& what) { m_skipped.push_back(what); }

    // Makes one entity or leaves one skip line. Exceptions end here, so a single bad element does
    // not stop the rest of the file from loading.
    void ReadEntity(const TiXmlElement& element)
    {
        const std::wstring name = VmObjectSerialize::Utf8Attribute(element, "Name");
        const std::wstring builderName = VmObjectSerialize::AnsiAttribute(element, "BuilderClass");
        const int id = VmObjectSerialize::IntAttribute(element, "Id", -1);
        const std::wstring what = L"entity " + std::to_wstring(id) + L" \"" + name + L"\"";
        VrEntityBuilder* builder =
            builderName.empty() ? nullptr : TSingleton<VrEntityFactory>::Instance().FindBuilder(builderName);
        if (!builder) {
            Skip(what + L": unknown builder \"" + builderName + L"\"");
            return;
        }
        try {
            std::unique_ptr<VrEntity> entity = MakeEntity(element, *builder, builderName);
            if (!entity) {
                Skip(what + L": " + builderName + L" made nothing");
                return;
            }
            entity->SetName(name);
            entity->SetObjectId(id);
            if (auto* group = dynamic_cast<VrGroupEntity*>(entity.get())) {
                // Parts take the ids that follow their group's: a group stored as 12 with three
                // parts gives 13, 14 and 15, and nodes name the parts by these. The counter is
                // wider than an id, so it can pass the 32-bit limit without overflow: after a
                // group id of 2147483646 the first part gets 2147483647 and the next one -1, which
                // FindEntity never matches.
                long long next = id;
                for (VrEntity* child : *group) {
                    child->SetObjectId(++next <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(next) : -1);
                    m_parts.emplace(child->GetObjectId(), child);
                    m_owners.emplace(child, group);
                }
            }
            // The raw pointer is taken before the next line moves the entity away. With a repeated
            // id the first entity stays in the map; the later one is still kept in m_entities, but
            // nodes cannot reach it by that id.
            m_byId.emplace(id, entity.get());
            m_entities.push_back({id, std::move(entity)});
        } catch (const std::exception& error) {
            Skip(what + L": " + astring2wstring(error.what()));
        } catch (...) {
            Skip(what + L": it could not be made");
        }
    }

    // The stored data is read twice. The first pass fills a scratch graph from which the builder
    // is seeded, and CreateEntity then makes an entity with a graph of its own. The second pass
    // puts the stored steps and values into that graph, after which binds are joined and the
    // entity is regenerated. Null means that the builder made nothing, which ReadEntity reports.
    std::unique_ptr<VrEntity> MakeEntity(const TiXmlElement& element, VrEntityBuilder& builder,
                                         const std::wstring& builderName)
    {
        const TiXmlElement* graphElement = element.FirstChildElement("BuilderManager");
        const TiXmlElement* parametersElement = element.FirstChildElement("ParameterManager");
        VmSerializeVrParameterManager parameters(&m_document);

        // A builder of a fresh process holds only its defaults: it takes the stored values first.
        VBuildManager stored;
        // The steps this pass leaves out are dropped with the temporary reader; the second pass
        // reports the ones missing from the real graph.
        if (graphElement)
            VmSerializeVBuildManager(&m_document).Read(*graphElement, &stored);
        if (parametersElement)
            parameters.Read(*parametersElement, &stored.GetParameterManager());
        // Has to come before SeedFromStored, since the builder takes the path from the scratch
        // graph.
        if (builderName == L"VrImportPrsEntityBuilder")
            UseBareFileName(stored);
        builder.SeedFromStored(stored);
        std::unique_ptr<VrEntity> entity(builder.CreateEntity());
        if (!entity)
            return nullptr;

        VBuildManager& graph = *entity->GetBuildManager();
        VmSerializeVBuildManager graphReader(&m_document);
        if (graphElement) {
            graphReader.Read(*graphElement, &graph);
            // A step that could not be read is reported, yet the entity is kept with the steps it
            // has.
            for (const std::wstring& step : graphReader.GetSkipped())
                Skip(L"entity \"" + VmObjectSerialize::Utf8Attribute(element, "Name") + L"\": " + step);
        }
        graph.SetModified(true);
        // Comes before the parameters are read because it may add build parameters whose stored
        // values that read has to fill. The binding itself waits until the values are in.
        const std::vector<Bind> binds = PrepareBinds(graphReader.GetStoredBinds(), *entity, parametersElement);
        if (parametersElement)
            parameters.Read(*parametersElement, entity->GetBuildParameter());
        for (const Bind& bind : binds)
            bind.step->BindParameter(bind.parameter, bind.item);
        // Comes last, when the stored values and binds are in place.
        entity->Regenerate();
        return entity;
    }

    // A picture whose stored path names no file is looked for under its bare file name.
    static void UseBareFileName(VBuildManager& stored)
    {
        VrParameterItem* item = stored.GetParameter(Import::FileURL);
        if (!item || item->GetValueType() != VrValue::VT_URL)
            return;
        // A path that names an existing file is left alone, as is an empty one. If
        // D:\pics\wall.png is missing, the value becomes wall.png.
        const std::wstring& path = value_cast<std::wstring, VrUrlTrait>(item->GetValue());
        if (!path.empty() && !VmFileUtil::isFileExist(path))
            item->SetValue(VrUrlValue(LastComponent(path)));
    }

    // A bind that is ready to be joined. The pointers are borrowed: the step belongs to the
    // entity's graph and the item to its build parameters, so neither may be used after the entity
    // is gone.
    struct Bind {
        VBuildSource* step;
        std::wstring parameter;
        VrParameterItem* item;
    };

    // Tells whether the file holds a value for this parameter. Only the direct ParameterItem
    // children count, and an absent section stores nothing.
    static bool StoresItem(const TiXmlElement* parameters, const std::wstring& id)
    {
        if (!parameters)
            return false;
        for (const TiXmlElement* item = parameters->FirstChildElement("ParameterItem"); item;
             item = item->NextSiblingElement("ParameterItem")) {
            if (VmObjectSerialize::AnsiAttribute(*item, "Id") == id)
                return true;
        }
        return false;
    }

    // A stored bind the builder did not make again (a feature command made it: an extrusion's height)
    // joins the step to the entity's build parameter of that name, which marks the graph on a change.
    static std::vector<Bind> PrepareBinds(const std::vector<VmSerializeVBuildManager::StoredBind>& stored,
                                          VrEntity& entity, const TiXmlElement* parameters)
    {
        std::vector<Bind> binds;
        VBuildManager& graph = *entity.GetBuildManager();
        VrParameterManager& own = *entity.GetBuildParameter();
        for (const VmSerializeVBuildManager::StoredBind& bind : stored) {
            // The second member of a binder entry is the parameter name. A bind the builder has
            // already made is left as it is.
            const bool rebound = std::any_of(bind.step->beginBinder(), bind.step->endBinder(),
                                             [&](const auto& entry) { return entry.second == bind.parameter; });
            const VrParameterItem* target = bind.step->GetParameter(bind.parameter);
            // The step needs a parameter of that name with a value, because the value is cloned
            // and its type compared below.
            if (rebound || !target || !target->GetValue())
                continue;
            VrParameterItem* item = own.FindParameter(bind.parameter);
            if (!item) {
                // Without a stored value a new build parameter would carry nothing from the file,
                // so none is added.
                if (!StoresItem(parameters, bind.parameter))
                    continue;
                // Cloning the step's value gives the new item the right type; the stored value
                // replaces it when the parameters are read.
                item = new VrParameterItem(bind.parameter, target->GetValue()->Clone(), VrParamDef());
                own.AddParameter(item);
            }
            // An existing build parameter may share the name but hold another type of value, and
            // such a pair is not joined.
            if (item->GetValueType() != target->GetValueType())
                continue;
            // Two steps that store a bind of the same name share one item. The graph is connected
            // to it once, while each step still gets its own Bind.
            if (!graph.IsListeningTo(*item))
                OneWayBind().Connect(*item, graph);
            binds.push_back({bind.step, bind.parameter, item});
        }
        return binds;
    }

    VrEntity* FindEntity(int id, VmGroupNode* parent)
    {
        if (id == -1)
            return nullptr;
        if (parent) {
            // Under a node that shows a group entity, an id is looked up among that group's parts
            // only, with no fallback to the maps. An id that also belongs to an entity elsewhere
            // in the file thus cannot be picked by mistake.
            if (auto* group = dynamic_cast<VrGroupEntity*>(parent->GetEntity()))
                return group->GetEntity(id);
        }
        // Entities read at the top level win over parts: if 13 is both a stored entity and the
        // first part of group 12, the entity is returned.
        const auto it = m_byId.find(id);
        if (it != m_byId.end())
            return it->second;
        // A part of a group entity shown outside its group (the group node was ungrouped).
        const auto part = m_parts.find(id);
        return part == m_parts.end() ? nullptr : part->second;
    }

    // Builds a node with its subtree, or returns null after adding a skip line. A child that fails
    // is left out alone; its group and siblings remain.
    std::unique_ptr<VmEntityNode> ReadNode(const TiXmlElement& element, VmGroupNode* parent, int depth)
    {
        const int id = VmObjectSerialize::IntAttribute(element, "Id", -1);
        const std::wstring kind = VmObjectSerialize::AnsiAttribute(element, "ClassType");
        const int entityId = VmObjectSerialize::IntAttribute(element, "EntityId", -1);
        const std::wstring what = L"node " + std::to_wstring(id) + L" \"" +
                                  VmObjectSerialize::Utf8Attribute(element, "Name") + L"\"";
        std::unique_ptr<VmEntityNode> node;
        try {
            VrEntity* entity = FindEntity(entityId, parent);
            if (kind == L"VmEntityNode") {
                if (!entity) {
                    Skip(what + L": no entity " + std::to_wstring(entityId));
                    return nullptr;
                }
                node = std::make_unique<VmEntityNode>(entity);
            } else if (kind == L"VmGroupNode") {
                // The depth counts the enclosing groups, so kMaxNesting groups fit inside one
                // another and the next one is dropped with all it holds. This also bounds the
                // recursion on a deeply nested file.
                if (depth >= VmSerializeVmEntityNode::kMaxNesting) {
                    Skip(what + L": groups nested deeper than " +
                         std::to_wstring(VmSerializeVmEntityNode::kMaxNesting));
                    return nullptr;
                }
                // The entity may be missing or no group, and the cast then gives null. Unlike an
                // entity node, a group node is still made in that case, as its children can find
                // their entities through the maps.
                auto group = std::make_unique<VmGroupNode>(dynamic_cast<VrGroupEntity*>(entity));
                for (const TiXmlElement* child = element.FirstChildElement("RenderNode"); child;
                     child = child->NextSiblingElement("RenderNode")) {
                    if (std::unique_ptr<VmEntityNode> read = ReadNode(*child, group.get(), depth + 1))
                        group->AddNode(read.release());
                }
                node = std::move(group);
            } else {
                Skip(what + L": unknown node class \"" + kind + L"\"");
                return nullptr;
            }
            if (const TiXmlElement* parameters = element.FirstChildElement("ParameterManager"))
                VmSerializeVrParameterManager(&m_document).Read(*parameters, node->GetViewParameterManager());
        } catch (const std::exception& error) {
            Skip(what + L": " + astring2wstring(error.what()));
            return nullptr;
        }
        VmSerializeVmEntityNode::ReadTransform(element, *node);
        // The node takes its stored id, and Commit does not reset it as it does an entity's.
        node->SetId(id);
        node->SetName(VmObjectSerialize::Utf8Attribute(element, "Name"));
        node->SetUserId(VmObjectSerialize::IntAttribute(element, "UserId", 0));
        VmSerializeVmEntityNode::ReadRenderStyle(element, *node);
        return node;
    }

    // False (and the node deleted from its group) when it shows an entity the project refused, or a
    // part of a refused group entity.
    bool Keep(VmEntityNode& node, const std::set<const VrEntity*>& refused) const
    {
        if (refused.empty())
            return true;
        // A node without an entity finds no owner and no refusal, so a plain group is judged by
        // its children alone.
        const auto owner = m_owners.find(node.GetEntity());
        if (refused.count(node.GetEntity()) || (owner != m_owners.end() && refused.count(owner->second)))
            return false;
        if (node.IsGroup()) {
            auto& group = static_cast<VmGroupNode&>(node);
            // The list is copied because RemoveNode changes the group's own list during the loop.
            const std::list<VmEntityNode*> children = group.GetChildren();
            for (VmEntityNode* child : children) {
                if (!Keep(*child, refused)) {
                    // The child is taken out before it is deleted, so the group never holds a
                    // dangling pointer. A group that loses all its children is still kept.
                    group.RemoveNode(child);
                    delete child;
                }
            }
        }
        return true;
    }

    VmDocument3d& m_document;
    std::vector<std::wstring>& m_skipped;
    // Owns the entities until Commit; the maps below only borrow pointers to them or to their
    // parts.
    std::vector<Stored> m_entities;
    // The first entity read under each stored id: nodes name their entity by it.
    std::map<int, VrEntity*> m_byId;
    // The direct parts of group entities under the ids they were saved with.
    std::map<int, VrEntity*> m_parts;
    // Leads from a direct part to its group entity, for CollectShown and Keep, which have to judge
    // a part by the group that owns it.
    std::map<const VrEntity*, const VrEntity*> m_owners;
    // Declared after m_entities and so destroyed before it: if reading ends without a Commit, the
    // nodes go before the entities they point at.
    std::vector<std::unique_ptr<VmEntityNode>> m_nodes;
};

}  // namespace

// Unlike Store, this lets an exception from building the tree reach the caller.
bool VmSerializeDocument::WriteDesign(std::ostream& out, VmDocument3d& document)
{
    TiXmlDocument xml;
    BuildDesign(document, xml);
    return Write(out, Printed(xml));
}

bool VmSerializeDocument::WriteComponent(std::ostream& out, VmDocument3d& document, const VmEntityNode& node)
{
    TiXmlDocument xml;
    BuildComponent(document, node, xml);
    return Write(out, Printed(xml));
}

bool VmSerializeDocument::Save(const std::wstring& path, VmDocument3d* document)
{
    return Store(path, document, nullptr);
}

bool VmSerializeDocument::SaveComponent(const std::wstring& path, VmDocument3d* document, VmEntityNode* node)
{
    // Has to be checked here, because Store takes a null node as the request to save the whole
    // design.
    if (!node) {
        m_error = L"No node to save as a component.";
        return false;
    }
    return Store(path, document, node);
}

bool VmSerializeDocument::Store(const std::wstring& path, VmDocument3d* document, VmEntityNode* node)
{
    m_error.clear();
    if (!document) {
        m_error = L"No document to save.";
        return false;
    }
    // The check covers components too: writing one over the incompletely read design would lose
    // that file just the same.
    if (SameFile(path, document->GetIncompleteFile())) {
        m_error = L"\"" + path + L"\" was opened with parts left out; saving over it would lose them. " +
                  L"Save the design under another name.";
        VmMessageBox(m_error);
        return false;
    }
    // The text is made whole before the file is touched, so a failure there leaves nothing behind.
    std::string text;
    try {
        TiXmlDocument xml;
        if (node)
            BuildComponent(*document, *node, xml);
        else
            BuildDesign(*document, xml);
        text = Printed(xml);
    } catch (const std::exception& error) {
        m_error = L"Cannot save \"" + path + L"\": " + astring2wstring(error.what());
        return false;
    }
    std::string reason;
    // The callback's result tells the file writer whether the stream took the whole text.
    if (!platform::writeFileAtomically(vmstring2astring(path), [&](std::ostream& out) { return Write(out, text); },
                                       reason)) {
        m_error = L"Cannot save \"" + path + L"\": " + astring2wstring(reason);
        VmDiagnosticLog(m_error);
        return false;
    }
    return true;
}

bool VmSerializeDocument::Open(const std::wstring& path, VmDocument3d* document)
{
    return Load(path, document, false, nullptr);
}

VmEntityNode* VmSerializeDocument::OpenComponent(const std::wstring& path, VmDocument3d* document)
{
    VmEntityNode* first = nullptr;
    if (!Load(path, document, true, &first))
        return nullptr;
    // Load succeeds even when every node was left out, so this case gets a message of its own. The
    // result is null either way.
    if (!first && m_error.empty())
        m_error = L"\"" + path + L"\" holds no node that could be read.";
    return first;
}

// Every return of false comes before the first change to the document. Elements left out later do
// not make the call fail; they are reported at the end and the result is still true.
bool VmSerializeDocument::Load(const std::wstring& path, VmDocument3d* document, bool component,
                               VmEntityNode** first)
{
    m_error.clear();
    m_skipped.clear();
    if (!document) {
        m_error = L"No document to read into.";
        return false;
    }
    std::unique_ptr<VmProgressIndicator> progress = VmProgressIndicator::Create();
    progress->SetText(path);
    progress->SetPos(10);

    TiXmlDocument xml;
    std::string reason;
    if (!VmLoadXmlFile(vmstring2astring(path), xml, reason)) {
        m_error = L"Cannot read \"" + path + L"\": " + astring2wstring(reason);
        return false;
    }
    const char* rootName = component ? kComponentRoot : kDesignRoot;
    const TiXmlElement* root = xml.FirstChildElement(rootName);
    const TiXmlElement* entities = root ? root->FirstChildElement("GeometryNodes") : nullptr;
    const TiXmlElement* nodes = root ? root->FirstChildElement("RenderNodes") : nullptr;
    if (!root) {
        m_error = L"\"" + path + L"\" is no " + (component ? L"component" : L"design") + L" file (no \"" +
                  astring2wstring(rootName) + L"\" element).";
        return false;
    }
    if (!entities || !nodes) {
        m_error = L"\"" + path + L"\" lacks its \"" + (entities ? L"RenderNodes" : L"GeometryNodes") + L"\".";
        return false;
    }

    // The document changes from here on. The search paths are added before the first entity is
    // made.
    if (const TiXmlElement* paths = root->FirstChildElement("PathParser")) {
        for (const TiXmlElement* item = paths->FirstChildElement("PathItem"); item;
             item = item->NextSiblingElement("PathItem"))
            document->GetPathParser().AddPath(VmObjectSerialize::AnsiAttribute(*item, "url"));
    }
    const TiXmlElement* settings = component ? nullptr : root->FirstChildElement("Settings");
    if (settings) {
        // With NaN as the default, an absent corner fails IsUsableBox and the box is ignored; a
        // default of zero would pass for a real corner.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const Vector3 unread(nan, nan, nan);
        const Vector3 min = VmObjectSerialize::VectorAttribute(*settings, "min", unread);
        const Vector3 max = VmObjectSerialize::VectorAttribute(*settings, "max", unread);
        if (IsUsableBox(min, max))
            document->SetBBox(VMath::AxisAlignedBox(min, max));
        else
            VmDiagnosticLog(L"\"" + path + L"\": the stored scene box is reversed or not finite; it is ignored.");
    }

    Reader reader(*document, m_skipped);
    reader.ReadEntities(*entities);
    std::unique_ptr<VmProgressIndicator> sceneProgress = VmProgressIndicator::Create();
    sceneProgress->SetText(L"Generate scene...");
    sceneProgress->SetPos(50);
    reader.ReadNodes(*nodes);
    // Hands over all that was read, so the reader has nothing left to give after this call.
    VmEntityNode* top = reader.Commit(component);
    if (first)
        *first = top;

    if (!component) {
        if (const TiXmlElement* texts = root->FirstChildElement("TextNodes")) {
            VmSerializeVTextItem textReader(document);
            for (const TiXmlElement* element = texts->FirstChildElement("TextNode"); element;
                 element = element->NextSiblingElement("TextNode")) {
                auto* text = new VTextItem;
                // The item is filled before the document gets it.
                textReader.Read(*element, text);
                document->AddText(text);
            }
        }
    }

    if (!m_skipped.empty()) {
        std::wstring report = L"\"" + path + L"\" was read with " + std::to_wstring(m_skipped.size()) +
                              L" part(s) left out:";
        for (const std::wstring& line : m_skipped)
            report += L"\n" + line;
        VmDiagnosticLog(report);
        if (!component) {
            // Store compares later targets with this path. A component leaves the mark alone,
            // since the document it was read into is not the one stored in that file.
            document->SetIncompleteFile(path);
            VmMessageBox(report + L"\nThe design will not be saved over this file.");
        } else {
            VmMessageBox(report);
        }
    }
    return true;
}

}  // namespace Ostrel
