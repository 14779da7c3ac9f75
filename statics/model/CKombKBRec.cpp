/*
 * Extends the combination with a stored generated mark, checks of its entries against the kind and
 * the model, and transport through an archive. A kind change runs through OnChanged twice: the
 * validating pass remembers the old kind, and the pass after the change compares it with the new
 * one and may reset the entries' service values. Archive reading and writing share the two layouts
 * and must keep the same order.
 */
#include "statics/model/CKombKBRec.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBInfo.h"
#include "statics/model/StaticsClipboard.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/COleDataSource.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsStrings.h"

#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

#include <vector>

IMPLEMENT_SERIAL(CKombKBRec, CKombQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKombKBRec)

namespace {

constexpr int kVersionWithGeneratedMark = 617;
constexpr int kLastChange = 616;

} // namespace

void CKombKBRec::DefineFields(CQvDataExchange& dx)
{
    CKombQvRec::DefineFields(dx);
    RedefineStringField(dx, KB_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "Navn på lastkombinasjon"});
    DefineBoolField(dx, m_generated, KB_GENERATED, {.flags = QV_FIELD_HAS_DEFAULT});
}

int CKombKBRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastChange, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CKombQvRec::GetFileFormatFlags(f); });
}

bool CKombKBRec::IsFieldInFile(int fieldId) const
{
    // Data of version 616 or lower holds no generated mark, so the field is reported as absent
    // there; from 617 on the base class decides.
    if (fieldId == KB_GENERATED && GetFileDataVersion() < kVersionWithGeneratedMark)
        return false;
    return CKombQvRec::IsFieldInFile(fieldId);
}

int CKombKBRec::CheckEntries()
{
    const std::vector<CEnkKombQvRec*> entries = RecordsOf<CEnkKombQvRec>(m_entries);
    if (entries.empty())
        return KB_CHECK_ENTRIES;
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    // A combination without a run record counts as not concrete.
    const bool concrete = run && run->IsConcreteModel();
    const bool serviceability = m_kind == KB_KIND_SLS || m_kind == KB_KIND_CRACKS_ONLY ||
                                m_kind == KB_KIND_DISPLACEMENTS_ONLY;
    int result = 0;
    // The loop goes on after a fault, because outside a concrete model each entry must still reach
    // UpdateServiceValues. The check therefore changes entries as well as reading them.
    for (CEnkKombQvRec* entry : entries) {
        const int code = entry->CheckEntry();
        if (code == EK_CHECK_NO_LOAD_CASE || code == EK_CHECK_FACTORS)
            result = KB_CHECK_ENTRIES;
        else if (code == EK_CHECK_LONG_TERM && concrete && serviceability)
            result = KB_CHECK_LONG_TERM;
        if (!concrete)
            entry->UpdateServiceValues(0, false);
    }
    return result;
}

namespace {

bool IsServiceabilityKind(int kind)
{
    return kind == KB_KIND_SLS || kind == KB_KIND_CRACKS_ONLY || kind == KB_KIND_DISPLACEMENTS_ONLY;
}

} // namespace

CString CKombKBRec::GetKindText(int kind, bool concreteModel)
{
    // The kind becomes an offset from IDS_ST_KIND_TEXT: -2 gives -1, 7 gives 2 and 8 gives 3. Kind
    // 1 keeps offset 1 in a concrete model and takes 4 elsewhere.
    int k = kind;
    if (kind == KB_KIND_NOT_CALCULATED)
        k = -1;
    else if (kind > 6)
        k = kind - 5;
    else if (kind == KB_KIND_SLS && !concreteModel)
        k = 4;
    return LoadStringText(static_cast<UINT>(static_cast<int>(IDS_ST_KIND_TEXT) + k));
}

CString CKombKBRec::GetKindText(int kind)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    return GetKindText(kind, run && run->IsConcreteModel());
}

int CKombKBRec::RemoveEntriesOfCase(CQvRecord* loadCase, bool& asked, bool& remove)
{
    if (!m_entries)
        return 1;
    // Positions are gathered first, so that nothing is removed during the walk or before the
    // question is answered. A combination without such entries answers 1 and asks nothing.
    std::vector<POSITION> ofCase;
    for (POSITION pos = m_entries->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (m_entries->GetNextRecord(pos)->GetRecordPtr(EK_LOAD_CASE) == loadCase)
            ofCase.push_back(at);
    }
    if (ofCase.empty())
        return 1;
    if (!asked) {
        const int answer = AfxMessageBox(IDS_ST_CASE_IN_COMBINATIONS, MB_YESNOCANCEL | MB_ICONQUESTION);
        // Cancel leaves both shared flags untouched and removes nothing here; 0 tells the caller
        // to stop.
        if (answer == IDCANCEL)
            return 0;
        asked = true;
        remove = answer == IDYES;
    }
    if (remove) {
        for (auto it = ofCase.rbegin(); it != ofCase.rend(); ++it)
            m_entries->Remove(*it);
    }
    return 1;
}

bool CKombKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The name is checked before the base class sees the change, so a duplicate is refused at
    // once.
    if (fieldId == KB_NAME && !CheckUniqueName(*this, fieldId, value, flags))
        return false;
    // In the validating pass m_kind still holds the old value; this is the moment to keep it.
    if (fieldId == KB_KIND && (flags & QV_CHANGE_VALIDATE))
        m_previousKind = m_kind;
    const bool accepted = CKombQvRec::OnChanged(value, flags, sender, fieldId);
    if (accepted && fieldId == KB_KIND && (flags & QV_CHANGE_POST_HOOK) && m_previousKind != -1) {
        const int previous = m_previousKind;
        // Cleared before the entries are touched; -1 means that no kind change is under way.
        m_previousKind = -1;
        // A change from 0 to 1 sets the entries' values again; one from 1 to 8 stays within the
        // serviceability kinds and leaves them as they are.
        if (previous != m_kind && !(IsServiceabilityKind(previous) && IsServiceabilityKind(m_kind)))
            ApplyKindToEntries(m_kind);
    }
    return accepted;
}

void CKombKBRec::ApplyKindToEntries(int kind)
{
    const bool serviceability = kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY;
    for (CEnkKombQvRec* entry : RecordsOf<CEnkKombQvRec>(m_entries))
        entry->UpdateServiceValues(serviceability && entry->GetCriterion() != EK_PERMANENT ? 1 : 0, true);
}

void CKombKBRec::WriteToArchive(CArchive& ar)
{
    CKombKBInfo own;
    own.SetMainSource(this);
    own.CopyRows(ar);
    CEnkKombKBInfo entries;
    entries.SetMainSource(this);
    entries.CopyRows(ar);
}

void CKombKBRec::ReadFromArchive(CArchive& ar)
{
    // The combination's own row comes first, as WriteToArchive puts it; the entries follow in the
    // same archive, so swapping the two would misread both.
    CKombKBInfo own;
    own.SetMainSource(this);
    own.PasteRowsOver(ar);
    CEnkKombKBInfo entries;
    entries.SetMainSource(this);
    entries.PasteRows(ar);
}

COleDataSource* CKombKBRec::CopyToClipboard()
{
    return QvCreateClipboardData(StaticsClipboardFormat(ST_CLIP_ONE_COMBINATION),
                                 [this](CArchive& ar) { WriteToArchive(ar); });
}
