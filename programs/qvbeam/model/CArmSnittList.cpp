#include "programs/qvbeam/model/CArmSnittList.h"

IMPLEMENT_SERIAL(CArmSnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
