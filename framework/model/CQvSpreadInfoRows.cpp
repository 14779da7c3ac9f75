// The layout's rows on the clipboard: an int32 row count, then, row by row,
// the value of every column in the order of the column map, each as its
// field's type stores it (byte 1 byte; bool, int and long 4; float 4;
// double 8; string an archive text; time 4, seconds since 1970; record
// pointer the int32 position of the target in the column's list, -1 for
// none). The payload carries no header: the other programs of the suite
// read and write it so, and its layout follows from the receiving layout's
// columns and field types.
//
// A paste reads the whole payload before it changes a row, so a payload
// that is short, damaged or meant for another layout leaves the rows as
// they were. The changes themselves form one undo action.
#include "framework/model/CQvSpreadInfo.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvFieldKind.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"

#include <memory>
#include <optional>

struct CQvSpreadInfo::PastedValue {
    int type = -1;
    int whole = 0;   // byte, bool, int, long, and the position of a record pointer
    double real = 0; // float (exactly) and double
    CString text;
    CTime time;
};

namespace {

// The flags of a pasted value: validation and post hook, marked as pasted;
// all values of a row but the last say that more of the row follow.
constexpr UINT kPastedFlags = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_PASTED;

// The smallest number of bytes a value takes in the payload.
constexpr DWORD kSmallestValue = 1;

[[noreturn]] void ThrowUnreadable(int cause)
{
    AfxThrowArchiveException(cause);
}

// Opens one undo action for the paste when no command has one open; the
// changes of a paste inside an open action join that action.
class CPasteAction {
public:
    explicit CPasteAction(CQvRecordDocument* document)
    {
        CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
        if (undo && !undo->IsActionOpen() && undo->GetNestingCount() == 0 && !undo->IsSuspended() &&
            undo->GetState() == CQvUndoList::kIdle)
            m_scope.emplace(undo, IDS_QV_ACTION_PASTE);
    }
    void Commit()
    {
        if (m_scope)
            m_scope->Commit();
    }

private:
    std::optional<CQvUndoActionScope> m_scope;
};

} // namespace

// Copying.

void CQvSpreadInfo::CopyRows(CArchive& ar)
{
    const int rows = m_pSource ? m_pSource->GetCount() : 0;
    const std::vector<int> columns = GetColumnsInMapOrder();
    // Every value must be there before the first is written: a value left
    // out would shift every later one.
    for (int row = 0; row < rows; ++row) {
        for (const int column : columns) {
            int fieldId = -1;
            const CQvRecord* record = GetCellRecord(column, row, fieldId);
            if (!record || record->GetFieldType(fieldId) < 0)
                ThrowUnreadable(CArchiveException::generic);
        }
    }
    ar << rows;
    for (int row = 0; row < rows; ++row) {
        for (const int column : columns) {
            int fieldId = -1;
            CQvRecord* record = GetCellRecord(column, row, fieldId);
            WriteValue(ar, column, record, fieldId, record->GetFieldType(fieldId));
        }
    }
}

void CQvSpreadInfo::WriteValue(CArchive& ar, int column, CQvRecord* record, int fieldId, int type)
{
    VisitFieldType(type, [&]<class Kind>(Kind) {
        if constexpr (QvNumberKind<Kind>) {
            ar << record->GetNumber<typename Kind::Type>(fieldId);
        } else if constexpr (std::same_as<Kind, QvStringKind>) {
            ar << record->GetString(fieldId);
        } else if constexpr (std::same_as<Kind, QvTimeKind>) {
            ar << record->GetTime(fieldId);
        } else if constexpr (std::same_as<Kind, QvPtrKind>) {
            const CQvRecord* target = record->GetRecordPtr(fieldId);
            int position = -1;
            if (const CQvRecordList* list = GetColumnList(column); list && target)
                position = list->IndexOf(target);
            else if (target && target->GetOwnerList())
                position = target->GetOwnerList()->IndexOf(target);
            ar << position;
        }
    });
}

// Reading the payload.

int CQvSpreadInfo::ProbeColumnType(int column)
{
    const int fieldId = GetFieldIdOfColumn(column);
    const auto typeIn = [&](CQvRecord* record) {
        if (!record)
            return -1;
        record->SetDocument(GetDocument());
        return record->GetFieldType(fieldId);
    };
    if (const std::unique_ptr<CQvRecord> probe{CreateRowRecord(column)})
        return typeIn(probe.get());
    // A record the column shows in one of the rows.
    const int rows = m_pSource ? m_pSource->GetCount() : 0;
    for (int row = 0; row < rows; ++row) {
        int cellFieldId = -1;
        if (const CQvRecord* record = GetCellRecord(column, row, cellFieldId))
            return record->GetFieldType(cellFieldId);
    }
    // A column of the rows' own fields: a new record of the list's kind.
    const auto* data = FindColumn(column);
    if (data && data->m_nLinkedFieldId < 0 && m_pSource && m_pSource->IsRecordList()) {
        const std::unique_ptr<CQvRecord> probe{static_cast<CQvRecordList*>(m_pSource)->CreateRecord()};
        return typeIn(probe.get());
    }
    return -1;
}

std::vector<CQvSpreadInfo::PastedRow> CQvSpreadInfo::ReadPayload(CArchive& ar, int existingRows)
{
    const std::vector<int> columns = GetColumnsInMapOrder();
    int count = 0;
    ar >> count;
    if (count < 0 || (count > 0 && columns.empty()))
        ThrowUnreadable(CArchiveException::badIndex);
    // Every row takes at least a byte per column: a count that the data
    // cannot hold is refused before any row is made.
    if (static_cast<std::uint64_t>(count) * columns.size() * kSmallestValue > ar.GetBytesLeft())
        ThrowUnreadable(CArchiveException::endOfFile);

    std::vector<std::optional<int>> probed(columns.size());
    std::vector<PastedRow> rows;
    for (int row = 0; row < count; ++row) {
        PastedRow values;
        values.reserve(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            int fieldId = -1;
            const CQvRecord* record = row < existingRows ? GetCellRecord(columns[i], row, fieldId) : nullptr;
            int type = record ? record->GetFieldType(fieldId) : -1;
            if (!record) {
                if (!probed[i])
                    probed[i] = ProbeColumnType(columns[i]);
                type = *probed[i];
            }
            if (type < 0)
                ThrowUnreadable(CArchiveException::generic);
            values.push_back(ReadValue(ar, type));
        }
        rows.push_back(std::move(values));
    }
    return rows;
}

CQvSpreadInfo::PastedValue CQvSpreadInfo::ReadValue(CArchive& ar, int type)
{
    PastedValue value;
    value.type = type;
    VisitFieldType(type, [&]<class Kind>(Kind) {
        if constexpr (QvWholeKind<Kind>) {
            typename Kind::Type whole{};
            ar >> whole;
            value.whole = whole;
        } else if constexpr (QvRealKind<Kind>) {
            typename Kind::Type real{};
            ar >> real;
            value.real = real;
        } else if constexpr (std::same_as<Kind, QvStringKind>) {
            ar >> value.text;
        } else if constexpr (std::same_as<Kind, QvTimeKind>) {
            ar >> value.time;
        } else if constexpr (std::same_as<Kind, QvPtrKind>) {
            ar >> value.whole;
            // A copy writes a position or -1; anything else is not a payload
            // of this layout.
            if (value.whole < -1)
                AfxThrowArchiveException(CArchiveException::badIndex);
        } else {
            AfxThrowArchiveException(CArchiveException::generic);
        }
    });
    return value;
}

// Pasting.

void CQvSpreadInfo::PasteRows(CArchive& ar)
{
    const std::vector<PastedRow> rows = ReadPayload(ar, 0);
    CQvRecordList* list = m_pSource && m_pSource->IsRecordList() ? static_cast<CQvRecordList*>(m_pSource) : nullptr;
    if (list && !rows.empty()) {
        // A list that cannot make a record cannot take the rows.
        const std::unique_ptr<CQvRecord> trial{list->CreateRecord()};
        if (!trial)
            ThrowUnreadable(CArchiveException::generic);
    }
    CPasteAction action(GetDocument());
    if (list && list->GetCount() > 0)
        list->DeleteRange(0, list->GetCount(), 0, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int row = static_cast<int>(i);
        if (list) {
            const CQvRecord* added = list->AddRecord(true, 0, nullptr);
            const int last = list->GetCount() - 1;
            row = !added ? -1 : list->GetAt(last) == added ? last : list->IndexOf(added);
        }
        if (row >= 0)
            SetRow(row, rows[i]);
    }
    action.Commit();
}

void CQvSpreadInfo::PasteRowsOver(CArchive& ar)
{
    const int existing = m_pSource ? m_pSource->GetCount() : 0;
    const std::vector<PastedRow> rows = ReadPayload(ar, existing);
    CPasteAction action(GetDocument());
    for (int row = 0; row < existing && row < static_cast<int>(rows.size()); ++row)
        SetRow(row, rows[static_cast<std::size_t>(row)]);
    action.Commit();
}

void CQvSpreadInfo::SetRow(int row, const PastedRow& values)
{
    const std::vector<int> columns = GetColumnsInMapOrder();
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        const bool last = i + 1 == columns.size();
        int fieldId = -1;
        // The record is asked for column by column: a value set before may
        // choose the record of a later column.
        CQvRecord* record = GetCellRecord(columns[i], row, fieldId);
        if (record)
            SetPastedValue(record, fieldId, columns[i], values[i],
                           last ? kPastedFlags : kPastedFlags | QV_CHANGE_MORE_FOLLOW);
    }
}

void CQvSpreadInfo::SetPastedValue(CQvRecord* record, int fieldId, int column, const PastedValue& value, UINT flags)
{
    const int type = record->GetFieldType(fieldId);
    if (type != value.type)
        return; // read for another kind of record; its bytes mean nothing here
    VisitFieldType(type, [&]<class Kind>(Kind) {
        if constexpr (QvWholeKind<Kind>) // SetInt passes byte and long fields on to their setters
            record->SetInt(value.whole, flags, nullptr, fieldId);
        else if constexpr (std::same_as<Kind, QvFloatKind>)
            record->SetFloat(static_cast<float>(value.real), flags, nullptr, fieldId);
        else if constexpr (std::same_as<Kind, QvDoubleKind>)
            record->SetDouble(value.real, flags, nullptr, fieldId);
        else if constexpr (std::same_as<Kind, QvStringKind>)
            record->SetString(value.text, flags, nullptr, fieldId);
        else if constexpr (std::same_as<Kind, QvTimeKind>)
            record->SetTime(value.time, flags, nullptr, fieldId);
        else if constexpr (std::same_as<Kind, QvPtrKind>)
            record->SetRecordPtr(PastedTarget(record, fieldId, column, value.whole), flags, nullptr, fieldId);
    });
}

CQvRecord* CQvSpreadInfo::PastedTarget(CQvRecord* record, int fieldId, int column, int position) const
{
    if (position < 0)
        return nullptr;
    if (const CQvRecordList* list = GetColumnList(column))
        return list->GetAt(position);
    // A pointer column without a list of its own: the record finds the
    // target of a stored position as it does when a file is read.
    return record->GetRelatedRecord(fieldId, position);
}
