/*
 * Maps the section geometry's fields and keeps its kind, derived properties and file format in
 * step. Changes to fields end in OnChanged, which calls the virtual ComputeProperties, so a
 * derived geometry's own calculation runs. The two file methods share one version limit for the
 * standard mark.
 */
#include "statics/model/CTGeomQvRec.h"

#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CTGeomQvRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTGeomQvRec)

void CTGeomQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineStringField(dx, m_name, TG_NAME);
    DefineIntField(dx, m_kind, TG_KIND, {.flags = QV_FIELD_KIND | QV_FIELD_HAS_DEFAULT, .initial = m_nKindCode});
    DefineFloatField(dx, m_area, TG_AREA);
    DefineFloatField(dx, m_value3, TG_VALUE_3);
    DefineFloatField(dx, m_inertia, TG_INERTIA);
    DefineFloatField(dx, m_value5, TG_VALUE_5);
    DefineFloatField(dx, m_value6, TG_VALUE_6);
    DefineFloatField(dx, m_value7, TG_VALUE_7);
    DefineBoolField(dx, m_standard, TG_STANDARD, {.flags = QV_FIELD_HAS_DEFAULT});
    // Only a geometry that has a run gets the run's child fields.
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->DefineChildFields(dx, this, ST_LIST_SECTION_GEOMETRIES);
}

void CTGeomQvRec::SetStandardSection(int value)
{
    SetInt(value, QV_CHANGE_POST_HOOK, nullptr, TG_STANDARD);
}

bool CTGeomQvRec::OnChanged(void*, UINT, CObject*, int)
{
    // The result is dropped, so a calculation that returns 0 does not reject the change.
    ComputeProperties(0);
    return true;
}

void CTGeomQvRec::ResetState(bool loading)
{
    CQvElemData::ResetState(loading);
    // While loading, a kind that already matches is not stored again.
    if (!loading || m_kind != m_nKindCode)
        PutInt(m_nKindCode, TG_KIND);
}

int CTGeomQvRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), TG_VERSION_WITHOUT_STANDARD, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvElemData::GetFileFormatFlags(f); });
}

bool CTGeomQvRec::IsFieldInFile(int fieldId) const
{
    // Version 601 still lacks the field; from 602 the base decides.
    if (fieldId == TG_STANDARD && GetFileDataVersion() <= TG_VERSION_WITHOUT_STANDARD)
        return false;
    return CQvElemData::IsFieldInFile(fieldId);
}
