#include "statics/model/CGenMatKBRec.h"

IMPLEMENT_SERIAL(CGenMatKBRec, CGenMatQvRec, 510 | VERSIONABLE_SCHEMA)
