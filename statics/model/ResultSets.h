// The value sets of the combination and envelope records. Each quantity
// that leads (moment, shear, reaction, a node value) has two sets: the one
// where it is largest and the one where it is smallest, each a run of
// consecutive fields whose first field is the key and whose others hold the
// values that accompany it. The operations work on the record's values
// (index = field id - 1) in double precision.
#pragma once

#include "statics/model/CQvCombinationResult.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <span>

// Two sets led by the same key: the first field of each and their length.
struct ResultSetPair {
    int largest;
    int smallest;
    int count;
};

// A field takes a value: a field in double precision as it is; a field of a
// working copy kept in single precision as StoreChanged would store it,
// rounded, and left as it is where the rounded value equals it (a zero
// keeps its sign).
inline void Keep(double& field, double value)
{
    field = value;
}
inline void Keep(float& field, double value)
{
    // Written as a choice, not a branch, so that a loop over fields
    // vectorizes.
    const float rounded = static_cast<float>(value);
    field = rounded == field ? field : rounded;
}

// Adds values (key first, in set order) times factor to the set; on a
// working copy in single precision each field is rounded once, as the sum
// in double precision would be stored.
template <class Field>
[[gnu::always_inline]] inline void AddToSet(Field* fields, int first, const double* values, int count, double factor)
{
    for (int i = 0; i < count; ++i) {
        Field& field = fields[first - 1 + i];
        Keep(field, static_cast<double>(field) + values[i] * factor);
    }
}

// A load case with a kind: kind 0 adds to both sets, kind 1 to the largest
// when the key is above 0 and to the smallest when it is below. False for
// any other kind.
bool AddByKind(double* fields, const ResultSetPair& pair, const double* values, int kind);

// A load case by an entry: the set the key makes worse (the largest when the
// key is above 0, else the smallest) takes it with fmax, the other with fmin
// when fmin is not 0. Always inline, as it runs twice for every term at
// every station and its sets' places and lengths are known where it runs.
template <class Field>
[[gnu::always_inline]] inline void AddByEntry(Field* fields, const ResultSetPair& pair, const double* values,
                                              double fmax, double fmin)
{
    const bool rising = values[0] > 0.0;
    const int worse = rising ? pair.largest : pair.smallest;
    const int better = rising ? pair.smallest : pair.largest;
    AddToSet(fields, worse, values, pair.count, fmax);
    if (fmin != 0.0)
        AddToSet(fields, better, values, pair.count, fmin);
}

// The sets of a generated span-wise combination's record: the largest set
// with fmax when the source's key there is above 0 (else fmin), the smallest
// set with fmin when the source's key there is above 0 (else fmax).
void AddGenerated(double* fields, const ResultSetPair& pair, const double* source, double fmax, double fmin);

// The envelope takes a set when the combination's key beats its own; ties
// keep what the envelope has.
void GatherSets(double* fields, const ResultSetPair& pair, const double* source);

// (W a + w b) / (W + w) limited to lower .. upper; a when W + w is 0.
inline double WeightedShare(double a, double W, double b, double w, double lower, double upper)
{
    const double weight = W + w;
    if (weight == 0.0)
        return a;
    return std::clamp((W * a + w * b) / weight, lower, upper);
}
// 0.6 s + 0.4, limited to 0.5 .. 1.0.
inline double CrackLoadCoefficient(double share)
{
    return std::clamp(0.6 * share + 0.4, 0.5, 1.0);
}

class CQvRecord;

// The record's values (fields 1 to count) as doubles.
inline void LoadValues(const float* kept, double* values, int count)
{
    std::copy_n(kept, count, values);
}
// Stores the fields (1 to count) whose value differs from what is kept, in
// one store of the record. A record has at most 32 fields.
void StoreChanged(CQvRecord* record, const float* kept, const double* values, int count);
// A working copy of a record's fields takes the values as StoreChanged
// would store them: each in single precision where it differs. Inline, so
// that a record's own count of fields is known where it runs (once per
// term at every station).
inline void KeepChanged(float* working, const double* values, int count)
{
    for (int i = 0; i < count; ++i)
        Keep(working[i], values[i]);
}
// The record's fields (1 to count) take the working copy in one store when
// any of them differs from what is kept, bit for bit.
void StoreWorkingCopy(CQvRecord* record, const float* kept, const float* working, int count);

// Adds the terms in turn to a working copy of the record's values (add
// answers false for a term it could not add) and stores the copy once: 0 at
// the first term that could not be added, the terms before it stored.
template <int Count, class Add>
int AddTermsToWorkingCopy(CQvRecord* record, const float (&kept)[Count], std::span<const CQvCombinationTerm> terms,
                          Add add)
{
    float working[Count];
    std::copy_n(kept, Count, working);
    int answer = 1;
    for (const CQvCombinationTerm& term : terms) {
        if (!add(working, term)) {
            answer = 0;
            break;
        }
    }
    StoreWorkingCopy(record, kept, working, Count);
    return answer;
}

class CEnkKombQvRec;

// The factors of an entry: largest and smallest factor times psi; for a
// generated span-wise combination 1.0 and 1.0 when the entry is span-wise.
void EntryFactors(const CEnkKombQvRec& entry, bool generated, double& fmax, double& fmin);
// The same for a term: a load case's term with the factors its caller
// worked out, if any.
void EntryFactors(const CQvCombinationTerm& term, double& fmax, double& fmin);
// What the entry's load case adds with in a combination of the kind.
CQvEntryFactors EntryFactorsOf(const CEnkKombQvRec& entry, int combinationKind);

// A pair of sets of a combination record with what a load case gives it:
// its values times the factor, in the pair's set order (the pair's key
// first).
struct LedSets {
    ResultSetPair pair;
    const double* values;
};

// The steps of a combination record whose fields (1 to count, kept as
// floats) are pairs of sets, each from the record's values in double
// precision and stored where they changed. A record has at most 32 fields.
// Fields += factor times the other record's.
void AddScaledFields(CQvRecord* record, const float* kept, const float* other, double factor, int count);
// A load case with a kind into every pair (AddByKind); false, and nothing
// stored, for a kind it does not know.
bool AddLoadCaseFields(CQvRecord* record, const float* kept, int count, std::initializer_list<LedSets> sets,
                       int kind);
// A load case by an entry's factors into every pair (AddByEntry).
void AddEntryFields(CQvRecord* record, const float* kept, int count, std::initializer_list<LedSets> sets,
                    double fmax, double fmin);
// A generated span-wise combination's record into every pair (AddGenerated).
void AddGeneratedFields(CQvRecord* record, const float* kept, int count, const float* generated,
                        std::initializer_list<ResultSetPair> pairs, double fmax, double fmin);
// The same two steps on a working copy of the fields (KeepChanged), which a
// record that adds several terms stores once (StoreWorkingCopy); an entry's
// step rounds only the fields it changes, the sets sharing no field. The
// entry's step always inline, as it runs for every term at every node and
// its sets' places and lengths are known where it runs.
[[gnu::always_inline]] inline void AddEntryFieldsTo(float* working, [[maybe_unused]] int count,
                                                    std::initializer_list<LedSets> sets, double fmax, double fmin)
{
    // No field is in two sets, so that each takes at most one sum, rounded
    // once as the whole record's values would be.
    for (const LedSets& set : sets) {
        assert(std::max(set.pair.largest, set.pair.smallest) + set.pair.count - 1 <= count);
        AddByEntry(working, set.pair, set.values, fmax, fmin);
    }
}
void AddGeneratedFieldsTo(float* working, int count, const float* generated,
                          std::initializer_list<ResultSetPair> pairs, double fmax, double fmin);
