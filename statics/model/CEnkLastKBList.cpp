/*
 * Registers the load list for serialisation; its behaviour is CQvRecordList's.
 */
#include "statics/model/CEnkLastKBList.h"

IMPLEMENT_SERIAL(CEnkLastKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
