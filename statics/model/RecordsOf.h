// The records of a list that are of a class, in list order: a snapshot the
// walks over spans, nodes, load cases and combinations take before they
// change the lists.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "statics/model/RecordCast.h"

#include <vector>

template <class T>
std::vector<T*> RecordsOf(const CQvRecordList* list)
{
    std::vector<T*> records;
    if (!list)
        return records;
    records.reserve(static_cast<size_t>(list->GetCount()));
    CachedRecordCast<T> cast;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        if (T* record = cast(list->GetNextRecord(pos)))
            records.push_back(record);
    }
    return records;
}
