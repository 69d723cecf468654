/*
 * Manages a list of raw pointers that the set owns: Clear and Subtract delete items, while the
 * detaching methods and AssignTo pass them on undeleted. Items are matched by IsSame rather than
 * by address, which lets the results of separate picks be compared.
 */
#include "viz3d/VSelectionSet.h"

#include <vector>

#include "viz3d/VSelectedItem.h"

namespace Ostrel {

void VSelectionSet::AddItem(VSelectedItem* item)
{
    if (item)
        m_items.push_back(item);
}

void VSelectionSet::Clear()
{
    ItemList items;
    // The list is emptied before the first delete, so the set never holds a pointer to a deleted
    // item.
    items.swap(m_items);
    for (VSelectedItem* item : items)
        delete item;
}

VSelectedItem* VSelectionSet::DetachFirstItem()
{
    if (m_items.empty())
        return nullptr;
    m_items.sort([](const VSelectedItem* a, const VSelectedItem* b) { return a->Distance() < b->Distance(); });
    VSelectedItem* first = m_items.front();
    m_items.pop_front();
    return first;
}

VSelectedItem* VSelectionSet::Detach(VSelectedItem* item)
{
    m_items.remove(item);
    return item;
}

void VSelectionSet::AssignTo(VSelectionSet& other)
{
    if (&other == this)
        return;
    // Splicing relinks the nodes behind the other set's items, with no copy and no moment of
    // double ownership.
    other.m_items.splice(other.m_items.end(), m_items);
}

void VSelectionSet::Subtract(const VSelectionSet& other)
{
    if (&other == this) {
        Clear();
        return;
    }
    for (const VSelectedItem* item : other.m_items) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if ((*it)->IsSame(*item)) {
                VSelectedItem* mine = *it;
                m_items.erase(it);
                delete mine;
                // The erased iterator can't be advanced, and one match per item is enough: {a, a}
                // minus {a} leaves one a.
                break;
            }
        }
    }
}

bool VSelectionSet::IsEqual(const VSelectionSet& other) const
{
    if (m_items.size() != other.m_items.size())
        return false;
    // Marks partners already taken. Without it {a, a} would equal {a, b}, as both a's would match
    // the same item.
    std::vector<bool> used(other.m_items.size(), false);
    for (const VSelectedItem* mine : m_items) {
        bool found = false;
        size_t i = 0;
        for (auto it = other.m_items.begin(); it != other.m_items.end(); ++it, ++i) {
            if (!used[i] && mine->IsSame(**it)) {
                used[i] = true;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

int VSelectionSet::GetSelected(std::set<long>& ids) const
{
    for (const VSelectedItem* item : m_items)
        ids.insert(item->GetId());
    // Ids already in the caller's set count too, and equal ids count once: items 7, 7 and 8 added
    // to {3} give 3.
    return static_cast<int>(ids.size());
}

}  // namespace Ostrel
