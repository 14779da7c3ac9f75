#include "programs/qvsoil/model/CBeregneteLasterGeoList.h"

IMPLEMENT_SERIAL(CBeregneteLasterGeoList, CLasterGeoList, 510 | VERSIONABLE_SCHEMA)

bool CBeregneteLasterGeoList::CanAdd(int) const
{
    return false;
}

bool CBeregneteLasterGeoList::CanRemove(int) const
{
    return false;
}
