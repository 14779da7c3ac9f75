/*
 * Makes the envelope record serialisable; both its bases supply the behaviour.
 */
#include "statics/model/COpplExtKreftRec.h"

IMPLEMENT_SERIAL(COpplExtKreftRec, COpplKKreftRec, 510 | VERSIONABLE_SCHEMA)
