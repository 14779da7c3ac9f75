/*
 * Registers the reinforcement list base class for serialization under schema 510.
 */
#include "concrete/members/CBTArmeringRec.h"

IMPLEMENT_SERIAL(CBTArmeringRec, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
