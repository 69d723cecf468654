// The library's start-up: its document commands, registered with the command manager in a fixed
// order while the library loads, and the display manager, registered while the library is loaded.
#pragma once

namespace Ostrel {

class VmDisplayManager3d;

// Runs the whole command table: each command is made and registered under its name, and one the
// manager refuses is deleted. Answers how many were registered; nothing thrown leaves it.
int VmRegisterDesignDataCommands();

// In place of the library's application object: registers a new display manager and, when it goes,
// unregisters it, but only while that one is still the manager registered under its name. A refused
// manager is deleted.
class VmDesignDataLibrary {
public:
    VmDesignDataLibrary();
    ~VmDesignDataLibrary();
    VmDesignDataLibrary(const VmDesignDataLibrary&) = delete;
    VmDesignDataLibrary& operator=(const VmDesignDataLibrary&) = delete;

    bool IsRegistered() const { return m_manager != nullptr; }

private:
    VmDisplayManager3d* m_manager = nullptr;
};

}  // namespace Ostrel
