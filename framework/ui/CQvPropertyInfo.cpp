/*
 * Ties a settings object to its sheet, loading it on request.
 */
#include "framework/ui/CQvPropertyInfo.h"

IMPLEMENT_DYNAMIC(CQvPropertyInfo, CObject)

void CQvPropertyInfo::Attach(CQvPropertySheet* sheet, int loadMode)
{
    m_pSheet = sheet;
    if (loadMode)
        Load();
}
