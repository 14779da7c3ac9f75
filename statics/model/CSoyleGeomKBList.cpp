#include "statics/model/CSoyleGeomKBList.h"

IMPLEMENT_SERIAL(CSoyleGeomKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
