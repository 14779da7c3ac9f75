/*
 * Holds the results of one section of a beam element: a record per load case, a record per
 * calculated combination, displacement records for some combination kinds, and envelopes.
 * ResetState builds these from the load cases and combinations of the run; afterwards the add,
 * change and remove methods keep them in step, and the find methods look records up by the load
 * case or combination they are linked to. The combination and displacement lists depend on each
 * other, so they are changed together.
 */
#include "statics/model/CQvTverrElem.h"

#include "statics/model/CGenForskyRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CStatikkTverr.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTExtrBDSnittRec.h"
#include "statics/model/CTKombSnittRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/CTLastSnittRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CQvTverrElem, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CQvTverrElem)

namespace {

// Decides which combinations own a record in m_displacements. Adding, changing and removing all
// ask here, so that they agree on which records exist.
bool HasDisplacements(int kind)
{
    return kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY;
}

// The lists a section copies from another.
constexpr int kCopiedLists[] = {ST_LIST_LOAD_CASE_SECTIONS, ST_LIST_COMBINATION_SECTIONS, ST_LIST_SECTION_ENVELOPES,
                                ST_LIST_STATION_DISPLACEMENTS, ST_LIST_STATION_ENVELOPE, ST_LIST_COMPANION};

} // namespace

void CQvTverrElem::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_position, TV_POSITION, {.format = "%.0f"});
    DefineBoolField(dx, m_generated, TV_GENERATED);
    DefineIntField(dx, m_kind, TV_KIND, {.flags = QV_FIELD_KIND});
    DefinePtrField(dx, m_geometry, TV_GEOMETRY);
    DefineAdministeredFields(dx);
}

void CQvTverrElem::Initialize()
{
    CQvElemData::Initialize();
    TakeAdministrator(ST_LIST_STATIONS);
    // These two lists are made differently from the rest: CreateChild has no case of its own for
    // their records.
    MakeFactoryList(ST_LIST_CAPACITY_SECTIONS);
    MakeFactoryList(ST_LIST_CRACK_SECTIONS);
    for (const int typeId : {ST_LIST_LOAD_CASE_SECTIONS, ST_LIST_COMBINATION_SECTIONS, ST_LIST_SECTION_ENVELOPES,
                             ST_LIST_STATION_DISPLACEMENTS, ST_LIST_STATION_ENVELOPE, ST_LIST_COMPANION})
        MakeList(typeId);
}

// Answers the address of the member, not the list, so the caller can also set the pointer. A new
// list needs a case here and a row in GetChildListType, otherwise CreateChild cannot tell which
// record belongs in it.
CQvRecordList** CQvTverrElem::GetChildList(int typeId)
{
    switch (typeId) {
    case ST_LIST_CAPACITY_SECTIONS:
        return &m_capacitySections;
    case ST_LIST_CRACK_SECTIONS:
        return &m_crackSections;
    case ST_LIST_LOAD_CASE_SECTIONS:
        return &m_caseResults;
    case ST_LIST_COMBINATION_SECTIONS:
        return &m_combinationResults;
    case ST_LIST_SECTION_ENVELOPES:
        return &m_envelopes;
    case ST_LIST_STATION_DISPLACEMENTS:
        return &m_displacements;
    case ST_LIST_STATION_ENVELOPE:
        return &m_displacementEnvelope;
    case ST_LIST_COMPANION:
        return &m_companion;
    default:
        return CQvElemData::GetChildList(typeId);
    }
}

int CQvTverrElem::GetChildListType(CQvRecordList* list) const
{
    // Without this test a null argument would match the first member that is still null and answer
    // its type.
    if (!list)
        return 0;
    const std::pair<const CQvRecordList*, int> lists[] = {
        {m_capacitySections, ST_LIST_CAPACITY_SECTIONS}, {m_crackSections, ST_LIST_CRACK_SECTIONS},
        {m_caseResults, ST_LIST_LOAD_CASE_SECTIONS},     {m_combinationResults, ST_LIST_COMBINATION_SECTIONS},
        {m_envelopes, ST_LIST_SECTION_ENVELOPES},        {m_displacements, ST_LIST_STATION_DISPLACEMENTS},
        {m_displacementEnvelope, ST_LIST_STATION_ENVELOPE}, {m_companion, ST_LIST_COMPANION}};
    for (const auto& [member, typeId] : lists) {
        if (member == list)
            return typeId;
    }
    return CQvElemData::GetChildListType(list);
}

CQvRecord* CQvTverrElem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The base class is asked first; the switch below sees only what it declines. Station
    // displacements and their envelope share one record class.
    if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
        return record;
    switch (GetChildListType(list)) {
    case ST_LIST_LOAD_CASE_SECTIONS:
        return new CTLastSnittRec;
    case ST_LIST_COMBINATION_SECTIONS:
        return new CTKombSnittRec;
    case ST_LIST_SECTION_ENVELOPES:
        return new CTExtrBDSnittRec;
    case ST_LIST_STATION_DISPLACEMENTS:
    case ST_LIST_STATION_ENVELOPE:
        return new CGenForskyRec;
    case ST_LIST_COMPANION:
        return new CStatikkTverr;
    default:
        return nullptr;
    }
}

void CQvTverrElem::ResetState(bool loading)
{
    // The kind code goes into its field before the base class resets; when loading, the field is
    // left alone.
    if (!loading)
        PutInt(m_nKindCode, TV_KIND);
    CQvElemData::ResetState(loading);
    // When loading, no results are created here, since the loops below would add records for every
    // load case and combination of the run.
    if (loading)
        return;
    CTekKjoringRec* run = GetRunRecord();
    if (!run)
        return;
    if (CQvRecordList* loadCases = *run->GetChildList(ST_LIST_LOAD_CASES)) {
        for (POSITION pos = loadCases->GetHeadPosition(); pos;)
            AddLoadCaseResult(RecordCast<CLastQvRec>(loadCases->GetNextRecord(pos)), -1);
    }
    if (CQvRecordList* combinations = *run->GetChildList(ST_LIST_COMBINATIONS)) {
        // Combinations not yet calculated are passed over by AddCombinationResult, which also
        // makes the displacement records, so those need no loop of their own.
        for (POSITION pos = combinations->GetHeadPosition(); pos;)
            AddCombinationResult(RecordCast<CKombQvRec>(combinations->GetNextRecord(pos)), -1);
    }
    // Envelopes are linked to no single load case or combination, so they are filled by number
    // instead.
    FillList(m_envelopes, 2);
    FillList(m_displacementEnvelope, 1);
}

CQvRecord* CQvTverrElem::GetRelatedRecord(int kind, int index)
{
    // A negative index stands for the first geometry: -1 and 0 both ask for record 0.
    if (kind == TV_GEOMETRY)
        return RunListRecordAt(this, ST_LIST_SECTION_GEOMETRIES, index < 0 ? 0 : index);
    return CQvElemData::GetRelatedRecord(kind, index);
}

void CQvTverrElem::CopyFrom(CQvRecord* other)
{
    CQvElemData::CopyFrom(other);
    CopyFieldsFrom(other, -1, false);
    // GetChildList has a case for each type in kCopiedLists, so the address dereferenced here is
    // not null. Capacity and crack sections are not among them.
    for (const int typeId : kCopiedLists)
        CopyListFrom(other, *GetChildList(typeId));
}

CStavQvElem* CQvTverrElem::GetParent() const
{
    return dynamic_cast<CStavQvElem*>(GetParentRecord());
}

void CQvTverrElem::AddLoadCaseResult(CLastQvRec* loadCase, int index)
{
    AddLinkedRecord(m_caseResults, loadCase, index);
}

void CQvTverrElem::RemoveLoadCaseResult(CLastQvRec* loadCase, int index)
{
    RemoveLinkedRecord(m_caseResults, loadCase, index);
}

void CQvTverrElem::ClearLoadCaseResults()
{
    if (m_caseResults)
        m_caseResults->RemoveAll();
}

// Adds the result record and, for kinds with displacements, a displacement record linked to the
// same combination. A null or uncalculated combination adds nothing and answers
// KB_KIND_NOT_CALCULATED; otherwise the answer is 1.
int CQvTverrElem::AddCombinationResult(CKombQvRec* combination, int index)
{
    if (!combination || !combination->IsCalculated())
        return KB_KIND_NOT_CALCULATED;
    AddLinkedRecord(m_combinationResults, combination, index);
    if (HasDisplacements(combination->GetKind()))
        AddLinkedRecord(m_displacements, combination, -1);
    return 1;
}

// Brings the displacement list in line with a new kind and leaves the combination's result record
// alone. It goes by the kind passed in, not by the one the combination reports.
void CQvTverrElem::ChangeCombinationKind(CKombQvRec* combination, int kind, int)
{
    if (!HasDisplacements(kind)) {
        RemoveLinkedRecord(m_displacements, combination, -1);
        return;
    }
    // One displacement record per combination, also when the kind changes
    // from one serviceability kind to the other.
    if (!FindLinkedRecord(m_displacements, combination))
        AddLinkedRecord(m_displacements, combination, -1);
}

void CQvTverrElem::RemoveCombinationResult(CKombQvRec* combination, int index)
{
    const bool removed = RemoveLinkedRecord(m_combinationResults, combination, index);
    // The kind reported now must call for displacements just as it did when the record was added;
    // a change in between has to pass through ChangeCombinationKind, or the displacement record
    // would stay behind.
    if (removed && combination && HasDisplacements(combination->GetKind()))
        RemoveLinkedRecord(m_displacements, combination, -1);
}

// Empties both lists, because displacement records are linked to the same combinations as the
// results.
void CQvTverrElem::ClearCombinationResults()
{
    if (m_combinationResults)
        m_combinationResults->RemoveAll();
    if (m_displacements)
        m_displacements->RemoveAll();
}

CTLastSnittRec* CQvTverrElem::FindLoadCaseResult(float& x, CLastQvRec* loadCase) const
{
    // The position is handed out even when no result is found and the answer is null.
    x = m_position;
    return dynamic_cast<CTLastSnittRec*>(FindLinkedRecord(m_caseResults, loadCase));
}

// Looks up many load cases in one call. results[i] belongs to loadCases[i] and stays null where no
// record is linked; earlier contents of the vector are dropped.
void CQvTverrElem::FindLoadCaseResults(const std::vector<LinkTarget>& loadCases,
                                       std::vector<CTLastSnittRec*>& results) const
{
    results.assign(loadCases.size(), nullptr);
    ForEachLinkedRecord(
        m_caseResults, loadCases,
        [&](size_t i, CQvRecord* record) {
            // The dynamic_cast is needed only for records that AsBeamLoadCaseResult does not
            // recognise.
            CTLastSnittRec* own = AsBeamLoadCaseResult(record);
            results[i] = own ? own : dynamic_cast<CTLastSnittRec*>(record);
        },
        [](const CQvRecord* candidate, const CQvRecord* target) {
            // Compares the link as a pointer; a record of another class is no match here.
            const CTLastKBSnittRec* own = AsBeamLoadCaseResult(candidate);
            return own && own->PeekLink() == target;
        });
}

// A negative index looks up the record of the combination. From 0 upwards the combination is
// ignored and the index picks an envelope, so index 1 gives the second one.
CQvRecord* CQvTverrElem::GetCombinationResult(CKombQvRec* combination, int index) const
{
    if (index < 0)
        return FindLinkedRecord(m_combinationResults, combination);
    return m_envelopes ? m_envelopes->GetAt(index) : nullptr;
}

CQvRecord* CQvTverrElem::FindCombinationResult(const LinkTarget& combination) const
{
    return FindLinkedRecord(m_combinationResults, combination);
}

// Starts the load case's result from the bar end forces at this section's position; without a
// record for that load case nothing happens.
void CQvTverrElem::EvaluateLoadCaseResult(CQvEndKreftRec* barResult, CLastQvRec* loadCase)
{
    float x = 0.0f;
    if (CTLastSnittRec* result = FindLoadCaseResult(x, loadCase))
        result->StartFromEndForces(barResult, x);
}

// Gives this section's position and that of the section after it in the owning list. When none
// follows, the answer is false, with x set and next unchanged.
bool CQvTverrElem::GetPositionAndNext(float& x, float& next) const
{
    x = m_position;
    const CQvRecordList* list = GetOwnerList();
    const int index = list ? list->IndexOf(this) : -1;
    // The index is tested first because -1 + 1 would pick the first section as the follower of one
    // that is not in the list.
    const auto* following = index >= 0 ? dynamic_cast<const CQvTverrElem*>(list->GetAt(index + 1)) : nullptr;
    if (!following)
        return false;
    next = following->m_position;
    return true;
}

CQvRecord* CQvTverrElem::FindDisplacementRecord(const CQvRecord* record) const
{
    return FindLinkedRecord(m_displacements, record);
}
