// Display texts of CQvRecord fields.
#include "framework/model/CQvRecord.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/StringTable.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Shown by the numeric formatters in place of a stored value they treat as reserved, or of a NaN.
constexpr LPCTSTR kNotShown = "****";

CString YesNo(int value)
{
    return CString(value ? "Ja" : "Nei");
}

// A byte or int field's value as text: the string of base id + value with
// flag 0x10, the string of the value for a field flagged 0x80, else Ja/Nei.
CString ChoiceText(int value, int flags, int baseId, WORD fieldFlags)
{
    // The caller's flag is tested first and wins over the field's own. Only this case adds baseId:
    // base 500 and value 2 load string 502, while a field flagged QV_FIELD_STRING_ID with value 2
    // loads string 2.
    if (flags & QV_FORMAT_STRING_ID)
        return LoadStringText(static_cast<UINT>(baseId + value));
    if (fieldFlags & QV_FIELD_STRING_ID)
        return LoadStringText(static_cast<UINT>(value));
    return YesNo(value);
}

} // namespace

// Picks the formatter by the declared type. The text is emptied first, so an undeclared field or
// an unhandled type leaves it empty. A byte field goes through ChoiceText here and shows a string
// or Ja/Nei; FormatByte gives its digits.
void CQvRecord::FormatField(CString& text, int fieldId, int flags, int baseId) const
{
    text.Empty();
    const CQvColInfo* info = GetRecordInfo()->GetColInfo(fieldId);
    if (!info)
        return;
    // Used by the choice and bool cases, where a field without a valid state counts as 0: a bool
    // shows Nei, and a choice with a base id loads the base string itself. The number formatters
    // make the same test themselves.
    const bool valid = IsCalcStateValid(fieldId);
    switch (info->GetType()) {
    case QV_TYPE_BYTE:
        text = ChoiceText(valid ? GetByte(fieldId) : 0, flags, baseId, info->GetFlags());
        break;
    case QV_TYPE_BOOL:
        text = YesNo(valid ? GetInt(fieldId) : 0);
        break;
    case QV_TYPE_INT:
        // An int is a choice only when one of the two string flags is set. Without this test
        // ChoiceText would fall through to YesNo, and a plain 7 would show as Ja.
        if ((flags & QV_FORMAT_STRING_ID) || (info->GetFlags() & QV_FIELD_STRING_ID))
            text = ChoiceText(valid ? GetInt(fieldId) : 0, flags, baseId, info->GetFlags());
        else
            FormatInt(text, fieldId, flags);
        break;
    case QV_TYPE_LONG:
        FormatLong(text, fieldId, flags);
        break;
    case QV_TYPE_FLOAT:
        FormatFloat(text, fieldId, flags);
        break;
    case QV_TYPE_DOUBLE:
        FormatDouble(text, fieldId, flags);
        break;
    case QV_TYPE_STRING:
        text = GetString(fieldId);
        break;
    case QV_TYPE_TIME:
        FormatTime(text, fieldId, flags);
        break;
    case QV_TYPE_PTR:
        FormatRecordPtr(text, fieldId);
        break;
    default:
        break;
    }
}

// Shows the byte as digits with a fixed format. Neither the field's display format nor
// QV_FIELD_NEGATED is consulted, and no value is reserved.
void CQvRecord::FormatByte(CString& text, int fieldId, int flags) const
{
    const int value = IsCalcStateValid(fieldId) ? GetByte(fieldId) : 0;
    CQvCountrySettings::Instance().FormatInt(value, text, "%i", (flags & QV_FORMAT_GROUP) != 0, 0);
}

void CQvRecord::FormatInt(CString& text, int fieldId, int flags) const
{
    int value = IsCalcStateValid(fieldId) ? GetInt(fieldId) : 0;
    // Both ends are reserved and tested on the stored value, before any change of sign.
    if (value == INT_MAX || value == -INT_MAX) {
        text = kNotShown;
        return;
    }
    // INT_MIN keeps its sign because its positive counterpart does not fit in an int and negating
    // it would overflow. A stored 5 in a negated field shows as -5.
    if ((GetFieldFlags(fieldId) & QV_FIELD_NEGATED) && value != INT_MIN)
        value = -value;
    CQvCountrySettings::Instance().FormatInt(value, text, GetRecordInfo()->GetFieldFormat(fieldId),
                                             (flags & QV_FORMAT_GROUP) != 0, 0);
}

void CQvRecord::FormatLong(CString& text, int fieldId, int flags) const
{
    LONG value = IsCalcStateValid(fieldId) ? GetLong(fieldId) : 0;
    // Only INT_MAX is reserved here; -INT_MAX is formatted as a number.
    if (value == INT_MAX) {
        text = kNotShown;
        return;
    }
    if ((GetFieldFlags(fieldId) & QV_FIELD_NEGATED) && value != INT_MIN)
        value = -value;
    CQvCountrySettings::Instance().FormatLong(value, text, GetRecordInfo()->GetFieldFormat(fieldId),
                                              (flags & QV_FORMAT_GROUP) != 0, 0);
}

void CQvRecord::FormatFloat(CString& text, int fieldId, int flags) const
{
    float value = IsCalcStateValid(fieldId) ? GetFloat(fieldId) : 0.0f;
    // NaN compares unequal to everything, itself included, so the two comparisons cannot catch it
    // and isnan is needed.
    if (value == FLT_MAX || value == -FLT_MAX || std::isnan(value)) {
        text = kNotShown;
        return;
    }
    // A zero shows without a sign, whichever way it is turned.
    if ((GetFieldFlags(fieldId) & QV_FIELD_NEGATED) && value != 0.0f)
        value = -value;
    CQvCountrySettings::Instance().FormatFloat(value, text, GetRecordInfo()->GetFieldFormat(fieldId),
                                               (flags & QV_FORMAT_GROUP) != 0, 0);
}

void CQvRecord::FormatDouble(CString& text, int fieldId, int flags) const
{
    double value = IsCalcStateValid(fieldId) ? GetDouble(fieldId) : 0.0;
    if (value == DBL_MAX || value == -DBL_MAX || std::isnan(value)) {
        text = kNotShown;
        return;
    }
    // Turning 0.0 would give -0.0, which printf-style formats print with a minus sign. A stored
    // 2.5 becomes -2.5.
    if ((GetFieldFlags(fieldId) & QV_FIELD_NEGATED) && value != 0.0)
        value = -value;
    CQvCountrySettings::Instance().FormatDouble(value, text, GetRecordInfo()->GetFieldFormat(fieldId),
                                                (flags & QV_FORMAT_GROUP) != 0, 0);
}

void CQvRecord::FormatTime(CString& text, int fieldId, int flags) const
{
    const CQvCountrySettings& settings = CQvCountrySettings::Instance();
    const CTime time = GetTime(fieldId);
    text.Empty();
    // The short date wins when both date flags are set. With no date flag the text stays empty, so
    // the time, if asked for, stands alone.
    if (flags & QV_FORMAT_SHORT_DATE)
        settings.FormatDate(time, text, settings.GetShortDateFormat());
    else if (flags & QV_FORMAT_LONG_DATE)
        settings.FormatDate(time, text, settings.GetLongDateFormat());
    if (flags & QV_FORMAT_TIME) {
        // The clock goes into its own string so that the date already in text is kept, whatever
        // the settings' FormatTime does with its output.
        CString clock;
        settings.FormatTime(time, clock);
        if (!text.IsEmpty())
            text += ' ';
        text += clock;
    }
}

// Shows a pointer as the target's position in its list counted from 1, so index 0 gives "1". A
// null pointer leaves the text empty.
void CQvRecord::FormatRecordPtr(CString& text, int fieldId) const
{
    text.Empty();
    if (const CQvRecord* target = GetRecordPtr(fieldId))
        text.Format("%d", target->GetIndexInList() + 1);
}
