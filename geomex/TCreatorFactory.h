// Registry of creators by key, shared by the builder and the constraint factories. Keys are compared
// exactly (case-sensitive); the factory owns every creator it accepted.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace Ostrel {

template <class Creator>
class TCreatorFactory {
public:
    TCreatorFactory() = default;
    TCreatorFactory(const TCreatorFactory&) = delete;
    TCreatorFactory& operator=(const TCreatorFactory&) = delete;

    // False when the key is taken or the creator is null: the caller keeps (and deletes) the creator.
    bool AddCreator(const std::wstring& key, Creator* creator)
    {
        if (!creator || m_creators.count(key) != 0)
            return false;
        m_creators.emplace(key, std::unique_ptr<Creator>(creator));
        return true;
    }

    Creator* GetCreator(const std::wstring& key) const
    {
        auto it = m_creators.find(key);
        return it == m_creators.end() ? nullptr : it->second.get();
    }

    // Deletes the creator of key; an unknown key changes nothing.
    void RemoveCreator(const std::wstring& key) { m_creators.erase(key); }

private:
    std::map<std::wstring, std::unique_ptr<Creator>> m_creators;
};

}  // namespace Ostrel
