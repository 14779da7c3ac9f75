/*
 * Adds two lists to the shared section geometry, one for the minimum stirrups and one for the
 * minimum bars, and computes both against the first material. Initialization makes the lists, the
 * state reset fills them, and the computation raises the flag that the two record getters test.
 * Until then those getters answer null, even when the records exist.
 */
#include "concrete/members/CBBjeTGQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CMinArmBjeRec.h"
#include "concrete/members/CMinArmBoyRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBBjeTGQvRec, CBDeBjTGQvRec, 510 | VERSIONABLE_SCHEMA)

void CBBjeTGQvRec::Initialize()
{
    CBDeBjTGQvRec::Initialize();
    MakeConcreteList(*this, CM_LIST_STIRRUP_MINIMUM);
    MakeConcreteList(*this, CM_LIST_BEAM_MINIMUM);
}

CQvRecordList** CBBjeTGQvRec::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_STIRRUP_MINIMUM:
        return &m_stirrupMinimum;
    case CM_LIST_BEAM_MINIMUM:
        return &m_beamMinimum;
    default:
        return CBDeBjTGQvRec::GetChildList(typeId);
    }
}

int CBBjeTGQvRec::GetChildListType(CQvRecordList* list) const
{
    // The null test keeps a null argument from matching a list that has not been made yet, since
    // both members start as null.
    if (list && list == m_stirrupMinimum)
        return CM_LIST_STIRRUP_MINIMUM;
    if (list && list == m_beamMinimum)
        return CM_LIST_BEAM_MINIMUM;
    return CBDeBjTGQvRec::GetChildListType(list);
}

CQvRecord* CBBjeTGQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CM_LIST_STIRRUP_MINIMUM:
        return new CMinArmBoyRec;
    case CM_LIST_BEAM_MINIMUM:
        return CreateBeamMinimum();
    default:
        return CBDeBjTGQvRec::CreateChild(list, kind, fieldId);
    }
}

CMinArmBjeRec* CBBjeTGQvRec::CreateBeamMinimum()
{
    return new CMinArmBjeRec;
}

void CBBjeTGQvRec::ResetState(bool loading)
{
    // Both lists are filled before the base class reset runs, whether the record is being loaded
    // or is new.
    FillConcreteList(m_stirrupMinimum, 1);
    FillConcreteList(m_beamMinimum, 1);
    CBDeBjTGQvRec::ResetState(loading);
}

CMinArmBjeRec* CBBjeTGQvRec::GetBeamMinimum() const
{
    return dynamic_cast<CMinArmBjeRec*>(FirstOf(m_beamMinimum));
}

CMinArmBoyRec* CBBjeTGQvRec::GetStirrupMinimum() const
{
    return dynamic_cast<CMinArmBoyRec*>(FirstOf(m_stirrupMinimum));
}

int CBBjeTGQvRec::ComputeMinimumReinforcement(int)
{
    CMinArmBoyRec* stirrups = GetStirrupMinimum();
    CMinArmBjeRec* bars = GetBeamMinimum();
    CBMatQvRec* material = GetFirstMaterial();
    // All three are needed before either computation starts, so an early return leaves both
    // records and the flag as they were.
    if (!stirrups || !bars || !material)
        return 0;
    stirrups->Compute(this, material);
    bars->Compute(this, material);
    m_bMinimumComputed = true;
    return 1;
}

CQvRecord* CBBjeTGQvRec::GetMinimumRecord()
{
    return m_bMinimumComputed ? GetBeamMinimum() : nullptr;
}

CQvRecord* CBBjeTGQvRec::GetStirrupMinimumRecord()
{
    return m_bMinimumComputed ? GetStirrupMinimum() : nullptr;
}
