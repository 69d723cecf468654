// The library's static initialisation, in this order: the display manager's name, the command table's
// first eight entries, the library object that registers the display manager, the table's last entry.
#include "designdata/VmDesignDataRegistration.h"

#include <iterator>
#include <memory>
#include <string>

#include "designdata/VmDisplayManager3d.h"
#include "designdata/VmExportCommand.h"
#include "designdata/VmGroupCommand.h"
#include "designdata/VmImportCommand.h"
#include "designdata/VmPickEditor.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"

namespace Ostrel {

namespace {

const std::wstring g_displayManagerName(VmDisplayManager3d::Name);

template <class T>
VmCommand* Make()
{
    return new T;
}

struct Entry {
    const wchar_t* name;
    VmCommand* (*make)();
};

const Entry g_commands[] = {
    {VmCommandIds::ExportBrep, &Make<VmExportBrepCommand>},
    {VmCommandIds::ExportComponent, &Make<VmExportComponentCommand>},
    {VmCommandIds::Group, &Make<VmGroupCommand>},
    {VmCommandIds::UnGroup, &Make<VmUngroupCommand>},
    {VmCommandIds::Remove, &Make<VmRemoveCommand>},
    {VmCommandIds::ImportBrep, &Make<VmImportBrepCommand>},
    {VmCommandIds::ImportComponent, &Make<VmImportComponentCommand>},
    {VmCommandIds::ImportImage, &Make<VmImportImageCommand>},
    {VmCommandIds::Pick, &Make<VmPickCommand>},
};

constexpr std::size_t g_beforeLibrary = std::size(g_commands) - 1;

int RegisterEntries(std::size_t first, std::size_t last)
{
    int registered = 0;
    for (std::size_t i = first; i < last; ++i) {
        try {
            std::unique_ptr<VmCommand> command(g_commands[i].make());
            if (TSingleton<VmCommandManager>::Instance().registerCommand(g_commands[i].name, command.get())) {
                command.release();
                ++registered;
            }
        } catch (...) {
            // Nothing may leave a static initialiser: a command not registered is missing, the rest stay.
        }
    }
    return registered;
}

}  // namespace

int VmRegisterDesignDataCommands()
{
    return RegisterEntries(0, std::size(g_commands));
}

VmDesignDataLibrary::VmDesignDataLibrary()
{
    try {
        auto manager = std::make_unique<VmDisplayManager3d>();
        if (VmDisplayManager::Register(manager.get()))
            m_manager = manager.release();
    } catch (...) {
        // Views then find no display manager and do not initialise.
    }
}

VmDesignDataLibrary::~VmDesignDataLibrary()
{
    if (m_manager && VmDisplayManager::Find(g_displayManagerName) == m_manager)
        VmDisplayManager::Unregister(g_displayManagerName);
}

namespace {

const int g_firstCommands = RegisterEntries(0, g_beforeLibrary);
const VmDesignDataLibrary g_library;
const int g_lastCommands = RegisterEntries(g_beforeLibrary, std::size(g_commands));

}  // namespace

}  // namespace Ostrel
