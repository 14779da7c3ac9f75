// A table of rows for the table-layout tests and the pasted-rows fuzz
// target: rows with a field of every type, a list choice (field 8) and a
// pointer of their own (field 9), under a root with the list of rows and
// the list of choices.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordPtr.h"

class CRowRecord : public CQvRecord {
    DECLARE_DYNAMIC(CRowRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;

    BYTE m_byte = 0;
    int m_bool = 0;
    int m_int = 0;
    LONG m_long = 0;
    float m_float = 0;
    double m_double = 0;
    CString m_string;
    CTime m_time;
    CQvRecordPtr m_choice;
    CQvRecordPtr m_own;
};

class CRowRoot : public CQvRecord {
    DECLARE_DYNAMIC(CRowRoot)
public:
    void Initialize() override;
    CQvRecord* CreateChild(CQvRecordList*, int, int) override { return new CRowRecord; }
    CQvRecord* GetRelatedRecord(int, int index) override { return m_rows->GetAt(index); }

    CQvRecordList* m_rows = nullptr;
    CQvRecordList* m_choices = nullptr;
};
