// What the result records of a combination share (the section forces of a
// station, the displacements and the support forces of a node): a
// combination evaluates itself by adding its load cases or other
// combinations into them. The bases answer 1 and keep nothing; the beam
// statics' records add the values.
#pragma once

#include "platform/base/WinTypes.h"

#include <span>

class CEnkKombQvRec;
class CQvRecord;

// What an entry's load case adds with, worked out from the entry and the
// kind of the combination whose records take it, the same for every
// station and node: the largest and the smallest factor times psi (in
// double precision), and, where the long-term shares take the load (a
// variable entry in a combination that is not ultimate), the entry's
// long-term share relative to psi (1 where psi is 0, at most 1): the share
// is that of the variable load itself, and the moments it weighs are
// already reduced by psi.
struct CQvEntryFactors {
    double fmax = 0.0;
    double fmin = 0.0;
    bool longTermShares = false;
    double relativeShare = 1.0;
};

// A term a combination adds at one owner: the load case's record by the
// entry, or the record of the combination generated for the entry's
// span-wise load case. A caller that holds the values of the load-case
// record passes them too, with their count, so that they are read without
// the record: 3 of a station's record (moment, shear, deductible shear, as
// the record holds them), 2 or 5 of a node's (NodeLoadCaseResult); the count
// tells the record's class. A caller that evaluates a combination passes
// the entry's factors for its combination, so that a load case's term is
// added without asking the entry (a generated combination's term asks it).
struct CQvCombinationTerm {
    CQvRecord* added = nullptr;
    CEnkKombQvRec* entry = nullptr;
    bool generated = false;
    const float* values = nullptr;
    const CQvEntryFactors* factors = nullptr;
    int valueCount = 0;
};

class CQvCombinationResult {
public:
    virtual ~CQvCombinationResult() = default;

    virtual void Reset() {}
    // Adds another combination's record of the same owner.
    virtual int AddScaled(CQvRecord* source, float factor, UINT flags);
    // Adds a load case's record with the entry's criterion as kind.
    virtual int AddLoadCase(CQvRecord* loadCaseRecord, int kind, float factor, UINT flags);
    // Takes the result of a generated span-wise combination.
    virtual int AddSpanwiseCombination(CQvRecord* generatedRecord, CEnkKombQvRec* entry, UINT flags);
    // Adds a load case's record by a combination entry.
    virtual int AddLoadCaseEntry(CQvRecord* loadCaseRecord, CEnkKombQvRec* entry, UINT flags);
    // The terms in turn, each as AddSpanwiseCombination or AddLoadCaseEntry
    // adds it; 0 at the first that fails. A record may keep its values
    // while it adds them and store them once at the end.
    virtual int AddTerms(std::span<const CQvCombinationTerm> terms, UINT flags);
    // Reset, then AddTerms: a record may store its values once for both.
    virtual int ResetAndAddTerms(std::span<const CQvCombinationTerm> terms, UINT flags);
    // A combination that runs through every set of its factors: before the
    // first set the running sums start from nothing (and with the flag the
    // extremes from their start values); each term's load-case record is
    // accumulated with its factor; each complete set updates the extremes.
    // The base resets with the flag and keeps nothing.
    virtual int ResetSectionResults(int flag);
    virtual int AccumulateLoadCase(CQvRecord* loadCaseRecord, float factor, int flag);
    virtual int UpdateSectionEnvelopes();
};

// The envelope records keep the extremes of the combinations' records.
class CQvEnvelopeResult {
public:
    virtual ~CQvEnvelopeResult() = default;

    virtual int GatherEnvelope(CQvRecord* combinationRecord);
};
