// Links of the statics records to the records of the run record's lists:
// a pointer that a file holds as an index is found again by that index, and
// a result record finds the record that belongs to a load case or a
// combination in a list of its owner.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

#include <cstddef>
#include <vector>

class CQvDataSource;

// Record number index of the run record's list of the type; null for an
// index outside the list (-1 among them) or a model without that list.
CQvRecord* RunListRecordAt(const CQvDataSource* source, int typeId, int index);

// The record of the list whose pointer field 0 points to the target; null
// without list or record. The result lists hold one record per load case or
// combination, so the record at the target's own index in its list is taken
// when it points to the target; otherwise the first in list order.
CQvRecord* FindLinkedRecord(const CQvRecordList* list, const CQvRecord* target);

// A record that result records point to, with the index at which
// FindLinkedRecord looks first (-1: none, the record is looked for in list
// order).
struct LinkTarget {
    const CQvRecord* record = nullptr;
    int index = -1;
};
LinkTarget LinkTargetOf(const CQvRecord* target);

// The record of the list linked to the target, as FindLinkedRecord answers
// it, with the target's index found once (LinkTargetOf) for many lists.
CQvRecord* FindLinkedRecord(const CQvRecordList* list, const LinkTarget& target);

// The record of the list linked to each target in turn, as FindLinkedRecord
// answers it (null where there is none): visit(i, record) for target i. The
// list is walked once while the targets' indices rise, so the records of a
// station for every load case in order cost one pass over its list.
// linkedTo(candidate, target) may tell cheaply that the record at the
// target's index is linked to it (true); false leaves it to the field's
// lookup.
template <class Visit, class LinkedTo>
void ForEachLinkedRecord(const CQvRecordList* list, const std::vector<LinkTarget>& targets, Visit visit,
                         LinkedTo linkedTo)
{
    POSITION pos = list ? list->GetHeadPosition() : nullptr;
    int at = 0; // the index of the record at pos
    for (size_t i = 0; i < targets.size(); ++i) {
        const LinkTarget& target = targets[i];
        CQvRecord* found = nullptr;
        if (list && target.record && target.index >= at) {
            for (; pos && at < target.index; ++at)
                list->GetNextRecord(pos);
            CQvRecord* candidate = list->GetRecordAt(pos);
            found = candidate && (linkedTo(candidate, target.record) || candidate->GetRecordPtr(0) == target.record)
                        ? candidate
                        : FindLinkedRecord(list, target);
        } else if (list && target.record) {
            found = FindLinkedRecord(list, target);
        }
        visit(i, found);
    }
}

template <class Visit>
void ForEachLinkedRecord(const CQvRecordList* list, const std::vector<LinkTarget>& targets, Visit visit)
{
    ForEachLinkedRecord(list, targets, visit, [](const CQvRecord*, const CQvRecord*) { return false; });
}

// A new record at the end of the list (index -1) or before the record at the
// index, with its pointer field 0 set to the target; null when the list
// makes none.
CQvRecord* AddLinkedRecord(CQvRecordList* list, CQvRecord* target, int index);

// Removes the record linked to the target (index -1) or the record at the
// index; false when there was none.
bool RemoveLinkedRecord(CQvRecordList* list, const CQvRecord* target, int index);
