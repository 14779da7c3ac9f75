/*
 * Carries given bars from the lists of a part to the members and sections used in the calculation,
 * and splice bars to and from a column section. Each transfer empties its target first, so
 * repeating it does not add the bars twice. A transfer stops at the first group that fails and
 * leaves those before it in place.
 */
#include "programs/qvsoil/model/ReinforcementLists.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/ReinforcementLayouts.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

IMPLEMENT_SERIAL(CLArmSGeoListe, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CLArmFGeoListe, CLArmSGeoListe, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CSArmSGeoListe, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoGenArmListe, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

void Empty(CQvRecordList* list)
{
    if (list && list->GetCount() > 0)
        list->RemoveAll();
}

} // namespace

// The type is not stored in the list but asked of the record that owns it; a list without such an
// owner has type 0.
int CLArmSGeoListe::GetListType() const
{
    const auto* owner = dynamic_cast<const CQvRecord*>(GetOwner());
    return owner ? owner->GetChildListType(const_cast<CLArmSGeoListe*>(this)) : 0;
}

// Onto the members.

void CLArmSGeoListe::ClearMemberBars(bool withSections, CStavQvElem* member)
{
    if (!member)
        return;
    // Only the face this list belongs to is emptied, so the bars laid from the list of the other
    // face stay.
    const bool bottom = m_faceFlag != 0;
    Empty(*member->GetChildList(bottom ? CM_LIST_BOTTOM_BAR_DATA : CM_LIST_TOP_BAR_DATA));
    if (!withSections)
        return;
    for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(member->GetStations()))
        Empty(*section->GetChildList(bottom ? CM_LIST_GIVEN_BOTTOM : CM_LIST_GIVEN_TOP));
}

// The start and end are the member's extent along the part, and each group is given both to find
// its share of the member.
int CLArmSGeoListe::TransferToMember(bool withSections, CStavQvElem* member, float start, float end)
{
    ClearMemberBars(withSections, member);
    for (CLArmSGeoRec* group : RecordsOf<CLArmSGeoRec>(this)) {
        if (!group->TransferToMember(withSections, member, start, end))
            return 0;
    }
    return 1;
}

// Takes the section width as well and hands it to each group; otherwise it goes the same way as
// the base class.
int CLArmFGeoListe::TransferToMember(bool withSections, CStavQvElem* member, float start, float end,
                                     float sectionWidth)
{
    ClearMemberBars(withSections, member);
    for (CLArmFGeoRec* group : RecordsOf<CLArmFGeoRec>(this)) {
        if (!group->TransferToMember(withSections, member, start, end, sectionWidth))
            return 0;
    }
    return 1;
}

// The splice bars and the column section.

int CSArmSGeoListe::CopyToSection(bool circular, CQvTverrElem* section)
{
    if (!section)
        return 0;
    // Replaces the groups of one list by the splice bars, one group for each record. A missing
    // list or a record that cannot be added makes it fail.
    const auto copyInto = [this](CQvRecordList* groups) {
        if (!groups)
            return false;
        Empty(groups);
        for (const CQvRecord* bars : RecordsOf<CQvRecord>(this)) {
            const POSITION pos = groups->AddTail(nullptr);
            CQvRecord* group = pos ? groups->GetRecordAt(pos) : nullptr;
            if (!group)
                return false;
            group->PutFloat(bars->GetFloat(SA_DIAMETER), BA_DIAMETER);
            group->PutFloat(bars->GetFloat(SA_COVER), BA_COVER);
            group->PutInt(bars->GetInt(SA_COUNT), BA_BARS);
        }
        return true;
    };
    if (circular)
        return copyInto(*section->GetChildList(CP_LIST_GIVEN_BARS)) ? 1 : 0;
    // A rectangular section gets the full set of splice bars on both faces. Both copies are made
    // before the results are combined, so the top is filled even if the bottom fails.
    const bool bottom = copyInto(*section->GetChildList(CM_LIST_GIVEN_BOTTOM));
    const bool top = copyInto(*section->GetChildList(CM_LIST_GIVEN_TOP));
    return bottom && top ? 1 : 0;
}

// The reverse of CopyToSection. For a rectangular section only the bottom face is read, since both
// faces get the same bars and reading both would double them: one group copied out would come back
// as two.
void CSArmSGeoListe::ReadFromSection(bool circular, CQvTverrElem* section)
{
    // The list is emptied before the section is looked at, so the old bars are gone even when
    // there is no section.
    Empty(this);
    const int typeId = circular ? int(CP_LIST_GIVEN_BARS) : int(CM_LIST_GIVEN_BOTTOM);
    CQvRecordList* groups = section ? *section->GetChildList(typeId) : nullptr;
    for (const CQvRecord* group : RecordsOf<CQvRecord>(groups)) {
        const POSITION pos = AddTail(nullptr);
        CQvRecord* bars = pos ? GetRecordAt(pos) : nullptr;
        if (!bars)
            return;
        bars->PutFloat(group->GetFloat(BA_DIAMETER), SA_DIAMETER);
        bars->PutFloat(group->GetFloat(BA_COVER), SA_COVER);
        bars->PutInt(group->GetInt(BA_BARS), SA_COUNT);
    }
}
