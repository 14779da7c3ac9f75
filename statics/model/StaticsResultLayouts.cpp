/*
 * Joins rows of the beam model with the result record that fits the chosen set, so that one table
 * can show both. SetMainSource picks the row list and binds the columns, while SetResultSet stores
 * the set and combination; neither reads what the other stores. For a result value GetLinkedRecord
 * calls the layout's ResultOf, which finds the row's result lists and leaves the choice of record
 * to InList. A missing list or match ends as null.
 */
#include "statics/model/StaticsResultLayouts.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNAMIC(CKBResultInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CFeltKreftKBInfo, CKBResultInfo)
IMPLEMENT_DYNAMIC(CForskyFeltKBInfo, CKBResultInfo)
IMPLEMENT_DYNAMIC(CTKombKBSnittInfo, CKBResultInfo)
IMPLEMENT_DYNAMIC(CTOpplKKreftKBInfo, CKBResultInfo)

namespace {

// The link of a result record to its combination.
constexpr int kLinkField = 0;
// A station's position, a span's length.
constexpr int kStationPosition = 0;

CQvRecordList* ChildList(CQvRecord* record, int typeId)
{
    CQvRecordList** slot = record ? record->GetChildList(typeId) : nullptr;
    return slot ? *slot : nullptr;
}

CStatBjelkQvRec* RunOf(CQvDataSource* source)
{
    return CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(source));
}

} // namespace

// The base.

void CKBResultInfo::SetResultSet(int set, CQvRecord* combination)
{
    m_nResultSet = set;
    // Dropped for the extreme sets, so no pointer to an earlier combination stays behind.
    m_pCombination = set == ST_RESULT_COMBINATION ? combination : nullptr;
}

// The column is ignored: a row's result columns all read the same record and differ only in the
// field bound to them.
CQvRecord* CKBResultInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    return rowRecord ? ResultOf(rowRecord) : nullptr;
}

// With -1 and {2, 3, 1}, columns 0, 1 and 2 show result fields 2, 3 and 1; with a row field the
// first result moves to column 1.
void CKBResultInfo::BindColumns(int rowField, std::initializer_list<int> resultFields)
{
    if (GetColumnCount() > 0)
        return;
    int column = 0;
    if (rowField >= 0)
        SetColumn(column++, rowField);
    for (const int field : resultFields)
        SetColumn(column++, -1, field);
}

// Without a combination nothing is searched, so a record with an empty link cannot pass for a
// match.
CQvRecord* CKBResultInfo::InList(CQvRecordList* list, CQvRecordList* extremes, int place) const
{
    if (m_nResultSet == ST_RESULT_COMBINATION) {
        if (!list || !m_pCombination)
            return nullptr;
        POSITION position = list->GetHeadPosition();
        return list->FindNextByRecordPtr(kLinkField, m_pCombination, position);
    }
    return extremes ? extremes->GetAt(place) : nullptr;
}

// The spans' section forces.

void CFeltKreftKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    CStatBjelkQvRec* run = RunOf(source);
    SetSource(run ? run->GetSpans() : nullptr);
    BindColumns(SB_LENGTH, {1, 2, 3, 4, 5, 6, 7});
}

CQvRecord* CFeltKreftKBInfo::ResultOf(CQvRecord* rowRecord)
{
    CQvRecordList* forces = ChildList(rowRecord, ST_LIST_SPAN_FORCES);
    // One list serves both lookups: its places 0 and 1 are read as the extremes, while a
    // combination is found by its link.
    return InList(forces, forces, m_nResultSet);
}

// The spans' displacements.

void CForskyFeltKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    CStatBjelkQvRec* run = RunOf(source);
    SetSource(run ? run->GetSpans() : nullptr);
    BindColumns(-1, {2, 3, 1});
}

CQvRecord* CForskyFeltKBInfo::ResultOf(CQvRecord* rowRecord)
{
    CQvRecordList* displacements = ChildList(rowRecord, ST_LIST_SPAN_DISPLACEMENTS);
    // Place 0 is fixed, so sets 0 and 1 give the same record.
    return InList(displacements, displacements, 0);
}

// One span's stations.

void CTKombKBSnittInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    auto* span = dynamic_cast<CStavQvElem*>(source);
    SetSource(span ? span->GetStations() : nullptr);
    BindColumns(kStationPosition, {5, 4, 2, 1, 7, 8, 10, 11});
}

CQvRecord* CTKombKBSnittInfo::ResultOf(CQvRecord* rowRecord)
{
    auto* station = dynamic_cast<CQvTverrElem*>(rowRecord);
    if (!station)
        return nullptr;
    return InList(station->GetCombinationResults(), station->GetEnvelopes(), m_nResultSet);
}

// The support forces.

void CTOpplKKreftKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    CStatBjelkQvRec* run = RunOf(source);
    SetSource(run ? run->GetNodes() : nullptr);
    // The printed table picks columns by position, such as column 9 for field 7, so a new order
    // here must be followed there.
    BindColumns(-1, {11, 14, 15, 16, 19, 20, 2, 4, 5, 7, 9, 10});
}

CQvRecord* CTOpplKKreftKBInfo::ResultOf(CQvRecord* rowRecord)
{
    return InList(ChildList(rowRecord, ST_LIST_COMBINATION_SUPPORTS), ChildList(rowRecord, ST_LIST_SUPPORT_ENVELOPES),
                  m_nResultSet);
}
