#include "programs/qvbeam/model/CArmSnittRec.h"

#include "framework/model/CQvRecordInfo.h"
#include "statics/model/CTekKjoringRec.h"
#include "programs/qvbeam/model/BeamListTypes.h"

IMPLEMENT_SERIAL(CArmSnittRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CArmSnittRec)

void CArmSnittRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_span, AS_SPAN);
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                             QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineIntField(dx, m_station, AS_STATION,
                   {.flags = limited, .lower = -1, .upper = 100, .userLower = -1, .userUpper = 100});
    DefineFloatField(dx, m_position, AS_POSITION, {.format = "%.0f"});
    DefineStringField(dx, m_name, AS_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "A"});
    DefineBoolField(dx, m_drawn, AS_DRAWN, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->DefineChildFields(dx, this, QB_LIST_DRAWN_SECTIONS);
}
