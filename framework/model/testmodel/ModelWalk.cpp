#include "framework/model/testmodel/ModelWalk.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"

#include <cmath>

namespace {

void Walk(CQvRecord* record, std::vector<CQvDataSource*>& sources)
{
    sources.push_back(record);
    const CObList* lists = record->GetChildLists();
    for (POSITION at = lists ? lists->GetHeadPosition() : nullptr; at;) {
        auto* list = static_cast<CQvRecordList*>(lists->GetNext(at));
        sources.push_back(list);
        for (POSITION pos = list->GetHeadPosition(); pos;)
            Walk(list->GetNextRecord(pos), sources);
    }
}

bool IsFinite(const CQvRecord& record, int fieldId)
{
    switch (record.GetRecordInfo()->GetFieldType(fieldId)) {
    case QV_TYPE_FLOAT:
        return std::isfinite(record.GetFloat(fieldId));
    case QV_TYPE_DOUBLE:
        return std::isfinite(record.GetDouble(fieldId));
    default:
        return true;
    }
}

} // namespace

std::vector<CQvDataSource*> ModelSources(CQvRecord* root)
{
    std::vector<CQvDataSource*> sources;
    if (root)
        Walk(root, sources);
    return sources;
}

const CQvRecord* FindNonFiniteNumber(CQvRecord* root, int& fieldId)
{
    for (CQvDataSource* source : ModelSources(root)) {
        const auto* record = dynamic_cast<const CQvRecord*>(source);
        if (!record)
            continue;
        const CWordArray& fieldIds = record->GetRecordInfo()->GetDeclarationOrder();
        for (int i = 0; i < fieldIds.GetSize(); ++i) {
            if (!IsFinite(*record, fieldIds[i])) {
                fieldId = fieldIds[i];
                return record;
            }
        }
    }
    return nullptr;
}
