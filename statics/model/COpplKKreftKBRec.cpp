/*
 * Gathers the load cases of a combination into four sets of five support forces, each set led by
 * the value it is the extreme of. A load case arrives in N and Nmm, is turned into kN and kNm once
 * and laid out twice, led by the moment and led by the reaction. The single-term methods wrap
 * their record in a term and pass through AddTerms, whose steps write to a working copy only. A
 * generated combination already has the units and layout of this record, so its sets are added
 * without conversion.
 */
#include "statics/model/COpplKKreftKBRec.h"

#include "statics/model/COpplLKreftKBRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/ResultSets.h"
#include "statics/model/StaticsFieldMasks.h"


IMPLEMENT_SERIAL(COpplKKreftKBRec, COpplKKreftRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(COpplKKreftKBRec)

namespace {

// The moment fields, shown with the opposite sign.
constexpr int kNegated[] = {1, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20};

// The ids missing from the list, 2, 7, 11 and 16, are the reactions: FlagsOf(12) gives
// QV_FIELD_NEGATED, FlagsOf(11) gives 0. The flag belongs to the field's declaration; the values
// in m_values keep their own sign for the sums.
WORD FlagsOf(int fieldId)
{
    for (const int id : kNegated) {
        if (id == fieldId)
            return QV_FIELD_NEGATED;
    }
    return 0;
}

} // namespace

void COpplKKreftKBRec::DefineFields(CQvDataExchange& dx)
{
    COpplKKreftRec::DefineFields(dx);
    // Field ids start at 1 and the array at 0, as in GetValue. FlagsOf and the set pairs below
    // rely on the same numbering, so the three must change together.
    for (int id = 1; id <= 20; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = FlagsOf(id), .mask = ST_MASK_STATICS, .format = "%.1f"});
}

void COpplKKreftKBRec::Reset()
{
    const float zeros[20] = {};
    PutFloats(zeros, 1, 20);
}

namespace {

constexpr int kCount = 20;
// First field of the largest set, first field of the smallest set, and the fields in each: 1 to 5
// and 6 to 10 here, 11 to 15 and 16 to 20 for the reaction.
constexpr ResultSetPair kMomentSets{1, 6, 5};
constexpr ResultSetPair kReactionSets{11, 16, 5};

// A load case's values times the factor, moment-led and reaction-led (kN,
// kNm).
void SupportForcesTimes(const float values[5], double factor, double momentLed[5], double reactionLed[5])
{
    // With factor 1.5, a moment of 20,000,000 Nmm becomes 30 kNm and a reaction of 40,000 N
    // becomes 60 kN.
    const double m = values[0] * factor / 1e6;
    const double r = values[1] * factor / 1000.0;
    const double shares[3] = {values[2] * factor / 1e6, values[3] * factor / 1e6, values[4] * factor / 1e6};
    // The leading value comes first because it is the key of its set: the example gives 30, 60 for
    // the moment sets and 60, 30 for the reaction sets. The three moment shares follow in the same
    // order in both.
    momentLed[0] = m;
    momentLed[1] = r;
    reactionLed[0] = r;
    reactionLed[1] = m;
    for (int i = 0; i < 3; ++i)
        momentLed[2 + i] = reactionLed[2 + i] = shares[i];
}

// The same for the load case's record.
bool LoadCaseValues(CQvRecord* record, double factor, double momentLed[5], double reactionLed[5])
{
    // A record of another class gives false and leaves both output arrays unset, so callers must
    // test the answer before using them.
    auto* loadCase = RecordCast<COpplLKreftKBRec>(record);
    if (!loadCase)
        return false;
    const float values[5] = {loadCase->GetValue(1), loadCase->GetValue(2), loadCase->GetValue(3),
                             loadCase->GetValue(4), loadCase->GetValue(5)};
    SupportForcesTimes(values, factor, momentLed, reactionLed);
    return true;
}

// The same for a term: the values it holds of a COpplLKreftKBRec, else its
// record's.
bool TermSupportForces(const CQvCombinationTerm& term, double momentLed[5], double reactionLed[5])
{
    // Five values are the layout of a COpplLKreftKBRec; with any other count the record itself is
    // read. The factor is 1.0 because only the units change here, the entry's factors being
    // applied later.
    if (term.values && term.valueCount == 5) {
        SupportForcesTimes(term.values, 1.0, momentLed, reactionLed);
        return true;
    }
    return LoadCaseValues(term.added, 1.0, momentLed, reactionLed);
}

} // namespace

int COpplKKreftKBRec::AddScaled(CQvRecord* source, float factor, UINT)
{
    // The cast also gives null for a null source, so both that and a foreign record answer 0 with
    // nothing added.
    auto* other = dynamic_cast<COpplKKreftKBRec*>(source);
    if (!other)
        return 0;
    AddScaledFields(this, m_values, other->m_values, static_cast<double>(factor), kCount);
    return 1;
}

int COpplKKreftKBRec::AddLoadCase(CQvRecord* loadCaseRecord, int kind, float factor, UINT)
{
    double momentLed[5], reactionLed[5];
    if (!LoadCaseValues(loadCaseRecord, factor, momentLed, reactionLed))
        return 0;
    // The factor is already in both arrays, so only the kind is left to decide which sets take
    // them.
    const bool known =
        AddLoadCaseFields(this, m_values, kCount, {{kMomentSets, momentLed}, {kReactionSets, reactionLed}}, kind);
    return known ? 1 : 0;
}

int COpplKKreftKBRec::AddLoadCaseEntry(CQvRecord* loadCaseRecord, CEnkKombQvRec* entry, UINT flags)
{
    const CQvCombinationTerm term{loadCaseRecord, entry, false};
    return AddTerms({&term, 1}, flags);
}

int COpplKKreftKBRec::AddSpanwiseCombination(CQvRecord* generatedRecord, CEnkKombQvRec* entry, UINT flags)
{
    const CQvCombinationTerm term{generatedRecord, entry, true};
    return AddTerms({&term, 1}, flags);
}

int COpplKKreftKBRec::AddTerms(std::span<const CQvCombinationTerm> terms, UINT)
{
    // The steps get the working array and must not touch m_values, or the single store at the end
    // would overwrite what they wrote there.
    return AddTermsToWorkingCopy(this, m_values, terms, [this](float* working, const CQvCombinationTerm& term) {
        return term.generated ? AddSpanwiseTo(working, term.added, term.entry)
                              : AddEntryTo(working, term);
    });
}

bool COpplKKreftKBRec::AddEntryTo(float* working, const CQvCombinationTerm& term)
{
    double momentLed[5], reactionLed[5];
    // The entry is required even when the term brings its own values.
    if (!term.entry || !TermSupportForces(term, momentLed, reactionLed))
        return false;
    double fmax = 0.0, fmin = 0.0;
    EntryFactors(term, fmax, fmin);
    AddEntryFieldsTo(working, kCount, {{kMomentSets, momentLed}, {kReactionSets, reactionLed}}, fmax, fmin);
    return true;
}

bool COpplKKreftKBRec::AddSpanwiseTo(float* working, CQvRecord* generatedRecord, CEnkKombQvRec* entry)
{
    auto* generated = RecordCast<COpplKKreftKBRec>(generatedRecord);
    if (!generated || !entry)
        return false;
    double fmax = 0.0, fmin = 0.0;
    // The flag true asks for the factors of a generated combination, unlike the load-case path,
    // which takes them from the term.
    EntryFactors(*entry, true, fmax, fmin);
    AddGeneratedFieldsTo(working, kCount, generated->m_values, {kMomentSets, kReactionSets}, fmax, fmin);
    return true;
}
