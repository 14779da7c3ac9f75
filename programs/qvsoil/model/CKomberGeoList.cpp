#include "programs/qvsoil/model/CKomberGeoList.h"

IMPLEMENT_SERIAL(CKomberGeoList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

void CKomberGeoList::SplitOldCombinations() {}

bool CKomberGeoList::PrintAll(CVrkPrintFile&)
{
    return true;
}
