/*
 * Resolves each cell of the span tables in two steps: the row's span leads to one record that
 * belongs to it, and the column picks a field of that record. The base class takes the spans from
 * the beam's root record, binds the columns and hands each lookup to the derived layout, which
 * knows the path from span to record. A missing link on that path gives null.
 */
#include "programs/qvbeam/model/BeamSpanInfos.h"

#include "concrete/members/CMinArmT_BjeRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNAMIC(CBeamSpanInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CForskyFeltKBetInfo, CBeamSpanInfo)
IMPLEMENT_DYNAMIC(CMinArBjeKBInfo, CBeamSpanInfo)
IMPLEMENT_DYNAMIC(CMinArBoyKBInfo, CBeamSpanInfo)
IMPLEMENT_DYNAMIC(CMinArDekKBInfo, CBeamSpanInfo)
IMPLEMENT_DYNAMIC(CSammenFeltKBResultInfo, CBeamSpanInfo)
IMPLEMENT_DYNAMIC(CKFlensKBInfo, CBeamSpanInfo)

namespace {

// The first record of the list of the type that the span owns.
CQvRecord* FirstOf(CStavQvElem& span, int typeId)
{
    CQvRecordList* list = span.GetList(typeId);
    return list ? list->GetAt(0) : nullptr;
}

// The first record of the list of the type that the span's section
// geometry (the one its first segment points to) owns.
CQvRecord* FirstOfGeometry(CStavQvElem& span, int typeId)
{
    // Each step of the path may be missing. GetChildList answers the address of a list pointer, so
    // both the address and the pointer behind it are tested.
    CQvRecordList* segments = span.GetSegments();
    CQvRecord* segment = segments ? segments->GetAt(0) : nullptr;
    CQvRecord* geometry = segment ? segment->GetRecordPtr(0) : nullptr;
    CQvRecordList** list = geometry ? geometry->GetChildList(typeId) : nullptr;
    return list && *list ? (*list)->GetAt(0) : nullptr;
}

} // namespace

void CBeamSpanInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    // When the source is no beam record, the span list is set to null, so the spans of an earlier
    // beam do not stay in the table.
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    SetSource(run ? run->GetSpans() : nullptr);
    // The binding does not depend on the source, so a later beam reuses it.
    if (GetColumnCount() == 0)
        BindColumns();
}

CQvRecord* CBeamSpanInfo::GetLinkedRecord(int column, CQvRecord* rowRecord)
{
    auto* span = dynamic_cast<CStavQvElem*>(rowRecord);
    return span ? RecordOfSpan(*span, column) : nullptr;
}

void CForskyFeltKBetInfo::Bind(CQvDataSource* source, CQvRecord* combination)
{
    // Stored before SetMainSource, so a lookup made while the source changes already uses the new
    // combination. Only the pointer is kept: the record must outlive its use here.
    m_pCombination = combination;
    SetMainSource(source);
}

CQvRecord* CForskyFeltKBetInfo::RecordOfSpan(CStavQvElem& span, int)
{
    CQvRecordList* list = span.GetList(ST_LIST_SPAN_DISPLACEMENTS);
    if (!list)
        return nullptr;
    // Without a combination, the list's first record serves as the envelope.
    return m_pCombination ? FindLinkedRecord(list, m_pCombination) : list->GetAt(0);
}

void CForskyFeltKBetInfo::BindColumns()
{
    // Indexed by layout column: column 0 shows field 2, column 3 field 5 and column 5 field 4.
    constexpr int fields[] = {2, 3, 1, 5, 6, 4};
    for (int column = 0; column < 6; ++column)
        BindColumn(column, fields[column]);
}

CQvRecord* CMinArBjeKBInfo::RecordOfSpan(CStavQvElem& span, int column)
{
    // Columns 0 to 6 answer the record whatever its class.
    CQvRecord* record = FirstOfGeometry(span, CM_LIST_BEAM_MINIMUM);
    // The flange values are those of a T-beam only.
    if (record && column >= 7 && !record->IsKindOf(RUNTIME_CLASS(CMinArmT_BjeRec)))
        return nullptr;
    return record;
}

void CMinArBjeKBInfo::BindColumns()
{
    for (int column = 0; column <= 11; ++column)
        BindColumn(column, column);
}

CQvRecord* CMinArBoyKBInfo::RecordOfSpan(CStavQvElem& span, int)
{
    return FirstOfGeometry(span, CM_LIST_STIRRUP_MINIMUM);
}

void CMinArBoyKBInfo::BindColumns()
{
    for (int column = 0; column <= 4; ++column)
        BindColumn(column, column);
}

CQvRecord* CMinArDekKBInfo::RecordOfSpan(CStavQvElem& span, int)
{
    return FirstOfGeometry(span, CM_LIST_SLAB_MINIMUM);
}

void CMinArDekKBInfo::BindColumns()
{
    for (int column = 0; column <= 8; ++column)
        BindColumn(column, column);
}

CQvRecord* CSammenFeltKBResultInfo::RecordOfSpan(CStavQvElem& span, int)
{
    auto* member = dynamic_cast<CStatikkBetStavKB*>(span.GetStaticsBar());
    return member ? member->GetSummary() : nullptr;
}

void CSammenFeltKBResultInfo::BindColumns()
{
    // This loop leaves column 0 unbound.
    for (int column = 1; column <= 7; ++column)
        BindColumn(column, column - 1);
}

CQvRecord* CKFlensKBInfo::RecordOfSpan(CStavQvElem& span, int)
{
    return FirstOf(span, CM_LIST_FLANGES);
}

void CKFlensKBInfo::BindColumns()
{
    BindColumn(0, 0);
}
