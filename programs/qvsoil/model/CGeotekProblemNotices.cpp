// The statics model's notices to the members and nodes of the problem, the
// evaluations of a load case, and the combinations' requests to every
// section of every member.
#include "programs/qvsoil/model/CGeotekProblem.h"

#include "concrete/plates/CBStatikkPlate.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CQvCombinationResult.h"
#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTLastSnittRec.h"
#include "statics/model/RecordsOf.h"

namespace {

// The sections of a punching plate's own statics (its list 113): below the
// member, but not among its stations, where the member's notices reach.
std::vector<CQvTverrElem*> PlateSections(const CStavQvElem* member)
{
    const auto* plate = dynamic_cast<const CBStatikkPlate*>(member->GetStaticsBar());
    return plate ? RecordsOf<CQvTverrElem>(plate->GetSections()) : std::vector<CQvTverrElem*>{};
}

// Each section of every member while the operation succeeds; 1 when all
// succeeded (also without members).
template <class Operation>
int ForEverySection(const std::vector<CStavQvElem*>& members, Operation operation)
{
    for (CStavQvElem* member : members) {
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(member->GetStations())) {
            if (!operation(section))
                return 0;
        }
    }
    return 1;
}

// A load case or combination with its place in its own list, taken once
// for an operation over every section: a section keeps its results in the
// order of those lists, so the result at that place is tried first (each
// section's list then steps on from the place it was last asked for) and
// the search through the whole list is left for a result out of order.
LinkTarget PlaceOf(const CQvRecord* record)
{
    const CQvRecordList* owner = record ? record->GetOwnerList() : nullptr;
    return {record, owner ? owner->IndexOf(record) : -1};
}

// A result found elsewhere than at the place tried (a combination's own
// load cases stand behind all others in a section's list; in a section
// made while the calculated cases existed, those stand before the user's)
// is looked for through the target's back-references, in this section and
// the ones that follow: its position would be walked to, from the head of
// the list, in every section.
CQvRecord* LinkedResult(const CQvRecordList* results, LinkTarget& target)
{
    CQvRecord* candidate = results && target.index >= 0 ? results->GetAt(target.index) : nullptr;
    if (candidate && candidate->GetRecordPtr(0) == target.record)
        return candidate;
    target.index = -1;
    return FindLinkedRecord(results, target.record);
}

CQvCombinationResult* SectionResult(CQvTverrElem* section, LinkTarget& combination)
{
    return dynamic_cast<CQvCombinationResult*>(LinkedResult(section->GetCombinationResults(), combination));
}

CQvRecord* SectionLoadCaseRecord(CQvTverrElem* section, LinkTarget& loadCase)
{
    return dynamic_cast<CTLastSnittRec*>(LinkedResult(section->GetLoadCaseResults(), loadCase));
}

} // namespace

void CGeotekProblem::OnLoadCaseAdded(CLastQvRec* loadCase, int index)
{
    ForgetBarModel();
    // A calculated case made by a calculation takes its place among the
    // calculated ones, before the user's, where a bar model made anew
    // holds it: the records stand in one order whichever made them.
    if (index < 0)
        index = CalculatedCaseIndex(loadCase);
    for (CStavQvElem* member : MemberRecords()) {
        member->AddLoadCase(loadCase, index);
        for (CQvTverrElem* section : PlateSections(member))
            section->AddLoadCaseResult(loadCase, index);
    }
    for (CKnuteQvElem* node : NodeRecords())
        node->AddLoadCaseRecords(loadCase, index);
}

void CGeotekProblem::OnLoadCaseRemoved(CLastQvRec* loadCase, int index)
{
    ForgetBarModel();
    for (CStavQvElem* member : MemberRecords()) {
        member->RemoveLoadCase(loadCase, index);
        for (CQvTverrElem* section : PlateSections(member))
            section->RemoveLoadCaseResult(loadCase, index);
    }
    for (CKnuteQvElem* node : NodeRecords())
        node->RemoveLoadCaseRecords(loadCase, index);
}

void CGeotekProblem::OnAllLoadCasesRemoved()
{
    ForgetBarModel();
    for (CStavQvElem* member : MemberRecords()) {
        member->ClearLoadCases();
        for (CQvTverrElem* section : PlateSections(member))
            section->ClearLoadCaseResults();
    }
    for (CKnuteQvElem* node : NodeRecords())
        node->RemoveAllLoadCaseRecords();
}

void CGeotekProblem::OnCombinationAdded(CKombQvRec* combination, int index)
{
    ForgetBarModel();
    for (CStavQvElem* member : MemberRecords())
        member->AddCombination(combination, index);
    for (CKnuteQvElem* node : NodeRecords())
        node->AddCombinationRecords(combination, index);
    if (!m_stability)
        return;
    // A combination that comes into the list tells no place (-1): its
    // result stands where it stands in the list, so that the results
    // follow the combinations' order on screen, in print and in the file.
    if (index < 0 && m_combinations)
        index = m_combinations->IndexOf(combination);
    const POSITION pos = index < 0 ? m_stability->AddTail(nullptr) : m_stability->InsertBeforeIndex(index, nullptr);
    if (CQvRecord* result = pos ? m_stability->GetRecordAt(pos) : nullptr)
        result->PutRecordPtr(combination, 0);
}

void CGeotekProblem::OnCombinationRemoved(CKombQvRec* combination, int index)
{
    ForgetBarModel();
    for (CStavQvElem* member : MemberRecords())
        member->RemoveCombination(combination, index);
    for (CKnuteQvElem* node : NodeRecords())
        node->RemoveCombinationRecords(combination, index);
    if (m_stability) {
        if (index >= 0) {
            m_stability->RemoveAtIndex(index);
        } else if (const POSITION pos = m_stability->FindPosByRecordPtr(0, combination, nullptr)) {
            m_stability->Remove(pos);
        }
    }
    if (auto* geoCombination = dynamic_cast<CKombGeoRec*>(combination))
        geoCombination->ClearCalculatedCases();
}

void CGeotekProblem::OnAllCombinationsRemoved()
{
    ForgetBarModel();
    for (CStavQvElem* member : MemberRecords())
        member->ClearCombinations();
    for (CKnuteQvElem* node : NodeRecords())
        node->RemoveAllCombinationRecords();
    if (m_stability)
        m_stability->RemoveAll();
    if (!m_calculatedCases)
        return;
    for (CLastQvRec* loadCase : RecordsOf<CLastQvRec>(m_calculatedCases))
        OnLoadCaseRemoved(loadCase, -1);
    m_calculatedCases->RemoveAll();
}

void CGeotekProblem::PrepareLoadCaseSections(CLastQvRec* loadCase)
{
    ForgetBarModel();
    for (CStavQvElem* member : MemberRecords())
        member->EvaluateSectionsForLoadCase(loadCase);
}

void CGeotekProblem::ResetLoadCaseEndForces(CLastQvRec* loadCase)
{
    ForgetBarModel();
    for (CStavQvElem* member : MemberRecords()) {
        float length = 0.0f;
        int codes = 0;
        if (CQvEndKreftRec* endForces = member->GetLoadCaseRecord(length, codes, loadCase))
            endForces->Reset();
    }
}

void CGeotekProblem::ResetLoadCaseSections(CLastQvRec* loadCase)
{
    ForgetBarModel();
    ForEverySection(MemberRecords(), [loadCase](CQvTverrElem* section) {
        float x = 0.0f;
        if (CTLastSnittRec* record = section->FindLoadCaseResult(x, loadCase))
            record->Reset();
        return true;
    });
}

void CGeotekProblem::ResetCombination(CKombQvRec* combination, int index)
{
    ForgetBarModel();
    ForEverySection(MemberRecords(), [&](CQvTverrElem* section) {
        if (auto* result = dynamic_cast<CQvCombinationResult*>(section->GetCombinationResult(combination, index)))
            result->Reset();
        return true;
    });
    for (CKnuteQvElem* node : NodeRecords())
        node->ResetCombination(combination, index);
}

int CGeotekProblem::AddCombinationToCombination(CKombQvRec* target, CKombQvRec* source, float factor, UINT flags)
{
    ForgetBarModel();
    LinkTarget into = PlaceOf(target);
    LinkTarget from = PlaceOf(source);
    return ForEverySection(MemberRecords(), [&](CQvTverrElem* section) {
        CQvCombinationResult* result = SectionResult(section, into);
        CQvRecord* added = LinkedResult(section->GetCombinationResults(), from);
        return result && added && result->AddScaled(added, factor, flags) != 0;
    });
}

int CGeotekProblem::AddLoadCaseToCombination(CKombQvRec* target, CLastQvRec* loadCase, int kind, float factor,
                                             UINT flags)
{
    ForgetBarModel();
    LinkTarget into = PlaceOf(target);
    LinkTarget from = PlaceOf(loadCase);
    return ForEverySection(MemberRecords(), [&](CQvTverrElem* section) {
        CQvCombinationResult* result = SectionResult(section, into);
        CQvRecord* added = SectionLoadCaseRecord(section, from);
        return result && added && result->AddLoadCase(added, kind, factor, flags) != 0;
    });
}

int CGeotekProblem::AddSpanwiseCombination(CKombQvRec* target, CKombQvRec* generated, CEnkKombQvRec* entry,
                                           UINT flags)
{
    ForgetBarModel();
    LinkTarget into = PlaceOf(target);
    LinkTarget from = PlaceOf(generated);
    return ForEverySection(MemberRecords(), [&](CQvTverrElem* section) {
        CQvCombinationResult* result = SectionResult(section, into);
        CQvRecord* added = LinkedResult(section->GetCombinationResults(), from);
        return result && added && result->AddSpanwiseCombination(added, entry, flags) != 0;
    });
}

int CGeotekProblem::AddLoadCaseEntry(CKombQvRec* target, CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags)
{
    ForgetBarModel();
    LinkTarget into = PlaceOf(target);
    LinkTarget from = PlaceOf(loadCase);
    return ForEverySection(MemberRecords(), [&](CQvTverrElem* section) {
        CQvCombinationResult* result = SectionResult(section, into);
        CQvRecord* added = SectionLoadCaseRecord(section, from);
        return result && added && result->AddLoadCaseEntry(added, entry, flags) != 0;
    });
}

int CGeotekProblem::ResetSectionResults(CKombQvRec* target, int flag)
{
    // Reset with its envelope, a record holds what a new one reset holds,
    // whatever it held before: every calculation starts a combination so,
    // and a kept model stays as a new one would be.
    if (!flag)
        ForgetBarModel();
    LinkTarget into = PlaceOf(target);
    return ForEverySection(MemberRecords(), [&](CQvTverrElem* section) {
        CQvCombinationResult* result = SectionResult(section, into);
        return result && result->ResetSectionResults(flag) != 0;
    });
}

int CGeotekProblem::AccumulateLoadCase(CKombQvRec* target, CLastQvRec* loadCase, float factor, int flag)
{
    ForgetBarModel();
    LinkTarget into = PlaceOf(target);
    LinkTarget from = PlaceOf(loadCase);
    return ForEverySection(MemberRecords(), [&](CQvTverrElem* section) {
        CQvCombinationResult* result = SectionResult(section, into);
        CQvRecord* added = SectionLoadCaseRecord(section, from);
        return result && added && result->AccumulateLoadCase(added, factor, flag) != 0;
    });
}

int CGeotekProblem::UpdateSectionEnvelopes(CKombQvRec* target)
{
    ForgetBarModel();
    LinkTarget into = PlaceOf(target);
    return ForEverySection(MemberRecords(), [&](CQvTverrElem* section) {
        CQvCombinationResult* result = SectionResult(section, into);
        return result && result->UpdateSectionEnvelopes() != 0;
    });
}
