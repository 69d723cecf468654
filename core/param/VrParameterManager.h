// The owning table of an object's parameter items, keyed and iterated by id in code-unit order.
#pragma once

#include "core/param/VrParameterItem.h"

#include <map>
#include <memory>
#include <string>

namespace Ostrel {

class VrParameterManager {
public:
    using ParameterMap = std::map<std::wstring, std::unique_ptr<VrParameterItem>>;
    using const_iterator = ParameterMap::const_iterator;

    VrParameterManager() = default;
    // Deep copies: items are copied with their values cloned and without connections.
    VrParameterManager(const VrParameterManager& other);
    VrParameterManager& operator=(const VrParameterManager& other);
    virtual ~VrParameterManager();

    // Takes ownership and returns true, unless the id is taken (or item is null): then false and
    // the caller keeps the item.
    bool AddParameter(VrParameterItem* item);
    VrParameterItem* FindParameter(const std::wstring& id) const;

    const_iterator beginParameter() const { return m_items.begin(); }
    const_iterator endParameter() const { return m_items.end(); }

private:
    void CopyItems(const VrParameterManager& other);

    ParameterMap m_items;
};

}  // namespace Ostrel
