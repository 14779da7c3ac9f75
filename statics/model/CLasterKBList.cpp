#include "statics/model/CLasterKBList.h"

IMPLEMENT_SERIAL(CLasterKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
