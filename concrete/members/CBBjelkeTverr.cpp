#include "concrete/members/CBBjelkeTverr.h"

IMPLEMENT_SERIAL(CBBjelkeTverr, CBDekBjeTverr, 510 | VERSIONABLE_SCHEMA)
