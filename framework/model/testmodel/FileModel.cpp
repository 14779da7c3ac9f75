/*
 * Implements a small run with loads and spans for exercising document files. Initialize creates
 * the two lists, and CreateChild decides by list which class a new record gets. AddSpan and
 * AddLoad append an entry, fetch its record and fill it through the field ids that DefineFields
 * binds to the members. The version answers of a span and the switch of a load decide whether a
 * file is accepted.
 */
#include "framework/model/testmodel/FileModel.h"

#include "framework/model/QvProgram.h"

IMPLEMENT_SERIAL(CFileSpan, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFileSpan)
IMPLEMENT_SERIAL(CFileLoad, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFileLoad)
IMPLEMENT_DYNCREATE(CFileRun, CKjoringRecord)
IMPLEMENT_FIELD_MAP(CFileRun)

bool CFileLoad::s_refuse = false;

void CFileSpan::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_length, kSpanLength, {.format = "%.0f"});
    DefineStringField(dx, m_name, kSpanName);
    DefineIntField(dx, m_supports, kSpanSupports);
    DefineBoolField(dx, m_fixed, kSpanFixed);
    DefineByteField(dx, m_kind, kSpanKind);
    DefineDoubleField(dx, m_factor, kSpanFactor);
    DefineTimeField(dx, m_checked, kSpanChecked);
    DefineStringField(dx, m_note, kSpanNote, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "uten merknad"});
}

int CFileSpan::GetFileFormatFlags(int& flags)
{
    const int version = GetFileDataVersion();
    if (version > kSpanFormatVersion) {
        // A file of version 620 is refused by a program of version 615 but accepted for the base's
        // answer by one of version 620.
        if (QvProgramVersion() < version)
            return 0;
        return CQvRecord::GetFileFormatFlags(flags);
    }
    const int accepted = CQvRecord::GetFileFormatFlags(flags);
    // Set after the base call, so the base cannot overwrite it. Version 604 gets the flag, 605
    // does not; IsFieldInFile uses the same limit, and the two must stay in step.
    if (version < kSpanNoteVersion)
        flags |= QV_FILE_ASK_FIELDS;
    return accepted;
}

bool CFileSpan::IsFieldInFile(int fieldId) const
{
    return fieldId != kSpanNote || GetFileDataVersion() >= kSpanNoteVersion;
}

void CFileLoad::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_value, kLoadValue);
    DefinePtrField(dx, m_span, kLoadSpan);
    DefineIntField(dx, m_case, kLoadCase);
}

int CFileLoad::GetFileFormatFlags(int& flags)
{
    // The switch is static and thus shared by all loads: a test that sets it must clear it again.
    if (s_refuse)
        return 0;
    return CQvRecord::GetFileFormatFlags(flags);
}

void CFileRun::Initialize()
{
    CKjoringRecord::Initialize();
    // Loads are added before spans, the order the model promises. Until this has run both list
    // pointers are null, and Loads and Spans must not be called.
    m_loads = new CQvRecordList;
    m_loads->SetOwned(true);
    AddChildList(m_loads);
    m_spans = new CQvRecordList;
    m_spans->SetOwned(true);
    AddChildList(m_spans);
}

void CFileRun::DefineFields(CQvDataExchange& dx)
{
    CKjoringRecord::DefineFields(dx);
    DefineIntField(dx, m_count, kRunCount);
}

CQvRecord* CFileRun::CreateChild(CQvRecordList* list, int, int)
{
    if (list == m_spans)
        return new CFileSpan;
    if (list == m_loads)
        return new CFileLoad;
    return nullptr;
}

CFileSpan* CFileRun::AddSpan(float length, LPCTSTR name)
{
    // AddTail gives the index of the new entry. The cast is right only while CreateChild makes a
    // CFileSpan for this list.
    auto* span = static_cast<CFileSpan*>(m_spans->GetRecordAt(m_spans->AddTail(nullptr)));
    span->PutFloat(length, kSpanLength);
    span->PutString(name, kSpanName);
    return span;
}

CFileLoad* CFileRun::AddLoad(float value, CFileSpan* span, int loadCase)
{
    auto* load = static_cast<CFileLoad*>(m_loads->GetRecordAt(m_loads->AddTail(nullptr)));
    load->PutFloat(value, kLoadValue);
    load->PutRecordPtr(span, kLoadSpan);
    load->PutInt(loadCase, kLoadCase);
    return load;
}
