#include "programs/qvsoil/model/CLArmSGeoRec.h"

#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CTekKjoringRec.h"

IMPLEMENT_SERIAL(CLArmSGeoRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CLArmFGeoRec, CLArmSGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CSArmSGeoRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLArmSGeoRec)
IMPLEMENT_FIELD_MAP(CLArmFGeoRec)
IMPLEMENT_FIELD_MAP(CSArmSGeoRec)

namespace {

void AdjustForType(CQvDataExchange& dx, CQvRecord& record, int typeId)
{
    if (CTekKjoringRec* run = CTekKjoringRec::Of(&record))
        run->DefineChildFields(dx, &record, typeId);
}

} // namespace

void CLArmSGeoRec::DefineGroupFields(CQvDataExchange& dx, int typeId)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_diameter, LA_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_count, LA_COUNT);
    DefineFloatField(dx, m_cover, LA_COVER, {.format = "%.0f"});
    DefineFloatField(dx, m_spacing, LA_SPACING, {.format = "%.0f"});
    DefineFloatField(dx, m_start, LA_START, {.format = "%.0f"});
    DefineFloatField(dx, m_end, LA_END, {.format = "%.0f"});
    DefineFloatField(dx, m_length, LA_LENGTH, {.format = "%.0f"});
    DefineFloatField(dx, m_startFactor, LA_START_FACTOR, {.format = "%.2f"});
    DefineFloatField(dx, m_endFactor, LA_END_FACTOR, {.format = "%.2f"});
    DefineIntField(dx, m_marker, LA_MARKER);
    DefinePtrField(dx, m_reference, LA_REFERENCE);
    AdjustForType(dx, *this, typeId);
}

void CLArmSGeoRec::DefineFields(CQvDataExchange& dx)
{
    DefineGroupFields(dx, GT_LIST_BASE_BOTTOM);
}

void CLArmFGeoRec::DefineFields(CQvDataExchange& dx)
{
    DefineGroupFields(dx, GT_LIST_BASE_BOTTOM);
    DefineFloatField(dx, m_lateralStart, LA_LATERAL_START, {.format = "%.0f"});
    DefineFloatField(dx, m_lateralEnd, LA_LATERAL_END, {.format = "%.0f"});
    AdjustForType(dx, *this, GT_LIST_BOTTOM_X);
}

void CSArmSGeoRec::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_diameter, SA_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_count, SA_COUNT);
    DefineFloatField(dx, m_cover, SA_COVER, {.format = "%.0f"});
    AdjustForType(dx, *this, GT_LIST_COLUMN_BARS);
}
