// The button, modifier and key values that editors see. The windowing layer translates its own events
// into these before they reach the editor manager, so editors never depend on a toolkit's codes.
#pragma once

namespace Ostrel {

// Bits of VmContextEvent::GetFlags(): the buttons held and the modifier keys down during the event.
namespace VmMouseFlags {
inline constexpr unsigned LeftButton = 0x1;
inline constexpr unsigned RightButton = 0x2;
inline constexpr unsigned Shift = 0x4;
inline constexpr unsigned Control = 0x8;
}  // namespace VmMouseFlags

// Key codes of VmContextEvent::GetKeyCode() for key-down and key-up events. Letters and digits are
// their upper-case ASCII codes; onChar events carry the character itself.
namespace VmKeyCode {
inline constexpr unsigned Back = 0x08;
inline constexpr unsigned Tab = 0x09;
inline constexpr unsigned Return = 0x0D;
inline constexpr unsigned Shift = 0x10;
inline constexpr unsigned Control = 0x11;
inline constexpr unsigned Escape = 0x1B;
inline constexpr unsigned Space = 0x20;
inline constexpr unsigned Left = 0x25;
inline constexpr unsigned Up = 0x26;
inline constexpr unsigned Right = 0x27;
inline constexpr unsigned Down = 0x28;
inline constexpr unsigned Delete = 0x2E;
}  // namespace VmKeyCode

}  // namespace Ostrel
