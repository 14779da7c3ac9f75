/*
 * Registers the pointer class for serialization and withdraws its back-reference when it is
 * destroyed.
 */
#include "framework/core/CQvRecordPtr.h"

#include "framework/core/CQvRecord.h"
#include "platform/CArchive.h"

IMPLEMENT_SERIAL(CQvRecordPtr, CObject, 510 | VERSIONABLE_SCHEMA)

CQvRecordPtr::~CQvRecordPtr()
{
    if (m_pTarget && m_pOwner)
        m_pTarget->RemoveReference(m_pOwner, m_nFieldId);
}
