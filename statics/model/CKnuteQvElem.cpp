/*
 * Holds a beam node's coordinates together with its results: one record per load case, one per
 * combination, and envelopes over combinations. ResetState builds these records from the run's
 * lists, and the add and remove methods adjust them afterwards. For an evaluation ResetCombination
 * clears a combination's record, further methods add load cases or other combinations to it, and
 * GatherEnvelope takes it into an envelope. These steps run through ForAll over the kinds that
 * GetResultLists names, so one failing kind makes the whole step answer 0. A changed coordinate
 * passes on to the adjoining spans.
 */
#include "statics/model/CKnuteQvElem.h"

#include "statics/model/CKnutExtForskyRec.h"
#include "statics/model/CKnutKForskyRec.h"
#include "statics/model/CKnutLForskyRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CKnuteQvElem, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnuteQvElem)

namespace {

// A result record's part in a combination's evaluation (the combination a
// record or a link target).
template <class Combination>
CQvCombinationResult* CombinationResult(CQvRecordList* list, const Combination& combination)
{
    return RecordCast<CQvCombinationResult>(FindLinkedRecord(list, combination));
}

// Runs the operation on each kind of result in order; 1 only when every
// kind answers 1.
template <class Operation>
int ForAll(const std::vector<CKnuteQvElem::ResultLists>& kinds, Operation operation)
{
    // A missing list counts as a failure, so the operations may use all three without testing
    // them. The loop stops at the first kind that fails, and kinds before it keep what was done to
    // them. With no kinds at all the answer is 1.
    for (const auto& lists : kinds) {
        if (!lists.loadCases || !lists.combinations || !lists.envelopes || !operation(lists))
            return 0;
    }
    return 1;
}

} // namespace

void CKnuteQvElem::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_x, KN_X, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.0f"});
    DefineFloatField(dx, m_y, KN_Y, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.0f"});
    DefineFloatField(dx, m_z, KN_Z, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.0f"});
    DefineAdministeredFields(dx);
}

void CKnuteQvElem::Initialize()
{
    CQvElemData::Initialize();
    TakeAdministrator(ST_LIST_NODES);
    // The ids here also need a slot in GetChildList and a line in GetChildListType; a list that
    // holds records of its own needs a case in CreateChild too.
    for (const int typeId : {ST_LIST_LOAD_CASE_ROTATIONS, ST_LIST_COMBINATION_ROTATIONS, ST_LIST_ROTATION_ENVELOPES,
                             ST_LIST_COMPANION})
        MakeList(typeId);
}

CQvRecordList** CKnuteQvElem::GetChildList(int typeId)
{
    switch (typeId) {
    case ST_LIST_LOAD_CASE_ROTATIONS:
        return &m_caseRotations;
    case ST_LIST_COMBINATION_ROTATIONS:
        return &m_combinationRotations;
    case ST_LIST_ROTATION_ENVELOPES:
        return &m_rotationEnvelopes;
    case ST_LIST_COMPANION:
        return &m_companion;
    default:
        return CQvElemData::GetChildList(typeId);
    }
}

int CKnuteQvElem::GetChildListType(CQvRecordList* list) const
{
    // Needed because a list member that is still null would otherwise match a null argument.
    if (!list)
        return 0;
    if (list == m_caseRotations)
        return ST_LIST_LOAD_CASE_ROTATIONS;
    if (list == m_combinationRotations)
        return ST_LIST_COMBINATION_ROTATIONS;
    if (list == m_rotationEnvelopes)
        return ST_LIST_ROTATION_ENVELOPES;
    if (list == m_companion)
        return ST_LIST_COMPANION;
    return CQvElemData::GetChildListType(list);
}

CQvRecord* CKnuteQvElem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
        return record;
    switch (GetChildListType(list)) {
    case ST_LIST_LOAD_CASE_ROTATIONS:
        return new CKnutLForskyRec;
    case ST_LIST_COMBINATION_ROTATIONS:
        return new CKnutKForskyRec;
    case ST_LIST_ROTATION_ENVELOPES:
        return new CKnutExtForskyRec;
    default:
        return nullptr;
    }
}

std::vector<CKnuteQvElem::ResultLists> CKnuteQvElem::GetResultLists() const
{
    // One kind, the rotations, in the order load cases, combinations, envelopes. The pointers are
    // copied at each call, so a result kept for later would miss a list that is replaced.
    return {{m_caseRotations, m_combinationRotations, m_rotationEnvelopes}};
}

void CKnuteQvElem::ResetState(bool loading)
{
    CQvElemData::ResetState(loading);
    if (loading)
        return;
    CTekKjoringRec* run = GetRunRecord();
    CQvRecordList* loadCases = run ? *run->GetChildList(ST_LIST_LOAD_CASES) : nullptr;
    // The load cases are the condition for everything below: without their list no envelope or
    // combination records are made here either.
    if (!loadCases)
        return;
    // Two envelopes per kind; the index given to ResetCombination and GatherEnvelope picks between
    // them.
    for (const ResultLists& lists : GetResultLists())
        FillList(lists.envelopes, 2);
    for (POSITION pos = loadCases->GetHeadPosition(); pos;)
        AddLoadCaseRecords(dynamic_cast<CLastQvRec*>(loadCases->GetNextRecord(pos)), -1);
    if (CQvRecordList* combinations = *run->GetChildList(ST_LIST_COMBINATIONS)) {
        for (POSITION pos = combinations->GetHeadPosition(); pos;)
            AddCombinationRecords(dynamic_cast<CKombQvRec*>(combinations->GetNextRecord(pos)), -1);
    }
}

bool CKnuteQvElem::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // Any non-zero answer, negative ones included, ends the handling with true, and the spans are
    // then not recomputed here.
    if (const int answer = AskAdministrator(value, flags, sender, fieldId))
        return answer != 0;
    // The range test relies on the ids from KN_X to KN_Z covering the coordinates and nothing
    // else.
    if (fieldId >= KN_X && fieldId <= KN_Z && IsStoredChangeWith(flags, ST_CHANGE_BY_USER_OR_CALCULATION)) {
        CTekKjoringRec* run = GetRunRecord();
        if (CQvRecordList* spans = run ? *run->GetChildList(ST_LIST_SPANS) : nullptr) {
            for (POSITION pos = spans->GetHeadPosition(); pos;) {
                auto* span = dynamic_cast<CStavQvElem*>(spans->GetNextRecord(pos));
                // An inner node ends one span and starts the next, so a move of it recomputes both
                // lengths; other spans are left alone.
                if (span && (span->GetStartNode() == this || span->GetEndNode() == this))
                    span->ComputeLengthFromNodes();
            }
        }
    }
    return CQvElemData::OnChanged(value, flags, sender, fieldId);
}

int CKnuteQvElem::GetCoordinates(float& x, float& y, float& z) const
{
    x = m_x;
    y = m_y;
    z = m_z;
    return 1;
}

CQvRecord* CKnuteQvElem::GetLoadCaseRecord(CLastQvRec* loadCase) const
{
    return FindLinkedRecord(m_caseRotations, loadCase);
}

// Each kind gets its own record linked to the same load case, which is how the evaluation methods
// find it again later.
void CKnuteQvElem::AddLoadCaseRecords(CLastQvRec* loadCase, int index)
{
    for (const ResultLists& lists : GetResultLists())
        AddLinkedRecord(lists.loadCases, loadCase, index);
}

void CKnuteQvElem::RemoveLoadCaseRecords(CLastQvRec* loadCase, int index)
{
    for (const ResultLists& lists : GetResultLists())
        RemoveLinkedRecord(lists.loadCases, loadCase, index);
}

void CKnuteQvElem::RemoveAllLoadCaseRecords()
{
    for (const ResultLists& lists : GetResultLists()) {
        if (lists.loadCases)
            lists.loadCases->RemoveAll();
    }
}

void CKnuteQvElem::AddCombinationRecords(CKombQvRec* combination, int index)
{
    for (const ResultLists& lists : GetResultLists())
        AddLinkedRecord(lists.combinations, combination, index);
}

void CKnuteQvElem::RemoveCombinationRecords(CKombQvRec* combination, int index)
{
    for (const ResultLists& lists : GetResultLists())
        RemoveLinkedRecord(lists.combinations, combination, index);
}

void CKnuteQvElem::RemoveAllCombinationRecords()
{
    for (const ResultLists& lists : GetResultLists()) {
        if (lists.combinations)
            lists.combinations->RemoveAll();
    }
}

void CKnuteQvElem::ResetLoadCase(CLastQvRec* loadCase)
{
    if (auto* record = RecordCast<CKnutLForskyRec>(FindLinkedRecord(m_caseRotations, loadCase)))
        record->Reset();
}

int CKnuteQvElem::ResetCombination(CKombQvRec* combination, int index)
{
    // A negative index selects the combination's own record. From 0 up it selects an envelope, and
    // the combination is not looked at: index 1 resets the second envelope.
    return ForAll(GetResultLists(), [&](const ResultLists& lists) {
        CQvRecord* record = index < 0 ? FindLinkedRecord(lists.combinations, combination)
                                      : lists.envelopes->GetAt(index);
        auto* result = RecordCast<CQvCombinationResult>(record);
        if (!result)
            return 0;
        result->Reset();
        return 1;
    });
}

int CKnuteQvElem::AddCombinationToCombination(CKombQvRec* target, CKombQvRec* source, float factor, UINT flags)
{
    // Target and source are sought in the same combination list. If either record is missing the
    // kind answers 0 and nothing is added to it.
    return ForAll(GetResultLists(), [&](const ResultLists& lists) {
        CQvCombinationResult* result = CombinationResult(lists.combinations, target);
        CQvRecord* added = FindLinkedRecord(lists.combinations, source);
        return result && added ? result->AddScaled(added, factor, flags) : 0;
    });
}

int CKnuteQvElem::AddLoadCaseToCombination(CKombQvRec* target, CLastQvRec* loadCase, int kind, float factor,
                                           UINT flags)
{
    return ForAll(GetResultLists(), [&](const ResultLists& lists) {
        CQvCombinationResult* result = CombinationResult(lists.combinations, target);
        CQvRecord* added = FindLinkedRecord(lists.loadCases, loadCase);
        return result && added ? result->AddLoadCase(added, kind, factor, flags) : 0;
    });
}

int CKnuteQvElem::AddSpanwiseCombination(CKombQvRec* target, CKombQvRec* generated, CEnkKombQvRec* entry,
                                         UINT flags)
{
    return ForAll(GetResultLists(), [&](const ResultLists& lists) {
        CQvCombinationResult* result = CombinationResult(lists.combinations, target);
        CQvRecord* added = FindLinkedRecord(lists.combinations, generated);
        return result && added ? result->AddSpanwiseCombination(added, entry, flags) : 0;
    });
}

int CKnuteQvElem::AddLoadCaseEntry(CKombQvRec* target, CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags)
{
    return ForAll(GetResultLists(), [&](const ResultLists& lists) {
        CQvCombinationResult* result = CombinationResult(lists.combinations, target);
        CQvRecord* added = FindLinkedRecord(lists.loadCases, loadCase);
        return result && added ? result->AddLoadCaseEntry(added, entry, flags) : 0;
    });
}

// Adds several terms to the target in one call. Each term gets its record in one of three ways:
// from the table row, by a search among the load cases, or, for a generated combination, from the
// combination list.
int CKnuteQvElem::AddCombinationTerms(const LinkTarget& target, const std::vector<CombinationTerm>& terms,
                                      const NodeResultTable* table, size_t node)
{
    // An empty sum succeeds even when the target has no record.
    if (terms.empty())
        return 1;
    // Sized once and refilled for every kind; entry i in both belongs to term i.
    std::vector<LinkTarget> loadCases(terms.size());
    std::vector<CQvCombinationTerm> added(terms.size());
    return ForAll(GetResultLists(), [&](const ResultLists& lists) {
        auto* result = CombinationResult(lists.combinations, target);
        if (!result)
            return 0;
        // The load cases the table's row holds are taken from it, the others
        // found in the list.
        const NodeLoadCaseResult* row = table ? table->RowOf(node, this, lists.loadCases) : nullptr;
        bool looked = false;
        for (size_t i = 0; i < terms.size(); ++i) {
            const bool tabled = row && !terms[i].generated.record && terms[i].column != NodeResultTable::kNoColumn;
            // Terms that need no search get an empty target, which keeps the positions in step.
            // For a tabled, a plain and a generated term only entry 1 is filled, and looked
            // becomes true.
            loadCases[i] = tabled || terms[i].generated.record ? LinkTarget{} : terms[i].loadCase;
            looked = looked || loadCases[i].record;
            const NodeLoadCaseResult* found = tabled ? row + terms[i].column : nullptr;
            added[i] = {found ? found->record : nullptr, terms[i].entry, false,
                        found && found->valueCount ? found->values : nullptr, terms[i].factors,
                        found ? found->valueCount : 0};
        }
        // One pass serves all the terms that still need a load case record, and is left out when
        // there are none.
        if (looked) {
            ForEachLinkedRecord(lists.loadCases, loadCases, [&](size_t i, CQvRecord* record) {
                // Empty targets are passed over so that a record taken from the table is not
                // overwritten.
                if (loadCases[i].record)
                    added[i] = {record, terms[i].entry, false, nullptr, terms[i].factors};
            });
        }
        // All terms are settled before AddTerms is called, so a single missing record leaves the
        // target of this kind without any of them.
        for (size_t i = 0; i < terms.size(); ++i) {
            if (terms[i].generated.record)
                added[i] = {FindLinkedRecord(lists.combinations, terms[i].generated), terms[i].entry, true};
            if (!added[i].added)
                return 0;
        }
        return result->AddTerms(added, 0);
    });
}

// Answers 0 when the index gives no envelope or the combination has no record in the list.
int CKnuteQvElem::GatherEnvelope(int index, CKombQvRec* combination)
{
    return ForAll(GetResultLists(), [&](const ResultLists& lists) {
        auto* envelope = RecordCast<CQvEnvelopeResult>(lists.envelopes->GetAt(index));
        CQvRecord* gathered = FindLinkedRecord(lists.combinations, combination);
        return envelope && gathered ? envelope->GatherEnvelope(gathered) : 0;
    });
}
