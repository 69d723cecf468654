// An owning list of pick results: the result of one pick, or a scene's selected or hover set.
#pragma once

#include <list>
#include <set>

namespace Ostrel {

class VSelectedItem;

class VSelectionSet {
public:
    using ItemList = std::list<VSelectedItem*>;

    VSelectionSet() = default;
    VSelectionSet(const VSelectionSet&) = delete;
    VSelectionSet& operator=(const VSelectionSet&) = delete;
    ~VSelectionSet() { Clear(); }

    // Appends; takes ownership.
    void AddItem(VSelectedItem* item);
    int Count() const { return static_cast<int>(m_items.size()); }
    ItemList::iterator begin() { return m_items.begin(); }
    ItemList::iterator end() { return m_items.end(); }
    ItemList::const_iterator begin() const { return m_items.begin(); }
    ItemList::const_iterator end() const { return m_items.end(); }
    const ItemList& GetItemList() const { return m_items; }

    // Deletes every item.
    void Clear();
    // Sorts by distance (stable: of equal distances the first added comes first) and hands over the
    // first, or null when empty.
    VSelectedItem* DetachFirstItem();
    // Unlinks every entry of the pointer without deleting it.
    VSelectedItem* Detach(VSelectedItem* item);
    // Moves every item to the other set, leaving this one empty; nothing for the set itself.
    void AssignTo(VSelectionSet& other);
    // For each item of the other set, deletes the first item of this set that is the same.
    void Subtract(const VSelectionSet& other);
    // Same count, and every item the same as a distinct item of the other.
    bool IsEqual(const VSelectionSet& other) const;
    // Inserts each item's id (its chain's last) and returns the size of the id set.
    int GetSelected(std::set<long>& ids) const;

private:
    ItemList m_items;
};

}  // namespace Ostrel
