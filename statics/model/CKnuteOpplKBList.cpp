#include "statics/model/CKnuteOpplKBList.h"

IMPLEMENT_SERIAL(CKnuteOpplKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
