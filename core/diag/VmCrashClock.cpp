// Offset table of VmCrashClock and the lock-free conversion of UTC seconds to calendar fields.
#include "core/diag/VmCrashClock.h"

namespace Ostrel {

namespace {

// Prepares a table of UTC offsets so that local time can later be worked out by arithmetic alone.
// Capture samples the offset through OffsetOf once per day and narrows a difference down to the
// second; OffsetAt looks a time up in that table, and ToLocal adds the offset and derives the
// calendar fields. Capture must run before ToLocal, or the result is plain UTC.
long OffsetOf(std::time_t when)
{
    std::tm local{};
    if (!localtime_r(&when, &local))
        return 0;
    return local.tm_gmtoff;
}

}  // namespace

void VmCrashClock::Capture(std::time_t from)
{
    tzset();
    constexpr std::time_t kDay = 24 * 60 * 60;
    constexpr int kDays = 2 * 366;

    m_baseOffset = OffsetOf(from);
    m_changeCount = 0;
    long previous = m_baseOffset;
    for (int i = 1; i <= kDays && m_changeCount < kMaxChanges; ++i) {
        std::time_t after = from + i * kDay;
        long offset = OffsetOf(after);
        if (offset == previous)
            continue;
        // The change lies in (after - kDay, after]: find its first second.
        std::time_t before = after - kDay;
        // Here before has the previous offset and after a different one; halving a day of 86400
        // seconds until they are adjacent takes at most 17 steps.
        while (after - before > 1) {
            std::time_t middle = before + (after - before) / 2;
            if (OffsetOf(middle) == previous)
                before = middle;
            else
                after = middle;
        }
        m_changes[m_changeCount++] = {after, offset};
        previous = offset;
    }
}

long VmCrashClock::OffsetAt(std::time_t when) const
{
    // Entries are in ascending order, so the last one not later than when wins; earlier times get
    // the base offset.
    long offset = m_baseOffset;
    for (int i = 0; i < m_changeCount && m_changes[i].when <= when; ++i)
        offset = m_changes[i].offset;
    return offset;
}

VmCrashClock::Fields VmCrashClock::ToLocal(std::time_t when) const
{
    constexpr long long kDay = 24 * 60 * 60;
    long long local = static_cast<long long>(when) + OffsetAt(when);
    long long days = local / kDay;
    long long seconds = local % kDay;
    // Division truncates toward zero: local -1 gives day 0 and second -1, corrected to day -1 and
    // 86399, which is December 31, 23:59:59.
    if (seconds < 0) {
        seconds += kDay;
        --days;
    }

    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar, 400-year eras).
    long long z = days + 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long dayOfEra = z - era * 146097;
    long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    long long monthIndex = (5 * dayOfYear + 2) / 153;  // March is 0

    Fields fields;
    fields.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    fields.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    fields.hour = static_cast<int>(seconds / 3600);
    fields.minute = static_cast<int>(seconds / 60 % 60);
    fields.second = static_cast<int>(seconds % 60);
    return fields;
}

}  // namespace Ostrel
