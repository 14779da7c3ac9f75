/*
 * Converts between a count of seconds and calendar fields through the C library. The constructor
 * goes from local fields to seconds with mktime; the getters and Format go back through
 * LocalParts, working the fields out anew on each call, and FormatGmt uses UTC instead.
 */
#include "platform/base/CTime.h"

#include <ctime>

namespace {

std::tm LocalParts(std::int64_t time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

CString FormatParts(const std::tm& parts, LPCTSTR format)
{
    char buffer[256];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format ? format : "", &parts);
    // strftime returns 0 when the result and its zero do not fit the 256 bytes, which gives an
    // empty string.
    return CString(buffer, static_cast<int>(n));
}

} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = dst;
    // mktime carries fields that are out of range, so January 32 becomes February 1. It returns -1
    // for a time it cannot represent.
    m_time = static_cast<std::int64_t>(std::mktime(&parts));
}

CTime CTime::GetCurrentTime()
{
    return CTime(static_cast<std::int64_t>(std::time(nullptr)));
}

int CTime::GetYear() const { return LocalParts(m_time).tm_year + 1900; }
int CTime::GetMonth() const { return LocalParts(m_time).tm_mon + 1; }
int CTime::GetDay() const { return LocalParts(m_time).tm_mday; }
int CTime::GetHour() const { return LocalParts(m_time).tm_hour; }
int CTime::GetMinute() const { return LocalParts(m_time).tm_min; }
int CTime::GetSecond() const { return LocalParts(m_time).tm_sec; }
int CTime::GetDayOfWeek() const { return LocalParts(m_time).tm_wday + 1; }

CString CTime::Format(LPCTSTR format) const
{
    return FormatParts(LocalParts(m_time), format);
}

CString CTime::FormatGmt(LPCTSTR format) const
{
    const std::time_t t = static_cast<std::time_t>(m_time);
    std::tm parts{};
    gmtime_r(&t, &parts);
    return FormatParts(parts, format);
}
