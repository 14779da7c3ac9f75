/*
 * Base of the span displacement records, holding the combination link and the rules for reading
 * files that were written without it.
 */
#include "statics/model/CGenForskyFeltRec.h"

#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CGenForskyFeltRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGenForskyFeltRec)

void CGenForskyFeltRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* CGenForskyFeltRec::GetRelatedRecord(int, int)
{
    return nullptr;
}

int CGenForskyFeltRec::GetFileFormatFlags(int& flags)
{
    // Uses the same version limit as IsFieldInFile; the two must agree, or field 0 would be
    // expected where the file has none.
    return VersionedFormatFlags(GetFileDataVersion(), GF_VERSION_WITHOUT_LINK, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CGenForskyFeltRec::IsFieldInFile(int fieldId) const
{
    // The limit is inclusive: at data version 610 field 0 is absent, at 611 the base class
    // decides.
    if (fieldId == 0 && GetFileDataVersion() <= GF_VERSION_WITHOUT_LINK)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
