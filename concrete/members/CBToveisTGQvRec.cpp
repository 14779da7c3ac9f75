/*
 * Registers the two-way slab geometry for serialization, derived from CBDekkTGQvRec.
 */
#include "concrete/members/CBToveisTGQvRec.h"

IMPLEMENT_SERIAL(CBToveisTGQvRec, CBDekkTGQvRec, 510 | VERSIONABLE_SCHEMA)
