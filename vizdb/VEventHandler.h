// Mouse and keyboard events handed to scene items: the context of one event and the handler a pickable
// item implements. The defaults do nothing but accept a click.
#pragma once

#include <string>

#include "core/math/Vector2.h"

namespace Ostrel {

class VEventContext {
public:
    VEventContext() : m_mousePoint(0.0, 0.0) {}
    explicit VEventContext(const VMath::Vector2& mousePoint) : m_mousePoint(mousePoint) {}

    const VMath::Vector2& GetMousePoint() const { return m_mousePoint; }
    void SetMousePoint(const VMath::Vector2& point) { m_mousePoint = point; }
    // The command a clicked item asks the view to run; empty when none.
    const std::wstring& GetCommandName() const { return m_commandName; }
    void SetCommandName(const std::wstring& name) { m_commandName = name; }

private:
    VMath::Vector2 m_mousePoint;
    std::wstring m_commandName;
};

class VEventHandler {
public:
    VEventHandler() = default;
    VEventHandler(const VEventHandler&) = default;
    VEventHandler& operator=(const VEventHandler&) = default;
    virtual ~VEventHandler() = default;

    virtual void OnMouseOver(VEventContext&) {}
    virtual void OnMouseLeave(VEventContext&) {}
    virtual void OnSetFocuse(VEventContext&) {}
    virtual void OnKillFocuse(VEventContext&) {}
    // True: the click is accepted (click selection relies on it).
    virtual bool OnLButtonClick(VEventContext&) { return true; }
    virtual void OnChar(VEventContext&, unsigned int /*key*/) {}
};

}  // namespace Ostrel
