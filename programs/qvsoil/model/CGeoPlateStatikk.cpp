#include "programs/qvsoil/model/CGeoPlateStatikk.h"

IMPLEMENT_SERIAL(CGeoPlateStatikk, CBStatikkPlate, 510 | VERSIONABLE_SCHEMA)
