/*
 * Registers the base record, whose ApplyToStations leaves the stations as they are.
 */
#include "statics/model/CKSnittDelRec.h"

IMPLEMENT_SERIAL(CKSnittDelRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
