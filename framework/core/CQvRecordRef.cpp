/*
 * Registers the back-reference class for serialization with a versionable schema.
 */
#include "framework/core/CQvRecordRef.h"

#include "platform/CArchive.h"

IMPLEMENT_SERIAL(CQvRecordRef, CObject, 510 | VERSIONABLE_SCHEMA)
