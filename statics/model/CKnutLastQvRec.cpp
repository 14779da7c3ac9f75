/*
 * Declares the fields of a node load and resolves a node given by index in the run's node list.
 */
#include "statics/model/CKnutLastQvRec.h"

#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CKnutLastQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnutLastQvRec)

void CKnutLastQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_type, NL_TYPE, {.flags = QV_FIELD_KIND});
    DefinePtrField(dx, m_node, NL_NODE);
    DefineIntField(dx, m_value2, NL_VALUE_2);
    DefineIntField(dx, m_value3, NL_VALUE_3);
    DefineFloatField(dx, m_value4, NL_VALUE_4);
    // The run comes last, after the five fields here are declared, and is told the list type the
    // record belongs to. Without a run the record has just these and its base's fields.
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->DefineChildFields(dx, this, ST_LIST_NODE_LOADS);
}

CQvRecord* CKnutLastQvRec::GetRelatedRecord(int kind, int index)
{
    if (kind == NL_NODE)
        return RunListRecordAt(this, ST_LIST_NODES, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}
