// The process's commands: view commands and system commands (which run without a view) in two
// tables, each by name, and the menu and ribbon ids mapped to names. Reach it as
// TSingleton<VmCommandManager>::Instance(), compiled once in VelMVC so plug-ins fill the same tables.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/base/TSingleton.h"
#include "mvc/VmCommand.h"

namespace Ostrel {

class VmCommandManager {
public:
    VmCommandManager() = default;
    VmCommandManager(const VmCommandManager&) = delete;
    VmCommandManager& operator=(const VmCommandManager&) = delete;
    ~VmCommandManager();

    // Takes the command; false for an empty name, a null command or a name already registered in
    // that table: the first one stays and the caller deletes the refused command.
    bool registerCommand(const std::wstring& name, VmCommand* command);
    bool registerSysCommand(const std::wstring& name, VmCommand* command);

    // Binds an id to a name, registered yet or not (the shell maps ids before the plug-ins load).
    // False for an empty name or an id already mapped in that table: the first mapping stays.
    bool mapCommand(int32_t id, const std::wstring& name);
    bool mapSysCommand(int32_t id, const std::wstring& name);

    VmCommand* findCommand(const std::wstring& name) const;
    VmCommand* findCommand(int32_t id) const;
    VmCommand* findSysCommand(const std::wstring& name) const;
    VmCommand* findSysCommand(int32_t id) const;

    // The name an id is mapped to; empty when none.
    std::wstring findCommandName(int32_t id) const;
    std::wstring findSysCommandName(int32_t id) const;

private:
    struct Table {
        std::map<std::wstring, std::unique_ptr<VmCommand>> commands;
        std::map<int32_t, std::wstring> ids;

        bool add(const std::wstring& name, VmCommand* command);
        bool map(int32_t id, const std::wstring& name);
        VmCommand* find(const std::wstring& name) const;
        std::wstring name(int32_t id) const;
    };

    Table m_view;
    Table m_system;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmCommandManager);
