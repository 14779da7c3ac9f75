/*
 * Shows the support nodes as an editable table and keeps its rules for locked cells and for
 * inserting a support. Locking depends on the node's support type and its place in the list, and
 * sits in a free function so that other layouts can share it. InsertRow puts the new node behind
 * the chosen row and then swaps the support data field by field, using ReadField and SetField to
 * treat whole numbers, floats and record pointers alike.
 */
#include "statics/model/CKnuteOpplVKBInfo.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvColInfo.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <vector>

IMPLEMENT_DYNAMIC(CKnuteOpplVKBInfo, CQvSpreadInfo)

namespace {

// The support data two nodes exchange when a support is inserted in front
// of one, and the flags they are stored with (validated, then the post
// hook).
constexpr int kSupportFields[] = {KO_FLAG_3, KO_FLAG_4,  KO_SPRING,       KO_OFFSET,
                                  KO_WIDTH,  KO_TYPE,    KO_COLUMN_ABOVE, KO_COLUMN_BELOW};
constexpr UINT kExchangeFlags = 0x1800;

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (const int candidate : values) {
        if (candidate == value)
            return true;
    }
    return false;
}

// One field's value, kept while two records exchange theirs.
struct FieldValue {
    // Tells which one of the other three members holds the value; the other two keep their
    // defaults.
    int type = QV_TYPE_INT;
    int whole = 0;
    float real = 0.0f;
    CQvRecord* target = nullptr;
};

FieldValue ReadField(const CQvRecord* record, int fieldId)
{
    FieldValue value;
    value.type = record->GetFieldType(fieldId);
    if (value.type == QV_TYPE_FLOAT)
        value.real = record->GetFloat(fieldId);
    else if (value.type == QV_TYPE_PTR)
        value.target = record->GetRecordPtr(fieldId);
    else
        value.whole = record->GetInt(fieldId);
    return value;
}

void SetField(CQvRecord* record, int fieldId, const FieldValue& value, CObject* sender)
{
    if (value.type == QV_TYPE_FLOAT)
        record->SetFloat(value.real, kExchangeFlags, sender, fieldId);
    else if (value.type == QV_TYPE_PTR)
        record->SetRecordPtr(value.target, kExchangeFlags, sender, fieldId);
    else
        record->SetInt(value.whole, kExchangeFlags, sender, fieldId);
}

} // namespace

int IsSupportCellLocked(const CQvDataSource* nodes, int column, int row)
{
    const CQvRecord* node = nodes ? nodes->GetAt(row) : nullptr;
    // A row without a node counts as open, even in the position column.
    if (!node)
        return 0;
    const int type = node->GetInt(KO_TYPE);
    // For ST_COLUMN_BELOW, column 2 gives 0 (open) and column 3 gives 1 (locked); ST_COLUMN_BOTH
    // opens both.
    switch (column) {
    case KOV_POSITION:
        return 1;
    case KOV_COLUMN_BELOW:
        return IsOneOf(type, {ST_COLUMN_BELOW, ST_COLUMN_BOTH}) ? 0 : 1;
    case KOV_COLUMN_ABOVE:
        return IsOneOf(type, {ST_COLUMN_ABOVE, ST_COLUMN_BOTH}) ? 0 : 1;
    case KOV_WIDTH:
        return type == ST_CANTILEVER_END ? 1 : 0;
    case KOV_OFFSET: {
        // With four nodes these are rows 0 and 3; a single node is both ends at once.
        const bool atEnd = row == 0 || row == nodes->GetCount() - 1;
        const bool supported = IsOneOf(type, {ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_ABOVE, ST_COLUMN_BOTH, ST_FIXED});
        return atEnd && supported ? 0 : 1;
    }
    default:
        return 0;
    }
}

void CKnuteOpplVKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(source));
    SetSource(run ? run->GetNodes() : nullptr);
    if (!run || GetColumnCount() > 0)
        return;
    SetColumn(KOV_POSITION, KN_X);
    SetColumn(KOV_TYPE, KO_TYPE);
    SetColumn(KOV_COLUMN_BELOW, KO_COLUMN_BELOW, QV_LIST_CHOICE, run->GetColumns());
    SetColumn(KOV_COLUMN_ABOVE, KO_COLUMN_ABOVE, QV_LIST_CHOICE, run->GetColumns());
    SetColumn(KOV_WIDTH, KO_WIDTH);
    SetColumn(KOV_OFFSET, KO_OFFSET);
    SetColumn(6, KO_SPAN_RIGHT);
    SetColumn(7, KO_COLUMN_BELOW);
    SetColumn(8, KO_COLUMN_ABOVE);
}

int CKnuteOpplVKBInfo::IsCellLocked(int column, int row)
{
    return IsSupportCellLocked(GetSource(), column, row);
}

int CKnuteOpplVKBInfo::InsertRow(UINT flags, int row, CQvRecord* record, CObject* sender)
{
    CQvDataSource* nodes = GetSource();
    const int count = nodes ? nodes->GetCount() : 0;
    if (row < 0 || row >= count)
        return CQvSpreadInfo::InsertRow(flags, row, record, sender);
    CQvRecord* existing = nodes->GetAt(row);
    // The data as they stand before the insertion: a last support that the
    // new node puts inside the beam gives up its end type as it goes in,
    // and it moves on to the new last node.
    std::vector<FieldValue> kept;
    for (const int fieldId : kSupportFields)
        kept.push_back(ReadField(existing, fieldId));
    // Inserting at row 2 puts the new node at row 3; after the swap row 2 shows the new default
    // and row 3 the old support. KO_SPAN_RIGHT is not among the swapped fields, so the swap leaves
    // the span links with their nodes.
    const int inserted = CQvSpreadInfo::InsertRow(flags, row + 1, record, sender);
    CQvRecord* added = nodes->GetAt(row + 1);
    // Without a separate new node there is nothing to swap with.
    if (!inserted || !existing || !added || added == existing)
        return inserted;
    std::size_t i = 0;
    for (const int fieldId : kSupportFields) {
        // Read before the next line overwrites it, or the new node's default would be lost. The
        // index i follows kSupportFields in the order in which kept was filled.
        const FieldValue fresh = ReadField(added, fieldId);
        SetField(added, fieldId, kept[i++], sender);
        SetField(existing, fieldId, fresh, sender);
    }
    return inserted;
}
