#include "statics/model/CFeltValgRec.h"

IMPLEMENT_SERIAL(CFeltValgRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFeltValgRec)

void CFeltValgRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineBoolField(dx, m_chosen, 0, {.flags = QV_FIELD_HAS_DEFAULT});
}
