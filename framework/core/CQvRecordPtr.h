// The member type of a record's pointer field: the target record and, for a
// pointer read from a file and not yet resolved, the target's index in its
// list.
#pragma once

#include "platform/CObject.h"

class CQvRecord;

class CQvRecordPtr : public CObject {
    DECLARE_SERIAL(CQvRecordPtr)
public:
    CQvRecordPtr() = default;
    // A pointer that dies with its record takes its back-reference from the
    // target.
    ~CQvRecordPtr() override;
    CQvRecordPtr(const CQvRecordPtr&) = delete;
    CQvRecordPtr& operator=(const CQvRecordPtr&) = delete;

    CQvRecord* m_pTarget = nullptr;
    int m_nIndex = -1;
    int m_nObjectSchema = -1;
    // The record and field the member belongs to, set with the target.
    CQvRecord* m_pOwner = nullptr;
    int m_nFieldId = -1;
};
