/*
 * Follows the span's pointer to its start node on every call, so no position is kept here.
 */
#include "statics/model/SpanPositions.h"

#include "framework/model/CQvRecord.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CStavQvElem.h"

namespace {

CQvRecord* StartNodeOf(CQvRecord* record)
{
    return record ? record->GetRecordPtr(SB_START_NODE) : nullptr;
}

} // namespace

float StartNodePosition(CQvRecord* record)
{
    CQvRecord* node = StartNodeOf(record);
    return node ? node->GetFloat(KN_X) : 0.0f;
}

float EndPositionByLength(CQvRecord* record)
{
    CQvRecord* node = StartNodeOf(record);
    // A node found means record is not null. Start 4.0 and length 2.5 give 6.5.
    return node ? node->GetFloat(KN_X) + record->GetFloat(SB_LENGTH) : 0.0f;
}
