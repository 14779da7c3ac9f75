#include "programs/qvbeam/model/CBetBjeUtsRec.h"

IMPLEMENT_SERIAL(CBetBjeUtsRec, CStaBjeUtsRec, 510 | VERSIONABLE_SCHEMA)
