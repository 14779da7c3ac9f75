// The calculation steps of the problem that are the same in every model,
// and the defaults of the steps the models fill in.
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CGeotekProblem.h"

#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CStatikkStav.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"

#include <cmath>
#include <vector>

namespace {

// The calculation choices of the problem's document; null without them.
const CGeotekBerRec* OptionsOf(const CGeotekProblem* problem)
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(problem);
    return run ? run->GetOptions() : nullptr;
}

CStatikkStav* StaticsOf(CStavQvElem* member)
{
    return member ? member->GetStaticsBar() : nullptr;
}

} // namespace

// Which combinations a calculation needs.

bool CGeotekProblem::IsCombinationKindNeeded(int kind) const
{
    const CGeotekBerRec* options = OptionsOf(this);
    if (!options)
        return false;
    switch (kind) {
    case GT_COMBINATION_CAPACITY:
        return options->GetInt(GB_CAPACITY) != 0;
    case GT_COMBINATION_CRACKS:
        return options->GetInt(GB_CRACKS) != 0;
    case GT_COMBINATION_STABILITY:
        return options->GetInt(GB_STABILITY) != 0;
    case GT_COMBINATION_BEARING:
        return options->GetInt(GB_BEARING) != 0 && !SkipsBearingCapacity();
    default:
        return false;
    }
}

bool CGeotekProblem::HasCombinationOfKind(int kind) const
{
    for (const CKombGeoRec* combination : RecordsOf<CKombGeoRec>(m_combinations)) {
        if (combination->GetKind() == kind)
            return true;
    }
    return false;
}

// The loop over the combinations.

// The combination under way for the loop, none after it.
class CGeotekProblem::UnderWayScope {
public:
    explicit UnderWayScope(CombinationUnderWay& underWay) : m_underWay(underWay) { m_underWay = CombinationUnderWay(); }
    ~UnderWayScope() { m_underWay = CombinationUnderWay(); }
    UnderWayScope(const UnderWayScope&) = delete;
    UnderWayScope& operator=(const UnderWayScope&) = delete;
    // The cases of the combination before it count from now on.
    void Start(const CKombGeoRec* combination) const
    {
        if (const CKombGeoRec* previous = m_underWay.combination) {
            const CQvRecordList* cases = previous->GetCalculatedCases();
            m_underWay.casesBefore += cases ? cases->GetCount() : 0;
        }
        m_underWay.combination = combination;
    }

private:
    CombinationUnderWay& m_underWay;
};

bool CGeotekProblem::CalculateCombinations()
{
    m_bWarningShown = false;
    if (!GenerateLoadCases()) {
        ForgetBarModel();
        return false;
    }
    bool ok = CalculateLoads() && CalculateLoadCaseResults();
    // The results stand in the order of their combinations: the search for
    // the next goes on from the last one found.
    POSITION cursor = m_stability ? m_stability->GetHeadPosition() : nullptr;
    const UnderWayScope underWay(m_underWay);
    for (CKombGeoRec* combination : RecordsOf<CKombGeoRec>(m_combinations)) {
        underWay.Start(combination);
        const int kind = combination->GetKind();
        if (!IsCombinationKindNeeded(kind))
            continue;
        PrepareCombinationLoads(combination, kind);
        SetCombinationFactors(combination, kind);
        CQvRecord* result = NextStabilityResult(combination, cursor);
        ok = ok && InitCombinationResult(result);
        AddCalculatedLoadToResult(GT_CASE_CORRECTION, 1.0f, result, nullptr);
        ok = ok && combination->RunFactorCombinations(this, result);
        AddCalculatedLoadToResult(GT_CASE_CORRECTION, -1.0f, result, nullptr);
        if (ok && (kind == GT_COMBINATION_CAPACITY || kind == GT_COMBINATION_CRACKS))
            ok = CalculateGroundPressure(result, combination, 1);
    }
    ok = ok && SplitStabilityResults();
    SettleBarModel(ok);
    return ok;
}

namespace {

// The records of a list written over from its head: the next one, or one
// appended at the end; what stays over goes at the end.
class ListRewrite {
public:
    explicit ListRewrite(CQvRecordList* list) : m_list(list), m_next(list ? list->GetHeadPosition() : nullptr) {}
    ListRewrite(const ListRewrite&) = delete;
    ListRewrite& operator=(const ListRewrite&) = delete;
    ~ListRewrite()
    {
        if (!m_list)
            return;
        while (m_list->GetCount() > m_written)
            m_list->RemoveAtIndex(m_list->GetCount() - 1);
    }

    CQvRecord* Next()
    {
        if (!m_list)
            return nullptr;
        CQvRecord* record = nullptr;
        if (m_next) {
            record = m_list->GetNextRecord(m_next);
        } else {
            const POSITION pos = m_list->AddTail(nullptr);
            record = pos ? m_list->GetRecordAt(pos) : nullptr;
        }
        if (record)
            ++m_written;
        return record;
    }

private:
    CQvRecordList* m_list;
    POSITION m_next;
    int m_written = 0;
};

} // namespace

// The copies of the last calculation are written over rather than let go
// and made again: a copy holds nothing but the fields of its result.
bool CGeotekProblem::SplitStabilityResults()
{
    ListRewrite bearing(m_bearing);
    ListRewrite checks(m_stabilityChecks);
    for (CQvRecord* result : RecordsOf<CQvRecord>(m_stability)) {
        const auto* combination = dynamic_cast<CKombQvRec*>(result->GetRecordPtr(0));
        const int kind = combination ? combination->GetKind() : -1;
        ListRewrite* target = nullptr;
        if (kind == GT_COMBINATION_BEARING && !SkipsBearingCapacity())
            target = &bearing;
        else if (kind == GT_COMBINATION_STABILITY)
            target = &checks;
        if (CQvRecord* copy = target ? target->Next() : nullptr)
            copy->CopyFieldsFrom(result, -1, true);
    }
    return true;
}

CQvRecord* CGeotekProblem::NextStabilityResult(CKombQvRec* combination, POSITION& cursor) const
{
    if (!m_stability)
        return nullptr;
    POSITION pos = cursor;
    CQvRecord* result = pos ? m_stability->FindNextByRecordPtr(0, combination, pos) : nullptr;
    if (!result) {
        pos = m_stability->GetHeadPosition();
        result = m_stability->FindNextByRecordPtr(0, combination, pos);
    }
    // Where the search stopped: after the one found, or the end.
    cursor = pos;
    return result;
}

CQvRecord* CGeotekProblem::FindStabilityResult(CKombQvRec* combination) const
{
    const int kind = combination ? combination->GetKind() : -1;
    if ((kind == GT_COMBINATION_STABILITY || kind == GT_COMBINATION_BEARING) && m_stabilityChecks) {
        POSITION pos = m_stabilityChecks->GetHeadPosition();
        if (CQvRecord* result = m_stabilityChecks->FindNextByRecordPtr(0, combination, pos))
            return result;
    }
    POSITION pos = m_stability ? m_stability->GetHeadPosition() : nullptr;
    return m_stability ? m_stability->FindNextByRecordPtr(0, combination, pos) : nullptr;
}

bool CGeotekProblem::CalculateLoadCaseResults()
{
    if (!IsCombinationKindNeeded(GT_COMBINATION_CAPACITY) && !IsCombinationKindNeeded(GT_COMBINATION_CRACKS))
        return true;
    ForgetBarModel();
    bool ok = PrepareMemberSections(4);
    const auto calculate = [&ok](CLastQvRec* loadCase) {
        ok = ok && loadCase->ComputeEndForces() && loadCase->ComputeSections() && loadCase->AddShearReductions();
    };
    for (CLastQvRec* loadCase : RecordsOf<CLastQvRec>(m_loadCases))
        calculate(loadCase);
    for (CLastGeoRec* loadCase : RecordsOf<CLastGeoRec>(m_calculatedCases)) {
        if (!loadCase->IsCombinationCase())
            calculate(loadCase);
    }
    return ok;
}

bool CGeotekProblem::CalculateSectionForces()
{
    ForgetBarModel();
    const bool capacity = IsCombinationKindNeeded(GT_COMBINATION_CAPACITY);
    const bool cracks = IsCombinationKindNeeded(GT_COMBINATION_CRACKS);
    const std::vector<CStavQvElem*> members = MemberRecords();
    for (CKombGeoRec* combination : RecordsOf<CKombGeoRec>(m_combinations)) {
        const int kind = combination->GetKind();
        const bool cases = (kind == GT_COMBINATION_CAPACITY && capacity) || (kind == GT_COMBINATION_CRACKS && cracks);
        if (!cases)
            continue;
        for (CStavQvElem* member : members) {
            CStatikkStav* statics = StaticsOf(member);
            if (!statics)
                continue;
            const int answer = kind == GT_COMBINATION_CAPACITY ? statics->AddCapacityCases(combination)
                                                               : statics->AddCrackCases(combination);
            if (answer == 0)
                return false;
        }
    }
    return true;
}

bool CGeotekProblem::PrepareMemberSections(int mode)
{
    ForgetBarModel();
    bool ok = true;
    for (CStavQvElem* member : MemberRecords()) {
        if (!ok)
            break;
        ok = member->SelectSectionSets(mode);
        if (CStatikkStav* statics = StaticsOf(member)) {
            statics->ClearCapacityCases();
            statics->ClearCrackCases();
        }
    }
    if (CBMatGeotRec* material = GetMaterial())
        material->AlignColumnBarData();
    return ok;
}

bool CGeotekProblem::CheckMembers()
{
    // A member without design sections cannot be checked; the sections of
    // slabs, walls and columns have nothing more to check here.
    for (CStavQvElem* member : MemberRecords()) {
        if (!member->GetStation(0))
            return false;
    }
    return true;
}

// The calculated load cases.

CLastGeoRec* CGeotekProblem::FindCalculatedLoadCase(int textId, bool findOnly)
{
    if (!m_calculatedCases)
        return nullptr;
    POSITION pos = m_calculatedCases->GetHeadPosition();
    if (auto* found = dynamic_cast<CLastGeoRec*>(m_calculatedCases->FindNextByInt(LG_TEXT_ID, textId, pos)))
        return found;
    if (findOnly)
        return nullptr;
    const POSITION added = m_calculatedCases->AddTail(nullptr);
    auto* loadCase = added ? dynamic_cast<CLastGeoRec*>(m_calculatedCases->GetRecordAt(added)) : nullptr;
    if (!loadCase)
        return nullptr;
    loadCase->PutInt(textId, LG_TEXT_ID);
    loadCase->SetString(LoadStringText(static_cast<UINT>(textId)), 0, nullptr, LCF_NAME);
    // The tree's item of the list made the case's change view as the case
    // came in, before it was a calculated one.
    if (loadCase->GetChangeView(0, true))
        loadCase->GetChangeView(0, false);
    return loadCase;
}

CLastGeoRec* CGeotekProblem::FindCombinationLoadCase(int textId, CKombGeoRec* combination, bool findOnly)
{
    CQvRecordList* cases = combination ? combination->GetCalculatedCases() : nullptr;
    if (!cases)
        return nullptr;
    for (POSITION pos = cases->GetHeadPosition(); pos;) {
        auto* loadCase = dynamic_cast<CLastGeoRec*>(cases->GetNextRecord(pos));
        if (loadCase && loadCase->GetTextId() == textId && loadCase->PeekRecordPtr(LG_COMBINATION) == combination)
            return loadCase;
    }
    if (findOnly)
        return nullptr;
    const POSITION added = cases->AddTail(nullptr);
    auto* loadCase = added ? dynamic_cast<CLastGeoRec*>(cases->GetRecordAt(added)) : nullptr;
    if (!loadCase)
        return nullptr;
    loadCase->PutInt(textId, LG_TEXT_ID);
    loadCase->PutRecordPtr(combination, LG_COMBINATION);
    loadCase->SetString(LoadStringText(static_cast<UINT>(textId)), 0, nullptr, LCF_NAME);
    // The combination's tree item made the case's change view as the case
    // came into the list, before it was a calculated one: it shows the
    // calculated case's views from now on.
    if (loadCase->GetChangeView(0, true))
        loadCase->GetChangeView(0, false);
    if (textId == GT_CASE_GROUND_PRESSURE)
        loadCase->SetGraphicViewClass("CGeotekStabilResultGrafView");
    return loadCase;
}

// The defaults of the model steps.

bool CGeotekProblem::GenerateLoadCases()
{
    return false;
}

void CGeotekProblem::PrepareCombinationLoads(CKombGeoRec*, int) {}

bool CGeotekProblem::CalculateLoads()
{
    return false;
}

void CGeotekProblem::SetCombinationFactors(CKombGeoRec*, int) {}

bool CGeotekProblem::InitCombinationResult(CQvRecord*)
{
    return false;
}

bool CGeotekProblem::AddLoadToResult(CLastGeoRec*, float, CQvRecord*)
{
    return false;
}

bool CGeotekProblem::AddCalculatedLoadToResult(int, float, CQvRecord*, CKombGeoRec*)
{
    return true;
}

bool CGeotekProblem::EvaluateCombination(CQvRecord*, CKombGeoRec*)
{
    return false;
}

bool CGeotekProblem::ApplyCombinationSurcharge(CKombGeoRec*)
{
    return true;
}

bool CGeotekProblem::ApplyGroundPressure(CQvRecord* result, CKombGeoRec* combination)
{
    ForgetBarModel();
    bool ok = CalculateGroundPressure(result, combination, 0);
    CLastGeoRec* pressure = FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, true);
    if (!pressure)
        return false;
    ok = pressure->ComputeEndForces() && pressure->ComputeSections() && pressure->AddShearReductions() && ok;
    float largest = 0.0f, smallest = 0.0f, psi = 1.0f;
    combination->GetCalculatedTermFactors(pressure, largest, smallest, psi);
    // Two products that are one need one evaluation.
    std::vector<float> factors = {largest * psi};
    if (std::fabs(largest * psi - smallest * psi) >= 0.005f)
        factors.push_back(smallest * psi);
    for (const float f : factors) {
        ok = combination->AccumulateLoadCase(pressure, f, 0) && ok;
        ok = combination->UpdateSectionEnvelopes() && ok;
        ok = combination->AccumulateLoadCase(pressure, -f, 0) && ok;
    }
    return ok;
}

bool CGeotekProblem::CalculateGroundPressure(CQvRecord*, CKombGeoRec*, int)
{
    return true;
}

bool CGeotekProblem::DesignReinforcement()
{
    return false;
}

int CGeotekProblem::CheckCapacity()
{
    return 0;
}

void CGeotekProblem::EndCalculation() {}

bool CGeotekProblem::BuildStaticsModel()
{
    if (!m_members || !m_nodes || !m_geometries)
        return false;
    ReleaseCaseRecords();
    m_members->RemoveAll();
    m_nodes->RemoveAll();
    m_geometries->RemoveAll();
    return true;
}

// The records of the load cases and combinations in the nodes, members
// and sections go in about the order the last build made them: a load
// case's or combination's reference to the record then stands near the
// head of its references, instead of after those of every record made
// before it (the search for it walked them all, each a miss of the cache
// in a large model).
void CGeotekProblem::ReleaseCaseRecords()
{
    for (CKnuteQvElem* node : NodeRecords()) {
        node->RemoveAllLoadCaseRecords();
        node->RemoveAllCombinationRecords();
    }
    for (CStavQvElem* member : MemberRecords())
        member->ClearLoadCases();
    for (CStavQvElem* member : MemberRecords())
        member->ClearCombinations();
}

bool CGeotekProblem::FillSelfWeightLoadCase(CLastGeoRec*)
{
    return false;
}

bool CGeotekProblem::CalculateMinimumReinforcement()
{
    return false;
}

CString CGeotekProblem::GetMemberName(int) const
{
    return CString();
}

bool CGeotekProblem::CheckInput()
{
    return true;
}

bool CGeotekProblem::SkipsBearingCapacity() const
{
    return false;
}

bool CGeotekProblem::HasGivenReinforcement() const
{
    return false;
}

namespace {

bool RefillList(CQvRecordList* list, int count)
{
    if (!list)
        return false;
    list->RemoveAll();
    bool ok = true;
    for (int i = 0; i < count; ++i)
        ok = list->AddTail(nullptr) != nullptr && ok;
    return ok;
}

} // namespace

bool CGeotekProblem::ResetNodes(int count)
{
    return RefillList(m_nodes, count);
}

bool CGeotekProblem::ResetMembers(int count)
{
    return RefillList(m_members, count);
}

CQvRecordList* CGeotekProblem::GetPunchingList(int, int) const
{
    return nullptr;
}

CQvRecordList* CGeotekProblem::GetColumnBarList(int) const
{
    return nullptr;
}

int CGeotekProblem::GetPunchingSectionKind(CQvRecordList*) const
{
    return 0;
}

double CGeotekProblem::GetReinforcementMaterialValue(int) const
{
    return 0.0;
}
