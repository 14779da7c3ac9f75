/*
 * Binds each layout in its constructor: the run record as main source, the record or list to edit
 * as source, then a field for each column. The columns are set even when no source was found.
 */
#include "statics/ui/StaticsDialogLayouts.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CKSnittDelKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"

namespace {

// Gives null for a missing list and an empty one alike, so callers test one pointer.
CQvRecord* FirstOf(const CQvRecordList* list)
{
    return list && list->GetCount() > 0 ? list->GetAt(0) : nullptr;
}

} // namespace

CStaBjeBerInfo::CStaBjeBerInfo(CStatBjelkQvRec* run)
{
    SetMainSource(run);
    if (CQvRecord* choices = run ? FirstOf(run->GetCalcOptionsList()) : nullptr)
        SetSource(choices);
    SetColumn(0, BB_STATICS);
    SetColumn(1, BB_DISPLACEMENTS);
}

CKSnittDelKBInfo::CKSnittDelKBInfo(CStatBjelkQvRec* run)
{
    SetMainSource(run);
    // A null at any step, from run to span to division, carries through the cast and skips
    // SetSource.
    auto* span = run ? dynamic_cast<CStavQvElem*>(FirstOf(run->GetSpans())) : nullptr;
    if (CQvRecord* division = span ? FirstOf(span->GetSubdivision()) : nullptr)
        SetSource(division);
    SetColumn(0, SD_MODE);
}

CPalitelighetInfo::CPalitelighetInfo(CStatBjelkQvRec* run)
{
    SetMainSource(run);
    SetSource(run);
    SetColumn(0, RB_RELIABILITY_CLASS);
}

CKombGenererInfo::CKombGenererInfo(CStatBjelkQvRec* run)
{
    SetMainSource(run);
    // The source is the whole list here, not its first record.
    if (run)
        SetSource(run->GetLoadCases());
    SetColumn(0, LCF_NAME);
    SetColumn(1, LK_CATEGORY);
    SetColumn(2, LK_DOMINANT);
}
