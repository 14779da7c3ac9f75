/*
 * Registers the shared slab and beam geometry for serialization, adding no behaviour here.
 */
#include "concrete/members/CBDeBjTGQvRec.h"

IMPLEMENT_SERIAL(CBDeBjTGQvRec, CBetTGQvRec, 510 | VERSIONABLE_SCHEMA)
