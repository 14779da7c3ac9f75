#include "programs/qvbeam/model/CMinMangelKBListe.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvChangeFlags.h"

IMPLEMENT_SERIAL(CMinMangelKBListe, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The fields of a finding (a simple minimum record).
constexpr int kSpan = 0;
constexpr int kPosition = 1;
constexpr int kText = 2;
constexpr int kValue = 3;

} // namespace

CQvRecord* CMinMangelKBListe::AddShortfall(UINT textId, int span, float position, float value)
{
    const POSITION pos = AddTail(nullptr);
    CQvRecord* record = pos ? GetRecordAt(pos) : nullptr;
    if (!record)
        return nullptr;
    record->PutInt(span, kSpan);
    record->PutFloat(position, kPosition);
    record->PutInt(static_cast<int>(textId), kText);
    record->SetFloat(value, QV_CHANGE_POST_HOOK, nullptr, kValue);
    return record;
}

int CMinMangelKBListe::GetCalcStateVirtual() const
{
    return GetCount() == 0 ? 1 : 0;
}
