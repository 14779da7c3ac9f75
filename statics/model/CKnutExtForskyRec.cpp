/*
 * Registers the envelope base, which inherits the combination record's link.
 */
#include "statics/model/CKnutExtForskyRec.h"

IMPLEMENT_SERIAL(CKnutExtForskyRec, CKnutKForskyRec, 510 | VERSIONABLE_SCHEMA)
