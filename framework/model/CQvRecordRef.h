// A back-reference: the record and the pointer field of it that points to
// the record that keeps this entry.
#pragma once

#include "platform/base/CObject.h"

#include <cstdint>

class CQvRecord;

class CQvRecordRef : public CObject {
    DECLARE_SERIAL(CQvRecordRef)
public:
    // A new entry takes the next order number; one put back where it stood
    // takes the number it had.
    CQvRecordRef() : m_nOrder(NextOrder()) {}
    CQvRecordRef(CQvRecord* referrer, WORD fieldId, std::uint64_t order = 0)
        : m_pRecord(referrer), m_wFieldId(fieldId), m_nOrder(order ? order : NextOrder())
    {
    }

    // The referring record as an object, then the field id (16 bits). The
    // id read is shifted when the referring record asks for it.
    void Serialize(CArchive& ar) override;

    CQvRecord* m_pRecord = nullptr;
    WORD m_wFieldId = 0;
    int m_nObjectSchema = -1;

    // Rises along every list of back-references: entries come at the end
    // with a number above all others, or back at the place their number
    // gives them. An undo step keeps the number of the entry it took out,
    // so that the entry comes back before those that came after it and
    // after those before it that are still there (entries of records that
    // an undo step held go when the step goes).
    std::uint64_t GetOrder() const { return m_nOrder; }

private:
    static std::uint64_t NextOrder();

    friend class CQvRecordTree;
    // The number of the last check of a record tree that met this entry.
    unsigned m_nTreeMark = 0;
    std::uint64_t m_nOrder;
};
