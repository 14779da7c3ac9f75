#include "concrete/members/CZavudaTverr.h"

IMPLEMENT_SERIAL(CZavudaTverr, CQvTverrElem, 510 | VERSIONABLE_SCHEMA)
