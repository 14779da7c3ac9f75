#include "concrete/members/CBVBjeTverr.h"

IMPLEMENT_SERIAL(CBVBjeTverr, CBBjelkeTverr, 510 | VERSIONABLE_SCHEMA)
