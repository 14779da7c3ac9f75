#include "concrete/members/CBDekBjeTverr.h"

IMPLEMENT_SERIAL(CBDekBjeTverr, CZavudaTverr, 510 | VERSIONABLE_SCHEMA)
