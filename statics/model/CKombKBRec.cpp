#include "statics/model/CKombKBRec.h"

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
