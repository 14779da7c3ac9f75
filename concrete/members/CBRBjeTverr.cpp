/*
 * Registers the kind 5 section class for MFC serialization.
 */
#include "concrete/members/CBRBjeTverr.h"

IMPLEMENT_SERIAL(CBRBjeTverr, CBBjelkeTverr, 510 | VERSIONABLE_SCHEMA)
