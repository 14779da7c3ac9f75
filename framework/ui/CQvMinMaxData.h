// The limits an edit or a grid column keeps of its own when it is bound to
// no field: a default, a lower and an upper limit, each in force only when
// its flag is set, and a display format. One class per number type; each
// answers the operations of its own type, the others answer 0.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"

// Limit flags.
constexpr WORD QV_LIMIT_UPPER = 0x01;
constexpr WORD QV_LIMIT_LOWER = 0x02;
constexpr WORD QV_LIMIT_DEFAULT = 0x04;

#define QV_MINMAX_GROUP(Type, T)                                                                                 \
    virtual T Get##Type##Default() const { return T(); }                                                        \
    virtual T Get##Type##InitialValue() const { return T(); }                                                   \
    virtual T Get##Type##Lower() const { return T(); }                                                          \
    virtual T Get##Type##Upper() const { return T(); }                                                          \
    virtual void Set##Type##Default(T) {}                                                                       \
    virtual void Set##Type##Lower(T) {}                                                                         \
    virtual void Set##Type##Upper(T) {}                                                                         \
    virtual bool Is##Type##Valid(T) const { return false; }

class CQvMinMaxData : public CObject {
    DECLARE_DYNAMIC(CQvMinMaxData)
public:
    WORD GetFlags() const { return m_wFlags; }
    void SetFlags(WORD flags) { m_wFlags = flags; }
    bool HasLower() const { return (m_wFlags & QV_LIMIT_LOWER) != 0; }
    bool HasUpper() const { return (m_wFlags & QV_LIMIT_UPPER) != 0; }
    const CString& GetFormat() const { return m_strFormat; }
    void SetFormat(LPCTSTR format) { m_strFormat = format ? format : ""; }

    QV_MINMAX_GROUP(Int, int)
    QV_MINMAX_GROUP(Long, LONG)
    QV_MINMAX_GROUP(Float, float)
    QV_MINMAX_GROUP(Double, double)

protected:
    WORD m_wFlags = 0;
    CString m_strFormat;
};

#undef QV_MINMAX_GROUP

// Default, limits, initial value and validity of one type, by the flags.
template <class T>
struct CQvMinMaxLimits {
    T m_default;
    T m_upper;
    T m_lower;

    // The default when set; with both limits the lower one when 0 lies
    // outside them; with one limit that limit when 0 lies beyond it; else 0.
    T InitialValue(WORD flags) const
    {
        if (flags & QV_LIMIT_DEFAULT)
            return m_default;
        const bool lower = (flags & QV_LIMIT_LOWER) != 0;
        const bool upper = (flags & QV_LIMIT_UPPER) != 0;
        if (lower && upper)
            return m_lower > T() || m_upper < T() ? m_lower : T();
        if (lower)
            return m_lower > T() ? m_lower : T();
        if (upper)
            return m_upper < T() ? m_upper : T();
        return T();
    }
    // The default (when set) is valid; else a value must not lie below a
    // set lower limit (a value that is not at least the lower limit, such
    // as a real that is not a number, lies below it) or above a set upper
    // limit.
    bool IsValid(WORD flags, T value) const
    {
        if ((flags & QV_LIMIT_DEFAULT) && value == m_default)
            return true;
        if ((flags & QV_LIMIT_LOWER) && !(value >= m_lower))
            return false;
        if ((flags & QV_LIMIT_UPPER) && value > m_upper)
            return false;
        return true;
    }
};

#define QV_MINMAX_OVERRIDES(Type, T)                                                                             \
    T Get##Type##Default() const override { return m_limits.m_default; }                                        \
    T Get##Type##InitialValue() const override { return m_limits.InitialValue(m_wFlags); }                      \
    T Get##Type##Lower() const override { return m_limits.m_lower; }                                            \
    T Get##Type##Upper() const override { return m_limits.m_upper; }                                            \
    void Set##Type##Default(T value) override { m_limits.m_default = value; }                                   \
    void Set##Type##Lower(T value) override { m_limits.m_lower = value; }                                       \
    void Set##Type##Upper(T value) override { m_limits.m_upper = value; }                                       \
    bool Is##Type##Valid(T value) const override { return m_limits.IsValid(m_wFlags, value); }

class CQvIntMinMaxData : public CQvMinMaxData {
    DECLARE_DYNAMIC(CQvIntMinMaxData)
public:
    QV_MINMAX_OVERRIDES(Int, int)

private:
    CQvMinMaxLimits<int> m_limits{0, 2147483647, -2147483647 - 1};
};

class CQvLongMinMaxData : public CQvMinMaxData {
    DECLARE_DYNAMIC(CQvLongMinMaxData)
public:
    QV_MINMAX_OVERRIDES(Long, LONG)

private:
    CQvMinMaxLimits<LONG> m_limits{0, 2147483647, -2147483647 - 1};
};

class CQvFloatMinMaxData : public CQvMinMaxData {
    DECLARE_DYNAMIC(CQvFloatMinMaxData)
public:
    QV_MINMAX_OVERRIDES(Float, float)

private:
    CQvMinMaxLimits<float> m_limits{0.0f, 3.4028235e38f, -3.4028235e38f};
};

class CQvDoubleMinMaxData : public CQvMinMaxData {
    DECLARE_DYNAMIC(CQvDoubleMinMaxData)
public:
    QV_MINMAX_OVERRIDES(Double, double)

private:
    CQvMinMaxLimits<double> m_limits{0.0, 1.7976931348623157e308, -1.7976931348623157e308};
};

#undef QV_MINMAX_OVERRIDES
