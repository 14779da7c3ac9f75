#include "programs/qvbeam/model/CTverrForskyKBetRec.h"

IMPLEMENT_SERIAL(CTverrForskyKBetRec, CTverrForskyKBRec, 510 | VERSIONABLE_SCHEMA)
