/*
 * Registers the list class for serialization under schema 510.
 */
#include "concrete/members/CKLArmSQvListe.h"

IMPLEMENT_SERIAL(CKLArmSQvListe, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
