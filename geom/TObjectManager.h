// A registry that owns named objects: each is stored under its own GetName(), looked up by exact,
// case-sensitive name and iterated in name order.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace Ostrel {

template <class T>
class TObjectManager {
public:
    using ObjectMap = std::map<std::wstring, std::unique_ptr<T>>;
    using const_iterator = typename ObjectMap::const_iterator;

    TObjectManager() = default;
    // A registry owns its objects, so it is never copied.
    TObjectManager(const TObjectManager&) = delete;
    TObjectManager& operator=(const TObjectManager&) = delete;
    ~TObjectManager() = default;

    // Registers the object under object->GetName(); the key is not consulted. Takes ownership on success;
    // a null object or a name already taken is refused with false and the caller keeps the object.
    bool AddObject(const std::wstring& /*key*/, T* object)
    {
        if (!object || m_objects.count(object->GetName()))
            return false;
        m_objects.emplace(object->GetName(), std::unique_ptr<T>(object));
        return true;
    }

    // The object registered under the name, or null.
    T* GetObjectW(const std::wstring& name) const
    {
        const auto found = m_objects.find(name);
        return found == m_objects.end() ? nullptr : found->second.get();
    }

    const_iterator begin() const { return m_objects.begin(); }
    const_iterator end() const { return m_objects.end(); }

    // Deletes every registered object.
    void Clear() { m_objects.clear(); }

private:
    ObjectMap m_objects;
};

}  // namespace Ostrel
