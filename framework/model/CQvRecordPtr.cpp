/*
 * Writes and reads a record pointer as its target object followed by an index, and takes the
 * owner's back-reference from the target on destruction.
 */
#include "framework/model/CQvRecordPtr.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"

IMPLEMENT_SERIAL(CQvRecordPtr, CObject, 510 | VERSIONABLE_SCHEMA)

CQvRecordPtr::~CQvRecordPtr()
{
    if (m_pTarget && m_pOwner)
        m_pTarget->RemoveReference(m_pOwner, m_nFieldId);
}

void CQvRecordPtr::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        if (m_pTarget)
            m_nIndex = m_pTarget->GetIndexInList();
        ar.WriteObject(m_pTarget);
        ar << m_nIndex;
        return;
    }
    m_nObjectSchema = static_cast<int>(ar.GetObjectSchema());
    auto* target = static_cast<CQvRecord*>(ar.ReadObject(RUNTIME_CLASS(CQvRecord)));
    int flags = 0;
    CQvRecordDocument* document = RecordDocumentOf(ar);
    if (document && !document->GetFileFormatFlags(flags))
        AfxThrowArchiveException(CArchiveException::badSchema);
    // Without a document the flags stay 0 and the index is read as a full int.
    if (flags & QV_FILE_OLDEST_FORMAT) {
        short index = 0;
        ar >> index;
        m_nIndex = index;
    } else {
        ar >> m_nIndex;
    }
    // Set after the last read, so an exception before this leaves the former target.
    m_pTarget = target;
}
