/*
 * Registers the envelope class for serialization, with a versionable schema.
 */
#include "statics/model/CTExtrBDSnittRec.h"

IMPLEMENT_SERIAL(CTExtrBDSnittRec, CTKombSnittRec, 510 | VERSIONABLE_SCHEMA)
