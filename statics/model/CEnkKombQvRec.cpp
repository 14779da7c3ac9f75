/*
 * Holds a load case's part in a combination and keeps its factors consistent. A change arrives in
 * OnChanged, which hands a new criterion to ApplyCriterion or derives the crack-load coefficient
 * from a new long-term share. The service values come from the run record through
 * UpdateServiceValues, both after a change of criterion and when ResetState sets up an entry whose
 * file did not hold them. The version constants steer which fields are read from older files.
 * CheckEntry judges the finished entry without changing it.
 */
#include "statics/model/CEnkKombQvRec.h"

#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

IMPLEMENT_SERIAL(CEnkKombQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CEnkKombQvRec)

namespace {

// Data versions of the entry's file format.
constexpr int kVersionVariableMinFactorKept = 603; // up to it, variable entries read 0 as smallest factor
constexpr int kVersionWithFactors = 604;           // fields 3 and 4 from here on
constexpr int kVersionWithServiceValues = 607;     // fields 5 and 6 from here on
constexpr int kLastChange = 606;

// The crack-load coefficient of a long-term share: 0.6 s + 0.4, at least 0.5.
float CrackLoadOf(float longTerm)
{
    // A share of 0.5 gives 0.6 * 0.5 + 0.4 = 0.7 and a share of 1 gives 1.0; a share of 0.1 would
    // give 0.46 and is raised to 0.5.
    const float value = 0.6f * longTerm + 0.4f;
    return value <= 0.5f ? 0.5f : value;
}

} // namespace

void CEnkKombQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_loadCase, EK_LOAD_CASE);
    DefineFloatField(dx, m_maxFactor, EK_MAX_FACTOR);
    DefineIntField(dx, m_criterion, EK_CRITERION);
    DefineFloatField(dx, m_minFactor, EK_MIN_FACTOR);
    DefineFloatField(dx, m_psi, EK_PSI);
    DefineFloatField(dx, m_longTerm, EK_LONG_TERM, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.2f", .initial = 1.0f});
    DefineFloatField(dx, m_crackLoad, EK_CRACK_LOAD, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.2f",
                                                      .initial = 1.0f});
    // The run record comes last, so its declarations build on those made above.
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->DefineChildFields(dx, this, ST_LIST_ENTRIES);
}

CQvRecord* CEnkKombQvRec::GetRelatedRecord(int kind, int index)
{
    if (kind == EK_LOAD_CASE)
        return RunListRecordAt(this, ST_LIST_LOAD_CASES, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CEnkKombQvRec::CheckEntry()
{
    if (!GetRecordPtr(EK_LOAD_CASE))
        return EK_CHECK_NO_LOAD_CASE;
    // A factor that its field does not allow (left by a file or a program)
    // counts as contrary.
    if (m_minFactor > m_maxFactor ||
        !HoldValidNumbers(*this, {EK_MAX_FACTOR, EK_MIN_FACTOR, EK_PSI, EK_LONG_TERM, EK_CRACK_LOAD}))
        return EK_CHECK_FACTORS;
    // Permanent entries are exempt. A variable entry with psi 0.5 and a long-term share of 0.6 is
    // refused; equal values pass.
    if (m_longTerm > m_psi && m_criterion != EK_PERMANENT)
        return EK_CHECK_LONG_TERM;
    return 0;
}

CLastQvRec* CEnkKombQvRec::GetTerm(float& factor, int& criterion)
{
    factor = m_maxFactor;
    criterion = m_criterion;
    return dynamic_cast<CLastQvRec*>(GetRecordPtr(EK_LOAD_CASE));
}

int CEnkKombQvRec::GetCombinationKind() const
{
    const auto* combination = dynamic_cast<const CKombQvRec*>(GetParentRecord());
    return combination ? combination->GetKind() : 0;
}

void CEnkKombQvRec::UpdateServiceValues(int request, bool notify)
{
    const CQvRecordInfo* info = GetRecordInfo();
    float longTerm = info->GetFloatDefault(EK_LONG_TERM);
    float crackLoad = info->GetFloatDefault(EK_CRACK_LOAD);
    if (request) {
        CTekKjoringRec* run = CTekKjoringRec::Of(this);
        // Read into separate variables, so the declared defaults stand when there is no run or it
        // gives no values.
        float given[2] = {0.0f, 0.0f};
        if (run && run->GetEntryServiceValues(given[0], given[1])) {
            longTerm = given[0];
            crackLoad = given[1];
        }
    }
    // Equal values end here, so an entry already up to date sends no notification.
    if (longTerm == m_longTerm && crackLoad == m_crackLoad)
        return;
    if (notify) {
        // The share goes first and the coefficient second, so the given coefficient is the one
        // that remains even if the change of share has set another.
        SetFloat(longTerm, 0, nullptr, EK_LONG_TERM);
        SetFloat(crackLoad, 0, nullptr, EK_CRACK_LOAD);
    } else {
        PutFloat(longTerm, EK_LONG_TERM);
        PutFloat(crackLoad, EK_CRACK_LOAD);
    }
}

void CEnkKombQvRec::ApplyCriterion(int criterion)
{
    // While this is held, OnChanged does not derive the crack-load coefficient from the long-term
    // share, which would replace the pair that UpdateServiceValues sets. It must be released on
    // the way out, so no return may be added in between.
    m_bAdjusting = true;
    // Permanent sets psi and the smallest factor to 1, and both variable criteria set the smallest
    // factor to 0 and leave psi alone. The largest factor is not touched, so a permanent entry
    // with a largest factor below 1 then fails CheckEntry.
    if (criterion == EK_PERMANENT) {
        SetFloat(1.0f, QV_CHANGE_POST_HOOK, nullptr, EK_PSI);
        SetFloat(1.0f, QV_CHANGE_POST_HOOK, nullptr, EK_MIN_FACTOR);
    } else if (criterion == EK_VARIABLE_TOTAL || criterion == EK_VARIABLE_SPANWISE) {
        SetFloat(0.0f, QV_CHANGE_POST_HOOK, nullptr, EK_MIN_FACTOR);
    }
    if (criterion >= EK_PERMANENT && criterion <= EK_VARIABLE_SPANWISE) {
        const int kind = GetCombinationKind();
        // Only these kinds of combination use the service values. Permanent entries go back to the
        // declared defaults, variable ones ask the run record.
        if (kind == KB_KIND_SLS || kind == KB_KIND_CRACKS_ONLY || kind == KB_KIND_DISPLACEMENTS_ONLY)
            UpdateServiceValues(criterion == EK_PERMANENT ? 0 : 1, true);
    }
    m_bAdjusting = false;
}

bool CEnkKombQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // Pasted values are taken as they come, without adjusting the other fields. The coefficient is
    // set with the post-hook flag removed, and the sender is passed on.
    if (!(flags & QV_CHANGE_PASTED) && (flags & QV_CHANGE_POST_HOOK)) {
        if (fieldId == EK_CRITERION)
            ApplyCriterion(m_criterion);
        else if (fieldId == EK_LONG_TERM && !m_bAdjusting)
            SetFloat(CrackLoadOf(m_longTerm), flags & ~QV_CHANGE_POST_HOOK, sender, EK_CRACK_LOAD);
    }
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}

void CEnkKombQvRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // From version 607 the file holds both service values, and they must not be overwritten.
    if (loading && GetFileDataVersion() >= kVersionWithServiceValues)
        return;
    // Reached by new entries and by those from older files. The values are stored without
    // notification, as this is set-up and not a change by the user.
    if (GetCombinationKind() == KB_KIND_SLS && m_criterion != EK_PERMANENT)
        UpdateServiceValues(1, false);
}

int CEnkKombQvRec::GetFileFormatFlags(int& flags)
{
    const int version = GetFileDataVersion();
    // A file of version 603 gets both bits, one of 605 only the field question. The hook bit stops
    // at 603 so that a smallest factor stored by later versions is kept.
    const int oldBits = QV_FILE_ASK_FIELDS | (version <= kVersionVariableMinFactorKept ? QV_FILE_FIELD_HOOK : 0);
    return VersionedFormatFlags(version, kLastChange, oldBits, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CEnkKombQvRec::IsFieldInFile(int fieldId) const
{
    const int version = GetFileDataVersion();
    // A file of version 605 therefore has the smallest factor and psi but not the two service
    // values; one of 603 has none of the four.
    if ((fieldId == EK_MIN_FACTOR || fieldId == EK_PSI) && version < kVersionWithFactors)
        return false;
    if ((fieldId == EK_LONG_TERM || fieldId == EK_CRACK_LOAD) && version < kVersionWithServiceValues)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}

// The reset waits for the criterion, since only then is it known whether the entry is variable. It
// assigns the member directly, so no change is announced during reading.
void CEnkKombQvRec::OnFieldRead(int fieldId, CArchive& ar)
{
    CQvRecord::OnFieldRead(fieldId, ar);
    // Older programs kept a smallest factor for variable entries that they
    // did not use; it reads as 0.
    if (fieldId == EK_CRITERION && (m_criterion == EK_VARIABLE_TOTAL || m_criterion == EK_VARIABLE_SPANWISE))
        m_minFactor = 0.0f;
}
