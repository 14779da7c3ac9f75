/*
 * Lets archives create the statics companions' common base by class name.
 */
#include "statics/model/CStatikkObject.h"

IMPLEMENT_SERIAL(CStatikkObject, CQvRecord, 510 | VERSIONABLE_SCHEMA)
