// What a data source hands to its observers with a list change, a selection
// or a replaced record. Built on the stack and passed by reference.
#pragma once

#include "platform/base/CObject.h"

class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CQvSpreadInfo;

// A run of records of a list.
class CQvRecordRange : public CObject {
    DECLARE_DYNAMIC(CQvRecordRange)
public:
    CQvRecordRange(CQvRecordList* list, int first, int count) : m_pList(list), m_nFirst(first), m_nCount(count) {}

    CQvRecordList* m_pList;
    int m_nFirst;
    int m_nCount;
};

// A selection in a list, with the three selection options as flag bits 0 to 2.
class CQvSelectRange : public CQvRecordRange {
    DECLARE_DYNAMIC(CQvSelectRange)
public:
    CQvSelectRange(CQvRecordList* list, int first, int count, bool option1, bool option2, bool option3)
        : CQvRecordRange(list, first, count),
          m_wFlags(static_cast<WORD>((option1 ? 1 : 0) | (option2 ? 2 : 0) | (option3 ? 4 : 0)))
    {
    }

    WORD m_wFlags;
};

// A record inserted into a list: at the head (0), appended (1), before (2)
// or after (3) a position.
class CQvRecordRow : public CObject {
    DECLARE_DYNAMIC(CQvRecordRow)
public:
    enum Kind { kHead = 0, kAppended = 1, kBefore = 2, kAfter = 3 };

    CQvRecordRow(CQvRecord* record, POSITION position, int index, int kind)
        : m_pRecord(record), m_position(position), m_nIndex(index), m_nKind(kind)
    {
    }

    CQvRecord* m_pRecord;
    POSITION m_position;
    int m_nIndex;
    int m_nKind;
};

// Sent with a window message when a record that a window shows is replaced.
class CQvReplaceMainSourceData : public CObject {
    DECLARE_DYNAMIC(CQvReplaceMainSourceData)
public:
    CQvReplaceMainSourceData(CQvSpreadInfo* layout, CQvDataSource* newSource, CQvRecord** slot)
        : m_pLayout(layout), m_pNewSource(newSource), m_ppSlot(slot)
    {
    }

    CQvSpreadInfo* m_pLayout;
    CQvDataSource* m_pNewSource;
    CQvRecord** m_ppSlot;
};

// Sent with a window message when a source that a window shows goes away.
class CQvDisconnectSourceData : public CObject {
    DECLARE_DYNAMIC(CQvDisconnectSourceData)
public:
    CQvDisconnectSourceData(CQvSpreadInfo* layout, CQvDataSource* source) : m_pLayout(layout), m_pSource(source) {}

    CQvSpreadInfo* m_pLayout;
    CQvDataSource* m_pSource;
};
