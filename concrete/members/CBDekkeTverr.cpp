#include "concrete/members/CBDekkeTverr.h"

IMPLEMENT_SERIAL(CBDekkeTverr, CBDekBjeTverr, 510 | VERSIONABLE_SCHEMA)
