/*
 * Registers the T-beam section record for serialization, with versionable schema 510.
 */
#include "programs/qvbeam/model/CBTBjeTGKBRec.h"

IMPLEMENT_SERIAL(CBTBjeTGKBRec, CBTBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)
