#include "statics/model/CKombinasjonerKBList.h"

IMPLEMENT_SERIAL(CKombinasjonerKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
