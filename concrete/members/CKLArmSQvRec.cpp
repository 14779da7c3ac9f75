/*
 * Turns a group of longitudinal bars along a span into bar groups in the sections it passes.
 * ResetState first copies the face and flange marks from the owning list, and PlaceInSections uses
 * them to choose the section list that receives the groups. Each group also gets the distance to
 * one bar end and that end's anchorage factor.
 */
#include "concrete/members/CKLArmSQvRec.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_SERIAL(CKLArmSQvRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKLArmSQvRec)

namespace {

// A bar is fully anchored this many diameters from its end.
constexpr double kAnchorageDiameters = 80.0;

} // namespace

void CKLArmSQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_diameter, LS_DIAMETER);
    DefineIntField(dx, m_bars, LS_BARS);
    DefineFloatField(dx, m_cover, LS_COVER);
    DefineFloatField(dx, m_spacing, LS_SPACING);
    DefineFloatField(dx, m_start, LS_START);
    DefineFloatField(dx, m_end, LS_END);
    DefineFloatField(dx, m_startFactor, LS_START_FACTOR);
    DefineFloatField(dx, m_endFactor, LS_END_FACTOR);
    AdjustFieldsForType(dx, *this, CM_LIST_BOTTOM_BAR_DATA);
}

void CKLArmSQvRec::ResetState(bool loading)
{
    // In a list of another type the marks keep their values, at first bottom and not flange.
    if (const auto* list = dynamic_cast<const CKLArmSQvListe*>(GetOwnerList())) {
        m_face = list->GetFaceFlag();
        m_flange = list->GetFlangeFlag();
    }
    CQvElemData::ResetState(loading);
}

int CKLArmSQvRec::PlaceInSections()
{
    const auto* span = dynamic_cast<const CStavQvElem*>(GetParentRecord());
    CQvRecordList* sections = span ? span->GetStations() : nullptr;
    if (!sections)
        return 1;
    // The flange mark outranks the face mark, so flange bars go to the flange list whichever face
    // is set.
    const int typeId = m_flange ? CM_LIST_GIVEN_FLANGE : m_face ? CM_LIST_GIVEN_BOTTOM : CM_LIST_GIVEN_TOP;
    const double reach = kAnchorageDiameters * m_diameter;
    for (POSITION pos = sections->GetHeadPosition(); pos;) {
        auto* section = dynamic_cast<CQvTverrElem*>(sections->GetNextRecord(pos));
        if (!section)
            continue;
        const float x = section->GetPosition();
        if (x < m_start || x > m_end)
            continue;
        CQvRecordList* groups = *section->GetChildList(typeId);
        // Every call appends new groups, so placing twice without emptying the section lists
        // doubles the bars.
        const POSITION at = groups ? groups->AddTail(nullptr) : nullptr;
        auto* group = at ? dynamic_cast<CBTArmSQvRec*>(groups->GetRecordAt(at)) : nullptr;
        if (!group)
            continue;
        group->PutFloat(m_diameter, BA_DIAMETER);
        group->PutInt(m_bars, BA_BARS);
        group->PutFloat(m_cover, BA_COVER);
        group->PutFloat(m_spacing, BA_SPACING);
        // The end whose anchorage is the better one governs. Without a
        // diameter, the longer distance from an end does.
        const double fromStart = x - m_start;
        const double fromEnd = m_end - x;
        // A diameter of 0 makes reach 0, so the plain distances are compared, which avoids a
        // division by zero and leaves the factors out.
        const double atStart = reach > 0.0 ? m_startFactor + fromStart / reach : fromStart;
        const double atEnd = reach > 0.0 ? m_endFactor + fromEnd / reach : fromEnd;
        // The end with the smaller sum is stored, and a tie goes to the start. For a bar of 20
        // from 0 to 6000 with both factors 0, reach is 1600; at x = 1000 the sums are 0.625 and
        // 3.125, so 1000 and the start factor are written.
        if (atEnd >= atStart) {
            group->PutFloat(static_cast<float>(fromStart), BA_ANCHORAGE_LENGTH);
            group->PutFloat(m_startFactor, BA_ANCHORAGE_FACTOR);
        } else {
            group->PutFloat(static_cast<float>(fromEnd), BA_ANCHORAGE_LENGTH);
            group->PutFloat(m_endFactor, BA_ANCHORAGE_FACTOR);
        }
    }
    return 1;
}
