// Local wall-clock time that a signal handler can read: localtime_r may take the time-zone lock,
// so the offsets from UTC are captured ahead of time, with the daylight-saving changes to come.
#pragma once

#include <ctime>

namespace Ostrel {

class VmCrashClock {
public:
    struct Fields {
        int month = 1;  // 1..12
        int day = 1;    // 1..31
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    // Records the current time zone's offsets from `from` on for about two years; not signal-safe.
    void Capture(std::time_t from);

    // The local time of `when`; async-signal-safe.
    Fields ToLocal(std::time_t when) const;

private:
    struct Change {
        std::time_t when;
        long offset;  // seconds east of UTC from `when` on
    };
    static constexpr int kMaxChanges = 16;

    long OffsetAt(std::time_t when) const;

    long m_baseOffset = 0;
    Change m_changes[kMaxChanges] = {};
    int m_changeCount = 0;
};

}  // namespace Ostrel
