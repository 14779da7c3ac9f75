/*
 * Manages the child lists of a slab or beam section: it locates them, creates and copies their
 * records, and decides which pair of bar lists is active. The two active pointers refer to lists
 * the section owns and are what selection and sorting work on, while the copies between pairs and
 * the drawing name their lists by type. Helpers pick out the capacity sections of a run and
 * classify the signs of their moments for the design.
 */
#include "concrete/members/CBDekBjeTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBTMinArmDeBjeRec.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordDocument.h"
#include "statics/model/CStatikkTverr.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBDekBjeTverr, CZavudaTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

// The warnings of the strut, moment, shear and crack utilisations.
constexpr int kCapacityWarnings = 0x1c20;

CStatikkTverr* CompanionOf(const CQvTverrElem& section)
{
    // The cast is needed because the list lookup is not const; nothing is changed here. The first
    // entry is the companion, and callers must expect null.
    CQvRecordList* list = *const_cast<CQvTverrElem&>(section).GetChildList(ST_LIST_COMPANION);
    return list ? dynamic_cast<CStatikkTverr*>(list->GetAt(0)) : nullptr;
}

} // namespace

std::vector<int> CBDekBjeTverr::GetOwnListTypes() const
{
    std::vector<int> types = CZavudaTverr::GetOwnListTypes();
    types.insert(types.end(), {CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_TOP,
                               CM_LIST_GIVEN_BOTTOM, CM_LIST_CAPACITY_RESULTS, CM_LIST_CRACK_RESULTS});
    return types;
}

CQvRecordList** CBDekBjeTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_TOP:
        return &m_requiredTop;
    case CM_LIST_REQUIRED_BOTTOM:
        return &m_requiredBottom;
    case CM_LIST_GIVEN_TOP:
        return &m_givenTop;
    case CM_LIST_GIVEN_BOTTOM:
        return &m_givenBottom;
    case CM_LIST_CAPACITY_RESULTS:
        return &m_capacityResults;
    case CM_LIST_CRACK_RESULTS:
        return &m_crackResults;
    default:
        return CZavudaTverr::GetChildList(typeId);
    }
}

CBTArmStrekk* CBDekBjeTverr::GetBarListById(int typeId) const
{
    // The lookup's answer is dereferenced before the cast, so the type must be one for which
    // GetChildList gives a non-null address. The list itself may be null or of another class, and
    // both give null.
    return dynamic_cast<CBTArmStrekk*>(*const_cast<CBDekBjeTverr*>(this)->GetChildList(typeId));
}

CQvRecord* CBDekBjeTverr::CreateCapacitySection()
{
    return new CTKapBDSnittRec;
}

CQvRecord* CBDekBjeTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    const int typeId = GetChildListType(list);
    switch (typeId) {
    case CM_LIST_REQUIRED_TOP:
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_GIVEN_TOP:
    case CM_LIST_GIVEN_BOTTOM:
    case CM_LIST_CAPACITY_RESULTS:
    case CM_LIST_CRACK_RESULTS:
    case ST_LIST_CAPACITY_SECTIONS:
    case ST_LIST_CRACK_SECTIONS:
        // The general factory is tried first for these eight lists, and the second switch supplies
        // the default class when it answers null. Other types have already gone to the base class
        // by then.
        if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
            return record;
        break;
    default:
        return CZavudaTverr::CreateChild(list, kind, fieldId);
    }
    switch (typeId) {
    case CM_LIST_CAPACITY_RESULTS:
        return new CBTKapBDResult;
    case CM_LIST_CRACK_RESULTS:
        return new CBTRisBDResult;
    case ST_LIST_CAPACITY_SECTIONS:
        // This goes through a virtual method so that a derived section can supply its own record
        // class.
        return CreateCapacitySection();
    case ST_LIST_CRACK_SECTIONS:
        return new CTRisBDSnittRec;
    default:
        // Only the four bar lists can reach this case, since the first switch sent the other types
        // away.
        return new CBTArmSQvRec;
    }
}

CBTMinArmQvRec* CBDekBjeTverr::CreateMinimumRecord()
{
    return new CBTMinArmDeBjeRec;
}

void CBDekBjeTverr::ResetState(bool loading)
{
    for (const int typeId : {CM_LIST_REQUIRED_TOP, CM_LIST_GIVEN_TOP, CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_BOTTOM}) {
        // The flag is 1 for the two bottom lists and 0 for the two top ones, and is set before the
        // base class reset runs.
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->SetFaceFlag(typeId == CM_LIST_REQUIRED_BOTTOM || typeId == CM_LIST_GIVEN_BOTTOM ? 1 : 0);
    }
    CZavudaTverr::ResetState(loading);
    // The given pair is the starting choice, taken only when neither pointer is set, so a reset
    // does not undo SelectBarLists.
    if (!m_activeTop && !m_activeBottom) {
        m_activeTop = GetBarListById(CM_LIST_GIVEN_TOP);
        m_activeBottom = GetBarListById(CM_LIST_GIVEN_BOTTOM);
    }
}

void CBDekBjeTverr::CopyFrom(CQvRecord* other)
{
    // The lists are copied only from a section of this family; from another source just the base
    // class part is taken over.
    if (dynamic_cast<CBDekBjeTverr*>(other)) {
        for (const int typeId : {static_cast<int>(ST_LIST_CAPACITY_SECTIONS), static_cast<int>(ST_LIST_CRACK_SECTIONS),
                                 static_cast<int>(CM_LIST_REQUIRED_TOP), static_cast<int>(CM_LIST_REQUIRED_BOTTOM),
                                 static_cast<int>(CM_LIST_GIVEN_TOP), static_cast<int>(CM_LIST_GIVEN_BOTTOM),
                                 static_cast<int>(CM_LIST_CAPACITY_RESULTS), static_cast<int>(CM_LIST_CRACK_RESULTS)})
            CopyListFrom(other, *GetChildList(typeId));
    }
    CZavudaTverr::CopyFrom(other);
}

// The lists.

bool CBDekBjeTverr::SelectBarLists(int kind)
{
    // Only kind 1 means the design pair; any other value selects the given bars.
    const bool design = kind == 1;
    m_activeTop = GetBarListById(design ? CM_LIST_REQUIRED_TOP : CM_LIST_GIVEN_TOP);
    m_activeBottom = GetBarListById(design ? CM_LIST_REQUIRED_BOTTOM : CM_LIST_GIVEN_BOTTOM);
    return SortBarLists();
}

bool CBDekBjeTverr::SortBarLists()
{
    // Each face is sorted in its own statement, so the bottom is still sorted when the top fails
    // or is missing. The answer is true only if both lists are there and both sorts succeed.
    const bool top = m_activeTop && m_activeTop->SortGroups();
    const bool bottom = m_activeBottom && m_activeBottom->SortGroups();
    return top && bottom;
}

bool CBDekBjeTverr::ClearFirstPair()
{
    for (const int typeId : {CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_BOTTOM}) {
        // The lists are emptied, not deleted, so an active pointer to one of them stays valid.
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->RemoveAll();
    }
    return true;
}

int CBDekBjeTverr::CopySecondPairToFirst()
{
    CBTArmStrekk* top = GetBarListById(CM_LIST_REQUIRED_TOP);
    CBTArmStrekk* bottom = GetBarListById(CM_LIST_REQUIRED_BOTTOM);
    // A missing target is skipped, and without a bottom target the answer is 0.
    if (top)
        top->CopyBarsFrom(GetBarListById(CM_LIST_GIVEN_TOP));
    return bottom ? bottom->CopyBarsFrom(GetBarListById(CM_LIST_GIVEN_BOTTOM)) : 0;
}

int CBDekBjeTverr::CopyFirstPairToSecond()
{
    CBTArmStrekk* top = GetBarListById(CM_LIST_GIVEN_TOP);
    CBTArmStrekk* bottom = GetBarListById(CM_LIST_GIVEN_BOTTOM);
    if (top)
        top->CopyBarsFrom(GetBarListById(CM_LIST_REQUIRED_TOP));
    return bottom ? bottom->CopyBarsFrom(GetBarListById(CM_LIST_REQUIRED_BOTTOM)) : 0;
}

int CBDekBjeTverr::SuppressCapacityWarnings()
{
    CStatikkTverr* companion = CompanionOf(*this);
    CQvRecordDocument* doc = GetDocument();
    // The warnings are marked as shown only when the companion asks for it and there is a
    // document; the answer is 1 either way.
    if (companion && doc && companion->SuppressesCapacityWarnings())
        doc->MarkWarningsShown(kCapacityWarnings, 0);
    return 1;
}

bool CBDekBjeTverr::IsAtBeamEnd() const
{
    CStatikkTverr* companion = CompanionOf(*this);
    return companion && companion->IsAtBeamEnd();
}

double CBDekBjeTverr::GetFaceBarDiameter(int face) const
{
    const CBTMinArmQvRec* minimum = GetMinReinforcement();
    if (!minimum || (face != 1 && face != 2))
        return 0.0;
    return minimum->GetFloat(face == 1 ? 1 : 3);
}

int CBDekBjeTverr::MomentSignCase()
{
    bool positive = false;
    bool negative = false;
    bool zero = false;
    // The signs are gathered over all capacity sections, whatever part of them the caller goes on
    // to design.
    for (CTKapBDSnittRec* record : CapacityRange(nullptr, 0)) {
        const float moment = record->GetFloat(KS_MOMENT);
        positive = positive || moment > 0.0f;
        negative = negative || moment < 0.0f;
        zero = zero || moment == 0.0f;
    }
    // At an end of the beam both faces are designed for, even when the moments have one sign or
    // there are no records.
    if (IsAtBeamEnd())
        return 3;
    int key = (positive ? 2 : 0) + (negative ? 1 : 0);
    // A zero moment beside a single sign counts as both: moments 0 and 50 give 2 and then 3, as 50
    // and -20 do directly. Zero moments alone keep key 0.
    if ((key == 1 || key == 2) && zero)
        key = 3;
    return key;
}

std::vector<CTKapBDSnittRec*> CBDekBjeTverr::CapacityRange(CQvRecord* key, int mode) const
{
    std::vector<CTKapBDSnittRec*> range;
    CQvRecordList* list = *const_cast<CBDekBjeTverr*>(this)->GetChildList(ST_LIST_CAPACITY_SECTIONS);
    // A mode other than 0 or -1 gives an empty range, so loops over it do nothing.
    if (!list || (mode != 0 && mode != -1))
        return range;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        auto* record = dynamic_cast<CTKapBDSnittRec*>(list->GetNextRecord(pos));
        // Mode 0 takes every capacity record and ignores the key; mode -1 takes those whose record
        // pointer 0 is the key. Entries of another class are left out.
        if (record && (mode == 0 || record->GetRecordPtr(0) == key))
            range.push_back(record);
    }
    return range;
}

bool CBDekBjeTverr::DrawReinforcement(CQvDrawing& drawing)
{
    CBetTGQvRec* geometry = GetGeometry();
    // The given pair is drawn whichever pair is active, so the picture does not change with the
    // selection.
    for (const int typeId : {CM_LIST_GIVEN_TOP, CM_LIST_GIVEN_BOTTOM}) {
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->DrawInSection(drawing, BarDrawingOffset(), geometry, this);
    }
    return true;
}
