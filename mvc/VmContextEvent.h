// One mouse or key event as an editor sees it: the cursor in window pixels, the buttons and modifiers
// held, the key, the wheel turn, the world point the editor manager snapped it to, and a command name
// that a handler may leave for the view to run.
#pragma once

#include <cstdint>
#include <string>

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "mvc/VmInputCodes.h"

namespace Ostrel {

class VmContextEvent {
public:
    VmContextEvent() = default;
    // A mouse event at (x, y) with the VmMouseFlags bits held.
    VmContextEvent(double x, double y, unsigned flags) : m_x(x), m_y(y), m_flags(flags) {}

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    VMath::Vector2 GetScreenPoint() const { return VMath::Vector2(m_x, m_y); }
    // The cursor truncated to whole pixels; a position beyond the int range is clamped and NaN is 0.
    int GetPixelX() const { return ToPixel(m_x); }
    int GetPixelY() const { return ToPixel(m_y); }
    void SetScreenPoint(double x, double y)
    {
        m_x = x;
        m_y = y;
    }

    unsigned GetFlags() const { return m_flags; }
    void SetFlags(unsigned flags) { m_flags = flags; }
    bool IsLeftButtonDown() const { return (m_flags & VmMouseFlags::LeftButton) != 0; }
    bool IsRightButtonDown() const { return (m_flags & VmMouseFlags::RightButton) != 0; }
    bool IsShiftDown() const { return (m_flags & VmMouseFlags::Shift) != 0; }
    bool IsControlDown() const { return (m_flags & VmMouseFlags::Control) != 0; }

    // A VmKeyCode value (key events) or a character (onChar).
    unsigned GetKeyCode() const { return m_keyCode; }
    void SetKeyCode(unsigned keyCode) { m_keyCode = keyCode; }
    unsigned GetRepeatCount() const { return m_repeatCount; }
    void SetRepeatCount(unsigned count) { m_repeatCount = count; }

    // 120 a notch; positive turns away from the user.
    int16_t GetWheelDelta() const { return m_wheelDelta; }
    void SetWheelDelta(int16_t delta) { m_wheelDelta = delta; }

    // Zero and not set until a snap gives the event a point.
    const VMath::Vector3& GetWorldPoint() const { return m_worldPoint; }
    bool HasWorldPoint() const { return m_hasWorldPoint; }
    void SetWorldPoint(const VMath::Vector3& point)
    {
        m_worldPoint = point;
        m_hasWorldPoint = true;
    }

    const std::wstring& GetCommandName() const { return m_commandName; }
    void SetCommandName(const std::wstring& name) { m_commandName = name; }

private:
    static int ToPixel(double value)
    {
        if (!(value == value))
            return 0;
        if (value >= static_cast<double>(INT32_MAX))
            return INT32_MAX;
        if (value <= static_cast<double>(INT32_MIN))
            return INT32_MIN;
        return static_cast<int>(value);
    }

    double m_x = 0.0;
    double m_y = 0.0;
    unsigned m_flags = 0;
    unsigned m_keyCode = 0;
    unsigned m_repeatCount = 0;
    int16_t m_wheelDelta = 0;
    VMath::Vector3 m_worldPoint{0.0, 0.0, 0.0};
    bool m_hasWorldPoint = false;
    std::wstring m_commandName;
};

}  // namespace Ostrel
