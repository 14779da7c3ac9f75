// Cell access of the layout: the cells of a column, their values by type
// through the records' getters and setters, their display texts, and the
// texts of a column's smallest and largest value.
#include "framework/model/CQvSpreadInfo.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvFieldKind.h"
#include "platform/base/StringTable.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

// The cells of a column.

CQvRecord* CQvSpreadInfo::GetCellRecord(int column, int row, int& fieldId)
{
    // The typed getters and setters come through this virtual method, so a layout class that
    // overrides it redirects them all. GetCell, FormatCell and the range texts call
    // GetRecordForCell directly and do not follow such an override.
    return GetRecordForCell(column, row, fieldId);
}

CQvDataCell CQvSpreadInfo::GetCell(int column, int row)
{
    int fieldId = -1;
    CQvRecord* record = GetRecordForCell(column, row, fieldId);
    return record ? CQvDataCell(record, fieldId, row) : CQvDataCell();
}

CQvDataCell CQvSpreadInfo::GetCellInBoundList(int column, int row) const
{
    // For a column that follows a pointer this is the cell of the pointer field itself, where
    // GetCell gives the field of the record pointed to. A column without a field in the row gives
    // an empty cell.
    int fieldId = -1;
    CQvRecord* record = GetRowRecord(column, row, fieldId);
    return record ? CQvDataCell(record, fieldId, row) : CQvDataCell();
}

CQvDataCell CQvSpreadInfo::GetCellOfOwner(int column)
{
    // Row 0 is the usual answer. It has no record when, for example, its pointer is null, and only
    // then are the rows searched.
    if (RecordAt(column, 0))
        return GetCell(column, 0);
    const auto* data = FindColumn(column);
    const CQvRecord* first = m_pSource ? m_pSource->GetAt(0) : nullptr;
    if (!data || !first || !first->IsPtrField(data->m_nFieldId) || !first->GetOwnerList())
        return CQvDataCell();
    // The first row whose pointer chooses a record shows the column's cell.
    const CQvRecordList* rows = first->GetOwnerList();
    // Counts along the owner list and is then used as a row of the source, so both have to hold
    // the records in the same order. With pointers null, null and set in the first three rows, the
    // answer is the cell of row 2.
    int row = 0;
    for (POSITION pos = rows->GetHeadPosition(); pos; ++row) {
        if (rows->GetNextRecord(pos)->GetRecordPtr(data->m_nFieldId))
            return GetCell(column, row);
    }
    return CQvDataCell();
}

bool CQvSpreadInfo::IsLinkedPtrColumn(int column, int row) const
{
    const auto* data = FindColumn(column);
    // Columns that show the row's own field, and list choices with their -2, are no linked
    // columns.
    if (!data || data->m_nLinkedFieldId < 0)
        return false;
    // Without a pointer field in the row, the column counts only when GetLinkedRecord has to
    // supply its record, not when a linked source is fixed.
    if (data->m_nFieldId == -1)
        return data->m_pLinkedSource == nullptr;
    int fieldId = -1;
    const CQvRecord* rowRecord = GetRowRecord(column, row, fieldId);
    return rowRecord && rowRecord->IsPtrField(fieldId) &&
           (rowRecord->GetFieldFlags(fieldId) & QV_FIELD_OPTIONAL_PTR) != 0;
}

bool CQvSpreadInfo::IsListChoiceColumn(int column) const
{
    const auto* data = FindColumn(column);
    return data && data->m_nLinkedFieldId == QV_LIST_CHOICE;
}

void CQvSpreadInfo::SetChoiceNameField(int column, int nameField)
{
    // Nothing is stored for an unbound column. SetColumn leaves this field alone, so it survives a
    // later change of the column's fields.
    if (auto* data = FindColumn(column))
        data->m_nChoiceNameField = nameField;
}

bool CQvSpreadInfo::ShowsChoiceName(int column) const
{
    const auto* data = FindColumn(column);
    return data && data->m_nLinkedFieldId == QV_LIST_CHOICE && data->m_nChoiceNameField >= 0;
}

CString CQvSpreadInfo::ChoiceName(int column, const CQvRecord& record, int fieldId) const
{
    // The column's entry is used without a test, so callers first make sure that ShowsChoiceName
    // holds. The record passed in is the row's, and the field id is that of its pointer field.
    const CQvRecord* chosen = record.GetRecordPtr(fieldId);
    return chosen ? chosen->GetString(FindColumn(column)->m_nChoiceNameField) : CString();
}

CQvRecordList* CQvSpreadInfo::GetColumnList(int column) const
{
    const auto* data = FindColumn(column);
    // A linked source that is a single record gives null too, which SetChoiceCell treats as a list
    // without choices.
    if (!data || !data->m_pLinkedSource || !data->m_pLinkedSource->IsRecordList())
        return nullptr;
    return static_cast<CQvRecordList*>(data->m_pLinkedSource);
}

bool CQvSpreadInfo::FormatCell(CString& text, int column, int row, int flags, int baseId)
{
    text.Empty();
    int fieldId = -1;
    CQvRecord* record = GetRecordForCell(column, row, fieldId);
    if (!record)
        return false;
    // Has to come before the general formatting, which knows the record and field but not the
    // column's name field. The flags and the base id have no effect on a name.
    if (ShowsChoiceName(column)) {
        text = ChoiceName(column, *record, fieldId);
        return true;
    }
    CQvDataCell(record, fieldId, row).FormatField(text, flags, baseId);
    return true;
}

// Getters.

namespace {

// Shared path of the typed getters: the record is looked up once, and the value is assigned only
// after it was found, so the caller's variable keeps its content when the answer is false.
template <class T, class Read>
bool ReadCell(CQvSpreadInfo& layout, int column, int row, T& value, Read read)
{
    int fieldId = -1;
    CQvRecord* record = layout.GetCellRecord(column, row, fieldId);
    if (!record)
        return false;
    value = read(*record, fieldId);
    return true;
}

} // namespace

bool CQvSpreadInfo::GetByteCell(BYTE& value, int column, int row)
{
    return ReadCell(*this, column, row, value, [](CQvRecord& r, int id) { return r.GetByte(id); });
}

bool CQvSpreadInfo::GetIntCell(int& value, int column, int row)
{
    return ReadCell(*this, column, row, value, [](CQvRecord& r, int id) { return r.GetInt(id); });
}

bool CQvSpreadInfo::GetFloatCell(float& value, int column, int row)
{
    return ReadCell(*this, column, row, value, [](CQvRecord& r, int id) { return r.GetFloat(id); });
}

bool CQvSpreadInfo::GetDoubleCell(double& value, int column, int row)
{
    return ReadCell(*this, column, row, value, [](CQvRecord& r, int id) { return r.GetDouble(id); });
}

bool CQvSpreadInfo::GetStringCell(CString& value, int column, int row)
{
    return ReadCell(*this, column, row, value, [](CQvRecord& r, int id) { return r.GetFieldText(id); });
}

bool CQvSpreadInfo::GetTimeCell(CTime& value, int column, int row)
{
    return ReadCell(*this, column, row, value, [](CQvRecord& r, int id) { return r.GetTime(id); });
}

bool CQvSpreadInfo::GetRecordPtrCell(CQvRecord*& value, int column, int row)
{
    return ReadCell(*this, column, row, value, [](CQvRecord& r, int id) { return r.GetRecordPtr(id); });
}

bool CQvSpreadInfo::GetAboveOneCell(int& value, int column, int row)
{
    return ReadCell(*this, column, row, value, [](CQvRecord& r, int id) { return r.IsAboveOneValue(id) ? 1 : 0; });
}

// Setters.

namespace {

// Counterpart of ReadCell for the setters. The answer 1 says that the cell had a record and its
// setter was called; it does not say whether the setter accepted the value.
template <class Write>
int WriteCell(CQvSpreadInfo& layout, int column, int row, Write write)
{
    int fieldId = -1;
    CQvRecord* record = layout.GetCellRecord(column, row, fieldId);
    if (!record)
        return 0;
    write(*record, fieldId);
    return 1;
}

} // namespace

int CQvSpreadInfo::SetByteCell(BYTE value, UINT flags, CObject* sender, int column, int row)
{
    return WriteCell(*this, column, row, [&](CQvRecord& r, int id) { r.SetByte(value, flags, sender, id); });
}

int CQvSpreadInfo::SetIntCell(int value, UINT flags, CObject* sender, int column, int row)
{
    return WriteCell(*this, column, row, [&](CQvRecord& r, int id) { r.SetInt(value, flags, sender, id); });
}

int CQvSpreadInfo::SetChoiceCell(int value, UINT flags, CObject* sender, int column, int row)
{
    int fieldId = -1;
    CQvRecord* record = GetCellRecord(column, row, fieldId);
    if (!record)
        return 0;
    if (!IsListChoiceColumn(column)) {
        record->SetInt(value, flags, sender, fieldId);
        return 1;
    }
    const CQvRecordList* choices = GetColumnList(column);
    const int position = value - 1;
    // With 3 choices, value 2 becomes position 1 and is set, while value 4 becomes position 3,
    // clears the pointer and answers 0. Without a list the count is 0, so value 1 is already past
    // the end, but value 0 gives position -1, passes this test and answers 1.
    if (position >= (choices ? choices->GetCount() : 0)) {
        record->SetRecordPtr(nullptr, flags, sender, fieldId);
        return 0;
    }
    // Position -1 (the value 0) is no record: the pointer is cleared.
    record->SetRecordPtr(choices ? choices->GetAt(position) : nullptr, flags, sender, fieldId);
    return 1;
}

int CQvSpreadInfo::SetLongCell(LONG value, UINT flags, CObject* sender, int column, int row)
{
    return WriteCell(*this, column, row, [&](CQvRecord& r, int id) { r.SetLong(value, flags, sender, id); });
}

int CQvSpreadInfo::SetFloatCell(float value, UINT flags, CObject* sender, int column, int row)
{
    return WriteCell(*this, column, row, [&](CQvRecord& r, int id) { r.SetFloat(value, flags, sender, id); });
}

int CQvSpreadInfo::SetDoubleCell(double value, UINT flags, CObject* sender, int column, int row)
{
    return WriteCell(*this, column, row, [&](CQvRecord& r, int id) { r.SetDouble(value, flags, sender, id); });
}

int CQvSpreadInfo::SetStringCell(LPCTSTR value, UINT flags, CObject* sender, int column, int row)
{
    return WriteCell(*this, column, row, [&](CQvRecord& r, int id) { r.SetString(value, flags, sender, id); });
}

int CQvSpreadInfo::SetTimeCell(const CTime& value, UINT flags, CObject* sender, int column, int row)
{
    return WriteCell(*this, column, row, [&](CQvRecord& r, int id) { r.SetTime(value, flags, sender, id); });
}

int CQvSpreadInfo::SetRecordPtrCell(CQvRecord* value, UINT flags, CObject* sender, int column, int row)
{
    return WriteCell(*this, column, row, [&](CQvRecord& r, int id) { r.SetRecordPtr(value, flags, sender, id); });
}

// The texts of a column's smallest and largest value.

bool CQvSpreadInfo::GetColumnRangeText(int column, CString& low, CString& high, int flags, int baseId)
{
    low.Empty();
    high.Empty();
    const int rows = m_pSource ? m_pSource->GetCount() : 0;
    // The first row that has a record decides how the whole column is treated, then the helper
    // goes on from that row and the loop ends. The type found here is applied to the later rows
    // too, so the column's field has to be of one type in all of them.
    for (int row = 0; row < rows; ++row) {
        int fieldId = -1;
        const CQvRecord* record = GetRecordForCell(column, row, fieldId);
        if (!record)
            continue;
        const int type = record->GetFieldType(fieldId);
        // A byte or int may stand for a string id, either because the caller asks for it or
        // because the field is marked so. Its range is then measured on the loaded texts instead
        // of the numbers.
        const bool idValues = (type == QV_TYPE_BYTE || type == QV_TYPE_INT) &&
                              ((flags & QV_FORMAT_STRING_ID) || (record->GetFieldFlags(fieldId) & QV_FIELD_STRING_ID));
        // Tested before the type, because the field of such a column is a pointer and would
        // otherwise be ordered by list position.
        if (ShowsChoiceName(column)) {
            ChoiceNameRangeText(column, row, low, high);
        } else if (type == QV_TYPE_BOOL) {
            // Both answers are given whatever the rows hold, so a column has room for either.
            low = LoadStringText(IDS_QV_ANSWER_NO);
            high = LoadStringText(IDS_QV_ANSWER_YES);
        } else if (idValues || type == QV_TYPE_STRING) {
            // The base id counts only when the caller's flag asks for string ids: base 500 and
            // value 3 load string 503. When only the field is marked, the base is 0 and the value
            // is the id itself.
            StringRangeText(column, row, (flags & QV_FORMAT_STRING_ID) ? baseId : 0, idValues, low, high);
        } else {
            ValueRangeText(column, row, type, flags, low, high);
        }
        // True means that a row had a record. Both texts can still be empty, for instance when
        // every number stands for no value.
        return true;
    }
    return false;
}

void CQvSpreadInfo::StringRangeText(int column, int firstRow, int baseId, bool idValues, CString& low,
                                    CString& high)
{
    TextLengthRange(column, firstRow, low, high, [&](const CQvRecord& record, int fieldId) {
        return idValues ? LoadStringText(static_cast<UINT>(baseId + record.GetInt(fieldId)))
                        : record.GetString(fieldId);
    });
}

void CQvSpreadInfo::ChoiceNameRangeText(int column, int firstRow, CString& low, CString& high)
{
    TextLengthRange(column, firstRow, low, high,
                    [&](const CQvRecord& record, int fieldId) { return ChoiceName(column, record, fieldId); });
}

void CQvSpreadInfo::TextLengthRange(int column, int firstRow, CString& low, CString& high,
                                    const std::function<CString(const CQvRecord&, int)>& textOf)
{
    // Texts are compared by length, not by alphabet: "Oak", "Fir", "Maple" give "Oak" and "Maple",
    // the first one winning a tie. The flag is needed because the low text starts empty, and no
    // text could be shorter than that.
    bool any = false;
    // The source is used without a test; GetColumnRangeText gets here only after finding a record
    // in one of its rows.
    const int rows = m_pSource->GetCount();
    for (int row = firstRow; row < rows; ++row) {
        int fieldId = -1;
        const CQvRecord* record = GetRecordForCell(column, row, fieldId);
        if (!record)
            continue;
        const CString text = textOf(*record, fieldId);
        if (!any || text.GetLength() < low.GetLength())
            low = text;
        if (!any || text.GetLength() > high.GetLength())
            high = text;
        any = true;
    }
}

namespace {

// The value a row gives for ordering; none for the values that stand for
// an empty cell.
// A number's largest value (and a NaN) stands for no value.
template <class T>
bool StandsForNoValue(T value)
{
    // The NaN needs a test of its own, since it equals nothing, itself included. Infinity is not
    // the largest finite value and so counts as a value.
    if constexpr (std::is_floating_point_v<T>)
        return value == std::numeric_limits<T>::max() || std::isnan(value);
    else
        return value == std::numeric_limits<T>::max();
}

// Brings every orderable type to a double, so that one loop can compare them all; int and LONG
// values fit without loss.
std::optional<double> OrderingValue(const CQvRecord& record, int fieldId, int type)
{
    return VisitFieldType(type, [&]<class Kind>(Kind) -> std::optional<double> {
        // Bytes are taken out before the other numbers because 255 is the largest byte and the
        // test below would drop it as no value.
        if constexpr (std::same_as<Kind, QvByteKind>) {
            return record.GetByte(fieldId); // every byte is a value
        } else if constexpr (QvNumberKind<Kind> && !std::same_as<Kind, QvBoolKind>) {
            using T = typename Kind::Type;
            // Kept in the field's own type until it is tested: the largest float, once widened to
            // double, no longer equals the largest double and would pass as a real number.
            const T value = record.GetNumber<T>(fieldId);
            return StandsForNoValue(value) ? std::nullopt : std::optional<double>(value);
        } else if constexpr (std::same_as<Kind, QvTimeKind>) {
            return static_cast<double>(record.GetTime(fieldId).GetTime());
        } else if constexpr (std::same_as<Kind, QvPtrKind>) {
            const CQvRecord* target = record.GetRecordPtr(fieldId);
            // Pointers are ordered by where the chosen record stands in its list, not by its name;
            // a null pointer is left out.
            return target ? std::optional<double>(target->GetIndexInList()) : std::nullopt;
        } else {
            return std::nullopt; // bool and string fields have no ordering value
        }
    });
}

// Each type code has a formatter of its own (int and long fields, for one,
// mark a missing value differently).
void FormatOrderedValue(const CQvRecord& record, int fieldId, int type, int flags, CString& text)
{
    // The numeric formatters get only the grouping bit, while the time formatter gets all the
    // flags.
    const int grouping = flags & QV_FORMAT_GROUP;
    switch (type) {
    case QV_TYPE_BYTE:
        record.FormatByte(text, fieldId, grouping);
        break;
    case QV_TYPE_INT:
        record.FormatInt(text, fieldId, grouping);
        break;
    case QV_TYPE_LONG:
        record.FormatLong(text, fieldId, grouping);
        break;
    case QV_TYPE_FLOAT:
        record.FormatFloat(text, fieldId, grouping);
        break;
    case QV_TYPE_DOUBLE:
        record.FormatDouble(text, fieldId, grouping);
        break;
    case QV_TYPE_TIME:
        record.FormatTime(text, fieldId, flags);
        break;
    case QV_TYPE_PTR:
        record.FormatRecordPtr(text, fieldId);
        break;
    default:
        text.Empty();
    }
}

} // namespace

void CQvSpreadInfo::ValueRangeText(int column, int firstRow, int type, int flags, CString& low, CString& high)
{
    // Keeps the record beside the ordering value, so the text is made from the field itself and
    // not from the double used for comparing.
    struct Extreme {
        double value = 0;
        const CQvRecord* record = nullptr;
        int fieldId = -1;
    };
    Extreme smallest;
    Extreme largest;
    const int rows = m_pSource->GetCount();
    for (int row = firstRow; row < rows; ++row) {
        int fieldId = -1;
        const CQvRecord* record = GetRecordForCell(column, row, fieldId);
        const std::optional<double> value = record ? OrderingValue(*record, fieldId, type) : std::nullopt;
        if (!value)
            continue;
        // A null record marks that nothing was found yet, so the initial 0 is never taken for a
        // value. Rows with 7, no value, 2 and 7 give row 2 as smallest and row 0 as largest, since
        // an equal value does not replace an earlier one.
        if (!smallest.record || *value < smallest.value)
            smallest = {*value, record, fieldId};
        if (!largest.record || *value > largest.value)
            largest = {*value, record, fieldId};
    }
    // When no row gives a value, both texts stay empty, as GetColumnRangeText cleared them.
    if (smallest.record)
        FormatOrderedValue(*smallest.record, smallest.fieldId, type, flags, low);
    if (largest.record)
        FormatOrderedValue(*largest.record, largest.fieldId, type, flags, high);
}
