// Equips views of one kind: a view names its display manager, and its initialisation asks that
// manager for the camera controller, context and state. Managers are registered by name.
#pragma once

#include <string>

namespace Ostrel {

class VmCameraControler;
class VmView;
class VmViewContext;
class VmViewState;

class VmDisplayManager {
public:
    explicit VmDisplayManager(const std::wstring& name) : m_name(name) {}
    VmDisplayManager(const VmDisplayManager&) = delete;
    VmDisplayManager& operator=(const VmDisplayManager&) = delete;
    virtual ~VmDisplayManager() = default;

    const std::wstring& GetName() const { return m_name; }

    // Takes the manager; false for null or a name already registered (the caller deletes it).
    static bool Register(VmDisplayManager* manager);
    // Deletes the manager of that name; false when none is registered.
    static bool Unregister(const std::wstring& name);
    static VmDisplayManager* Find(const std::wstring& name);

    // New objects for the view, owned by it; null for a view this manager does not equip.
    virtual VmCameraControler* CreateCameraControler(VmView* view) = 0;
    virtual VmViewContext* CreateViewContext(VmView* view) = 0;
    virtual VmViewState* CreateViewState(VmView* view) = 0;

private:
    std::wstring m_name;
};

}  // namespace Ostrel
