// The design document: the project with its entities, the scene nodes that show them (top-level
// nodes by node id, owned), preview, widget and text items, the scene box and the node ids. It is
// also the node manager of every scene that shows it; those scenes register, so that a node about
// to be deleted is first dropped from their pick sets.
#pragma once

#include <list>
#include <map>
#include <set>
#include <string>

#include "core/math/AxisAlignedBox.h"
#include "mvc/VmDocument.h"
#include "viz3d/VRenderItemManager.h"
#include "viz3d/VRenderNodeManager.h"

namespace Ostrel {

class VmDocumentListener3d;
class VmEntityNode;
class VmGroupNode;
class VrEntity;
class VrProject;
class VSceneManager;
class VTextItem;

class VmDocument3d : public VmDocument, public VRenderNodeManager {
public:
    using NodeMap = std::map<int, VmEntityNode*>;
    using iterator = NodeMap::const_iterator;

    VmDocument3d();
    ~VmDocument3d() override;

    bool NewDocument(const std::wstring& name) override;
    // Write or read the design file at GetFullPathNameW(); on failure GetFileError() says why.
    bool SaveDocument() override;
    bool OpenDocument() override;
    const std::wstring& GetFileError() const { return m_fileError; }
    // The design file last read with parts left out: saving over it is refused, so they are not lost.
    const std::wstring& GetIncompleteFile() const { return m_incompleteFile; }
    void SetIncompleteFile(const std::wstring& path) { m_incompleteFile = path; }

    int SelectLayer(VSelectContext& context, RenderLayerTypes layer) override;
    void RenderLayer(VRenderContext& context, RenderLayerTypes layer) override;
    const VMath::AxisAlignedBox& GetBBox() const override { return m_box; }
    void GetAllNodeList(std::list<VRenderNode*>& nodes) override;

    VrProject* GetProject() const { return m_project; }
    void SetBBox(const VMath::AxisAlignedBox& box) { m_box = box; }
    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
    int NextNodeId() { return --m_nextId; }
    iterator begin() const { return m_nodes.begin(); }
    iterator end() const { return m_nodes.end(); }
    static VmEntityNode* toEntity(iterator it) { return it->second; }
    VmDocumentListener3d* GetListener() const { return m_listener; }
    void SetListener(VmDocumentListener3d* listener) { m_listener = listener; }
    VRenderItemManager<VRenderNode>& GetTextNodes() { return m_texts; }
    VRenderItemManager<VRenderNode>& GetTempItemManagers() { return m_temporary; }
    VRenderItemManager<VRenderNode>& GetWidgetItems() { return m_widgets; }

    // The project takes the entity; null when it refuses it (the caller keeps it then).
    VmEntityNode* AddEntity(VrEntity* entity);
    // Takes the node; a taken or -1 id is replaced, and later ids stay below every id of its subtree.
    void AddEntityNode(VmEntityNode* node);
    void RemoveEntity(int id);
    VmEntityNode* FindEntity(int id) const;
    VmGroupNode* MakeGroup(const std::set<long>& ids);
    // Children keep their place on screen; false (nothing changes) when the id is no group, or a
    // non-uniform group scale over a rotated child cannot be given to the child.
    bool MakeUngroup(long id);
    void RemoveAllEntity();

    void AddText(VTextItem* item);
    VTextItem* FindTextW(int id) const;
    void RemoveText(int id);
    void RemoveAllText();

    void RegisterScene(VSceneManager* scene);
    void UnregisterScene(VSceneManager* scene);

    // The search-path list file the project-path dialog writes.
    static std::wstring PathListFile();

protected:
    void LoadToolbars();

private:
    // Drops from every registered scene's pick sets the results that name the node or a node below it.
    void ForgetPicks(VmEntityNode* node);
    void DeleteNode(VmEntityNode* node);
    void LowerCounterBelow(const VmEntityNode* node);
    bool IdTaken(int id) const;
    // Every change of the node map goes through here: the pick list and its index are made again at
    // the next pick, so neither holds a node that is gone.
    void NodesChanged();

    VrProject* m_project;
    VMath::AxisAlignedBox m_box;
    NodeMap m_nodes;
    VRenderItemManager<VRenderNode> m_temporary;
    VRenderItemManager<VRenderNode> m_widgets;
    VRenderItemManager<VRenderNode> m_texts;
    VmDocumentListener3d* m_listener = nullptr;
    int m_nextId = -100;
    std::set<VSceneManager*> m_scenes;
    std::wstring m_fileError;
    std::wstring m_incompleteFile;
    // The top-level nodes in id order, as picked, and a kd-tree over their boxes.
    std::list<VRenderNode*> m_pickList;
    bool m_pickListStale = true;
    VPickIndex m_pickIndex;
};

class VmDocument3dCreator {
public:
    static VmDocument3d* Create() { return new VmDocument3d; }
};

}  // namespace Ostrel
