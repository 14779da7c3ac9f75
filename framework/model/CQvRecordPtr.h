// The member type of a record's pointer field: the target record and, for a
// pointer read from a file and not yet resolved, the target's index in its
// list.
#pragma once

#include "platform/base/CObject.h"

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

    // The target as an object (null without one), then its index in its
    // list, refreshed before writing (0 for a target without a list; a
    // pointer without target keeps its index). Reading takes the target as
    // it was written; the back-reference comes from the target's own list.
    void Serialize(CArchive& ar) override;

    CQvRecord* m_pTarget = nullptr;
    int m_nIndex = -1;
    int m_nObjectSchema = -1;
    // The record and field the member belongs to, set with the target.
    CQvRecord* m_pOwner = nullptr;
    int m_nFieldId = -1;

private:
    friend class CQvRecordTree;
    // The number of the last check of a record tree that found this
    // pointer's back-reference in its target's list; beside the int above
    // it takes no room of its own.
    unsigned m_nTreeMark = 0;
};
