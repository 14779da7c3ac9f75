/*
 * Copies the stirrup values of a range into the sections of the span that is the record's parent.
 * Sections outside the range, and sections without a stirrup record, are passed over. Without a
 * span or its stations nothing is placed, and the answer is still 1.
 */
#include "concrete/members/CKLArmBQvRec.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_SERIAL(CKLArmBQvRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKLArmBQvRec)

void CKLArmBQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_diameter, LB_DIAMETER);
    DefineIntField(dx, m_legs, LB_LEGS);
    DefineFloatField(dx, m_cover, LB_COVER);
    DefineFloatField(dx, m_spacing, LB_SPACING);
    DefineFloatField(dx, m_start, LB_START);
    DefineFloatField(dx, m_end, LB_END);
    AdjustFieldsForType(dx, *this, CM_LIST_STIRRUP_DATA);
}

int CKLArmBQvRec::PlaceInSections()
{
    const auto* span = dynamic_cast<const CStavQvElem*>(GetParentRecord());
    CQvRecordList* sections = span ? span->GetStations() : nullptr;
    if (!sections)
        return 1;
    for (POSITION pos = sections->GetHeadPosition(); pos;) {
        auto* section = dynamic_cast<CQvTverrElem*>(sections->GetNextRecord(pos));
        // Both limits belong to the range: where one range ends at 2000 and another starts there,
        // a section at 2000 takes the values placed last.
        if (!section || section->GetPosition() < m_start || section->GetPosition() > m_end)
            continue;
        // The existing first record is overwritten, none is added, so placing again leaves no
        // duplicates.
        CQvRecordList* stirrups = *section->GetChildList(CM_LIST_GIVEN_STIRRUPS);
        CQvRecord* stirrup = stirrups ? stirrups->GetAt(0) : nullptr;
        if (!stirrup)
            continue;
        stirrup->PutFloat(m_diameter, BQ_DIAMETER);
        stirrup->PutInt(m_legs, BQ_LEGS);
        stirrup->PutFloat(m_cover, BQ_COVER);
        stirrup->PutFloat(m_spacing, BQ_SPACING);
    }
    return 1;
}
