/*
 * Manages the lists a concrete bar owns and runs design and checks over its sections.
 * GetOwnListTypes drives creation, lookup and copying of the lists, so a derived kind that adds a
 * list has to extend it together with GetChildList and CreateOwnChild. The design and check
 * methods share ForEachSection and differ in the bar lists they select first.
 */
#include "concrete/members/CBetStavQvElem.h"

#include "concrete/members/CKFlensQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBetStavQvElem, CStavQvElem, 510 | VERSIONABLE_SCHEMA)

void CBetStavQvElem::Initialize()
{
    CStavQvElem::Initialize();
    for (const int typeId : GetOwnListTypes())
        MakeConcreteList(*this, typeId);
}

std::vector<int> CBetStavQvElem::GetOwnListTypes() const
{
    return {CM_LIST_FLANGES};
}

CQvRecordList** CBetStavQvElem::GetChildList(int typeId)
{
    return typeId == CM_LIST_FLANGES ? &m_flanges : CStavQvElem::GetChildList(typeId);
}

int CBetStavQvElem::GetChildListType(CQvRecordList* list) const
{
    if (!list)
        return 0;
    for (const int typeId : GetOwnListTypes()) {
        // The slot is dereferenced without a test, so GetChildList must return an address for
        // every id that GetOwnListTypes names.
        if (*const_cast<CBetStavQvElem*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CStavQvElem::GetChildListType(list);
}

void CBetStavQvElem::CopyFrom(CQvRecord* other)
{
    CStavQvElem::CopyFrom(other);
    for (const int typeId : GetOwnListTypes())
        CopyListFrom(other, *GetChildList(typeId));
}

CQvRecord* CBetStavQvElem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The inherited lists are asked first; CreateOwnChild is reached only when they make no
    // record.
    if (CQvRecord* record = CStavQvElem::CreateChild(list, kind, fieldId))
        return record;
    return CreateOwnChild(GetChildListType(list));
}

CQvRecord* CBetStavQvElem::CreateOwnChild(int typeId)
{
    return typeId == CM_LIST_FLANGES ? new CKFlensQvRec : nullptr;
}

CQvTverrElem* CBetStavQvElem::CreateSection()
{
    return new CZavudaTverr;
}

template <class Visit>
bool CBetStavQvElem::ForEachSection(Visit visit) const
{
    CQvRecordList* stations = GetStations();
    for (POSITION pos = stations ? stations->GetHeadPosition() : nullptr; pos;) {
        auto* section = dynamic_cast<CZavudaTverr*>(stations->GetNextRecord(pos));
        // Stations of another type are passed over and do not count as failures. A bar without
        // stations answers true.
        if (section && !visit(*section))
            return false;
    }
    return true;
}

void CBetStavQvElem::GenerateSections(float spacing)
{
    CStavQvElem::GenerateSections(spacing);
    ForEachSection([](CZavudaTverr& section) { return section.SelectBarLists(1); });
}

bool CBetStavQvElem::DesignSections(CQvRecord* key, int mode)
{
    return ForEachSection([&](CZavudaTverr& section) {
        // The lists have to be selected before the design runs on them; if the selection answers
        // false, the design is skipped and the walk ends.
        return section.SelectBarLists(1) && section.DesignUltimate(key, mode) != 0;
    });
}

bool CBetStavQvElem::CheckSectionCapacities(CQvRecord* key, int mode)
{
    return ForEachSection([&](CZavudaTverr& section) {
        section.SelectBarLists(4);
        return section.CheckCapacity(key, mode) != 0;
    });
}

bool CBetStavQvElem::CheckSectionCracks(CQvRecord* key, int mode)
{
    return ForEachSection([&](CZavudaTverr& section) {
        section.SelectBarLists(4);
        return section.CheckCracks(key, mode) != 0;
    });
}

bool CBetStavQvElem::ClearFirstPairs()
{
    return ForEachSection([](CZavudaTverr& section) { return section.ClearFirstPair(); });
}

int CBetStavQvElem::SuppressCapacityWarnings()
{
    CQvRecordList* stations = GetStations();
    // Only station 0 is asked; if it is not a concrete section the answer is 0, even when later
    // ones are.
    auto* first = stations ? dynamic_cast<CZavudaTverr*>(stations->GetAt(0)) : nullptr;
    return first ? first->SuppressCapacityWarnings() : 0;
}
