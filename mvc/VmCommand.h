// A named action of the program. It either runs at once (execute) or hands out an editor that the
// view's editor manager then drives (isReturnEditor, loadEditor). One object serves every view: the
// command route sets the view context for the length of each call.
#pragma once

namespace Ostrel {

class VmCommandRoute;
class VmCommandUI;
class VmEditor;
class VmViewContext;

class VmCommand {
public:
    VmCommand() = default;
    VmCommand(const VmCommand&) = delete;
    VmCommand& operator=(const VmCommand&) = delete;
    virtual ~VmCommand() = default;

    // True: the route runs the command only with a view context.
    virtual bool needViewContext() const { return false; }
    // True when it ran.
    virtual bool execute() { return false; }
    virtual bool isVisible() { return true; }
    virtual bool isEnabled() { return true; }
    virtual bool isChecked() { return false; }
    virtual bool isReturnEditor() { return false; }
    // A new editor, owned by whoever receives it; null when the command has none.
    virtual VmEditor* loadEditor() { return nullptr; }
    // Sets the item's state: enabled when visible and enabled, checked when checked.
    virtual void update(VmCommandUI& ui);

    // The context of the call in progress; null outside the route's calls.
    VmViewContext* getViewContext() const { return m_context; }

private:
    friend class VmCommandRoute;
    VmViewContext* m_context = nullptr;
};

// A command that works on a view: it needs a context and is disabled without one.
class VmViewCommand : public VmCommand {
public:
    bool needViewContext() const override { return true; }
    bool isEnabled() override { return getViewContext() != nullptr; }
};

}  // namespace Ostrel
