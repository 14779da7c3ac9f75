/*
 * Binds the fields of the reinforcement sections to spreadsheet columns and decides which cells
 * are open for editing. CArmSnittListInfo takes the beam's whole list as its source, while
 * CArmSnittInfo reuses the same columns for a single section, given through BindRecord or
 * BindIndex. Calls about a row first find its section through GetSection.
 */
#include "programs/qvbeam/model/CArmSnittListInfo.h"

#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CStavKBList.h"

IMPLEMENT_DYNAMIC(CArmSnittListInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CArmSnittInfo, CArmSnittListInfo)

void CArmSnittListInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    BindColumns(run ? run->GetDrawnSections() : nullptr);
}

void CArmSnittListInfo::BindColumns(CQvDataSource* source)
{
    SetSource(source);
    const CBetBjelkeQvRec* run = source ? CBetBjelkeQvRec::Of(source) : nullptr;
    // The columns are set up once, at the first source that leads to a run; later calls only
    // exchange the source.
    if (GetColumnCount() > 0 || !run)
        return;
    SetColumn(ASC_SPAN, AS_SPAN, QV_LIST_CHOICE, run->GetSpans());
    SetColumn(ASC_STATION, AS_STATION);
    SetColumn(ASC_NAME, AS_NAME);
    SetColumn(ASC_POSITION, AS_POSITION);
    SetColumn(ASC_DRAWN, AS_DRAWN);
}

CArmSnittRec* CArmSnittListInfo::GetSection(int row)
{
    int fieldId = -1;
    return dynamic_cast<CArmSnittRec*>(GetCellRecord(ASC_NAME, row, fieldId));
}

bool CArmSnittListInfo::GetStationLimits(int row, int& lower, int& upper)
{
    CArmSnittRec* section = GetSection(row);
    if (!section)
        return false;
    section->UpdateStationLimits();
    lower = section->GetStationLower();
    upper = section->GetStationUpper();
    return true;
}

bool CArmSnittListInfo::GetSpanRange(int& lower, int& upper)
{
    const CBetBjelkeQvRec* run = GetSource() ? CBetBjelkeQvRec::Of(GetSource()) : nullptr;
    const CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    if (!spans || spans->GetCount() == 0)
        return false;
    // Spans are numbered from 1 here, so a beam of three spans gives 1 to 3.
    lower = 1;
    upper = spans->GetCount();
    return true;
}

int CArmSnittListInfo::IsCellLocked(int column, int row)
{
    CArmSnittRec* section = GetSection(row);
    if (!section)
        return 0;
    int state = section->GetSectionState();
    if (state & AS_STATE_BAD_STATION) {
        // Asking about a lock can change the record: a bad station is reset to 0, and the state is
        // read again because the old bits no longer hold.
        section->SetInt(0, QV_CHANGE_POST_HOOK, nullptr, AS_STATION);
        state = section->GetSectionState();
    }
    const CArmSnittList* list = dynamic_cast<const CArmSnittList*>(section->GetOwnerList());
    if (list && (list->GetSectionState() & AS_STATE_NO_SPANS))
        state |= AS_STATE_NO_SPANS;
    if (state & (AS_STATE_NO_SPANS | AS_STATE_NOT_DESIGNED))
        return 1;
    // Without a usable span or stations only the span and name cells stay open, so another span
    // can still be chosen; station, position and drawn are locked.
    if (state & (AS_STATE_NO_SPAN | AS_STATE_NO_STATIONS))
        return column == ASC_SPAN || column == ASC_NAME ? 0 : 1;
    return 0;
}

int CArmSnittListInfo::SetFloatCell(float value, UINT flags, CObject* sender, int column, int row)
{
    if (column != ASC_POSITION)
        return CQvSpreadInfo::SetFloatCell(value, flags, sender, column, row);
    CArmSnittRec* section = GetSection(row);
    if (!section)
        return 0;
    // A typed distance is not stored as an ordinary cell value; the section places itself from it.
    section->PlaceAtDistance(value);
    return 1;
}

void CArmSnittInfo::SetMainSource(CQvDataSource* source)
{
    // This passes over CArmSnittListInfo's version, which would bind the beam's whole list.
    CQvSpreadInfo::SetMainSource(source);
}

void CArmSnittInfo::BindRecord(CArmSnittRec* section)
{
    BindColumns(section);
}

void CArmSnittInfo::BindIndex(CQvDataSource* list, int index)
{
    // A null list, or an entry of another type, binds null: the source is cleared and columns
    // already set remain.
    BindRecord(list ? dynamic_cast<CArmSnittRec*>(list->GetAt(index)) : nullptr);
}
