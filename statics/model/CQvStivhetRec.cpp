/*
 * Registers the span stiffness record for serialization with versionable schema 510.
 */
#include "statics/model/CQvStivhetRec.h"

IMPLEMENT_SERIAL(CQvStivhetRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
