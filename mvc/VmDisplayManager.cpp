// The process's display managers by name, compiled once here so every library sees the same ones.
#include "mvc/VmDisplayManager.h"

#include <map>
#include <memory>

namespace Ostrel {

namespace {

std::map<std::wstring, std::unique_ptr<VmDisplayManager>>& managers()
{
    static std::map<std::wstring, std::unique_ptr<VmDisplayManager>> registered;
    return registered;
}

}  // namespace

bool VmDisplayManager::Register(VmDisplayManager* manager)
{
    if (!manager || managers().count(manager->GetName()))
        return false;
    managers()[manager->GetName()].reset(manager);
    return true;
}

bool VmDisplayManager::Unregister(const std::wstring& name)
{
    return managers().erase(name) > 0;
}

VmDisplayManager* VmDisplayManager::Find(const std::wstring& name)
{
    auto found = managers().find(name);
    return found == managers().end() ? nullptr : found->second.get();
}

}  // namespace Ostrel
