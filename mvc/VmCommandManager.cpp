// The command tables and the process's one command manager.
#include "mvc/VmCommandManager.h"

#include "core/base/TSingletonImpl.h"

VM_SINGLETON_INSTANTIATE(Ostrel::VmCommandManager);

namespace Ostrel {

// Deletes the registered commands through their unique_ptr, so a pointer handed out by a find call
// must not be used after this.
VmCommandManager::~VmCommandManager() = default;

bool VmCommandManager::Table::add(const std::wstring& name, VmCommand* command)
{
    // Checked before anything is stored: operator[] below would reach an existing entry, and reset
    // would delete the first command while callers may still hold it.
    if (name.empty() || !command || commands.count(name))
        return false;
    commands[name].reset(command);
    return true;
}

bool VmCommandManager::Table::map(int32_t id, const std::wstring& name)
{
    if (name.empty())
        return false;
    // emplace leaves an existing entry alone and reports that in second. With 7 mapped to Box,
    // mapping 7 to Cone returns false and 7 still means Box.
    return ids.emplace(id, name).second;
}

VmCommand* VmCommandManager::Table::find(const std::wstring& name) const
{
    auto found = commands.find(name);
    return found == commands.end() ? nullptr : found->second.get();
}

std::wstring VmCommandManager::Table::name(int32_t id) const
{
    auto found = ids.find(id);
    return found == ids.end() ? std::wstring() : found->second;
}

bool VmCommandManager::registerCommand(const std::wstring& name, VmCommand* command)
{
    return m_view.add(name, command);
}

bool VmCommandManager::registerSysCommand(const std::wstring& name, VmCommand* command)
{
    return m_system.add(name, command);
}

bool VmCommandManager::mapCommand(int32_t id, const std::wstring& name)
{
    return m_view.map(id, name);
}

bool VmCommandManager::mapSysCommand(int32_t id, const std::wstring& name)
{
    return m_system.map(id, name);
}

VmCommand* VmCommandManager::findCommand(const std::wstring& name) const
{
    return m_view.find(name);
}

VmCommand* VmCommandManager::findCommand(int32_t id) const
{
    // The id is resolved to a name on each call, so an id mapped before its command is registered
    // starts working once it is. An unmapped id gives an empty name, which add refuses, so the
    // result is null.
    return m_view.find(m_view.name(id));
}

VmCommand* VmCommandManager::findSysCommand(const std::wstring& name) const
{
    return m_system.find(name);
}

VmCommand* VmCommandManager::findSysCommand(int32_t id) const
{
    return m_system.find(m_system.name(id));
}

std::wstring VmCommandManager::findCommandName(int32_t id) const
{
    return m_view.name(id);
}

std::wstring VmCommandManager::findSysCommandName(int32_t id) const
{
    return m_system.name(id);
}

}  // namespace Ostrel
