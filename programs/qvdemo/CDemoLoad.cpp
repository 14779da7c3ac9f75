#include "programs/qvdemo/CDemoLoad.h"

#include "framework/ui/CVrkListNode.h"

IMPLEMENT_SERIAL(CDemoLoad, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CDemoLoad)

void CDemoLoad::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineStringField(dx, m_name, DL_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "P"});
    DefineFloatField(dx, m_value, DL_VALUE, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .format = "%.1f",
                                             .lower = -100000.0f, .upper = 100000.0f});
    DefineFloatField(dx, m_position, DL_POSITION, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .format = "%.0f",
                                                   .lower = 0.0f, .upper = 100000.0f});
}

CObject* CDemoLoad::CreateTreeNode(CQvChangeView*)
{
    return new CVrkListItemNode;
}
