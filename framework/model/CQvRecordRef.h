// A back-reference: the record and the pointer field of it that points to
// the record that keeps this entry.
#pragma once

#include "platform/base/CObject.h"

class CQvRecord;

class CQvRecordRef : public CObject {
    DECLARE_SERIAL(CQvRecordRef)
public:
    CQvRecordRef() = default;
    CQvRecordRef(CQvRecord* referrer, WORD fieldId) : m_pRecord(referrer), m_wFieldId(fieldId) {}

    // The referring record as an object, then the field id (16 bits). The
    // id read is shifted when the referring record asks for it.
    void Serialize(CArchive& ar) override;

    CQvRecord* m_pRecord = nullptr;
    WORD m_wFieldId = 0;
    int m_nObjectSchema = -1;

private:
    friend class CQvRecordTree;
    // The number of the last check of a record tree that met this entry.
    unsigned m_nTreeMark = 0;
};
