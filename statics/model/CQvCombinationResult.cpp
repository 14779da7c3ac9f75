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

int CQvEnvelopeResult::GatherEnvelope(CQvRecord*)
{
    return 1;
}
