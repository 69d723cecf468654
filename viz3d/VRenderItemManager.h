// An owning list of scene nodes with the merged box of their boxes. A node is held once: a second
// AddItem of it is refused, so DeleteAll cannot delete it twice.
#pragma once

#include <algorithm>
#include <list>
#include <unordered_set>

#include "core/math/AxisAlignedBox.h"

namespace Ostrel {

template <class T>
class VRenderItemManager {
public:
    VRenderItemManager() = default;
    VRenderItemManager(const VRenderItemManager&) = delete;
    VRenderItemManager& operator=(const VRenderItemManager&) = delete;
    virtual ~VRenderItemManager() { DeleteAll(); }

    // Takes ownership; false, and nothing taken, for a null node or one already held.
    bool AddItem(T* item)
    {
        if (!item || !m_held.insert(item).second)
            return false;
        m_items.push_back(item);
        m_box.merge(item->GetBBox());
        return true;
    }
    // Unlinks the node without deleting it; a node not held changes nothing. The box is kept until
    // UpdateBBox.
    T* RemoveItem(T* item)
    {
        if (m_held.erase(item) != 0)
            m_items.erase(std::find(m_items.begin(), m_items.end(), item));
        return item;
    }
    // A soft delete: the node is marked and stays in the list for its owner to act on.
    bool DeleteItem(T* item)
    {
        if (item)
            item->SetDeleted(true);
        return true;
    }
    // Deletes every node; the box is kept.
    void DeleteAll()
    {
        std::list<T*> items;
        items.swap(m_items);
        m_held.clear();
        for (T* item : items)
            delete item;
    }
    void UpdateBBox()
    {
        m_box.setNull();
        for (T* item : m_items)
            m_box.merge(item->GetBBox());
    }

    std::list<T*>* GetRenderList() { return &m_items; }
    const std::list<T*>* GetRenderList() const { return &m_items; }
    const VMath::AxisAlignedBox& GetBBox() const { return m_box; }

private:
    std::list<T*> m_items;
    std::unordered_set<T*> m_held;
    VMath::AxisAlignedBox m_box;
};

}  // namespace Ostrel
