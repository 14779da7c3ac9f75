// A back-reference: the record and the pointer field of it that points to
// the record that keeps this entry.
#pragma once

#include "platform/CObject.h"

class CQvRecord;

class CQvRecordRef : public CObject {
    DECLARE_SERIAL(CQvRecordRef)
public:
    CQvRecordRef() = default;
    CQvRecordRef(CQvRecord* referrer, WORD fieldId) : m_pRecord(referrer), m_wFieldId(fieldId) {}

    CQvRecord* m_pRecord = nullptr;
    WORD m_wFieldId = 0;
    int m_nObjectSchema = -1;
};
