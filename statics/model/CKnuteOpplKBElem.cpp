/*
 * Holds the support data of a beam node and keeps type, columns, width and neighbouring spans
 * consistent. Most rules hang on the support type: it decides which columns add stiffness, which
 * links must be present and whether the node may lie inside the beam. OnChanged applies the rules
 * while a value is being edited, whereas CheckNode and HasValidValues test what is already stored.
 * ResetState and OnClose hand the relinking of spans to the run record, found through the root.
 */
#include "statics/model/CKnuteOpplKBElem.h"

#include "platform/base/MessageBox.h"
#include "statics/model/CKnutExtForskyKBRec.h"
#include "statics/model/CKnutKForskyKBRec.h"
#include "statics/model/CKnutLForskyKBRec.h"
#include "statics/model/COpplExtKreftKBRec.h"
#include "statics/model/COpplKKreftKBRec.h"
#include "statics/model/COpplLKreftKBRec.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsStrings.h"

#include <cmath>

IMPLEMENT_SERIAL(CKnuteOpplKBElem, CKnuteOpplElem, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnuteOpplKBElem)

namespace {

bool TakesColumnBelow(int type)
{
    return type == ST_COLUMN_BELOW || type == ST_COLUMN_BOTH;
}

bool TakesColumnAbove(int type)
{
    return type == ST_COLUMN_ABOVE || type == ST_COLUMN_BOTH;
}

// One test for the check, the repair and the editing rule, so that the three agree on what may not
// stand inside the beam.
bool IsEndType(int type)
{
    return type == ST_CANTILEVER_END || type == ST_FIXED;
}

float ColumnStiffness(CQvRecord* column)
{
    auto* geometry = dynamic_cast<CSoylOpplQvElem*>(column);
    // A missing column, or a record that is no column geometry, counts as no stiffness.
    return geometry ? static_cast<float>(geometry->GetRotationalStiffness()) : 0.0f;
}

} // namespace

void CKnuteOpplKBElem::DefineFields(CQvDataExchange& dx)
{
    CKnuteOpplElem::DefineFields(dx);
    // The members start at 0, which would mean a cantilever end without width. The defaults
    // declared here differ: flag 3 is 1, the width 300 and the type ST_FREE.
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER;
    DefineBoolField(dx, m_flag3, KO_FLAG_3, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineBoolField(dx, m_flag4, KO_FLAG_4, {.flags = QV_FIELD_HAS_DEFAULT});
    DefineFloatField(dx, m_spring, KO_SPRING, {.flags = limited, .format = "%.0f", .upper = 1e19f});
    constexpr WORD userLimited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineFloatField(dx, m_offset, KO_OFFSET,
                     {.flags = userLimited, .format = "%.0f", .userLower = -5000.0f, .userUpper = 5000.0f});
    DefineFloatField(dx, m_width, KO_WIDTH, {.flags = limited, .format = "%.0f", .initial = KO_DEFAULT_WIDTH,
                                             .upper = 10000.0f});
    DefineIntField(dx, m_type, KO_TYPE, {.flags = QV_FIELD_HAS_DEFAULT, .initial = ST_FREE});
    DefinePtrField(dx, m_spanRight, KO_SPAN_RIGHT);
    DefinePtrField(dx, m_columnAbove, KO_COLUMN_ABOVE);
    DefinePtrField(dx, m_columnBelow, KO_COLUMN_BELOW);
}

CQvRecord* CKnuteOpplKBElem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // Skips the direct base on purpose: CKnuteOpplElem would already make its plain support
    // records for these lists, and the switch below would never be reached.
    if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
        return record;
    switch (GetChildListType(list)) {
    case ST_LIST_LOAD_CASE_ROTATIONS:
        return new CKnutLForskyKBRec;
    case ST_LIST_COMBINATION_ROTATIONS:
        return new CKnutKForskyKBRec;
    case ST_LIST_ROTATION_ENVELOPES:
        return new CKnutExtForskyKBRec;
    case ST_LIST_LOAD_CASE_SUPPORTS:
        return new COpplLKreftKBRec;
    case ST_LIST_COMBINATION_SUPPORTS:
        return new COpplKKreftKBRec;
    case ST_LIST_SUPPORT_ENVELOPES:
        return new COpplExtKreftKBRec;
    default:
        return CKnuteOpplElem::CreateChild(list, kind, fieldId);
    }
}

CQvRecord* CKnuteOpplKBElem::GetRelatedRecord(int kind, int index)
{
    // The kind is the id of the pointer field being resolved, so each field needs its own list
    // here.
    if (kind == KO_SPAN_RIGHT)
        return RunListRecordAt(this, ST_LIST_SPANS, index);
    if (kind == KO_COLUMN_ABOVE || kind == KO_COLUMN_BELOW)
        return RunListRecordAt(this, ST_LIST_COLUMNS, index);
    return CKnuteOpplElem::GetRelatedRecord(kind, index);
}

float CKnuteOpplKBElem::GetSpringValue()
{
    float own = 0.0f, below = 0.0f, above = 0.0f;
    return GetSpringShares(own, below, above);
}

float CKnuteOpplKBElem::GetSpringShares(float& own, float& below, float& above)
{
    // A column still linked but not taken by the type adds nothing. The node's own spring counts
    // with every type.
    const float belowStiffness = TakesColumnBelow(m_type) ? ColumnStiffness(GetRecordPtr(KO_COLUMN_BELOW)) : 0.0f;
    const float aboveStiffness = TakesColumnAbove(m_type) ? ColumnStiffness(GetRecordPtr(KO_COLUMN_ABOVE)) : 0.0f;
    const float total = m_spring + belowStiffness + aboveStiffness;
    if (total > 0.0f) {
        // For a column below, an own spring of 2e9 and a column of 6e9 give a total of 8e9 and the
        // shares 0.25, 0.75 and 0.
        own = m_spring / total;
        below = belowStiffness / total;
        above = aboveStiffness / total;
    } else {
        // Avoids a division by zero and still lets the shares sum to 1.
        own = 0.0f;
        below = 1.0f;
        above = 0.0f;
    }
    return total;
}

int CKnuteOpplKBElem::IsEndNode() const
{
    const CQvRecordList* nodes = GetOwnerList();
    if (!nodes)
        return 0;
    const int index = nodes->IndexOf(this);
    // With a single node both tests hold for the same index, so it counts as an end.
    return index == 0 || index == nodes->GetCount() - 1 ? 1 : 0;
}

int CKnuteOpplKBElem::FixInnerEndType(int fix)
{
    // A node outside a list has no position to judge, so it is left alone.
    if (IsEndNode() || !GetOwnerList() || !IsEndType(m_type))
        return 0;
    if (!fix)
        return 1;
    // ST_FREE is allowed anywhere, so this change cannot run into the rule for end types.
    PutInt(ST_FREE, KO_TYPE);
    return -1;
}

int CKnuteOpplKBElem::CheckNode()
{
    // Only the first problem found is returned: the position of the type, then the span, then the
    // columns.
    if (!IsEndNode() && IsEndType(m_type))
        return IDS_ST_END_TYPE_INSIDE;
    const CQvRecordList* nodes = GetOwnerList();
    // With three nodes the one at index 2 is last; the beam stops there and no span to the right
    // is expected.
    const bool last = nodes && nodes->IndexOf(this) == nodes->GetCount() - 1;
    if (!last && !GetRecordPtr(KO_SPAN_RIGHT))
        return IDS_ST_NO_SPAN_RIGHT;
    if ((TakesColumnBelow(m_type) && !GetRecordPtr(KO_COLUMN_BELOW)) ||
        (TakesColumnAbove(m_type) && !GetRecordPtr(KO_COLUMN_ABOVE)))
        return IDS_ST_MISSING_COLUMN;
    return 0;
}

bool CKnuteOpplKBElem::HasValidValues()
{
    // Relies on the support types being numbered without gaps from the cantilever end to the fixed
    // support.
    if (m_type < ST_CANTILEVER_END || m_type > ST_FIXED)
        return false;
    if (!std::isfinite(GetX()) || !HoldValidNumbers(*this, {KO_SPRING, KO_OFFSET, KO_WIDTH}))
        return false;
    for (const int field : {KO_COLUMN_BELOW, KO_COLUMN_ABOVE}) {
        // Only columns that the type takes are tested. A taken column that is missing passes here,
        // since CheckNode reports it.
        const bool taken = field == KO_COLUMN_BELOW ? TakesColumnBelow(m_type) : TakesColumnAbove(m_type);
        auto* column = taken ? dynamic_cast<CSoylOpplQvElem*>(GetRecordPtr(field)) : nullptr;
        if (column && !column->HasValidStiffness())
            return false;
    }
    return true;
}

void CKnuteOpplKBElem::ResetState(bool loading)
{
    CKnuteOpplElem::ResetState(loading);
    // While loading, the chain of spans is left as it is; linking each node again would add spans
    // to it.
    if (loading)
        return;
    const CQvRecordList* nodes = GetOwnerList();
    // The first node of a beam has no neighbour, so there is nothing to link yet.
    if (!nodes || nodes->GetCount() <= 1)
        return;
    if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord()))
        run->LinkInsertedNode(this, 0);
}

void CKnuteOpplKBElem::OnClose(bool quiet)
{
    // The run must unlink the node before the base closes it, while its place and links can still
    // be read. A quiet close leaves the chain alone.
    if (!quiet) {
        if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord()))
            run->UnlinkRemovedNode(this, 0);
    }
    CKnuteOpplElem::OnClose(quiet);
}

bool CKnuteOpplKBElem::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    // The positions the run record sets while it updates them set nothing
    // off.
    if (fieldId == KN_X && run && run->IsUpdatingNodePositions())
        return CKnuteOpplElem::OnChanged(value, 0, sender, fieldId);
    if (fieldId == KO_TYPE && (flags & QV_CHANGE_ECHO)) {
        const int type = *static_cast<int*>(value);
        // At this stage m_type still holds the old type, so old and new can be compared. Clearing
        // the columns waits for the later stage, when the change has been made.
        if (flags & QV_CHANGE_VALIDATE) {
            if (IsEndType(type) && !IsEndNode() && GetOwnerList()) {
                AfxMessageBox(IDS_ST_END_TYPE_INSIDE, MB_OK | MB_ICONEXCLAMATION);
                return false;
            }
            // Leaving the cantilever end brings back a width of 300, as the stored one was set to
            // 0. A change between other types, such as 1 to 3, keeps the width the user gave.
            if (type != ST_CANTILEVER_END && m_type == ST_CANTILEVER_END) {
                PutFloat(KO_DEFAULT_WIDTH, KO_WIDTH);
            } else if (type == ST_CANTILEVER_END) {
                // A cantilever end has no support beneath it, so neither width nor deviation
                // applies.
                PutFloat(0.0f, KO_WIDTH);
                PutFloat(0.0f, KO_OFFSET);
            }
        } else if ((flags & QV_CHANGE_POST_HOOK) && type != ST_COLUMN_BOTH) {
            // Links the new type does not use are dropped: type 3 keeps only the column below,
            // type 4 only the one above, type 1 neither. Type 5 keeps both and never gets here.
            if (type != ST_COLUMN_BELOW)
                SetRecordPtr(nullptr, 0, nullptr, KO_COLUMN_BELOW);
            if (type != ST_COLUMN_ABOVE)
                SetRecordPtr(nullptr, 0, nullptr, KO_COLUMN_ABOVE);
        }
    }
    return CKnuteOpplElem::OnChanged(value, flags, sender, fieldId);
}
