/*
 * Rewrites the settings of fields that a record has already declared and checks names against the
 * other records of a list. The typed functions hand Adjust a lambda with their own setters, so
 * finding the column and giving it flags and format is written once. CheckUniqueName stands apart
 * from them and reads the change flags to decide whether its answer can still refuse a value.
 */
#include "statics/model/StaticsFieldRules.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"

namespace {

// An undeclared field id changes nothing. A null format keeps the display format the field has,
// which is how string fields pass through.
template <class SetValues>
void Adjust(CQvDataExchange& dx, int fieldId, WORD flags, LPCTSTR format, SetValues set)
{
    CQvColInfo* info = dx.m_pInfo->GetColInfo(fieldId);
    if (!info)
        return; // only a field the record declared
    info->SetFlags(flags);
    if (format)
        info->SetDisplayFormat(format);
    set(*info);
}

} // namespace

void AdjustFloatField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<float>& options)
{
    Adjust(dx, fieldId, options.flags, options.format, [&](CQvColInfo& info) {
        info.SetFloatDefault(options.initial);
        info.SetFloatLowerLimit(options.lower);
        info.SetFloatUpperLimit(options.upper);
        info.SetFloatUserLowerLimit(options.userLower);
        info.SetFloatUserUpperLimit(options.userUpper);
    });
}

void AdjustIntField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<int>& options)
{
    Adjust(dx, fieldId, options.flags, options.format, [&](CQvColInfo& info) {
        info.SetIntDefault(options.initial);
        info.SetIntLowerLimit(options.lower);
        info.SetIntUpperLimit(options.upper);
        info.SetIntUserLowerLimit(options.userLower);
        info.SetIntUserUpperLimit(options.userUpper);
    });
}

void AdjustStringField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<CString>& options)
{
    Adjust(dx, fieldId, options.flags, nullptr, [&](CQvColInfo& info) {
        if (options.initial)
            info.SetStringDefault(options.initial);
    });
}

bool CheckUniqueName(CQvRecord& record, int fieldId, const void* value, UINT flags)
{
    const CQvRecordList* list = record.GetOwnerList();
    if (!list)
        return true;
    const bool typedIn = (flags & QV_CHANGE_ECHO) != 0;
    if ((flags & QV_CHANGE_VALIDATE) && typedIn && value)
        return list->IsNameUnique(&record, fieldId, *static_cast<const CString*>(value));
    // After the change the name is read from the record, not from value, and the answer is
    // dropped: the call is made for its message.
    if ((flags & QV_CHANGE_POST_HOOK) && !typedIn)
        list->IsNameUnique(&record, fieldId, record.GetString(fieldId));
    return true;
}
