/*
 * Stores support nodes and hands out their position and support extent as 1 x 3 matrix rows. Both
 * classes answer through the virtual GetExtentRow, so a caller can treat walls, strips and
 * footings alike. The footing's class builds on the base class both when it defines fields and
 * when it fills the row.
 */
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"

#include "statics/model/CQvMatrise.h"

IMPLEMENT_SERIAL(CKnuteOpplGeoElem, CKnuteOpplElem, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CKnuteOpplGeo2Elem, CKnuteOpplGeoElem, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnuteOpplGeoElem)
IMPLEMENT_FIELD_MAP(CKnuteOpplGeo2Elem)

void CKnuteOpplGeoElem::DefineFields(CQvDataExchange& dx)
{
    CKnuteOpplElem::DefineFields(dx);
    DefineIntField(dx, m_support, KG_SUPPORT, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%i", .initial = 0});
    DefineFloatField(dx, m_extentX, KG_EXTENT_X, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0.0f});
    DefineFloatField(dx, m_extentY, KG_EXTENT_Y, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0.0f});
}

void CKnuteOpplGeo2Elem::DefineFields(CQvDataExchange& dx)
{
    CKnuteOpplGeoElem::DefineFields(dx);
    DefineFloatField(dx, m_extentZ, KG_EXTENT_Z, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0.0f});
}

void CKnuteOpplGeoElem::GetPositionRow(CQvMatrise& row) const
{
    row.Resize(1, 3);
    row.At(0, 0) = GetFloat(KN_X);
    row.At(0, 1) = GetFloat(KN_Y);
    row.At(0, 2) = GetFloat(KN_Z);
}

void CKnuteOpplGeoElem::GetExtentRow(CQvMatrise& row) const
{
    row.Resize(1, 3);
    row.At(0, 0) = m_extentX;
    row.At(0, 1) = m_extentY;
    row.At(0, 2) = 0.0;
}

// The base call must come first: it sizes the row and sets z to 0, which is then replaced. Extents
// 200, 300 and 400 go from (200, 300, 0) to (200, 300, 400).
void CKnuteOpplGeo2Elem::GetExtentRow(CQvMatrise& row) const
{
    CKnuteOpplGeoElem::GetExtentRow(row);
    row.At(0, 2) = m_extentZ;
}
