#include "statics/model/CTKombKBSnittRec.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/ResultSets.h"
#include "statics/model/StaticsFieldMasks.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>
#include <typeinfo>

IMPLEMENT_SERIAL(CTKombKBSnittRec, CTKombSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTKombKBSnittRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
    switch (fieldId) {
    case 15:
    case 16:
    case 17:
    case 18:
        return 1.0f;
    default:
        return 0.0f;
    }
}

} // namespace

namespace {

// The moment fields, shown with the opposite sign.
constexpr int kNegated[] = {1, 4, 8, 11, 13};

WORD FlagsOf(int fieldId)
{
    for (const int id : kNegated) {
        if (id == fieldId)
            return QV_FIELD_NEGATED;
    }
    return 0;
}

} // namespace

void CTKombKBSnittRec::DefineFields(CQvDataExchange& dx)
{
    CTKombSnittRec::DefineFields(dx);
    for (int id = 1; id <= 18; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = FlagsOf(id), .mask = ST_MASK_STATICS, .format = "%.1f"});
}

namespace {

void LoadStartValues(float* values)
{
    for (int id = 1; id <= 18; ++id)
        values[id - 1] = StartValue(id);
}

} // namespace

void CTKombKBSnittRec::Reset()
{
    float start[18];
    LoadStartValues(start);
    PutFloats(start, 1, 18);
}

int CTKombKBSnittRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), 606, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CTKombSnittRec::GetFileFormatFlags(f); });
}

bool CTKombKBSnittRec::IsFieldInFile(int fieldId) const
{
    if (fieldId >= 15 && fieldId <= 18 && GetFileDataVersion() < 607)
        return false;
    return CTKombSnittRec::IsFieldInFile(fieldId);
}

namespace {

constexpr int kCount = 18;
constexpr int kAlwaysMoment = 13;
constexpr int kAlwaysShear = 14;
constexpr int kShareLargest = 15;
constexpr int kCrackLargest = 16;
constexpr int kShareSmallest = 17;
constexpr int kCrackSmallest = 18;
constexpr ResultSetPair kMomentSets{1, 4, 3};
constexpr ResultSetPair kShearSets{7, 10, 3};

double& F(double* values, int fieldId)
{
    return values[fieldId - 1];
}

// The load case's values of a station (fields 1 to 3 of its record) in kN
// and kNm times the factor.
void ScaleLoadCaseValues(const float* values, double factor, double& m, double& v, double& r)
{
    m = values[0] * factor / 1e6;
    v = values[1] * factor / 1000.0;
    r = values[2] * factor / 1000.0;
}

// The load case's record of a station, null for a record of another class.
const CTLastKBSnittRec* LoadCaseRecordOf(CQvRecord* record)
{
    // The station's own record class is told by its type alone, without the
    // search of a cast.
    return record && typeid(*record) == typeid(CTLastKBSnittRec) ? static_cast<CTLastKBSnittRec*>(record)
                                                                 : dynamic_cast<CTLastKBSnittRec*>(record);
}

bool LoadCaseValues(CQvRecord* record, double factor, double& m, double& v, double& r)
{
    const CTLastKBSnittRec* loadCase = LoadCaseRecordOf(record);
    if (!loadCase)
        return false;
    const float values[3] = {loadCase->GetValue(1), loadCase->GetValue(2), loadCase->GetValue(3)};
    ScaleLoadCaseValues(values, factor, m, v, r);
    return true;
}

// A term's load-case values in kN and kNm: those the caller passed (read
// from the record, which this runs for every term at every station), else
// the record's.
inline bool TermValues(const CQvCombinationTerm& term, double& m, double& v, double& r)
{
    if (term.values && term.valueCount == 3 && term.added) [[likely]] {
        ScaleLoadCaseValues(term.values, 1.0, m, v, r);
        return true;
    }
    return LoadCaseValues(term.added, 1.0, m, v, r);
}

[[gnu::always_inline]] inline void AddToBothSetPairs(float* working, double m, double v, double r, double fmax,
                                                    double fmin)
{
    const double momentLed[3] = {m, v, r};
    const double shearLed[3] = {v, m, r};
    AddByEntry(working, kMomentSets, momentLed, fmax, fmin);
    AddByEntry(working, kShearSets, shearLed, fmax, fmin);
}

// The working copy's value of a field.
float& Value(float* working, int fieldId)
{
    return working[fieldId - 1];
}

// A load case's values in kN and kNm by the factors of its entry. The
// long-term shares first, from the sums before this load case: both sets
// weigh in the entry's share relative to psi, the part of the psi-reduced
// moment that acts long-term, sagging as hogging. Each field is
// worked in double precision from the working copy and rounded once, as the
// whole record's values would be; a field the term leaves is not touched.
// A term without long-term shares sets each crack-load coefficient from the
// rounded share; sharesRounded tells that a term before did so and that
// none since changed a share or a coefficient, so that this one would leave
// the four fields as they are.
[[gnu::always_inline]] inline void AddScaledCaseTo(float* working, double m, double v, double r,
                                                   const CQvEntryFactors& factors, bool& sharesRounded)
{
    const double fmax = factors.fmax;
    const double fmin = factors.fmin;
    if (factors.longTermShares || !sharesRounded) {
        double shareLargest = Value(working, kShareLargest);
        double shareSmallest = Value(working, kShareSmallest);
        if (factors.longTermShares) {
            const double always = Value(working, kAlwaysMoment);
            shareLargest = WeightedShare(shareLargest, Value(working, 1) - always, factors.relativeShare,
                                         m * (m > 0.0 ? fmax : fmin), 0.0, 1.0);
            shareSmallest = WeightedShare(shareSmallest, Value(working, 4) - always, factors.relativeShare,
                                          m * (m > 0.0 ? fmin : fmax), 0.0, 1.0);
        }
        Keep(Value(working, kShareLargest), shareLargest);
        Keep(Value(working, kCrackLargest), CrackLoadCoefficient(shareLargest));
        Keep(Value(working, kShareSmallest), shareSmallest);
        Keep(Value(working, kCrackSmallest), CrackLoadCoefficient(shareSmallest));
        sharesRounded = !factors.longTermShares;
    }

    AddToBothSetPairs(working, m, v, r, fmax, fmin);
    if (fmin > 0.0) {
        Keep(Value(working, kAlwaysMoment), Value(working, kAlwaysMoment) + m * fmin);
        Keep(Value(working, kAlwaysShear), Value(working, kAlwaysShear) + v * fmin);
    }
}

} // namespace

int CTKombKBSnittRec::CombinationKind()
{
    auto* combination = dynamic_cast<CKombQvRec*>(GetLink());
    return combination ? combination->GetKind() : 0;
}

int CTKombKBSnittRec::AddScaled(CQvRecord* source, float factor, UINT)
{
    auto* other = dynamic_cast<CTKombKBSnittRec*>(source);
    if (!other)
        return 0;
    double values[kCount];
    LoadValues(m_values, values, kCount);
    for (int id = 1; id <= kAlwaysShear; ++id)
        F(values, id) += static_cast<double>(factor) * other->GetValue(id);
    StoreChanged(this, m_values, values, kCount);
    return 1;
}

int CTKombKBSnittRec::AddLoadCase(CQvRecord* loadCaseRecord, int kind, float factor, UINT)
{
    double m = 0.0, v = 0.0, r = 0.0;
    if (!LoadCaseValues(loadCaseRecord, factor, m, v, r))
        return 0;
    double values[kCount];
    LoadValues(m_values, values, kCount);
    const double momentLed[3] = {m, v, r};
    const double shearLed[3] = {v, m, r};
    if (!AddByKind(values, kMomentSets, momentLed, kind))
        return 0;
    AddByKind(values, kShearSets, shearLed, kind);
    if (kind == 0) {
        F(values, kAlwaysMoment) += m;
        F(values, kAlwaysShear) += v;
    }
    StoreChanged(this, m_values, values, kCount);
    return 1;
}

int CTKombKBSnittRec::AddLoadCaseEntry(CQvRecord* loadCaseRecord, CEnkKombQvRec* entry, UINT)
{
    float working[kCount];
    std::copy_n(m_values, kCount, working);
    int kind = -1;
    bool sharesRounded = false;
    if (!AddEntryTo(working, CQvCombinationTerm{loadCaseRecord, entry, false}, kind, sharesRounded))
        return 0;
    StoreWorkingCopy(this, m_values, working, kCount);
    return 1;
}

int CTKombKBSnittRec::AddSpanwiseCombination(CQvRecord* generatedRecord, CEnkKombQvRec* entry, UINT)
{
    float working[kCount];
    std::copy_n(m_values, kCount, working);
    if (!AddSpanwiseTo(working, generatedRecord, entry))
        return 0;
    StoreWorkingCopy(this, m_values, working, kCount);
    return 1;
}

int CTKombKBSnittRec::AddTerms(std::span<const CQvCombinationTerm> terms, UINT)
{
    float working[kCount];
    std::copy_n(m_values, kCount, working);
    const int answer = AddTermsTo(working, terms);
    StoreWorkingCopy(this, m_values, working, kCount);
    return answer;
}

int CTKombKBSnittRec::ResetAndAddTerms(std::span<const CQvCombinationTerm> terms, UINT flags)
{
    // An undo item keeps the value a field had before each store.
    if (IsRecordingUndo())
        return CTKombSnittRec::ResetAndAddTerms(terms, flags);
    float working[kCount];
    LoadStartValues(working);
    const int answer = AddTermsTo(working, terms);
    PutFloats(working, 1, kCount);
    return answer;
}

int CTKombKBSnittRec::AddTermsTo(float* working, std::span<const CQvCombinationTerm> terms)
{
    int kind = -1;
    bool sharesRounded = false;
    for (const CQvCombinationTerm& term : terms) {
        if (term.generated) {
            if (!AddSpanwiseTo(working, term.added, term.entry))
                return 0;
            sharesRounded = false;
        } else if (!AddEntryTo(working, term, kind, sharesRounded)) {
            return 0;
        }
    }
    return 1;
}

CQvEntryFactors CTKombKBSnittRec::EntryFactorsOfTerm(const CQvCombinationTerm& term, int& kind)
{
    if (term.entry->GetCriterion() != EK_PERMANENT && kind < 0)
        kind = CombinationKind();
    return EntryFactorsOf(*term.entry, kind);
}

// Inline where the terms are added: a run's terms, with the values of their
// station records and the factors of their entries, then add without a call.
[[gnu::always_inline]] inline bool CTKombKBSnittRec::AddEntryTo(float* working, const CQvCombinationTerm& term,
                                                                int& kind, bool& sharesRounded)
{
    double m = 0.0, v = 0.0, r = 0.0;
    if (!term.entry || !TermValues(term, m, v, r))
        return false;
    // The factors the caller passed, else the entry's for the record's
    // combination.
    if (term.factors) [[likely]]
        AddScaledCaseTo(working, m, v, r, *term.factors, sharesRounded);
    else
        AddScaledCaseTo(working, m, v, r, EntryFactorsOfTerm(term, kind), sharesRounded);
    return true;
}

bool CTKombKBSnittRec::AddSpanwiseTo(float* working, CQvRecord* generatedRecord, CEnkKombQvRec* entry) const
{
    auto* generated = dynamic_cast<CTKombKBSnittRec*>(generatedRecord);
    if (!generated || !entry)
        return false;
    double fmax = 1.0, fmin = 1.0;
    if (entry->GetCriterion() != EK_VARIABLE_SPANWISE) {
        fmax = entry->GetMaxFactor() * entry->GetPsi();
        fmin = entry->GetMinFactor() * entry->GetPsi();
    }
    double values[kCount];
    double source[kCount];
    LoadValues(working, values, kCount);
    LoadValues(generated->m_values, source, kCount);

    if (entry->GetCriterion() != EK_PERMANENT) {
        const double W = F(values, 1) - F(values, kAlwaysMoment);
        const double w = (F(source, 1) - F(source, kAlwaysMoment)) * fmax;
        const double U = F(values, 4) - F(values, kAlwaysMoment);
        const double u = (F(source, 4) - F(source, kAlwaysMoment)) * fmin;
        F(values, kShareLargest) = WeightedShare(F(values, kShareLargest), W, F(source, kShareLargest), w, 0.0, 1.0);
        F(values, kCrackLargest) = WeightedShare(F(values, kCrackLargest), W, F(source, kCrackLargest), w, 0.5, 1.0);
        F(values, kShareSmallest) =
            WeightedShare(F(values, kShareSmallest), U, F(source, kShareSmallest), u, 0.0, 1.0);
        F(values, kCrackSmallest) =
            WeightedShare(F(values, kCrackSmallest), U, F(source, kCrackSmallest), u, 0.5, 1.0);
    }
    AddGenerated(values, kMomentSets, source, fmax, fmin);
    AddGenerated(values, kShearSets, source, fmax, fmin);
    if (fmin > 0.0) {
        F(values, kAlwaysMoment) += F(source, kAlwaysMoment) * fmin;
        F(values, kAlwaysShear) += F(source, kAlwaysShear) * fmin;
    }
    KeepChanged(working, values, kCount);
    return true;
}
