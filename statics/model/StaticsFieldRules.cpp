#include "statics/model/StaticsFieldRules.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"

bool IsWithinFieldLimits(const CQvRecord& record, int fieldId, const void* value)
{
    const CQvColInfo* info = record.GetRecordInfo()->GetColInfo(fieldId);
    if (!info || !value)
        return true;
    switch (info->GetType()) {
    case QV_TYPE_BYTE:
        return info->IsByteValid(*static_cast<const BYTE*>(value));
    case QV_TYPE_INT:
        return info->IsIntValid(*static_cast<const int*>(value));
    case QV_TYPE_LONG:
        return info->IsLongValid(*static_cast<const LONG*>(value));
    case QV_TYPE_FLOAT:
        return info->IsFloatValid(*static_cast<const float*>(value));
    case QV_TYPE_DOUBLE:
        return info->IsDoubleValid(*static_cast<const double*>(value));
    default:
        return true;
    }
}

namespace {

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

void AdjustFloatField(CQvDataExchange& dx, int fieldId, const QvFieldSpec<float>& spec)
{
    Adjust(dx, fieldId, spec.flags, spec.format, [&](CQvColInfo& info) {
        info.SetFloatDefault(spec.initial);
        info.SetFloatLowerLimit(spec.lower);
        info.SetFloatUpperLimit(spec.upper);
        info.SetFloatUserLowerLimit(spec.userLower);
        info.SetFloatUserUpperLimit(spec.userUpper);
    });
}

void AdjustIntField(CQvDataExchange& dx, int fieldId, const QvFieldSpec<int>& spec)
{
    Adjust(dx, fieldId, spec.flags, spec.format, [&](CQvColInfo& info) {
        info.SetIntDefault(spec.initial);
        info.SetIntLowerLimit(spec.lower);
        info.SetIntUpperLimit(spec.upper);
        info.SetIntUserLowerLimit(spec.userLower);
        info.SetIntUserUpperLimit(spec.userUpper);
    });
}

void AdjustStringField(CQvDataExchange& dx, int fieldId, const QvFieldSpec<CString>& spec)
{
    Adjust(dx, fieldId, spec.flags, nullptr, [&](CQvColInfo& info) {
        if (spec.initial)
            info.SetStringDefault(spec.initial);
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
    if ((flags & QV_CHANGE_POST_HOOK) && !typedIn)
        list->IsNameUnique(&record, fieldId, record.GetString(fieldId));
    return true;
}
