/*
 * Holds the envelopes of the section forces for a load combination: the largest and smallest
 * moment, shear and axial force, each with the companion forces that act together with it. The
 * fields are filled in one of two ways. The enumeration resets the sums and envelopes, accumulates
 * the load cases of a factor set and then compares the sums with the envelopes; the term-wise
 * evaluation clears the fields to 0 and adds each term to the side it affects. The two need
 * different start values, so the matching reset must come first. The second class adds the
 * envelopes of another moment through functions that the first one calls along the way.
 */
#include "programs/qvsoil/model/CKombSnittGeoRec.h"

#include "programs/qvsoil/model/CLastSnittGeoRec.h"
#include "statics/model/CEnkKombQvRec.h"

#include <cfloat>

IMPLEMENT_SERIAL(CKombSnittGeoRec, CTKombSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CKombSnitt2GeoRec, CKombSnittGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKombSnittGeoRec)
IMPLEMENT_FIELD_MAP(CKombSnitt2GeoRec)

namespace {

// The calculation mask of the envelopes: the section forces.
constexpr WORD kMask = 2;

// The value a field starts from: the largest side from below, the smallest
// from above, the companions from 0.
float StartValue(int fieldId)
{
    // With these values the first set always replaces both sides: a moment of 50 is above -FLT_MAX
    // and not above FLT_MAX, so it becomes the largest and the smallest, and its companions are
    // written with it.
    switch (fieldId) {
    case KS_MOMENT_MAX:
    case KS_SHEAR_MAX:
    case KS_AXIAL_MAX:
    case KS_M2_MAX:
        return -FLT_MAX;
    case KS_MOMENT_MIN:
    case KS_SHEAR_MIN:
    case KS_AXIAL_MIN:
    case KS_M2_MIN:
        return FLT_MAX;
    default:
        return 0.0f;
    }
}

// The moments in the member's plane, shown with the opposite sign.
bool IsShownNegated(int fieldId)
{
    // This only decides a flag of the field definition. The sums and comparisons below use the
    // values without turning their sign.
    return fieldId == KS_MOMENT_MAX || fieldId == KS_MOMENT_MIN || fieldId == KS_MOMENT_AT_AXIAL_MAX ||
           fieldId == KS_MOMENT_AT_AXIAL_MIN;
}

// The factors of a term: largest and smallest factor times psi.
void FactorsOf(const CEnkKombQvRec* term, float& fmax, float& fmin)
{
    // Without a term both factors are 0, so it adds nothing. Factors 1.2 and 1.0 with psi 0.7 give
    // 0.84 and 0.7.
    fmax = term ? term->GetMaxFactor() * term->GetPsi() : 0.0f;
    fmin = term ? term->GetMinFactor() * term->GetPsi() : 0.0f;
}

} // namespace

void CKombSnittGeoRec::DefineFields(CQvDataExchange& dx)
{
    CTKombSnittRec::DefineFields(dx);
    // Field ids count from 1 and the array from 0, hence id - 1 here and in Add and Set. The loop
    // needs the ids to be consecutive; a new extreme also needs its case in StartValue, or it
    // would start from 0 like a companion.
    for (int id = KS_MOMENT_MAX; id <= KS_MOMENT_AT_AXIAL_MIN; ++id) {
        const WORD flags = QV_FIELD_HAS_DEFAULT | (IsShownNegated(id) ? QV_FIELD_NEGATED : 0);
        DefineFloatField(dx, m_values[id - 1], id,
                         {.flags = flags, .mask = kMask, .format = "%.1f", .initial = StartValue(id)});
    }
}

void CKombSnitt2GeoRec::DefineFields(CQvDataExchange& dx)
{
    CKombSnittGeoRec::DefineFields(dx);
    for (int id = KS_M2_MAX; id <= KS_MOMENT_AT_M2_MIN; ++id)
        DefineFloatField(dx, m_values[id - 1], id,
                         {.flags = QV_FIELD_HAS_DEFAULT, .mask = kMask, .format = "%.1f", .initial = StartValue(id)});
}

void CKombSnittGeoRec::Add(int fieldId, float value)
{
    PutFloat(m_values[fieldId - 1] + value, fieldId);
}

void CKombSnittGeoRec::Set(int fieldId, float value)
{
    // An equal value is not put again, so a reset of fields that already hold their start values
    // writes nothing.
    if (m_values[fieldId - 1] != value)
        PutFloat(value, fieldId);
}

CKombSnittGeoRec::Forces CKombSnittGeoRec::ForcesOf(const CQvRecord* loadCaseRecord, float factor)
{
    Forces forces;
    // A record of another type, or null, gives the forces as they are constructed; callers get no
    // sign of it.
    const auto* result = dynamic_cast<const CLastSnittGeoRec*>(loadCaseRecord);
    if (!result)
        return forces;
    // Forces are divided by 1000 and moments by 1.0e6, after the factor. An axial force of 250000
    // with factor 1.2 becomes 300, and a moment of 50000000 becomes 60.
    forces.N = result->GetValue(LS_AXIAL) * factor / 1000.0f;
    forces.M = result->GetValue(LS_MOMENT) * factor / 1.0e6f;
    forces.V = result->GetValue(LS_SHEAR) * factor / 1000.0f;
    forces.R = result->GetValue(LS_REDUCED_SHEAR) * factor / 1000.0f;
    forces.M2 = result->GetValue(LS_OTHER_MOMENT) * factor / 1.0e6f;
    return forces;
}

// The start values, and the clearing of the term-wise evaluation.

void CKombSnittGeoRec::ResetEnvelope()
{
    for (int id = KS_MOMENT_MAX; id <= KS_MOMENT_AT_AXIAL_MIN; ++id)
        Set(id, StartValue(id));
}

void CKombSnitt2GeoRec::ResetEnvelope()
{
    CKombSnittGeoRec::ResetEnvelope();
    for (int id = KS_M2_MAX; id <= KS_MOMENT_AT_M2_MIN; ++id)
        Set(id, StartValue(id));
}

void CKombSnittGeoRec::Reset()
{
    // The term-wise evaluation adds to the fields, so they must start from 0; on top of the
    // -FLT_MAX of ResetEnvelope a sum would be lost. The loop runs to the field count and so takes
    // in the fields of the derived class.
    for (int id = 1; id <= GetFieldCount(); ++id)
        Set(id, 0.0f);
}

// The enumeration of the factor sets.

int CKombSnittGeoRec::ResetSectionResults(int flag)
{
    // The running sums are cleared in either case. With flag 0 the envelopes found so far are
    // kept.
    m_sumM = m_sumV = m_sumR = m_sumN = m_sumM2 = 0.0f;
    if (flag)
        ResetEnvelope();
    return 1;
}

int CKombSnittGeoRec::AccumulateLoadCase(CQvRecord* loadCaseRecord, float factor, int)
{
    // Each sum is linear in the factor, so a load is taken out again by passing it once more with
    // the opposite factor. The envelopes are not touched here.
    const Forces forces = ForcesOf(loadCaseRecord, factor);
    // A record whose fields end at KS_MOMENT_AT_AXIAL_MIN has no envelope for the second moment,
    // and its sum is left alone.
    if (GetFieldCount() > KS_MOMENT_AT_AXIAL_MIN)
        m_sumM2 += forces.M2;
    m_sumM += forces.M;
    m_sumV += forces.V;
    m_sumR += forces.R;
    m_sumN += forces.N;
    return 1;
}

int CKombSnittGeoRec::UpdateSectionEnvelopes()
{
    // This must come before the tests below. It compares the same sums with the moment and axial
    // extremes as they were before this set; once those are overwritten, a new largest moment
    // would no longer be above the stored one and its companion M2 would be missed.
    UpdateSecondEnvelopes();
    // On a tie the largest side keeps its companions and the smallest side takes the new ones. If
    // M is 100 with V 20 in the first set and 100 with V 35 in the second, the shear at the
    // largest moment stays 20 and the shear at the smallest becomes 35.
    if (m_sumM > GetValue(KS_MOMENT_MAX)) {
        Set(KS_MOMENT_MAX, m_sumM);
        Set(KS_SHEAR_AT_MAX, m_sumV);
        Set(KS_AXIAL_AT_MAX, m_sumN);
    }
    if (m_sumM <= GetValue(KS_MOMENT_MIN)) {
        Set(KS_MOMENT_MIN, m_sumM);
        Set(KS_SHEAR_AT_MIN, m_sumV);
        Set(KS_AXIAL_AT_MIN, m_sumN);
    }
    // Shear has its own extremes, which may come from another set than those of the moment. The
    // reduced shear is stored from the set that gave the extreme and is not itself compared.
    if (m_sumV > GetValue(KS_SHEAR_MAX)) {
        Set(KS_SHEAR_MAX, m_sumV);
        Set(KS_REDUCED_AT_MAX, m_sumR);
    }
    if (m_sumV <= GetValue(KS_SHEAR_MIN)) {
        Set(KS_SHEAR_MIN, m_sumV);
        Set(KS_REDUCED_AT_MIN, m_sumR);
    }
    if (m_sumN > GetValue(KS_AXIAL_MAX)) {
        Set(KS_AXIAL_MAX, m_sumN);
        Set(KS_MOMENT_AT_AXIAL_MAX, m_sumM);
    }
    if (m_sumN <= GetValue(KS_AXIAL_MIN)) {
        Set(KS_AXIAL_MIN, m_sumN);
        Set(KS_MOMENT_AT_AXIAL_MIN, m_sumM);
    }
    return 1;
}

void CKombSnitt2GeoRec::UpdateSecondEnvelopes()
{
    // Each test against the values before this set.
    const bool largestM2 = m_sumM2 > GetValue(KS_M2_MAX);
    const bool smallestM2 = m_sumM2 <= GetValue(KS_M2_MIN);
    const bool largestN = m_sumN > GetValue(KS_AXIAL_MAX);
    const bool smallestN = m_sumN <= GetValue(KS_AXIAL_MIN);
    const bool largestM = m_sumM > GetValue(KS_MOMENT_MAX);
    const bool smallestM = m_sumM <= GetValue(KS_MOMENT_MIN);
    if (largestM2) {
        Set(KS_M2_MAX, m_sumM2);
        Set(KS_AXIAL_AT_M2_MAX, m_sumN);
        Set(KS_MOMENT_AT_M2_MAX, m_sumM);
    }
    if (smallestM2) {
        Set(KS_M2_MIN, m_sumM2);
        Set(KS_AXIAL_AT_M2_MIN, m_sumN);
        Set(KS_MOMENT_AT_M2_MIN, m_sumM);
    }
    // Only the M2 companion is written here; the base writes the axial and moment extremes
    // afterwards. The comparisons must stay the same as there, ties included, so that all
    // companions of an extreme come from one set.
    if (largestN)
        Set(KS_M2_AT_AXIAL_MAX, m_sumM2);
    if (smallestN)
        Set(KS_M2_AT_AXIAL_MIN, m_sumM2);
    if (largestM)
        Set(KS_M2_AT_MOMENT_MAX, m_sumM2);
    if (smallestM)
        Set(KS_M2_AT_MOMENT_MIN, m_sumM2);
}

// The term-wise evaluation.

int CKombSnittGeoRec::AddScaled(CQvRecord* source, float factor, UINT)
{
    const auto* other = dynamic_cast<const CKombSnittGeoRec*>(source);
    if (!other)
        return 0;
    // Only the fields both records have are added, so a record with the second moment can take one
    // without it, and the reverse.
    const int count = std::min(GetFieldCount(), other->GetFieldCount());
    for (int id = 1; id <= count; ++id)
        Add(id, factor * other->GetValue(id));
    return 1;
}

int CKombSnittGeoRec::AddLoadCaseByKind(CQvRecord* loadCaseRecord, int mode, float factor)
{
    if (mode != 0 && mode != 1)
        return 0;
    // The factor is already in the forces, so the sides below are chosen by the sign of the
    // factored force: a negative factor moves a load to the other side.
    const Forces f = ForcesOf(loadCaseRecord, factor);
    // Mode 0 adds the load to both sides, as for a load that is always there. Mode 1 adds it only
    // to the side its sign belongs to: M -30 and V 10 change the smallest moment by -30 and the
    // largest shear by 10, and leave the largest moment and the smallest shear alone.
    const bool everywhere = mode == 0;
    if (everywhere || f.M > 0.0f) {
        Add(KS_MOMENT_MAX, f.M);
        Add(KS_SHEAR_AT_MAX, f.V);
        Add(KS_AXIAL_AT_MAX, f.N);
    }
    // The exact opposite of the test above, so in mode 1 a load goes to one side only. A moment of
    // 0 goes here, and its shear and axial force still count as companions.
    if (everywhere || !(f.M > 0.0f)) {
        Add(KS_MOMENT_MIN, f.M);
        Add(KS_SHEAR_AT_MIN, f.V);
        Add(KS_AXIAL_AT_MIN, f.N);
    }
    if (everywhere || f.V > 0.0f) {
        Add(KS_SHEAR_MAX, f.V);
        Add(KS_REDUCED_AT_MAX, f.R);
    }
    if (everywhere || !(f.V > 0.0f)) {
        Add(KS_SHEAR_MIN, f.V);
        Add(KS_REDUCED_AT_MIN, f.R);
    }
    if (everywhere || f.N > 0.0f) {
        Add(KS_AXIAL_MAX, f.N);
        Add(KS_MOMENT_AT_AXIAL_MAX, f.M);
    }
    if (everywhere || !(f.N > 0.0f)) {
        Add(KS_AXIAL_MIN, f.N);
        Add(KS_MOMENT_AT_AXIAL_MIN, f.M);
    }
    AddSecondByKind(f, mode);
    return 1;
}

void CKombSnitt2GeoRec::AddSecondByKind(const Forces& f, int mode)
{
    const bool everywhere = mode == 0;
    if (everywhere || f.M2 > 0.0f) {
        Add(KS_M2_MAX, f.M2);
        Add(KS_AXIAL_AT_M2_MAX, f.N);
        Add(KS_MOMENT_AT_M2_MAX, f.M);
    }
    if (everywhere || !(f.M2 > 0.0f)) {
        Add(KS_M2_MIN, f.M2);
        Add(KS_AXIAL_AT_M2_MIN, f.N);
        Add(KS_MOMENT_AT_M2_MIN, f.M);
    }
    // The M2 that goes with an axial or moment extreme follows the sign of N or M, not its own, so
    // it lands on the same side as the extreme that the base has added.
    if (everywhere || f.N > 0.0f)
        Add(KS_M2_AT_AXIAL_MAX, f.M2);
    if (everywhere || !(f.N > 0.0f))
        Add(KS_M2_AT_AXIAL_MIN, f.M2);
    if (everywhere || f.M > 0.0f)
        Add(KS_M2_AT_MOMENT_MAX, f.M2);
    if (everywhere || !(f.M > 0.0f))
        Add(KS_M2_AT_MOMENT_MIN, f.M2);
}

namespace {

// The two sides of a group: the side the load makes worse gets the largest
// factor, the other the smallest when it is not 0.
template <class AddSide>
void BySign(bool positive, float fmax, float fmin, AddSide addSide)
{
    // With factors 1.2 and 1.0 a moment of 40 adds 48 to the largest side and 40 to the smallest;
    // a moment of -40 adds -48 to the smallest side and -40 to the largest.
    addSide(positive, fmax);
    if (fmin != 0.0f)
        addSide(!positive, fmin);
}

} // namespace

int CKombSnittGeoRec::AddLoadCaseTerm(CQvRecord* loadCaseRecord, CEnkKombQvRec* term)
{
    float fmax = 0.0f, fmin = 0.0f;
    FactorsOf(term, fmax, fmin);
    // The forces are taken unfactored, because the sign must be that of the load itself and each
    // side then multiplies by its own factor.
    const Forces f = ForcesOf(loadCaseRecord, 1.0f);
    // The companions take the side and factor of the leading force, whatever their own sign. With
    // M 40, V -10 and factors 1.2 and 1.0, the largest moment gets 48 with shear -12, while the
    // shear group below, judged by V, adds -12 to the smallest shear and -10 to the largest.
    BySign(f.M > 0.0f, fmax, fmin, [&](bool largest, float factor) {
        Add(largest ? KS_MOMENT_MAX : KS_MOMENT_MIN, f.M * factor);
        Add(largest ? KS_SHEAR_AT_MAX : KS_SHEAR_AT_MIN, f.V * factor);
        Add(largest ? KS_AXIAL_AT_MAX : KS_AXIAL_AT_MIN, f.N * factor);
    });
    BySign(f.V > 0.0f, fmax, fmin, [&](bool largest, float factor) {
        Add(largest ? KS_SHEAR_MAX : KS_SHEAR_MIN, f.V * factor);
        Add(largest ? KS_REDUCED_AT_MAX : KS_REDUCED_AT_MIN, f.R * factor);
    });
    BySign(f.N > 0.0f, fmax, fmin, [&](bool largest, float factor) {
        Add(largest ? KS_AXIAL_MAX : KS_AXIAL_MIN, f.N * factor);
        Add(largest ? KS_MOMENT_AT_AXIAL_MAX : KS_MOMENT_AT_AXIAL_MIN, f.M * factor);
    });
    AddSecondTerm(f, fmax, fmin);
    return 1;
}

void CKombSnitt2GeoRec::AddSecondTerm(const Forces& f, float fmax, float fmin)
{
    BySign(f.M2 > 0.0f, fmax, fmin, [&](bool largest, float factor) {
        Add(largest ? KS_M2_MAX : KS_M2_MIN, f.M2 * factor);
        Add(largest ? KS_AXIAL_AT_M2_MAX : KS_AXIAL_AT_M2_MIN, f.N * factor);
        Add(largest ? KS_MOMENT_AT_M2_MAX : KS_MOMENT_AT_M2_MIN, f.M * factor);
    });
    // N and M decide the side here, as in the groups of the base, so that M2 gets the same factor
    // as the extreme it accompanies.
    BySign(f.N > 0.0f, fmax, fmin, [&](bool largest, float factor) {
        Add(largest ? KS_M2_AT_AXIAL_MAX : KS_M2_AT_AXIAL_MIN, f.M2 * factor);
    });
    BySign(f.M > 0.0f, fmax, fmin, [&](bool largest, float factor) {
        Add(largest ? KS_M2_AT_MOMENT_MAX : KS_M2_AT_MOMENT_MIN, f.M2 * factor);
    });
}

int CKombSnittGeoRec::AddCombinationTerm(CQvRecord* envelope, CEnkKombQvRec* term)
{
    // The source is an envelope already, so its largest side is added to the largest side here and
    // its smallest to the smallest. A record of another type adds nothing and answers 0.
    const auto* E = dynamic_cast<const CKombSnittGeoRec*>(envelope);
    if (!E)
        return 0;
    float fmax = 0.0f, fmin = 0.0f;
    FactorsOf(term, fmax, fmin);
    // The largest side takes the largest factor where its extreme is
    // positive, the smallest side where it is not.
    const auto largestSide = [&](int key) { return E->GetValue(key) > 0.0f ? fmax : fmin; };
    // With factors 1.2 and 0.9, a largest value of 50 adds 60 and a smallest value of 10 adds 9; a
    // smallest value of -20 adds -24.
    const auto smallestSide = [&](int key) { return E->GetValue(key) > 0.0f ? fmin : fmax; };
    // One factor serves the whole group, chosen by the leading extreme, so the companions remain
    // the forces that act together with it.
    const auto addGroup = [&](std::initializer_list<int> ids, float factor) {
        for (const int id : ids)
            Add(id, E->GetValue(id) * factor);
    };
    addGroup({KS_MOMENT_MAX, KS_SHEAR_AT_MAX, KS_AXIAL_AT_MAX}, largestSide(KS_MOMENT_MAX));
    addGroup({KS_MOMENT_MIN, KS_SHEAR_AT_MIN, KS_AXIAL_AT_MIN}, smallestSide(KS_MOMENT_MIN));
    addGroup({KS_SHEAR_MAX, KS_REDUCED_AT_MAX}, largestSide(KS_SHEAR_MAX));
    addGroup({KS_SHEAR_MIN, KS_REDUCED_AT_MIN}, smallestSide(KS_SHEAR_MIN));
    addGroup({KS_AXIAL_MAX, KS_MOMENT_AT_AXIAL_MAX}, largestSide(KS_AXIAL_MAX));
    addGroup({KS_AXIAL_MIN, KS_MOMENT_AT_AXIAL_MIN}, smallestSide(KS_AXIAL_MIN));
    AddSecondCombination(*E, fmax, fmin);
    return 1;
}

void CKombSnitt2GeoRec::AddSecondCombination(const CKombSnittGeoRec& E, float fmax, float fmin)
{
    // An envelope without the fields of the second moment adds nothing to them; its other forces
    // have been added by the base.
    if (E.GetFieldCount() < KS_MOMENT_AT_M2_MIN)
        return;
    const auto largestSide = [&](int key) { return E.GetValue(key) > 0.0f ? fmax : fmin; };
    const auto smallestSide = [&](int key) { return E.GetValue(key) > 0.0f ? fmin : fmax; };
    const auto addGroup = [&](std::initializer_list<int> ids, float factor) {
        for (const int id : ids)
            Add(id, E.GetValue(id) * factor);
    };
    addGroup({KS_M2_MAX, KS_AXIAL_AT_M2_MAX, KS_MOMENT_AT_M2_MAX}, largestSide(KS_M2_MAX));
    addGroup({KS_M2_MIN, KS_AXIAL_AT_M2_MIN, KS_MOMENT_AT_M2_MIN}, smallestSide(KS_M2_MIN));
    // The factor is chosen by the axial or moment extreme and not by the sign of M2. With a
    // negative largest axial force, its M2 takes the smallest factor even when M2 is positive.
    addGroup({KS_M2_AT_AXIAL_MAX}, largestSide(KS_AXIAL_MAX));
    addGroup({KS_M2_AT_AXIAL_MIN}, smallestSide(KS_AXIAL_MIN));
    addGroup({KS_M2_AT_MOMENT_MAX}, largestSide(KS_MOMENT_MAX));
    addGroup({KS_M2_AT_MOMENT_MIN}, smallestSide(KS_MOMENT_MIN));
}

// The shared combination's requests under their names here.

int CKombSnittGeoRec::AddLoadCase(CQvRecord* loadCaseRecord, int kind, float factor, UINT)
{
    // The kind is passed on as the mode: 0 for both sides, 1 by sign; with another kind nothing is
    // added and the answer is 0.
    return AddLoadCaseByKind(loadCaseRecord, kind, factor);
}

int CKombSnittGeoRec::AddSpanwiseCombination(CQvRecord* generatedRecord, CEnkKombQvRec* entry, UINT)
{
    return AddCombinationTerm(generatedRecord, entry);
}

int CKombSnittGeoRec::AddLoadCaseEntry(CQvRecord* loadCaseRecord, CEnkKombQvRec* entry, UINT)
{
    return AddLoadCaseTerm(loadCaseRecord, entry);
}
