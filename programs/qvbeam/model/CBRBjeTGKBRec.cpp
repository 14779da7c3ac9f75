/*
 * Registers the rectangular section record for serialization, with versionable schema 510.
 */
#include "programs/qvbeam/model/CBRBjeTGKBRec.h"

IMPLEMENT_SERIAL(CBRBjeTGKBRec, CBRBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)
