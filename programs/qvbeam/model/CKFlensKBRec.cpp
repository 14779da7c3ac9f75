#include "programs/qvbeam/model/CKFlensKBRec.h"

IMPLEMENT_SERIAL(CKFlensKBRec, CKFlensQvRec, 510 | VERSIONABLE_SCHEMA)
