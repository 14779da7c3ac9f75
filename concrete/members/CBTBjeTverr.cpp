#include "concrete/members/CBTBjeTverr.h"

IMPLEMENT_SERIAL(CBTBjeTverr, CBBjelkeTverr, 510 | VERSIONABLE_SCHEMA)
