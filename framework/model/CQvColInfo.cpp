/*
 * Works out initial values and validity for numeric columns, and turns the default and user limits
 * of a numeric or string column into one line of text and back. Each Parse reads into locals first
 * and touches the object only when the text has matched, so a refused text leaves the column as it
 * was. It then merges the user bits into the flags word and stores the values through the setters;
 * Format writes the same fields in the same order.
 */
#include "framework/model/CQvColInfo.h"

#include <cstdio>
#include <type_traits>

// The second argument must name the direct base given in the header, since IsKindOf climbs this
// chain.
IMPLEMENT_DYNAMIC(CQvColInfo, CObject)
IMPLEMENT_DYNAMIC(CQvNumColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvByteColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvIntColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvLongColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvFloatColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvDoubleColInfo, CQvNumColInfo)
IMPLEMENT_DYNAMIC(CQvBoolColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvStringColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvTimeColInfo, CQvColInfo)
IMPLEMENT_DYNAMIC(CQvPtrColInfo, CQvColInfo)

template <class T>
T CQvNumLimits<T>::InitialValue(WORD flags) const
{
    // A default wins even when it lies outside the limits.
    if (flags & QV_FIELD_HAS_DEFAULT)
        return m_default;
    const bool hasLower = (flags & (QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER)) != 0;
    const bool hasUpper = (flags & (QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_UPPER)) != 0;
    const T lower = EffectiveLower(flags);
    const T upper = EffectiveUpper(flags);
    // An unsigned type cannot go below 0, so a lower limit is the allowed value nearest to 0, and
    // an upper limit alone still admits 0.
    if constexpr (std::is_unsigned_v<T>) {
        return hasLower ? lower : T();
    } else {
        // Zero is preferred when the range holds it: -10 to 10 gives 0, 5 to 10 gives 5, and -10
        // to -5 gives the lower end, -10.
        if (hasLower && hasUpper)
            return lower > 0 || upper < 0 ? lower : T();
        if (hasLower)
            return lower > 0 ? lower : T();
        if (hasUpper)
            return upper < 0 ? upper : T();
        return T();
    }
}

template <class T>
bool CQvNumLimits<T>::IsValid(WORD flags, T value) const
{
    // The default is valid even outside the limits, which matches InitialValue handing it out
    // unchecked.
    if ((flags & QV_FIELD_HAS_DEFAULT) && value == m_default)
        return true;
    if ((flags & (QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER)) && value < EffectiveLower(flags))
        return false;
    if (flags & (QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_UPPER)) {
        // Comparisons with NaN are false, so value > limit would let one through; the negated <=
        // does not.
        if constexpr (std::is_floating_point_v<T>) {
            if (!(value <= EffectiveUpper(flags))) // a NaN is refused
                return false;
        } else if (value > EffectiveUpper(flags)) {
            return false;
        }
    }
    return true;
}

// The two method bodies live in this source only, so these lines provide them to code that sees
// just the header; a further numeric type needs its own line.
template class CQvNumLimits<BYTE>;
template class CQvNumLimits<int>;
template class CQvNumLimits<float>;
template class CQvNumLimits<double>;

namespace {

WORD WithUserBits(WORD declared, unsigned parsed)
{
    // Only the three user bits come from the text: declared 0x0056 with parsed 0x0009 gives 0x0046
    // | 0x0009 = 0x004F.
    return static_cast<WORD>((declared & ~QV_FIELD_USER_BITS) | (parsed & QV_FIELD_USER_BITS));
}

// "%u,%i,%i,%i": the flags word, the default and the two user limits.
bool ScanWhole(LPCTSTR text, unsigned& flags, int values[3])
{
    // A text that breaks off may already have filled some of the outputs, so callers pass locals.
    // %i also takes hexadecimal and octal forms: 010 is read as 8.
    return text && std::sscanf(text, "%u,%i,%i,%i", &flags, &values[0], &values[1], &values[2]) == 4;
}

bool IsByte(int value)
{
    return value >= 0 && value <= 255;
}

} // namespace

bool CQvByteColInfo::Parse(LPCTSTR text)
{
    unsigned flags = 0;
    int values[3] = {};
    // The range check comes before the casts, as 256 would wrap to 0. It covers a limit whose flag
    // is off too.
    if (!ScanWhole(text, flags, values) || !IsByte(values[0]) || !IsByte(values[1]) || !IsByte(values[2]))
        return false;
    m_wFlags = WithUserBits(m_wFlags, flags);
    SetByteDefault(static_cast<BYTE>(values[0]));
    SetByteUserLowerLimit(static_cast<BYTE>(values[1]));
    SetByteUserUpperLimit(static_cast<BYTE>(values[2]));
    return true;
}

void CQvByteColInfo::Format(CString& out) const
{
    out.Format("%u,%i,%i,%i", static_cast<unsigned>(m_wFlags), static_cast<int>(m_limits.m_default),
               static_cast<int>(m_limits.m_userLower), static_cast<int>(m_limits.m_userUpper));
}

bool CQvIntColInfo::Parse(LPCTSTR text)
{
    unsigned flags = 0;
    int values[3] = {};
    if (!ScanWhole(text, flags, values))
        return false;
    m_wFlags = WithUserBits(m_wFlags, flags);
    SetIntDefault(values[0]);
    SetIntUserLowerLimit(values[1]);
    SetIntUserUpperLimit(values[2]);
    return true;
}

void CQvIntColInfo::Format(CString& out) const
{
    out.Format("%u,%i,%i,%i", static_cast<unsigned>(m_wFlags), m_limits.m_default, m_limits.m_userLower,
               m_limits.m_userUpper);
}

bool CQvLongColInfo::Parse(LPCTSTR text)
{
    unsigned flags = 0;
    int values[3] = {};
    if (!ScanWhole(text, flags, values))
        return false;
    m_wFlags = WithUserBits(m_wFlags, flags);
    SetLongDefault(values[0]);
    SetLongUserLowerLimit(values[1]);
    SetLongUserUpperLimit(values[2]);
    return true;
}

void CQvLongColInfo::Format(CString& out) const
{
    out.Format("%u,%li,%li,%li", static_cast<unsigned>(m_wFlags), static_cast<int>(m_limits.m_default),
               static_cast<int>(m_limits.m_userLower), static_cast<int>(m_limits.m_userUpper));
}

bool CQvFloatColInfo::Parse(LPCTSTR text)
{
    unsigned flags = 0;
    float values[3] = {};
    if (!text || std::sscanf(text, "%u,%f,%f,%f", &flags, &values[0], &values[1], &values[2]) != 4)
        return false;
    m_wFlags = WithUserBits(m_wFlags, flags);
    SetFloatDefault(values[0]);
    SetFloatUserLowerLimit(values[1]);
    SetFloatUserUpperLimit(values[2]);
    return true;
}

void CQvFloatColInfo::Format(CString& out) const
{
    out.Format("%u,%f,%f,%f", static_cast<unsigned>(m_wFlags), static_cast<double>(m_limits.m_default),
               static_cast<double>(m_limits.m_userLower), static_cast<double>(m_limits.m_userUpper));
}

bool CQvDoubleColInfo::Parse(LPCTSTR text)
{
    unsigned flags = 0;
    double values[3] = {};
    // %lf is required here: scanf's %f would store floats into the double array.
    if (!text || std::sscanf(text, "%u,%lf,%lf,%lf", &flags, &values[0], &values[1], &values[2]) != 4)
        return false;
    m_wFlags = WithUserBits(m_wFlags, flags);
    SetDoubleDefault(values[0]);
    SetDoubleUserLowerLimit(values[1]);
    SetDoubleUserUpperLimit(values[2]);
    return true;
}

void CQvDoubleColInfo::Format(CString& out) const
{
    out.Format("%u,%f,%f,%f", static_cast<unsigned>(m_wFlags), m_limits.m_default, m_limits.m_userLower,
               m_limits.m_userUpper);
}

bool CQvStringColInfo::Parse(LPCTSTR text)
{
    unsigned flags = 0;
    int consumed = 0;
    // %n is not counted in the result, hence 1. It gives the offset after the number, where the
    // comma must follow at once: in 1,North West it is 1, the text starts at offset 2 and the
    // default becomes North.
    if (!text || std::sscanf(text, "%u%n", &flags, &consumed) != 1 || text[consumed] != ',')
        return false;
    // The default text runs up to the first blank.
    const char* start = text + consumed + 1;
    const char* end = start;
    while (*end && *end != ' ' && *end != '\t')
        ++end;
    m_wFlags = WithUserBits(m_wFlags, flags);
    SetStringDefault(CString(start, static_cast<int>(end - start)));
    return true;
}

void CQvStringColInfo::Format(CString& out) const
{
    out.Format("%u,%s", static_cast<unsigned>(m_wFlags), m_strDefault.c_str());
}
