// Told by a view when an update asks for its panes to be refreshed; the user interface implements it.
#pragma once

namespace Ostrel {

class VmViewContext;

class VmViewUpdater {
public:
    virtual ~VmViewUpdater() = default;
    // The context is null when the view is going away.
    virtual void Update(VmViewContext* context, unsigned flags) = 0;
};

}  // namespace Ostrel
