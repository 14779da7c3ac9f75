// The combination's runs through its factor sets, and its term-wise
// evaluation.
#include "programs/qvsoil/model/CKombGeoRec.h"

#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/RecordsOf.h"

#include <cmath>

namespace {

// Factors of a term closer than this are one.
constexpr float kSameFactor = 0.005f;

} // namespace

// One run through every set of factors: the terms of the first phase (the
// user's), then those of the second (the calculated ones). The running sums
// of the result and of the sections hold the set being summed; every
// addition is undone on the way back.
class CKombGeoRec::FactorSets {
public:
    FactorSets(CKombGeoRec& combination, CGeotekProblem& problem, CQvRecord* result)
        : m_combination(combination),
          m_problem(problem),
          m_result(result),
          m_sections(combination.GetKind() == GT_COMBINATION_CAPACITY ||
                     combination.GetKind() == GT_COMBINATION_CRACKS),
          m_phases{RecordsOf<CEnkKombQvRec>(combination.GetEntries()),
                   RecordsOf<CEnkKombQvRec>(combination.GetCalculatedTerms())}
    {
    }

    bool Run() { return Visit(0, 0); }

private:
    bool Visit(int phase, std::size_t index)
    {
        const std::vector<CEnkKombQvRec*>& terms = m_phases[phase];
        if (index >= terms.size())
            return EndOfTerms(phase);
        CEnkKombQvRec* term = terms[index];
        auto* loadCase = dynamic_cast<CLastGeoRec*>(term->GetRecordPtr(EK_LOAD_CASE));
        const bool included = m_combination.IncludesLoadCase(GT_INCLUDE_CALCULATION, loadCase);
        const float psi = term->GetPsi();
        const float factors[2] = {term->GetMinFactor() * psi, term->GetMaxFactor() * psi};
        const int count = std::fabs(factors[0] - factors[1]) >= kSameFactor ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            const bool ok = included ? Apply(loadCase, factors[i], phase, index) : Visit(phase, index + 1);
            if (!ok)
                return false;
        }
        return true;
    }

    // The term's case with the factor, the deeper terms, and the case taken
    // out again; the first call that fails ends it.
    bool Apply(CLastGeoRec* loadCase, float f, int phase, std::size_t index)
    {
        return m_problem.AddLoadToResult(loadCase, f, m_result) &&
               (!m_sections || m_combination.AccumulateLoadCase(loadCase, f, 0)) && Visit(phase, index + 1) &&
               (!m_sections || m_combination.AccumulateLoadCase(loadCase, -f, 0)) &&
               m_problem.AddLoadToResult(loadCase, -f, m_result);
    }

    bool EndOfTerms(int phase)
    {
        if (phase == 0)
            return m_problem.ApplyCombinationSurcharge(&m_combination) && Visit(1, 0);
        // One complete set of factors.
        bool ok = m_problem.EvaluateCombination(m_result, &m_combination);
        if (m_sections)
            ok = m_problem.ApplyGroundPressure(m_result, &m_combination) && ok;
        return ok;
    }

    CKombGeoRec& m_combination;
    CGeotekProblem& m_problem;
    CQvRecord* m_result;
    const bool m_sections;
    const std::vector<CEnkKombQvRec*> m_phases[2];
};

bool CKombGeoRec::RunFactorCombinations(CGeotekProblem* problem, CQvRecord* result)
{
    if (!problem)
        return false;
    // The section results start reset; on a kept model those of a
    // combination whose factor sets leave them alone are still as the last
    // calculation's reset left them.
    const bool sections = GetKind() == GT_COMBINATION_CAPACITY || GetKind() == GT_COMBINATION_CRACKS;
    if ((sections || !problem->AreSectionResultsReset()) && !ResetSectionResults(1))
        return false;
    return FactorSets(*this, *problem, result).Run();
}

int CKombGeoRec::Evaluate(UINT flags)
{
    if (!CKombQvRec::Evaluate(flags))
        return 0;
    for (CEnkKombQvRec* term : RecordsOf<CEnkKombQvRec>(m_calculatedTerms)) {
        CQvRecord* target = term->GetRecordPtr(EK_LOAD_CASE);
        int answer = 0;
        if (auto* nested = dynamic_cast<CKombQvRec*>(target))
            answer = AddSpanwiseCombination(nested, term, flags);
        else
            answer = AddLoadCaseEntry(dynamic_cast<CLastQvRec*>(target), term, flags);
        if (!answer)
            return 0;
    }
    return 1;
}
