/*
 * Holds one span or support number, or a range of them, and checks typed values against the beam.
 * OnChanged lets the base class judge a change first, then tests the number against
 * GetLargestNumber, which reads the span count from the beam and the kind from the parent option.
 */
#include "programs/qvbeam/model/CKArmFeltKBRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "framework/model/QvChangeFlags.h"
#include "platform/base/MessageBox.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"
#include "statics/model/CStavKBList.h"

IMPLEMENT_SERIAL(CKArmFeltKBRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKArmFeltKBRec)

void CKArmFeltKBRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_first, AF_FROM);
    DefineIntField(dx, m_second, AF_TO);
    AdjustFieldsForType(dx, *this, QB_LIST_SPAN_REINFORCEMENT);
}

// A beam of three spans has four supports, so the result is 4 for kinds 4 and 5 and 3 for the
// others. Without a beam the span count is taken as 0.
int CKArmFeltKBRec::GetLargestNumber() const
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const CStavKBList* spans = run ? run->GetSpans() : nullptr;
    const int n = spans ? spans->GetCount() : 0;
    const CQvRecord* option = GetParentRecord();
    const int kind = option ? option->GetInt(AO_KIND) : 0;
    return kind == 4 || kind == 5 ? n + 1 : n;
}

bool CKArmFeltKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!CQvRecord::OnChanged(value, flags, sender, fieldId))
        return false;
    // Changes without the validate flag, to other fields or without a value pass with the base
    // class's consent alone.
    if (!(flags & QV_CHANGE_VALIDATE) || (fieldId != AF_FROM && fieldId != AF_TO) || !value)
        return true;
    const int number = *static_cast<const int*>(value);
    if (number < 1 || number > GetLargestNumber()) {
        AfxMessageBox(IDS_QB_NO_SUCH_SPAN, MB_OK | MB_ICONERROR);
        return false;
    }
    // A range ends at its first span or support or after it.
    if (fieldId == AF_TO && number < m_first) {
        // The typed end is compared with the stored start; an equal end is accepted as a range of
        // one.
        AfxMessageBox(IDS_QB_RANGE_BACKWARDS, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}
