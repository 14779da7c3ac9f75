/*
 * Collects the requirements that the given reinforcement fails to meet, one row each, and names
 * the layout, view and title that show them.
 */
#include "programs/qvsect/model/CMinMangelB1Liste.h"

#include "framework/model/CQvRecord.h"
#include "programs/qvsect/model/SectResultLayouts.h"
#include "programs/qvsect/model/SectStrings.h"

IMPLEMENT_SERIAL(CMinMangelB1Liste, CSectCheckList, 510 | VERSIONABLE_SCHEMA)

int CMinMangelB1Liste::AddShortfall(UINT textId, int span, float distance, float value)
{
    const POSITION pos = AddTail(nullptr);
    CQvRecord* row = pos ? GetRecordAt(pos) : nullptr;
    // Covers both a failed append and a position without a record.
    if (!row)
        return 0;
    row->PutInt(span, UM_SPAN);
    row->PutFloat(distance, UM_DISTANCE);
    row->PutInt(static_cast<int>(textId), UM_REQUIREMENT);
    // Stored last, so that the hook it triggers finds the other three fields already filled.
    row->SetFloat(value, QV_CHANGE_POST_HOOK, nullptr, UM_VALUE);
    return 1;
}

int CMinMangelB1Liste::GetCalcStateVirtual() const
{
    return GetCount() == 0 ? 1 : 0;
}

std::unique_ptr<CSectResultInfo> CMinMangelB1Liste::CreateLayout() const
{
    return std::make_unique<CMinMangelB1Info>();
}

const char* CMinMangelB1Liste::GetViewName() const
{
    return "CMinMangelB1View";
}

UINT CMinMangelB1Liste::GetTitle() const
{
    return IDS_QS_UNMET_TITLE;
}
