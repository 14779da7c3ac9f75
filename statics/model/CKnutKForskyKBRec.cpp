/*
 * Builds a node's displacements for one combination by adding load cases and generated
 * combinations into four sets of two fields. Each displacement pair is arranged twice, once led by
 * value 1 and once by value 2, to match the sets it goes into. The entry-based methods wrap their
 * record in a single term and go through AddTerms, so one entry and a whole batch follow the same
 * path; AddLoadCase and AddScaled work on the fields directly.
 */
#include "statics/model/CKnutKForskyKBRec.h"

#include "statics/model/CKnutLForskyKBRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/ResultSets.h"
#include "statics/model/StaticsFieldMasks.h"


IMPLEMENT_SERIAL(CKnutKForskyKBRec, CKnutKForskyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnutKForskyKBRec)

void CKnutKForskyKBRec::DefineFields(CQvDataExchange& dx)
{
    CKnutKForskyRec::DefineFields(dx);
    for (int id = 1; id <= 8; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.mask = ST_MASK_STATICS});
}

void CKnutKForskyKBRec::Reset()
{
    const float zeros[8] = {};
    PutFloats(zeros, 1, 8);
}

namespace {

constexpr int kCount = 8;
// A pair gives the first field of the largest set, the first field of the smallest set and the
// number of fields in each. Field ids start at 1, so field 3 is m_values[2].
constexpr ResultSetPair kFirstSets{1, 3, 2};
constexpr ResultSetPair kSecondSets{5, 7, 2};

// A load case's two values times the factor, led by the first and by the
// second.
void DisplacementsTimes(const float values[2], double factor, double firstLed[2], double secondLed[2])
{
    // Values 0.002 and 4 with factor 1.5 give firstLed {0.003, 6} and secondLed {6, 0.003}: the
    // key comes first in both.
    firstLed[0] = secondLed[1] = values[0] * factor;
    firstLed[1] = secondLed[0] = values[1] * factor;
}

// The same for the load case's record.
bool LoadCaseValues(CQvRecord* record, double factor, double firstLed[2], double secondLed[2])
{
    auto* loadCase = RecordCast<CKnutLForskyKBRec>(record);
    if (!loadCase)
        return false;
    const float values[2] = {loadCase->GetValue(1), loadCase->GetValue(2)};
    DisplacementsTimes(values, factor, firstLed, secondLed);
    return true;
}

// The same for a term: the values it holds of a CKnutLForskyKBRec, else its
// record's.
bool TermDisplacements(const CQvCombinationTerm& term, double firstLed[2], double secondLed[2])
{
    // Values held by the term spare the record lookup, but only a count of two fits this kind of
    // record. The factor is 1.0 because the entry's own factors are applied later, in AddEntryTo.
    if (term.values && term.valueCount == 2) {
        DisplacementsTimes(term.values, 1.0, firstLed, secondLed);
        return true;
    }
    return LoadCaseValues(term.added, 1.0, firstLed, secondLed);
}

} // namespace

int CKnutKForskyKBRec::AddScaled(CQvRecord* source, float factor, UINT)
{
    auto* other = dynamic_cast<CKnutKForskyKBRec*>(source);
    // A null source or a record of another class adds nothing and gives 0.
    if (!other)
        return 0;
    AddScaledFields(this, m_values, other->m_values, static_cast<double>(factor), kCount);
    return 1;
}

int CKnutKForskyKBRec::AddLoadCase(CQvRecord* loadCaseRecord, int kind, float factor, UINT)
{
    double firstLed[2], secondLed[2];
    if (!LoadCaseValues(loadCaseRecord, factor, firstLed, secondLed))
        return 0;
    const bool known =
        AddLoadCaseFields(this, m_values, kCount, {{kFirstSets, firstLed}, {kSecondSets, secondLed}}, kind);
    return known ? 1 : 0;
}

int CKnutKForskyKBRec::AddLoadCaseEntry(CQvRecord* loadCaseRecord, CEnkKombQvRec* entry, UINT flags)
{
    const CQvCombinationTerm term{loadCaseRecord, entry, false};
    return AddTerms({&term, 1}, flags);
}

int CKnutKForskyKBRec::AddSpanwiseCombination(CQvRecord* generatedRecord, CEnkKombQvRec* entry, UINT flags)
{
    const CQvCombinationTerm term{generatedRecord, entry, true};
    return AddTerms({&term, 1}, flags);
}

int CKnutKForskyKBRec::AddTerms(std::span<const CQvCombinationTerm> terms, UINT)
{
    // The flag tells how a term's record is to be read: a generated one already has four sets, a
    // load case's has only two values.
    return AddTermsToWorkingCopy(this, m_values, terms, [this](float* working, const CQvCombinationTerm& term) {
        return term.generated ? AddSpanwiseTo(working, term.added, term.entry)
                              : AddEntryTo(working, term);
    });
}

bool CKnutKForskyKBRec::AddEntryTo(float* working, const CQvCombinationTerm& term)
{
    double firstLed[2], secondLed[2];
    // Both tests come before working is touched, so a refused term leaves no partial sum behind.
    if (!term.entry || !TermDisplacements(term, firstLed, secondLed))
        return false;
    double fmax = 0.0, fmin = 0.0;
    EntryFactors(term, fmax, fmin);
    AddEntryFieldsTo(working, kCount, {{kFirstSets, firstLed}, {kSecondSets, secondLed}}, fmax, fmin);
    return true;
}

bool CKnutKForskyKBRec::AddSpanwiseTo(float* working, CQvRecord* generatedRecord, CEnkKombQvRec* entry)
{
    auto* generated = RecordCast<CKnutKForskyKBRec>(generatedRecord);
    if (!generated || !entry)
        return false;
    double fmax = 0.0, fmin = 0.0;
    // The entry is read as span-wise here, whatever the term of a load case would have given.
    EntryFactors(*entry, true, fmax, fmin);
    AddGeneratedFieldsTo(working, kCount, generated->m_values, {kFirstSets, kSecondSets}, fmax, fmin);
    return true;
}
