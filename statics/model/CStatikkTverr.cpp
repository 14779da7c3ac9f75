/*
 * Registers the class with MFC serialization under a versionable schema number.
 */
#include "statics/model/CStatikkTverr.h"

IMPLEMENT_SERIAL(CStatikkTverr, CStatikkObject, 510 | VERSIONABLE_SCHEMA)
