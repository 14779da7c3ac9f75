/*
 * Gives the slab-beam section its beam parts: two stirrup lists, torsion results, and the beam's
 * own minimum and capacity records. The lookup turns a type into a list, and child creation goes
 * the other way, from the list to its type and then to a record class. After a reset one stirrup
 * list is active, which the design code reads through a single pointer. Copying from another kind
 * of section first lets the base class copy, then swaps the capacity records for the beam's class.
 */
#include "concrete/members/CBBjelkeTverr.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTTorResult.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/CTKapBDSnittRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBBjelkeTverr, CBDekBjeTverr, 510 | VERSIONABLE_SCHEMA)

std::vector<int> CBBjelkeTverr::GetOwnListTypes() const
{
    std::vector<int> types = CBDekBjeTverr::GetOwnListTypes();
    types.insert(types.end(), {CM_LIST_REQUIRED_STIRRUPS, CM_LIST_GIVEN_STIRRUPS, CM_LIST_TORSION_RESULTS});
    return types;
}

CQvRecordList** CBBjelkeTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_STIRRUPS:
        return &m_requiredStirrups;
    case CM_LIST_GIVEN_STIRRUPS:
        return &m_givenStirrups;
    case CM_LIST_TORSION_RESULTS:
        return &m_torsionResults;
    default:
        return CBDekBjeTverr::GetChildList(typeId);
    }
}

CQvRecord* CBBjelkeTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    const int typeId = GetChildListType(list);
    if (typeId == CM_LIST_REQUIRED_STIRRUPS || typeId == CM_LIST_GIVEN_STIRRUPS) {
        // The general factory gets the first chance, and the beam's default class is used when it
        // answers null. The slab-beam factory is bypassed because it knows nothing of these lists.
        if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
            return record;
        return new CBTArmBQvRec;
    }
    if (typeId == CM_LIST_TORSION_RESULTS) {
        if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
            return record;
        return new CBTTorResult;
    }
    return CBDekBjeTverr::CreateChild(list, kind, fieldId);
}

CBTMinArmQvRec* CBBjelkeTverr::CreateMinimumRecord()
{
    return new CBTMinArmBjelkeRec;
}

void CBBjelkeTverr::ResetState(bool loading)
{
    CBDekBjeTverr::ResetState(loading);
    // Records being loaded bring their own stirrups, so the starting record is filled in on other
    // resets only.
    if (!loading) {
        FillConcreteList(m_requiredStirrups, 1);
        FillConcreteList(m_givenStirrups, 1);
    }
    // The given stirrups become active only when nothing is selected, so an earlier selection
    // survives a later reset.
    if (!m_activeStirrups)
        m_activeStirrups = dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups);
}

void CBBjelkeTverr::CopyFrom(CQvRecord* other)
{
    CBDekBjeTverr::CopyFrom(other);
    // Records copied from another beam section need no change of class, so only other sources go
    // on to the replacement.
    if (!other || dynamic_cast<CBBjelkeTverr*>(other) || !m_capacitySections)
        return;
    CQvRecordList* theirs = *other->GetChildList(ST_LIST_CAPACITY_SECTIONS);
    CQvRecordList* theirResults = *other->GetChildList(CM_LIST_CAPACITY_RESULTS);
    CQvRecordList* results = *GetChildList(CM_LIST_CAPACITY_RESULTS);
    // Each copied record stands for the result copied with the other
    // section's (at that result's index), which the replacement's own result
    // takes over; found before any goes.
    const std::vector<CQvRecord*> copied = RecordsOf<CQvRecord>(m_capacitySections);
    std::vector<CQvRecord*> copiedResults(copied.size(), nullptr);
    for (size_t i = 0; i < copied.size(); ++i) {
        const CQvRecord* source = theirs ? theirs->GetAt(static_cast<int>(i)) : nullptr;
        // The link is carried over by position: if the source record points at the other section's
        // result 4, the copy belongs to result 4 of this section. A missing source, list or result
        // gives -1 and so no link.
        const int index = source && theirResults ? theirResults->IndexOf(source->GetRecordPtr(KS_RESULT)) : -1;
        copiedResults[i] = results && index >= 0 ? results->GetAt(index) : nullptr;
    }
    for (size_t i = 0; i < copied.size(); ++i) {
        CQvRecord* record = copied[i];
        CQvRecord* replacement = CreateChild(m_capacitySections, -1, -1);
        // A record that already has the class the factory makes stays in place, and the trial
        // replacement is discarded.
        if (!replacement || replacement->GetRuntimeClass() == record->GetRuntimeClass()) {
            delete replacement;
            continue;
        }
        // The link is set on the old record before the copying below, which reads from that
        // record.
        if (copiedResults[i])
            record->PutRecordPtr(copiedResults[i], KS_RESULT);
        m_capacitySections->AddTail(replacement);
        replacement->CopyFieldsFrom(record, -1, false);
        replacement->CopyFrom(record);
        // The old record goes last, after its values are taken, and its index is looked up afresh
        // because the list shifts. Adding at the tail while removing the old one keeps the order:
        // a, b becomes b, A and then A, B.
        m_capacitySections->Remove(m_capacitySections->FindIndex(m_capacitySections->IndexOf(record)));
    }
}

CQvRecord* CBBjelkeTverr::CreateCapacitySection()
{
    return new CTTorBDSnittRec;
}
