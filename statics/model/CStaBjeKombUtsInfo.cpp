/*
 * Builds the table of combination choices, one row per combination, from the root record's print
 * options. SetMainSource binds the fixed columns and then as many span columns as the longest span
 * list needs. Those span columns carry no record of their own: GetLinkedRecord finds it for each
 * row, as every combination has its own span choices.
 */
#include "statics/model/CStaBjeKombUtsInfo.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombValgRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStaBjeKombUtsInfo, CQvSpreadInfo)

void CStaBjeKombUtsInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const auto* run = dynamic_cast<const CStatBjelkQvRec*>(source);
    const CStaBjeUtsRec* contents = run ? run->GetPrintOptions() : nullptr;
    SetSource(contents ? contents->GetCombinationChoices() : nullptr);
    CQvRecordList* combinations = run ? run->GetCombinations() : nullptr;
    SetColumn(KV_NAME_COLUMN, KV_COMBINATION, KB_NAME, combinations);
    SetColumn(KV_KIND_COLUMN, KV_COMBINATION, KB_KIND, combinations);
    // Field 1 lands in column 2 + 1 - 1 = 2 and field 5 in column 6, just before the first span
    // column.
    for (int field = KV_SUMMARY; field <= KV_DISPLACEMENT_CURVES; ++field)
        SetColumn(KV_FIRST_FIELD_COLUMN + field - KV_SUMMARY, field);
    // As many span columns as the longest list of span choices.
    const CQvRecordList* spans = contents ? contents->GetSpanChoices() : nullptr;
    // The contents' own span list is the starting count, so span columns exist even when there are
    // no combination rows.
    int count = spans ? spans->GetCount() : 0;
    const CQvDataSource* choices = GetSource();
    for (int row = 0; choices && row < choices->GetCount(); ++row) {
        const auto* choice = dynamic_cast<const CKombValgRec*>(choices->GetAt(row));
        if (const CQvRecordList* own = choice ? choice->GetSpanChoices() : nullptr)
            count = std::max(count, own->GetCount());
    }
    for (int i = 0; i < count; ++i)
        SetColumnInSource(KV_FIRST_SPAN_COLUMN + i, 0, nullptr);
}

CQvRecord* CStaBjeKombUtsInfo::GetLinkedRecord(int column, CQvRecord* rowRecord)
{
    const auto* choice = dynamic_cast<CKombValgRec*>(rowRecord);
    // Columns below 7 have no linked record; column 9 leads to span choice 2 of the row's choice.
    const CQvRecordList* spans = choice && column >= KV_FIRST_SPAN_COLUMN ? choice->GetSpanChoices() : nullptr;
    return spans ? spans->GetAt(column - KV_FIRST_SPAN_COLUMN) : nullptr;
}
