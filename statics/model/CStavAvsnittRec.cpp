/*
 * Registers the base class of bar segments with MFC serialization.
 */
#include "statics/model/CStavAvsnittRec.h"

IMPLEMENT_SERIAL(CStavAvsnittRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
