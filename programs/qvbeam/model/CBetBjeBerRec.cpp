#include "programs/qvbeam/model/CBetBjeBerRec.h"

IMPLEMENT_SERIAL(CBetBjeBerRec, CStaBjeBerRec, 510 | VERSIONABLE_SCHEMA)
