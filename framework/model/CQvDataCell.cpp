/*
 * Gives one field of a record a handle that holds no value of its own. A call first turns the
 * source into a record and then passes the field id on, so reading, setting and formatting are the
 * record's work. Without a record the reads answer a neutral value and the setters answer false,
 * so a cell can be used on any source.
 */
#include "framework/model/CQvDataCell.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecord.h"

IMPLEMENT_DYNAMIC(CQvDataCell, CObject)

int CQvDataCell::GetRow()
{
    // A negative row means not known yet. Once found or given it is kept, so a cell held while its
    // record moves in the list goes on answering the old index.
    if (m_nRow < 0) {
        const CQvRecord* record = GetRecord();
        m_nRow = record ? record->GetIndexInList() : 0;
    }
    return m_nRow;
}

CQvRecord* CQvDataCell::GetRecord() const
{
    // The cast does no check at run time; it is valid only because IsRecord has answered first.
    return m_pSource && m_pSource->IsRecord() ? static_cast<CQvRecord*>(m_pSource) : nullptr;
}

int CQvDataCell::GetFieldType() const
{
    const CQvRecord* record = GetRecord();
    return record ? record->GetFieldType(m_nFieldId) : -1;
}

int CQvDataCell::GetCalcMask() const
{
    const CQvRecord* record = GetRecord();
    return record ? record->GetCalcMask(m_nFieldId) : 0;
}

bool CQvDataCell::IsAboveOne() const
{
    const CQvRecord* record = GetRecord();
    return record && record->IsAboveOneValue(m_nFieldId);
}

int CQvDataCell::GetInt() const
{
    const CQvRecord* record = GetRecord();
    return record ? record->GetInt(m_nFieldId) : 0;
}

float CQvDataCell::GetFloat() const
{
    const CQvRecord* record = GetRecord();
    return record ? record->GetFloat(m_nFieldId) : 0.0f;
}

CString CQvDataCell::GetFieldText() const
{
    const CQvRecord* record = GetRecord();
    return record ? record->GetFieldText(m_nFieldId) : CString();
}

bool CQvDataCell::SetInt(int value, UINT flags, CObject* sender)
{
    CQvRecord* record = GetRecord();
    // False has two meanings here and in the setters below: there is no record, or the record's
    // own setter answered false.
    return record && record->SetInt(value, flags, sender, m_nFieldId);
}

bool CQvDataCell::SetLong(LONG value, UINT flags, CObject* sender)
{
    CQvRecord* record = GetRecord();
    return record && record->SetLong(value, flags, sender, m_nFieldId);
}

bool CQvDataCell::SetFloat(float value, UINT flags, CObject* sender)
{
    CQvRecord* record = GetRecord();
    return record && record->SetFloat(value, flags, sender, m_nFieldId);
}

bool CQvDataCell::SetDouble(double value, UINT flags, CObject* sender)
{
    CQvRecord* record = GetRecord();
    return record && record->SetDouble(value, flags, sender, m_nFieldId);
}

bool CQvDataCell::SetString(LPCTSTR value, UINT flags, CObject* sender)
{
    CQvRecord* record = GetRecord();
    return record && record->SetString(value, flags, sender, m_nFieldId);
}

bool CQvDataCell::SetTime(const CTime& value, UINT flags, CObject* sender)
{
    CQvRecord* record = GetRecord();
    return record && record->SetTime(value, flags, sender, m_nFieldId);
}

bool CQvDataCell::SetRecordPtr(CQvRecord* target, UINT flags, CObject* sender)
{
    CQvRecord* record = GetRecord();
    return record && record->SetRecordPtr(target, flags, sender, m_nFieldId);
}

void CQvDataCell::FormatField(CString& out, int flags, int baseId) const
{
    // Emptied first, so that a cell without a record leaves no text from an earlier use.
    out.Empty();
    const CQvRecord* record = GetRecord();
    if (!record)
        return;
    record->FormatField(out, m_nFieldId, flags, baseId);
    // A number that rounds to zero shows without a sign.
    const int type = record->GetFieldType(m_nFieldId);
    // With one decimal, -0.04 is formatted as "-0,0" and ends as "0,0". Other types are left out,
    // so a text field that happens to read "-0" stays as it is.
    if (type == QV_TYPE_FLOAT || type == QV_TYPE_DOUBLE)
        CQvCountrySettings::DropMinusOfZero(out);
}
