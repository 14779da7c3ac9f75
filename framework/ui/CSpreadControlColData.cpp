/*
 * Creates a column's choice map on first request, flags the column as mapped, and frees the map at
 * destruction.
 */
#include "framework/ui/CSpreadControlColData.h"

#include "framework/ui/CQvStringMap.h"

IMPLEMENT_DYNAMIC(CSpreadControlColData, CObject)

CSpreadControlColData::~CSpreadControlColData()
{
    delete m_pStringMap;
}

CQvStringMap& CSpreadControlColData::StringMap()
{
    if (!m_pStringMap)
        m_pStringMap = new CQvStringMap;
    m_wFlags |= QV_GRIDCOL_HAS_MAP;
    return *m_pStringMap;
}
