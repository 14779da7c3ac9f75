#include "framework/model/CQvRecordInfo.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "platform/base/CArchive.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQvRecordInfo, CObject)
IMPLEMENT_DYNAMIC(CQvRecordInfoMap, CMapPtrToPtr)
IMPLEMENT_DYNAMIC(CQvDataExchange, CObject)

CQvRecordInfo::CQvRecordInfo(CRuntimeClass* recordClass) : m_pRecordClass(recordClass)
{
    CQvRecordInfoMap::Instance().SetAt(recordClass, this);
}

CQvRecordInfo::~CQvRecordInfo()
{
    std::vector<CObject*> infos;
    WORD key = 0;
    CObject* value = nullptr;
    for (POSITION pos = m_fieldMap.GetStartPosition(); pos;) {
        m_fieldMap.GetNextAssoc(pos, key, value);
        infos.push_back(value);
    }
    m_fieldMap.RemoveAll();
    for (CObject* info : infos)
        delete info;
}

CQvColInfo* CQvRecordInfo::GetColInfo(int fieldId) const
{
    CObject* info = nullptr;
    if (fieldId < 0 || fieldId > 0xffff || !m_fieldMap.Lookup(static_cast<WORD>(fieldId), info))
        return nullptr;
    return static_cast<CQvColInfo*>(info);
}

int CQvRecordInfo::GetFieldType(int fieldId) const
{
    const CQvColInfo* info = GetColInfo(fieldId);
    return info ? info->GetType() : -1;
}

WORD CQvRecordInfo::GetFieldFlags(int fieldId) const
{
    const CQvColInfo* info = GetColInfo(fieldId);
    return info ? info->GetFlags() : 0;
}

WORD CQvRecordInfo::GetCalcMask(int fieldId) const
{
    const CQvColInfo* info = GetColInfo(fieldId);
    return info ? info->GetCalcMask() : 0;
}

CString CQvRecordInfo::GetFieldFormat(int fieldId) const
{
    const CQvColInfo* info = GetColInfo(fieldId);
    return info ? info->GetDisplayFormat() : CString();
}

int CQvRecordInfo::GetIntDefault(int fieldId) const
{
    const CQvColInfo* info = GetColInfo(fieldId);
    if (!info)
        return 0;
    switch (info->GetType()) {
    case QV_TYPE_BYTE:
        return info->GetByteInitialValue();
    case QV_TYPE_BOOL:
        return info->GetBoolInitialValue();
    case QV_TYPE_LONG:
        return info->GetLongInitialValue();
    default:
        return info->GetIntInitialValue();
    }
}

float CQvRecordInfo::GetFloatDefault(int fieldId) const
{
    const CQvColInfo* info = GetColInfo(fieldId);
    return info ? info->GetFloatInitialValue() : 0.0f;
}

CString CQvRecordInfo::GetStringDefault(int fieldId) const
{
    const CQvColInfo* info = GetColInfo(fieldId);
    return info ? info->GetStringInitialValue() : CString();
}

namespace {

void ApplyDefault(CQvRecord* record, const CQvColInfo* info)
{
    void* member = record->FieldAddress(info);
    switch (info->GetType()) {
    case QV_TYPE_BYTE:
        *static_cast<BYTE*>(member) = info->GetByteInitialValue();
        break;
    case QV_TYPE_BOOL:
        *static_cast<int*>(member) = info->GetBoolInitialValue();
        break;
    case QV_TYPE_INT:
        *static_cast<int*>(member) = info->GetIntInitialValue();
        break;
    case QV_TYPE_LONG:
        *static_cast<LONG*>(member) = info->GetLongInitialValue();
        break;
    case QV_TYPE_FLOAT:
        *static_cast<float*>(member) = info->GetFloatInitialValue();
        break;
    case QV_TYPE_DOUBLE:
        *static_cast<double*>(member) = info->GetDoubleInitialValue();
        break;
    case QV_TYPE_STRING:
        *static_cast<CString*>(member) = info->GetStringInitialValue();
        break;
    case QV_TYPE_TIME:
        *static_cast<CTime*>(member) = CTime(0);
        break;
    default: // pointer fields stay as they are
        break;
    }
}

void StoreField(CArchive& ar, CQvRecord* record, const CQvColInfo* info)
{
    void* member = record->FieldAddress(info);
    switch (info->GetType()) {
    case QV_TYPE_BYTE:
        ar << *static_cast<BYTE*>(member);
        break;
    case QV_TYPE_BOOL:
    case QV_TYPE_INT:
    case QV_TYPE_LONG:
        ar << *static_cast<int*>(member);
        break;
    case QV_TYPE_FLOAT:
        ar << *static_cast<float*>(member);
        break;
    case QV_TYPE_DOUBLE:
        ar << *static_cast<double*>(member);
        break;
    case QV_TYPE_STRING:
        ar << *static_cast<CString*>(member);
        break;
    case QV_TYPE_TIME:
        ar << *static_cast<CTime*>(member);
        break;
    case QV_TYPE_PTR:
        static_cast<CQvRecordPtr*>(member)->Serialize(ar);
        break;
    default:
        break;
    }
}

void LoadField(CArchive& ar, CQvRecord* record, int fieldId, const CQvColInfo* info, bool oldestFormat)
{
    void* member = record->FieldAddress(info);
    switch (info->GetType()) {
    case QV_TYPE_BYTE:
        ar >> *static_cast<BYTE*>(member);
        break;
    case QV_TYPE_BOOL:
    case QV_TYPE_INT:
        if (oldestFormat) {
            short value = 0;
            ar >> value;
            *static_cast<int*>(member) = value;
        } else {
            ar >> *static_cast<int*>(member);
        }
        break;
    case QV_TYPE_LONG:
        ar >> *static_cast<int*>(member);
        break;
    case QV_TYPE_FLOAT:
        ar >> *static_cast<float*>(member);
        break;
    case QV_TYPE_DOUBLE:
        ar >> *static_cast<double*>(member);
        break;
    case QV_TYPE_STRING:
        ar >> *static_cast<CString*>(member);
        break;
    case QV_TYPE_TIME:
        ar >> *static_cast<CTime*>(member);
        break;
    case QV_TYPE_PTR: {
        auto* ptr = static_cast<CQvRecordPtr*>(member);
        ptr->Serialize(ar);
        ptr->m_pOwner = record;
        ptr->m_nFieldId = fieldId;
        break;
    }
    default:
        break;
    }
}

} // namespace

void CQvRecordInfo::ApplyDefaults(CQvRecord* record) const
{
    WORD key = 0;
    CObject* value = nullptr;
    for (POSITION pos = m_fieldMap.GetStartPosition(); pos;) {
        m_fieldMap.GetNextAssoc(pos, key, value);
        ApplyDefault(record, static_cast<const CQvColInfo*>(value));
    }
}

void CQvRecordInfo::StoreFields(CArchive& ar, CQvRecord* record) const
{
    WORD key = 0;
    CObject* value = nullptr;
    for (POSITION pos = m_fieldMap.GetStartPosition(); pos;) {
        m_fieldMap.GetNextAssoc(pos, key, value);
        StoreField(ar, record, static_cast<const CQvColInfo*>(value));
    }
}

void CQvRecordInfo::LoadFields(CArchive& ar, CQvRecord* record) const
{
    const int flags = record->RequireFileFormatFlags();
    const bool oldestFormat = (flags & QV_FILE_OLDEST_FORMAT) != 0;
    WORD key = 0;
    CObject* value = nullptr;
    for (POSITION pos = m_fieldMap.GetStartPosition(); pos;) {
        m_fieldMap.GetNextAssoc(pos, key, value);
        const auto* info = static_cast<const CQvColInfo*>(value);
        if ((flags & QV_FILE_ASK_FIELDS) && !record->IsFieldInFile(key))
            ApplyDefault(record, info);
        else
            LoadField(ar, record, key, info, oldestFormat);
        if (flags & QV_FILE_FIELD_HOOK)
            record->OnFieldRead(key, ar);
    }
    if ((flags & QV_FILE_FIELD_HOOK) && m_fieldMap.IsEmpty())
        record->OnFieldRead(QV_ALL_FIELDS, ar);
}

void CQvRecordInfo::Enter(int fieldId, CQvColInfo* info)
{
    const WORD id = static_cast<WORD>(fieldId);
    m_fieldMap.SetAt(id, info);
    m_order.Add(id);
    m_wMaskUnion = static_cast<WORD>(m_wMaskUnion | info->GetCalcMask());
    ++m_nFieldCount;
    if (info->GetCalcMask() != 0)
        ++m_nResultFieldCount;
}

void CQvRecordInfo::LoadUserLimits()
{
    const CAppUserFile settings;
    for (int i = 0; i < m_order.GetSize(); ++i) {
        CQvColInfo* info = GetColInfo(m_order[i]);
        if (!info || info->GetType() == QV_TYPE_PTR)
            continue;
        const CString text = settings.ReadFieldLimits(m_pRecordClass->m_lpszClassName, m_order[i]);
        if (!text.IsEmpty())
            info->Parse(text);
    }
}

bool CQvRecordInfo::SaveUserLimits(int fieldId) const
{
    const CQvColInfo* info = GetColInfo(fieldId);
    if (!info || info->GetType() == QV_TYPE_PTR)
        return false;
    CString text;
    info->Format(text);
    return CAppUserFile().WriteFieldLimits(m_pRecordClass->m_lpszClassName, fieldId, text);
}

CQvRecordInfoMap& CQvRecordInfoMap::Instance()
{
    static CQvRecordInfoMap map;
    return map;
}

CQvRecordInfoMap::~CQvRecordInfoMap()
{
    std::vector<CQvRecordInfo*> infos;
    void* key = nullptr;
    void* value = nullptr;
    for (POSITION pos = GetStartPosition(); pos;) {
        GetNextAssoc(pos, key, value);
        infos.push_back(static_cast<CQvRecordInfo*>(value));
    }
    RemoveAll();
    for (CQvRecordInfo* info : infos)
        delete info;
}
