// The address of one value: a data source (normally a record), a field id
// and the record's row in its list. Passed with every change notification;
// its operations read and set the value through the record.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"

class CQvDataSource;
class CQvRecord;

class CQvDataCell : public CObject {
    DECLARE_DYNAMIC(CQvDataCell)
public:
    CQvDataCell() = default;
    CQvDataCell(CQvDataSource* source, int fieldId, int row = -1) : m_pSource(source), m_nFieldId(fieldId), m_nRow(row) {}

    CQvDataSource* GetSource() const { return m_pSource; }
    int GetFieldId() const { return m_nFieldId; }
    // The record's index in its owner list (0 without one), computed once.
    int GetRow();
    // Same source and field id; the row does not count.
    bool IsSameField(const CQvDataCell& other) const
    {
        return m_pSource == other.m_pSource && m_nFieldId == other.m_nFieldId;
    }
    // The source as a record; null when it is none.
    CQvRecord* GetRecord() const;

    int GetFieldType() const;
    int GetCalcMask() const;
    bool IsAboveOne() const;
    int GetInt() const;
    float GetFloat() const;
    CString GetFieldText() const;
    bool SetInt(int value, UINT flags, CObject* sender);
    bool SetLong(LONG value, UINT flags, CObject* sender);
    bool SetFloat(float value, UINT flags, CObject* sender);
    bool SetDouble(double value, UINT flags, CObject* sender);
    bool SetString(LPCTSTR value, UINT flags, CObject* sender);
    bool SetTime(const CTime& value, UINT flags, CObject* sender);
    bool SetRecordPtr(CQvRecord* target, UINT flags, CObject* sender);
    void FormatField(CString& out, int flags, int baseId) const;

private:
    CQvDataSource* m_pSource = nullptr;
    int m_nFieldId = -1;
    int m_nRow = -1;
};
