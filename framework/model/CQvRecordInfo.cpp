/*
 * Keeps, for each record class, the table by which a record's fields are looked up, given their
 * defaults and moved to and from an archive. Enter takes one declared field at a time and rebuilds
 * the vectors derived from the field map. Defaulting, storing and loading then walk m_fileOrder,
 * with VisitFieldType choosing the code for each field's type. Since the archive holds bare
 * values, storing and loading depend on the same set of fields in the same order. Declarations
 * therefore have to be complete before the first record is read or written.
 */
#include "framework/model/CQvRecordInfo.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/QvFieldKind.h"
#include "platform/base/CArchive.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQvRecordInfo, CObject)
IMPLEMENT_DYNAMIC(CQvRecordInfoMap, CMapPtrToPtr)
IMPLEMENT_DYNAMIC(CQvDataExchange, CObject)

CQvRecordInfo::CQvRecordInfo(CRuntimeClass* recordClass) : m_pRecordClass(recordClass)
{
    // Hands ownership to the map, whose destructor deletes what it holds. An info must therefore
    // be created with new, and there should be one for each record class.
    CQvRecordInfoMap::Instance().SetAt(recordClass, this);
}

CQvRecordInfo::~CQvRecordInfo()
{
    // The pointers are collected and the map emptied before anything is deleted, so the map never
    // holds a dead object. Each entry leads to one delete, so a column info may stand under one id
    // only.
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

CQvColInfo* CQvRecordInfo::GetColInfoBeyondTable(int fieldId) const
{
    // GetColInfo also comes here for negative ids and low ids past the end of m_byId. Without an
    // id of kTabledIds or above the map could add nothing, and the lookup is spared.
    if (!m_bIdsBeyondTable)
        return nullptr;
    CObject* info = nullptr;
    // The range is tested before the cast to WORD, which would otherwise turn 65537 into 1 and
    // return another field's info.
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
    // The generic lambda is compiled once for each kind, and if constexpr drops the InitialValue
    // call for kinds that are not whole numbers; those give 0.
    return VisitFieldType(info->GetType(), [&]<class Kind>(Kind) -> int {
        if constexpr (QvWholeKind<Kind>)
            return Kind::InitialValue(*info);
        else
            return 0;
    });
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
    VisitFieldType(info->GetType(), [&]<class Kind>(Kind) {
        if constexpr (QvValueKind<Kind>)
            record->FieldValue<typename Kind::Type>(info) = Kind::InitialValue(*info);
        // pointer fields stay as they are
    });
}

// What is written here must match both LoadField and LoadFieldsAsWritten byte for byte. Nothing
// marks where a value ends, so a value of another width would shift every field after it.
void StoreField(CArchive& ar, CQvRecord* record, const CQvColInfo* info)
{
    VisitFieldType(info->GetType(), [&]<class Kind>(Kind) {
        if constexpr (QvValueKind<Kind>)
            ar << record->FieldValue<typename Kind::Type>(info);
        else if constexpr (std::same_as<Kind, QvPtrKind>)
            record->FieldValue<CQvRecordPtr>(info).Serialize(ar);
    });
}

void LoadField(CArchive& ar, CQvRecord* record, int fieldId, const CQvColInfo* info, bool oldestFormat)
{
    VisitFieldType(info->GetType(), [&]<class Kind>(Kind) {
        if constexpr (std::same_as<Kind, QvBoolKind> || std::same_as<Kind, QvIntKind>) {
            // The oldest files hold bool and int fields in 16 bits.
            int& value = record->FieldValue<int>(info);
            if (oldestFormat) {
                // Reading straight into the int would also take two bytes of the next field. The
                // short is signed, so 0xffff becomes -1 and not 65535.
                short narrow = 0;
                ar >> narrow;
                value = narrow;
            } else {
                ar >> value;
            }
        } else if constexpr (QvValueKind<Kind>) {
            ar >> record->FieldValue<typename Kind::Type>(info);
        } else if constexpr (std::same_as<Kind, QvPtrKind>) {
            auto& ptr = record->FieldValue<CQvRecordPtr>(info);
            ptr.Serialize(ar);
            // Set after Serialize, so that the pointer ends up naming this record and field
            // whatever Serialize does to it.
            ptr.m_pOwner = record;
            ptr.m_nFieldId = fieldId;
        }
    });
}

} // namespace

void CQvRecordInfo::ApplyDefaults(CQvRecord* record) const
{
    for (const FileField& field : m_fileOrder)
        ApplyDefault(record, field.info);
}

void CQvRecordInfo::StoreFields(CArchive& ar, CQvRecord* record) const
{
    for (const FileField& field : m_fileOrder)
        StoreField(ar, record, field.info);
}

void CQvRecordInfo::LoadFieldsAsWritten(CArchive& ar, CQvRecord* record) const
{
    char* const base = reinterpret_cast<char*>(record);
    for (const FileField& field : m_fileOrder) {
        // The type and offset copied into m_fileOrder are enough to reach the member without
        // touching the column info. Nothing checks them against the record, so they must describe
        // the real member, or the read overwrites something else.
        void* const member = base + field.offset;
        VisitFieldType(field.type, [&]<class Kind>(Kind) {
            if constexpr (QvValueKind<Kind>) {
                ar >> *static_cast<typename Kind::Type*>(member);
            } else if constexpr (std::same_as<Kind, QvPtrKind>) {
                auto* ptr = static_cast<CQvRecordPtr*>(member);
                ptr->Serialize(ar);
                ptr->m_pOwner = record;
                ptr->m_nFieldId = field.id;
            }
        });
    }
}

void CQvRecordInfo::LoadFields(CArchive& ar, CQvRecord* record) const
{
    const int flags = record->RequireFileFormatFlags();
    // Any one of the three flags needs a decision for each field; without them the plain loop
    // does.
    if ((flags & (QV_FILE_OLDEST_FORMAT | QV_FILE_ASK_FIELDS | QV_FILE_FIELD_HOOK)) == 0) {
        LoadFieldsAsWritten(ar, record);
        return;
    }
    const bool oldestFormat = (flags & QV_FILE_OLDEST_FORMAT) != 0;
    for (const FileField& field : m_fileOrder) {
        // An absent field has no bytes in the archive, so reading it would consume the value of
        // the next one.
        if ((flags & QV_FILE_ASK_FIELDS) && !record->IsFieldInFile(field.id))
            ApplyDefault(record, field.info);
        else
            LoadField(ar, record, field.id, field.info, oldestFormat);
        // The hook runs for defaulted fields too, and finds the archive just behind the field's
        // value, if there was one.
        if (flags & QV_FILE_FIELD_HOOK)
            record->OnFieldRead(field.id, ar);
    }
    // Without fields the loop never calls the hook, so it gets a single call with QV_ALL_FIELDS
    // instead.
    if ((flags & QV_FILE_FIELD_HOOK) && m_fileOrder.empty())
        record->OnFieldRead(QV_ALL_FIELDS, ar);
}

void CQvRecordInfo::MakeFileOrder()
{
    m_fileOrder.clear();
    m_fileOrder.reserve(static_cast<size_t>(m_fieldMap.GetCount()));
    WORD key = 0;
    CObject* value = nullptr;
    for (POSITION pos = m_fieldMap.GetStartPosition(); pos;) {
        m_fieldMap.GetNextAssoc(pos, key, value);
        const auto* info = static_cast<const CQvColInfo*>(value);
        // Type and offset are copied, so they must be final when the info is entered; a later
        // change would not reach LoadFieldsAsWritten until the next Enter.
        m_fileOrder.push_back({key, info->GetType(), info->GetOffset(), info});
    }
}

void CQvRecordInfo::MakeFloatRuns()
{
    m_floatRuns.assign(m_byId.size(), 0);
    // Goes from the highest id down, so that the run of id + 1 is known when id needs it. Floats
    // with ids 3, 4 and 5 at offsets 40, 44 and 48 get runs 3, 2 and 1; with id 5 at offset 56
    // they get 2, 1 and 1.
    for (size_t id = m_byId.size(); id-- > 0;) {
        const CQvColInfo* info = m_byId[id];
        if (!info || info->GetType() != QV_TYPE_FLOAT)
            continue;
        const CQvColInfo* next = id + 1 < m_byId.size() ? m_byId[id + 1] : nullptr;
        const bool followed = next && next->GetType() == QV_TYPE_FLOAT &&
                              next->GetOffset() == info->GetOffset() + static_cast<int>(sizeof(float));
        m_floatRuns[id] = static_cast<WORD>(followed ? m_floatRuns[id + 1] + 1 : 1);
    }
}

void CQvRecordInfo::MakePtrFields()
{
    m_ptrFields.clear();
    for (int i = 0; i < m_ptrFieldIds.GetSize(); ++i) {
        const CQvColInfo* info = GetColInfo(m_ptrFieldIds[i]);
        // An id added before its field is entered is passed over here and picked up when Enter
        // rebuilds the list, so the two calls may come in either order.
        if (info && info->GetType() == QV_TYPE_PTR)
            m_ptrFields.push_back({m_ptrFieldIds[i], info->GetOffset()});
    }
}

void CQvRecordInfo::Enter(int fieldId, CQvColInfo* info)
{
    // The cast keeps 16 bits, so the caller must pass an id from 0 to 65535.
    const WORD id = static_cast<WORD>(fieldId);
    m_fieldMap.SetAt(id, info);
    if (id < kTabledIds) {
        // Grows the table just far enough and fills the gap with null: id 7 in a table of 3 makes
        // the size 8, with 3 to 6 answering as undeclared until they are entered.
        if (id >= m_byId.size())
            m_byId.resize(id + 1u, nullptr);
        m_byId[id] = info;
    } else {
        m_bIdsBeyondTable = true;
    }
    m_order.Add(id);
    // The rebuilding comes after the map and m_byId are updated, because the three methods read
    // the fields from them.
    MakeFileOrder();
    MakeFloatRuns();
    MakePtrFields();
    m_wMaskUnion = static_cast<WORD>(m_wMaskUnion | info->GetCalcMask());
    // Counts declarations, not distinct ids: an id entered twice adds 2 here but has one entry in
    // the map and in m_fileOrder.
    ++m_nFieldCount;
    if (info->GetCalcMask() != 0)
        ++m_nResultFieldCount;
}

// Walks the declaration order, so only fields entered before the call get their limits. Parse
// changes the shared column info and thereby affects all records of the class; an empty text
// leaves the declared values alone.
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
    // The settings are keyed by class name and field id, the same pair LoadUserLimits reads, so
    // renaming a class or renumbering a field loses touch with what the user saved.
    return CAppUserFile().WriteFieldLimits(m_pRecordClass->m_lpszClassName, fieldId, text);
}

CQvRecordInfoMap& CQvRecordInfoMap::Instance()
{
    // Created on first use, so an info constructed during static initialization already finds the
    // map ready.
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
        // The map holds void pointers; the cast back to the type that was entered is needed for
        // delete to run the info's destructor, which in turn frees its column infos.
        infos.push_back(static_cast<CQvRecordInfo*>(value));
    }
    RemoveAll();
    for (CQvRecordInfo* info : infos)
        delete info;
}
