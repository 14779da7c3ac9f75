// A point in time in whole seconds since 1970-01-01 00:00 UTC, shown in
// local time. Documents store it as a signed 32-bit value.
#pragma once

#include "platform/base/CString.h"

#include <cstdint>

class CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(std::int64_t seconds) : m_span(seconds) {}
    CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : m_span(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
    std::int64_t GetTotalSeconds() const { return m_span; }
    LONG GetDays() const { return static_cast<LONG>(m_span / 86400); }
    bool operator==(const CTimeSpan&) const = default;

private:
    std::int64_t m_span = 0;
};

class CTime {
public:
    CTime() = default;
    CTime(std::int64_t time) : m_time(time) {}
    // A local date and time (daylight saving decided by the system when -1).
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    static CTime GetCurrentTime();

    std::int64_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 for Sunday to 7 for Saturday.
    int GetDayOfWeek() const;

    // strftime conversions on the local time.
    CString Format(LPCTSTR format) const;
    CString FormatGmt(LPCTSTR format) const;

    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTotalSeconds()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTotalSeconds()); }
    CTimeSpan operator-(CTime other) const { return CTimeSpan(m_time - other.m_time); }
    auto operator<=>(const CTime&) const = default;

private:
    std::int64_t m_time = 0;
};
