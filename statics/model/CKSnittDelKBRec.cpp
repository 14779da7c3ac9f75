/*
 * Derives each station's shown flag from the mode and the station's index and count, and copies a
 * changed mode to the spans that come later in the same list. ApplyToStations writes the flags
 * onto a span; OnChanged reaches the later spans through record 0 of their subdivision lists.
 */
#include "statics/model/CKSnittDelKBRec.h"

#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StationPlan.h"

IMPLEMENT_SERIAL(CKSnittDelKBRec, CKSnittDelRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKSnittDelKBRec)

namespace {

bool IsShown(int mode, int index, int count)
{
    switch (mode) {
    case 1:
        return index % 2 == 0;
    case 2:
        // With 21 stations this adds 1, 3, 17 and 19 to the even ones; with nine or fewer no
        // station is hidden.
        return index % 2 == 0 || index <= 3 || index >= count - 4;
    default:
        return true;
    }
}

} // namespace

void CKSnittDelKBRec::DefineFields(CQvDataExchange& dx)
{
    CKSnittDelRec::DefineFields(dx);
    DefineIntField(dx, m_mode, SD_MODE);
}

void CKSnittDelKBRec::ApplyToStations(CStavQvElem* span)
{
    if (!span)
        return;
    const int count = StationCountOf(*span);
    for (int index = 0; index < count; ++index)
        SetStationShown(*span, index, IsShown(m_mode, index, count));
}

bool CKSnittDelKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (fieldId == SD_MODE && (flags & QV_CHANGE_POST_HOOK)) {
        CQvRecord* span = GetParentRecord();
        CQvRecordList* spans = span ? span->GetOwnerList() : nullptr;
        // The place after this span; it stays 0 without a list, and the loop then passes nothing
        // on.
        const int first = spans ? spans->IndexOf(span) + 1 : 0;
        for (int i = first; spans && first > 0 && i < spans->GetCount(); ++i) {
            auto* following = dynamic_cast<CStavQvElem*>(spans->GetAt(i));
            CQvRecordList* records = following ? following->GetSubdivision() : nullptr;
            if (CQvRecord* record = records ? records->GetAt(0) : nullptr)
                record->PutInt(m_mode, SD_MODE);
        }
    }
    return CKSnittDelRec::OnChanged(value, flags, sender, fieldId);
}

int CKSnittDelKBRec::GetKeptCalcState(int) const
{
    // The same answer for each field, since the mode affects what is shown and not what is
    // calculated.
    return 0xffff;
}
