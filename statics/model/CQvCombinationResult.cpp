/*
 * Supplies the neutral behaviour of combination and envelope results, so that a derived record
 * overrides only the steps it needs. AddTerms sends each term to one of two virtual methods, which
 * lets a record that overrides just those still take whole lists.
 */
#include "statics/model/CQvCombinationResult.h"

int CQvCombinationResult::AddScaled(CQvRecord*, float, UINT)
{
    return 1;
}

int CQvCombinationResult::AddLoadCase(CQvRecord*, int, float, UINT)
{
    return 1;
}

int CQvCombinationResult::AddSpanwiseCombination(CQvRecord*, CEnkKombQvRec*, UINT)
{
    return 1;
}

int CQvCombinationResult::AddLoadCaseEntry(CQvRecord*, CEnkKombQvRec*, UINT)
{
    return 1;
}

int CQvCombinationResult::AddTerms(std::span<const CQvCombinationTerm> terms, UINT flags)
{
    for (const CQvCombinationTerm& term : terms) {
        const int answer = term.generated ? AddSpanwiseCombination(term.added, term.entry, flags)
                                          : AddLoadCaseEntry(term.added, term.entry, flags);
        // The terms before the failing one stay added; an empty list answers 1.
        if (!answer)
            return 0;
    }
    return 1;
}

int CQvCombinationResult::ResetAndAddTerms(std::span<const CQvCombinationTerm> terms, UINT flags)
{
    // The old values are gone even when a term then fails.
    Reset();
    return AddTerms(terms, flags);
}

int CQvCombinationResult::ResetSectionResults(int flag)
{
    if (flag)
        Reset();
    return 1;
}

int CQvCombinationResult::AccumulateLoadCase(CQvRecord*, float, int)
{
    return 1;
}

int CQvCombinationResult::UpdateSectionEnvelopes()
{
    return 1;
}

int CQvEnvelopeResult::GatherEnvelope(CQvRecord*)
{
    return 1;
}
