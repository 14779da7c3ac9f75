/*
 * Lays out a beam's spans as clipboard columns. BindRun connects the span list and the columns;
 * when a cell is looked up later, the offset column is led to the span's statics companion, and
 * the others go to the base class.
 */
#include "statics/model/CStavKBClipInfo.h"

#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_DYNAMIC(CStavKBClipInfo, CQvSpreadInfo)

namespace {

constexpr int kOffsetColumn = 3;

} // namespace

void CStavKBClipInfo::BindRun(CStatBjelkQvRec* run)
{
    SetSource(run ? run->GetSpans() : nullptr);
    // The columns are set once; binding again only exchanges the spans.
    if (!run || GetColumnCount() > 0)
        return;
    SetColumn(0, SB_LENGTH);
    SetColumn(kOffsetColumn, -1, SK_OFFSET);
    SetColumn(6, SB_MATERIAL, -1, run->GetMaterials());
    SetColumn(8, SB_START_NODE, -1, run->GetNodes());
    SetColumn(9, SB_END_NODE, -1, run->GetNodes());
}

CQvRecord* CStavKBClipInfo::GetLinkedRecord(int column, CQvRecord* rowRecord)
{
    auto* span = dynamic_cast<CStavQvElem*>(rowRecord);
    if (column == kOffsetColumn && span)
        return span->GetStaticsBar();
    return CQvSpreadInfo::GetLinkedRecord(column, rowRecord);
}
