#include "statics/model/CKombKBRec.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsFileVersions.h"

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
    const bool concrete = run && run->IsConcreteModel();
    const bool serviceability = m_kind == KB_KIND_SLS || m_kind == KB_KIND_CRACKS_ONLY ||
                                m_kind == KB_KIND_DISPLACEMENTS_ONLY;
    int result = 0;
    for (CEnkKombQvRec* entry : entries) {
        const int code = entry->CheckEntry();
        if (code == EK_CHECK_NO_LOAD_CASE || code == EK_CHECK_FACTORS)
            result = KB_CHECK_ENTRIES;
        else if (code == EK_CHECK_LONG_TERM && concrete && serviceability)
            result = KB_CHECK_LONG_TERM;
    }
    return result;
}
