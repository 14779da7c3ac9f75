/*
 * Keeps a combination's entries and passes its events and calculations to the run record, which it
 * looks up anew for each call. Evaluation clears the results, then adds the entries one after
 * another; each addition goes through a virtual method that hands this combination to the run
 * record as the target. Creation, closing and kind changes are reported to the same run record.
 * Without one the events go unreported and the additions answer 0.
 */
#include "statics/model/CKombQvRec.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsListTypes.h"

#include <vector>

IMPLEMENT_SERIAL(CKombQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKombQvRec)

void CKombQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_kind, KB_KIND);
    DefineStringField(dx, m_name, KB_NAME);
}

void CKombQvRec::Initialize()
{
    CQvRecord::Initialize();
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this)) {
        // The entry list comes from the run record, so without one m_entries stays null; the
        // methods below allow for that.
        if ((m_entries = run->CreateList(ST_LIST_ENTRIES)) != nullptr) {
            m_entries->SetOwned(true);
            AddChildList(m_entries);
        }
    }
}

CQvRecordList** CKombQvRec::GetChildList(int typeId)
{
    return typeId == ST_LIST_ENTRIES ? &m_entries : CQvRecord::GetChildList(typeId);
}

int CKombQvRec::GetChildListType(CQvRecordList* list) const
{
    return list && list == m_entries ? ST_LIST_ENTRIES : CQvRecord::GetChildListType(list);
}

CQvRecord* CKombQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && list == m_entries)
        return new CEnkKombQvRec;
    return CQvRecord::CreateChild(list, kind, fieldId);
}

void CKombQvRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // A combination being loaded, or one whose source is being replaced, does not announce itself;
    // only a newly made one does.
    if (loading || HasState(QV_SOURCE_REPLACING))
        return;
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->OnCombinationAdded(this, -1);
}

void CKombQvRec::OnClose(bool quiet)
{
    if (!quiet) {
        // The removal is reported before the base class closes the record; a quiet close reports
        // nothing.
        if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
            run->OnCombinationRemoved(this, -1);
    }
    CQvRecord::OnClose(quiet);
}

bool CKombQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // m_announcedKind starts at -1, so even kind 0 is announced the first time. Setting the same
    // kind again is not announced twice.
    if (fieldId == KB_KIND && (flags & ST_CHANGE_BY_USER_OR_CALCULATION) && m_kind != m_announcedKind) {
        if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
            run->OnCombinationKindChanged(this, m_kind, -1);
        m_announcedKind = m_kind;
    }
    // The base class's answer is not used: a refusal has to come from a derived class before it
    // calls this method.
    CQvRecord::OnChanged(value, flags, sender, fieldId);
    return true;
}

void CKombQvRec::ResetResults()
{
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->ResetCombination(this, -1);
}

int CKombQvRec::AddCombinationToCombination(CKombQvRec* source, float factor, UINT flags)
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    // 0 stands for failure here, so a missing run record ends an evaluation at its first entry.
    return run ? run->AddCombinationToCombination(this, source, factor, flags) : 0;
}

int CKombQvRec::AddLoadCaseToCombination(CLastQvRec* loadCase, int kind, float factor, UINT flags)
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    return run ? run->AddLoadCaseToCombination(this, loadCase, kind, factor, flags) : 0;
}

int CKombQvRec::AddSpanwiseCombination(CKombQvRec* generated, CEnkKombQvRec* entry, UINT flags)
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    return run ? run->AddSpanwiseCombination(this, generated, entry, flags) : 0;
}

int CKombQvRec::AddLoadCaseEntry(CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags)
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    return run ? run->AddLoadCaseEntry(this, loadCase, entry, flags) : 0;
}

int CKombQvRec::ResetSectionResults(int flag)
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    return run ? run->ResetSectionResults(this, flag) : 0;
}

int CKombQvRec::AccumulateLoadCase(CLastQvRec* loadCase, float factor, int flag)
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    return run ? run->AccumulateLoadCase(this, loadCase, factor, flag) : 0;
}

int CKombQvRec::UpdateSectionEnvelopes()
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    return run ? run->UpdateSectionEnvelopes(this) : 0;
}

namespace {

// Copies the entry pointers in list order, so the callers do not hold a list position while they
// work. A null list gives an empty vector, and records of another type are passed over.
std::vector<CEnkKombQvRec*> EntriesOf(const CQvRecordList* list)
{
    std::vector<CEnkKombQvRec*> entries;
    if (!list)
        return entries;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        if (auto* entry = dynamic_cast<CEnkKombQvRec*>(list->GetNextRecord(pos)))
            entries.push_back(entry);
    }
    return entries;
}

} // namespace

int CKombQvRec::Evaluate(UINT flags)
{
    // The operations below add to what is there, so old results must go first. A combination
    // without entries ends here with cleared results and answer 1.
    ResetResults();
    for (CEnkKombQvRec* entry : EntriesOf(m_entries)) {
        float factor = 0.0f;
        int criterion = 0;
        CLastQvRec* loadCase = entry->GetTerm(factor, criterion);
        // The criterion from GetTerm selects the load case's generated combination. If there is
        // one, it is added span by span in place of the load case itself.
        auto* generated = loadCase ? dynamic_cast<CKombQvRec*>(loadCase->GetGeneratedCombination(criterion)) : nullptr;
        const int answer = generated ? AddSpanwiseCombination(generated, entry, flags)
                                     : AddLoadCaseEntry(loadCase, entry, flags);
        // What earlier entries added stays in the results, so after a 0 they are incomplete.
        if (!answer)
            return 0;
    }
    return 1;
}

// Takes the same path as Evaluate but hands on the single factor and criterion from GetTerm, where
// Evaluate hands on the entry itself.
int CKombQvRec::EvaluateByFactor(UINT flags)
{
    ResetResults();
    for (CEnkKombQvRec* entry : EntriesOf(m_entries)) {
        float factor = 0.0f;
        int criterion = 0;
        CLastQvRec* loadCase = entry->GetTerm(factor, criterion);
        auto* generated = loadCase ? dynamic_cast<CKombQvRec*>(loadCase->GetGeneratedCombination(criterion)) : nullptr;
        const int answer = generated ? AddCombinationToCombination(generated, factor, flags)
                                     : AddLoadCaseToCombination(loadCase, criterion, factor, flags);
        if (!answer)
            return 0;
    }
    return 1;
}

int CKombQvRec::CheckEntries()
{
    // Stops at the first fault, so later entries are not checked; CKombKBRec replaces this with a
    // check that runs through them all.
    for (CEnkKombQvRec* entry : EntriesOf(m_entries)) {
        if (const int code = entry->CheckEntry())
            return code;
    }
    return 0;
}
