/*
 * Adds load cases and combinations into the paired sets of a record and stores the outcome in one
 * write. The record steps work on a stack copy of the kept floats, and the record is written only
 * if the copy ends up different. Field ids count from 1, so id 7 is index 6, and a count must stay
 * within the 32 places of the buffers.
 */
#include "statics/model/ResultSets.h"

#include "framework/model/CQvRecord.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombQvRec.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// Room for the fields of the records that use these steps (the support
// forces have the most, 20).
constexpr int kMostFields = 32;

} // namespace

bool AddByKind(double* fields, const ResultSetPair& pair, const double* values, int kind)
{
    if (kind == 0) {
        AddToSet(fields, pair.largest, values, pair.count, 1.0);
        AddToSet(fields, pair.smallest, values, pair.count, 1.0);
        return true;
    }
    if (kind != 1)
        return false;
    // A key of exactly 0 adds to neither set, its accompanying values included, yet the kind
    // counts as known and the answer is true.
    if (values[0] > 0.0)
        AddToSet(fields, pair.largest, values, pair.count, 1.0);
    else if (values[0] < 0.0)
        AddToSet(fields, pair.smallest, values, pair.count, 1.0);
    return true;
}

void AddGenerated(double* fields, const ResultSetPair& pair, const double* source, double fmax, double fmin)
{
    const double* largest = source + pair.largest - 1;
    const double* smallest = source + pair.smallest - 1;
    // Each set picks its factor by its own key in the source. With fmax 1.2 and fmin 0.9, a
    // largest key of 50 adds 60 and a smallest key of -20 adds -24; a smallest key of 20 would add
    // 18.
    AddToSet(fields, pair.largest, largest, pair.count, largest[0] > 0.0 ? fmax : fmin);
    AddToSet(fields, pair.smallest, smallest, pair.count, smallest[0] > 0.0 ? fmin : fmax);
}

void GatherSets(double* fields, const ResultSetPair& pair, const double* source)
{
    // The whole run is copied, not the key alone, so that the accompanying values stay those of
    // the combination that gave the key.
    if (source[pair.largest - 1] > fields[pair.largest - 1])
        std::copy_n(source + pair.largest - 1, pair.count, fields + pair.largest - 1);
    if (source[pair.smallest - 1] < fields[pair.smallest - 1])
        std::copy_n(source + pair.smallest - 1, pair.count, fields + pair.smallest - 1);
}

void StoreChanged(CQvRecord* record, const float* kept, const double* values, int count)
{
    float working[kMostFields];
    assert(count <= kMostFields);
    std::copy_n(kept, count, working);
    // A field whose rounded value equals the kept one keeps its bits, so 0.0 over a kept -0.0 does
    // not count as a change in the comparison that follows.
    KeepChanged(working, values, count);
    StoreWorkingCopy(record, kept, working, count);
}

void StoreWorkingCopy(CQvRecord* record, const float* kept, const float* working, int count)
{
    if (std::memcmp(kept, working, sizeof(float) * static_cast<size_t>(count)) != 0)
        record->PutFloats(working, 1, count);
}

void EntryFactors(const CEnkKombQvRec& entry, bool generated, double& fmax, double& fmin)
{
    if (generated && entry.GetCriterion() == EK_VARIABLE_SPANWISE) {
        fmax = 1.0;
        fmin = 1.0;
        return;
    }
    fmax = static_cast<double>(entry.GetMaxFactor()) * entry.GetPsi();
    fmin = static_cast<double>(entry.GetMinFactor()) * entry.GetPsi();
}

void EntryFactors(const CQvCombinationTerm& term, double& fmax, double& fmin)
{
    // EntryFactorsOf works its factors out as for a term that is not generated, so a generated
    // term goes back to its entry, where a span-wise one gets 1.0 and 1.0.
    if (term.factors && !term.generated) {
        fmax = term.factors->fmax;
        fmin = term.factors->fmin;
        return;
    }
    EntryFactors(*term.entry, term.generated, fmax, fmin);
}

CQvEntryFactors EntryFactorsOf(const CEnkKombQvRec& entry, int combinationKind)
{
    CQvEntryFactors factors;
    EntryFactors(entry, false, factors.fmax, factors.fmin);
    factors.longTermShares = entry.GetCriterion() != EK_PERMANENT && combinationKind != KB_KIND_ULS;
    // An entry whose psi is 0 adds nothing (its weight is 0): its share
    // relative to psi is taken as 1, and the running share keeps its value.
    const double psi = entry.GetPsi();
    // A long-term share of 0.25 with psi 0.5 gives 0.5; a share of 0.75 would give 1.5 and is held
    // at 1.
    if (psi != 0.0)
        factors.relativeShare = std::min(entry.GetLongTermShare() / psi, 1.0);
    return factors;
}

void AddScaledFields(CQvRecord* record, const float* kept, const float* other, double factor, int count)
{
    double values[kMostFields];
    LoadValues(kept, values, count);
    for (int i = 0; i < count; ++i)
        values[i] += factor * other[i];
    StoreChanged(record, kept, values, count);
}

bool AddLoadCaseFields(CQvRecord* record, const float* kept, int count, std::initializer_list<LedSets> sets,
                       int kind)
{
    double values[kMostFields];
    LoadValues(kept, values, count);
    for (const LedSets& set : sets) {
        // The sums so far exist only in the local values, so leaving here keeps the record as it
        // was even when an earlier pair was added.
        if (!AddByKind(values, set.pair, set.values, kind))
            return false;
    }
    StoreChanged(record, kept, values, count);
    return true;
}

void AddEntryFields(CQvRecord* record, const float* kept, int count, std::initializer_list<LedSets> sets,
                    double fmax, double fmin)
{
    float working[kMostFields];
    assert(count <= kMostFields);
    std::copy_n(kept, count, working);
    AddEntryFieldsTo(working, count, sets, fmax, fmin);
    StoreWorkingCopy(record, kept, working, count);
}

void AddGeneratedFields(CQvRecord* record, const float* kept, int count, const float* generated,
                        std::initializer_list<ResultSetPair> pairs, double fmax, double fmin)
{
    float working[kMostFields];
    assert(count <= kMostFields);
    std::copy_n(kept, count, working);
    AddGeneratedFieldsTo(working, count, generated, pairs, fmax, fmin);
    StoreWorkingCopy(record, kept, working, count);
}

void AddGeneratedFieldsTo(float* working, int count, const float* generated,
                          std::initializer_list<ResultSetPair> pairs, double fmax, double fmin)
{
    double values[kMostFields];
    double source[kMostFields];
    LoadValues(working, values, count);
    LoadValues(generated, source, count);
    for (const ResultSetPair& pair : pairs)
        AddGenerated(values, pair, source, fmax, fmin);
    // The pairs add up in double precision and each field is rounded once, here.
    KeepChanged(working, values, count);
}
