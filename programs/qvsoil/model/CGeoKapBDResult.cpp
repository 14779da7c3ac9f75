#include "programs/qvsoil/model/CGeoKapBDResult.h"

#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CTekKjoringRec.h"

IMPLEMENT_SERIAL(CGeoSummaryRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoKapBDResult, CGeoSummaryRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoRissBDResult, CGeoSummaryRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoKapSResult, CGeoSummaryRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGeoKapBDResult)
IMPLEMENT_FIELD_MAP(CGeoRissBDResult)
IMPLEMENT_FIELD_MAP(CGeoKapSResult)

void CGeoSummaryRec::DefineSummaryFields(CQvDataExchange& dx, int valueCount, int typeId)
{
    CQvRecord::DefineFields(dx);
    DefineStringField(dx, m_name, 0);
    for (int i = 0; i < valueCount; ++i)
        DefineFloatField(dx, m_values[i], i + 1);
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->DefineChildFields(dx, this, typeId);
}

void CGeoKapBDResult::DefineFields(CQvDataExchange& dx)
{
    DefineSummaryFields(dx, 10, GT_LIST_CAPACITY);
}

void CGeoRissBDResult::DefineFields(CQvDataExchange& dx)
{
    DefineSummaryFields(dx, 10, GT_LIST_CRACKS);
}

void CGeoKapSResult::DefineFields(CQvDataExchange& dx)
{
    DefineSummaryFields(dx, 8, GT_LIST_COLUMN_CAPACITY);
}
