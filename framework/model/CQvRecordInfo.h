// The field declarations of one record class: field id -> column info, the
// ids in declaration order, the pointer fields, the calculation masks, and
// the user's own limits and defaults, read once from the user settings under
// "Grenser:<class name>".
#pragma once

#include "platform/base/CArray.h"
#include "platform/base/CMap.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"

#include <vector>

class CArchive;
class CQvColInfo;
class CQvRecord;

// Record-info flags.
constexpr WORD QV_INFO_VALIDATE_PARENTS = 0x1; // field changes are also validated by the parent records
constexpr WORD QV_INFO_KEEPS_CALC_STATE = 0x2; // field changes never lower the calculation state

class CQvRecordInfo : public CObject {
    DECLARE_DYNAMIC(CQvRecordInfo)
public:
    // Enters itself in the process-wide map of record infos.
    explicit CQvRecordInfo(CRuntimeClass* recordClass);
    ~CQvRecordInfo() override;
    CQvRecordInfo(const CQvRecordInfo&) = delete;
    CQvRecordInfo& operator=(const CQvRecordInfo&) = delete;

    CRuntimeClass* GetRecordClass() const { return m_pRecordClass; }
    // Inline for the lookups of every field access.
    [[gnu::always_inline]] CQvColInfo* GetColInfo(int fieldId) const
    {
        if (fieldId >= 0 && fieldId < static_cast<int>(m_byId.size()))
            return m_byId[static_cast<size_t>(fieldId)];
        return GetColInfoBeyondTable(fieldId);
    }
    // The number of float fields from the id on whose members follow one
    // another in the record, each id's right after the one before (0 for an
    // id that is no float field, and for the ids beyond the table): a store
    // of that many fields from the id writes one array of floats.
    int GetFloatRun(int fieldId) const
    {
        if (fieldId >= 0 && fieldId < static_cast<int>(m_floatRuns.size()))
            return m_floatRuns[static_cast<size_t>(fieldId)];
        return 0;
    }
    // -1 for a field the class did not declare.
    int GetFieldType(int fieldId) const;
    WORD GetFieldFlags(int fieldId) const;
    WORD GetCalcMask(int fieldId) const;
    int GetFieldCount() const { return m_nFieldCount; }
    int GetResultFieldCount() const { return m_nResultFieldCount; }
    int GetInputFieldCount() const { return m_nFieldCount - m_nResultFieldCount; }
    WORD GetMaskUnion() const { return m_wMaskUnion; }
    WORD GetRecordInfoFlags() const { return m_wInfoFlags; }
    void SetRecordInfoFlags(WORD flags) { m_wInfoFlags = flags; }
    CString GetFieldFormat(int fieldId) const;
    int GetIntDefault(int fieldId) const;
    float GetFloatDefault(int fieldId) const;
    CString GetStringDefault(int fieldId) const;
    const CMapWordToOb& GetFieldMap() const { return m_fieldMap; }
    // The declared fields in the iteration order of the field map, the order
    // of a record's field block in a file, each with its type and the place
    // of its member in the record: a record of the class reads its field
    // block in one loop over them.
    struct FileField {
        WORD id;
        WORD type;
        int offset;
        const CQvColInfo* info;
    };
    const std::vector<FileField>& GetFileOrder() const { return m_fileOrder; }
    const CWordArray& GetDeclarationOrder() const { return m_order; }
    const CWordArray& GetPtrFieldIds() const { return m_ptrFieldIds; }
    // The ids of GetPtrFieldIds in their order whose field is a record
    // pointer, each with the place of its member in the record: the walks
    // over a model take every pointer of every record from here.
    struct PtrField {
        WORD id;
        int offset;
    };
    const std::vector<PtrField>& GetPtrFields() const { return m_ptrFields; }

    // Writes every declared field's initial value into the record (pointer
    // fields stay as they are), without undo or notification.
    void ApplyDefaults(CQvRecord* record) const;

    // The field block of a record in a document: the values of all declared
    // fields in the iteration order of the field map (bucket by bucket, the
    // newest id of a bucket first), without ids or type tags.
    void StoreFields(CArchive& ar, CQvRecord* record) const;
    // Reads the field block as the record's file-format flags say: 16-bit
    // bool and int values in the oldest format, fields the record reports
    // absent left at their initial values, the record's hook after each.
    void LoadFields(CArchive& ar, CQvRecord* record) const;

    // Declaring: enters the column info under the id (the same object when
    // the id was declared before), appends the id to the declaration order
    // and counts the declaration.
    void Enter(int fieldId, CQvColInfo* info);
    void AddPtrFieldId(int fieldId)
    {
        m_ptrFieldIds.Add(static_cast<WORD>(fieldId));
        MakePtrFields();
    }

    // The user's limits of the fields, kept in the user's settings of the
    // program (record-pointer fields have none).
    void LoadUserLimits();
    bool SaveUserLimits(int fieldId) const;

private:
    // LoadFields for a file of the current format that asks nothing of the
    // record: each field's value straight into its member.
    void LoadFieldsAsWritten(CArchive& ar, CQvRecord* record) const;
    // The ids the table does not hold, from the map.
    CQvColInfo* GetColInfoBeyondTable(int fieldId) const;
    // The fields in the iteration order of the map, made again whenever a
    // field is entered: the field block of every record is read and written
    // in this order, without walking the map's buckets for each record.
    void MakeFileOrder();
    // The float runs of the tabled ids, made again whenever a field is
    // entered.
    void MakeFloatRuns();
    // The pointer fields, made again whenever a field is entered or a
    // pointer id added.
    void MakePtrFields();

    int m_nFieldCount = 0;
    int m_nResultFieldCount = 0;
    WORD m_wMaskUnion = 0;
    WORD m_wInfoFlags = 0;
    CRuntimeClass* m_pRecordClass;
    CMapWordToOb m_fieldMap; // owns the column infos
    // The column infos of the ids below kTabledIds by id, for the lookups
    // of every field access; the map answers for the ids beyond.
    static constexpr WORD kTabledIds = 1024;
    std::vector<CQvColInfo*> m_byId;
    bool m_bIdsBeyondTable = false;
    std::vector<WORD> m_floatRuns; // by id, as GetFloatRun answers
    CWordArray m_order;
    CWordArray m_ptrFieldIds;
    std::vector<PtrField> m_ptrFields;
    std::vector<FileField> m_fileOrder;
};

// The process-wide map of record infos by record class; deletes them at the
// end of the program.
class CQvRecordInfoMap : public CMapPtrToPtr {
    DECLARE_DYNAMIC(CQvRecordInfoMap)
public:
    static CQvRecordInfoMap& Instance();
    ~CQvRecordInfoMap() override;

private:
    CQvRecordInfoMap() = default;
};

// What a record class's DefineFields fills.
class CQvDataExchange : public CObject {
    DECLARE_DYNAMIC(CQvDataExchange)
public:
    explicit CQvDataExchange(CQvRecordInfo* info) : m_pInfo(info) {}

    CQvRecordInfo* m_pInfo;
};
