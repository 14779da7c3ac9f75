// The records of a small program for the document-file tests: a run record
// that holds a list of loads and then a list of spans (a load points to its
// span), and record classes that show the order of fields in the file and
// the answers of older files.
#pragma once

#include "framework/model/CKjoringRecord.h"

// Field ids of a span.
enum SpanField : int { kSpanLength = 0, kSpanName = 1, kSpanSupports = 2, kSpanFixed = 3, kSpanKind = 4,
                       kSpanFactor = 5, kSpanChecked = 6, kSpanNote = 7 };
// Field ids of a load.
enum LoadField : int { kLoadValue = 0, kLoadSpan = 1, kLoadCase = 2 };
// The run record's own field, which falls between its base's fields 31 and 32.
constexpr int kRunCount = 40;
// The data version from which a span has its note (field 7), and above
// which a span file is of a newer format.
constexpr int kSpanNoteVersion = 605;
constexpr int kSpanFormatVersion = 612;

class CFileSpan : public CQvRecord {
    DECLARE_SERIAL(CFileSpan)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
    // Refuses files newer than its format that a newer program wrote;
    // older files lack the note.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

    float m_length = 0.0f;
    CString m_name;
    int m_supports = 0;
    int m_fixed = 0;
    BYTE m_kind = 0;
    double m_factor = 0.0;
    CTime m_checked;
    CString m_note;
};

class CFileLoad : public CQvRecord {
    DECLARE_SERIAL(CFileLoad)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;

    float m_value = 0.0f;
    CQvRecordPtr m_span;
    int m_case = 0;
    static bool s_refuse; // refuses every file
};

class CFileRun : public CKjoringRecord {
    DECLARE_DYNCREATE(CFileRun)
    DECLARE_FIELD_MAP()
public:
    void Initialize() override;
    void DefineFields(CQvDataExchange& dx) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

    CQvRecordList& Loads() { return *m_loads; }
    CQvRecordList& Spans() { return *m_spans; }
    CFileSpan* Span(int index) { return static_cast<CFileSpan*>(m_spans->GetAt(index)); }
    CFileLoad* Load(int index) { return static_cast<CFileLoad*>(m_loads->GetAt(index)); }
    CFileSpan* AddSpan(float length, LPCTSTR name);
    CFileLoad* AddLoad(float value, CFileSpan* span, int loadCase);

    int m_count = 0;
    CQvRecordList* m_loads = nullptr;
    CQvRecordList* m_spans = nullptr;
};
