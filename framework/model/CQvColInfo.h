// The descriptors of the fields of a record class: one column info per
// declared field, with its type, flags, calculation mask, the member's
// offset in the record, and by type a display format, a default and limits.
// The classes form one flat interface: every class answers every group of
// operations, those of other types with neutral values.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"

// Field type codes, as the record model and the document file use them.
enum QvFieldType : WORD {
    // The codes are written out because document files hold them: renumbering one would change the
    // meaning of existing files.
    QV_TYPE_BYTE = 0,
    QV_TYPE_BOOL = 1,
    QV_TYPE_INT = 2,
    QV_TYPE_LONG = 3,
    QV_TYPE_FLOAT = 4,
    QV_TYPE_DOUBLE = 5,
    QV_TYPE_STRING = 6,
    QV_TYPE_TIME = 7,
    QV_TYPE_PTR = 8
};

// Field flags.
constexpr WORD QV_FIELD_HAS_DEFAULT = 0x0001;
// A stored limit counts only while its bit is set; the value 0 alone does not mean that there is
// no limit.
constexpr WORD QV_FIELD_HAS_LOWER = 0x0002;
constexpr WORD QV_FIELD_HAS_UPPER = 0x0004;
constexpr WORD QV_FIELD_HAS_USER_LOWER = 0x0008;
constexpr WORD QV_FIELD_HAS_USER_UPPER = 0x0010;
constexpr WORD QV_FIELD_NEGATED = 0x0040;      // shown and entered with the opposite sign
constexpr WORD QV_FIELD_STRING_ID = 0x0080;    // the value is a string-table id
constexpr WORD QV_FIELD_KIND = 0x0100;         // an int field that selects the record's kind; not copied
constexpr WORD QV_FIELD_OPTIONAL_PTR = 0x0200; // a pointer that is not resolved on reading
constexpr WORD QV_FIELD_ABOVE_ONE = 0x0400;    // values above 1 are marked
// The bits a user-limits text sets or clears.
constexpr WORD QV_FIELD_USER_BITS = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;

// The neutral versions for one type group, with names pasted together: Byte gives
// GetByteStoredDefault and so on. On a column of another type the getters answer zero, the setters
// do nothing and the validity test refuses every value, so a call for the wrong type passes
// silently; choose the group by GetType. Names and signatures must stay in step with
// QV_COLINFO_NUMERIC_OVERRIDES, or the overrides there will not compile.
#define QV_COLINFO_NUMERIC_GROUP(Group, T)                                                                         \
    virtual T Get##Group##StoredDefault() const { return T(); }                                                 \
    virtual T Get##Group##InitialValue() const { return T(); }                                                  \
    virtual T Get##Group##EffectiveLowerLimit() const { return T(); }                                           \
    virtual T Get##Group##EffectiveUpperLimit() const { return T(); }                                           \
    virtual T Get##Group##LowerLimit() const { return T(); }                                                    \
    virtual T Get##Group##UpperLimit() const { return T(); }                                                    \
    virtual T Get##Group##UserLowerLimit() const { return T(); }                                                \
    virtual T Get##Group##UserUpperLimit() const { return T(); }                                                \
    virtual void Set##Group##Default(T) {}                                                                      \
    virtual void Set##Group##LowerLimit(T) {}                                                                   \
    virtual void Set##Group##UpperLimit(T) {}                                                                   \
    virtual void Set##Group##UserLowerLimit(T) {}                                                               \
    virtual void Set##Group##UserUpperLimit(T) {}                                                               \
    virtual bool Is##Group##Valid(T) const { return false; }

// Common state and the flat interface. Code that walks a record's fields can hold pointers to this
// class and needs no cast to the concrete one. A derived class overrides just its own group, so
// what it leaves out keeps the neutral answer.
class CQvColInfo : public CObject {
    DECLARE_DYNAMIC(CQvColInfo)
public:
    // Type and offset have no setter and keep the values given here. Flags and calculation mask
    // start at 0, so a new column has no default and no limits in force until SetFlags or Parse
    // turns them on.
    CQvColInfo(WORD type, int offset) : m_wType(type), m_nOffset(offset) {}

    WORD GetType() const { return m_wType; }
    WORD GetFlags() const { return m_wFlags; }
    // Replaces the whole word, including the declared limit bits, where Parse changes just the
    // default and user limit bits.
    void SetFlags(WORD flags) { m_wFlags = flags; }
    WORD GetCalcMask() const { return m_wCalcMask; }
    void SetCalcMask(WORD mask) { m_wCalcMask = mask; }
    int GetOffset() const { return m_nOffset; }
    // True for a declared or a user limit. Ask this before using an effective limit, which is a
    // plain stored value when no bit is set.
    bool HasLowerLimit() const { return (m_wFlags & (QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER)) != 0; }
    bool HasUpperLimit() const { return (m_wFlags & (QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_UPPER)) != 0; }

    // The user-limits text: Parse takes the flags word's default and user
    // limit bits, the default and the user limits from it and answers true;
    // a text that does not hold all of them changes nothing and answers
    // false. Format writes them (the whole flags word).
    virtual bool Parse(LPCTSTR text) { (void)text; return false; }
    // An empty text pairs with the base Parse, which refuses all input: a column class that
    // overrides neither has no user-limits text.
    virtual void Format(CString& out) const { out.Empty(); }
    virtual CString GetDisplayFormat() const { return CString(); }
    virtual void SetDisplayFormat(LPCTSTR format) { (void)format; }

    QV_COLINFO_NUMERIC_GROUP(Byte, BYTE)
    virtual int GetBoolStoredDefault() const { return 0; }
    virtual int GetBoolInitialValue() const { return 0; }
    virtual void SetBoolDefault(int) {}
    QV_COLINFO_NUMERIC_GROUP(Int, int)
    QV_COLINFO_NUMERIC_GROUP(Long, LONG)
    QV_COLINFO_NUMERIC_GROUP(Float, float)
    QV_COLINFO_NUMERIC_GROUP(Double, double)
    virtual CString GetStringStoredDefault() const { return CString(); }
    virtual CString GetStringInitialValue() const { return CString(); }
    virtual void SetStringDefault(LPCTSTR) {}
    virtual CTime GetTimeStoredDefault() const { return CTime(0); }
    virtual CTime GetTimeInitialValue() const { return CTime(0); }
    // Nothing is kept here, and CQvTimeColInfo does not override it, so a time column's default
    // stays CTime(0).
    virtual void SetTimeDefault(const CTime&) {}

protected:
    WORD m_wType;
    // Defaults and limits in the derived classes are stored whether or not their bits are set
    // here; this word decides which ones apply.
    WORD m_wFlags = 0;
    WORD m_wCalcMask = 0;
    int m_nOffset;
};

#undef QV_COLINFO_NUMERIC_GROUP

// The numeric column infos: a display format, then default and limits.
class CQvNumColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvNumColInfo)
public:
    CQvNumColInfo(WORD type, int offset, LPCTSTR defaultFormat) : CQvColInfo(type, offset), m_strFormat(defaultFormat) {}

    CString GetDisplayFormat() const override { return m_strFormat; }
    void SetDisplayFormat(LPCTSTR format) override { m_strFormat = format; }

protected:
    // Not used by Parse and Format, whose formats are fixed, so changing it leaves the user-limits
    // text as it is.
    CString m_strFormat;
};

// Default, limits, initial value and validity of one numeric type.
template <class T>
class CQvNumLimits {
public:
    T m_default{};
    T m_lower{};
    T m_upper{};
    // Kept apart from the declared limits, so clearing a user bit brings a declared limit back
    // into force.
    T m_userLower{};
    T m_userUpper{};

    // The user limit replaces the declared one and is not combined with it: declared 0 and user -5
    // give -5, a wider range. With neither bit set the answer is m_lower, which is then no limit.
    T EffectiveLower(WORD flags) const { return (flags & QV_FIELD_HAS_USER_LOWER) ? m_userLower : m_lower; }
    T EffectiveUpper(WORD flags) const { return (flags & QV_FIELD_HAS_USER_UPPER) ? m_userUpper : m_upper; }
    T InitialValue(WORD flags) const;
    bool IsValid(WORD flags, T value) const;
};

// Gives one concrete class its group of overrides, the limits object and the declarations of Parse
// and Format, which the class must define. Setters store the value and leave the flags alone:
// SetIntLowerLimit(5) has no effect on IsIntValid until QV_FIELD_HAS_LOWER is set. The flags are
// read on every call, so a change made by SetFlags takes effect at once. The macro ends in public
// so that the class goes on with open access.
#define QV_COLINFO_NUMERIC_OVERRIDES(Group, T)                                                                     \
    T Get##Group##StoredDefault() const override { return m_limits.m_default; }                                   \
    T Get##Group##InitialValue() const override { return m_limits.InitialValue(m_wFlags); }                       \
    T Get##Group##EffectiveLowerLimit() const override { return m_limits.EffectiveLower(m_wFlags); }              \
    T Get##Group##EffectiveUpperLimit() const override { return m_limits.EffectiveUpper(m_wFlags); }              \
    T Get##Group##LowerLimit() const override { return m_limits.m_lower; }                                        \
    T Get##Group##UpperLimit() const override { return m_limits.m_upper; }                                        \
    T Get##Group##UserLowerLimit() const override { return m_limits.m_userLower; }                                \
    T Get##Group##UserUpperLimit() const override { return m_limits.m_userUpper; }                                \
    void Set##Group##Default(T value) override { m_limits.m_default = value; }                                    \
    void Set##Group##LowerLimit(T value) override { m_limits.m_lower = value; }                                   \
    void Set##Group##UpperLimit(T value) override { m_limits.m_upper = value; }                                   \
    void Set##Group##UserLowerLimit(T value) override { m_limits.m_userLower = value; }                           \
    void Set##Group##UserUpperLimit(T value) override { m_limits.m_userUpper = value; }                           \
    bool Is##Group##Valid(T value) const override { return m_limits.IsValid(m_wFlags, value); }                   \
    bool Parse(LPCTSTR text) override;                                                                            \
    void Format(CString& out) const override;                                                                     \
                                                                                                                  \
private:                                                                                                          \
    CQvNumLimits<T> m_limits;                                                                                     \
                                                                                                                  \
public:

class CQvByteColInfo : public CQvNumColInfo {
    DECLARE_DYNAMIC(CQvByteColInfo)
public:
    // %i suits a BYTE because it is promoted to int in a variable argument list.
    explicit CQvByteColInfo(int offset) : CQvNumColInfo(QV_TYPE_BYTE, offset, "%i") {}
    QV_COLINFO_NUMERIC_OVERRIDES(Byte, BYTE)
};

class CQvIntColInfo : public CQvNumColInfo {
    DECLARE_DYNAMIC(CQvIntColInfo)
public:
    explicit CQvIntColInfo(int offset) : CQvNumColInfo(QV_TYPE_INT, offset, "%i") {}
    QV_COLINFO_NUMERIC_OVERRIDES(Int, int)
};

class CQvLongColInfo : public CQvNumColInfo {
    DECLARE_DYNAMIC(CQvLongColInfo)
public:
    explicit CQvLongColInfo(int offset) : CQvNumColInfo(QV_TYPE_LONG, offset, "%li") {}
    QV_COLINFO_NUMERIC_OVERRIDES(Long, LONG)
};

class CQvFloatColInfo : public CQvNumColInfo {
    DECLARE_DYNAMIC(CQvFloatColInfo)
public:
    explicit CQvFloatColInfo(int offset) : CQvNumColInfo(QV_TYPE_FLOAT, offset, "%f") {}
    QV_COLINFO_NUMERIC_OVERRIDES(Float, float)
};

// Double fields: the record model carries the type everywhere; a class
// declares one with DefineDoubleField.
class CQvDoubleColInfo : public CQvNumColInfo {
    DECLARE_DYNAMIC(CQvDoubleColInfo)
public:
    // printf treats %lf like %f, so both real types display six decimals until another format is
    // set.
    explicit CQvDoubleColInfo(int offset) : CQvNumColInfo(QV_TYPE_DOUBLE, offset, "%lf") {}
    QV_COLINFO_NUMERIC_OVERRIDES(Double, double)
};

#undef QV_COLINFO_NUMERIC_OVERRIDES

// Holds a default only: no limits, and no user-limits text, as Parse and Format are not
// overridden.
class CQvBoolColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvBoolColInfo)
public:
    explicit CQvBoolColInfo(int offset) : CQvColInfo(QV_TYPE_BOOL, offset) {}

    int GetBoolStoredDefault() const override { return m_nDefault; }
    int GetBoolInitialValue() const override { return (m_wFlags & QV_FIELD_HAS_DEFAULT) ? m_nDefault : 0; }
    void SetBoolDefault(int value) override { m_nDefault = value; }

private:
    int m_nDefault = 0;
};

class CQvStringColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvStringColInfo)
public:
    explicit CQvStringColInfo(int offset) : CQvColInfo(QV_TYPE_STRING, offset) {}

    bool Parse(LPCTSTR text) override;
    void Format(CString& out) const override;
    CString GetStringStoredDefault() const override { return m_strDefault; }
    // An empty string until the default bit is set; GetStringStoredDefault answers the stored text
    // regardless.
    CString GetStringInitialValue() const override
    {
        return (m_wFlags & QV_FIELD_HAS_DEFAULT) ? m_strDefault : CString();
    }
    void SetStringDefault(LPCTSTR text) override { m_strDefault = text; }

private:
    CString m_strDefault;
};

// Time fields: no default, cleared to 0.
class CQvTimeColInfo : public CQvColInfo {
    // Adds only the type code, so every operation, Parse included, gives the neutral answer.
    DECLARE_DYNAMIC(CQvTimeColInfo)
public:
    explicit CQvTimeColInfo(int offset) : CQvColInfo(QV_TYPE_TIME, offset) {}
};

// Like the time column it adds only its type code; the flags, mask and offset of the base are all
// it carries.
class CQvPtrColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvPtrColInfo)
public:
    explicit CQvPtrColInfo(int offset) : CQvColInfo(QV_TYPE_PTR, offset) {}
};
