/*
 * Numbers back-references in rising order and moves them to and from an archive, adjusting the
 * field id on reading if the referrer's file flags ask for it.
 */
#include "framework/model/CQvRecordRef.h"

#include "framework/model/CQvRecord.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"

#include <atomic>

IMPLEMENT_SERIAL(CQvRecordRef, CObject, 510 | VERSIONABLE_SCHEMA)

namespace {

std::atomic<std::uint64_t> g_lastOrder{0};

} // namespace

std::uint64_t CQvRecordRef::NextOrder()
{
    // fetch_add returns the old value, so the first number is 1 and 0 stays free to mean "no order
    // given" in the constructor.
    return g_lastOrder.fetch_add(1, std::memory_order_relaxed) + 1;
}

void CQvRecordRef::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_pRecord);
        ar << m_wFieldId;
        return;
    }
    m_nObjectSchema = static_cast<int>(ar.GetObjectSchema());
    auto* referrer = static_cast<CQvRecord*>(ar.ReadObject(RUNTIME_CLASS(CQvRecord)));
    WORD fieldId = 0;
    ar >> fieldId;
    if (referrer) {
        int flags = 0;
        if (!referrer->GetFileFormatFlags(flags))
            AfxThrowArchiveException(CArchiveException::badSchema);
        if (flags & QV_FILE_SHIFT_FIELD_IDS)
            fieldId = static_cast<WORD>(fieldId + referrer->GetFieldIdShift(fieldId));
    }
    m_pRecord = referrer;
    m_wFieldId = fieldId;
}
