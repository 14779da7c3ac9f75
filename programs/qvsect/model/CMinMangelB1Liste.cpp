#include "programs/qvsect/model/CMinMangelB1Liste.h"

#include "framework/model/CQvRecord.h"

IMPLEMENT_SERIAL(CMinMangelB1Liste, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

int CMinMangelB1Liste::AddShortfall(UINT textId, int span, float distance, float value)
{
    const POSITION pos = AddTail(nullptr);
    CQvRecord* row = pos ? GetRecordAt(pos) : nullptr;
    if (!row)
        return 0;
    row->PutInt(span, UM_SPAN);
    row->PutFloat(distance, UM_DISTANCE);
    row->PutInt(static_cast<int>(textId), UM_REQUIREMENT);
    row->SetFloat(value, QV_CHANGE_POST_HOOK, nullptr, UM_VALUE);
    return 1;
}

int CMinMangelB1Liste::GetCalcStateVirtual() const
{
    return GetCount() == 0 ? 1 : 0;
}
