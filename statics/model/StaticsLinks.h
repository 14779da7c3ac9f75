// Links of the statics records to the records of the run record's lists:
// a pointer that a file holds as an index is found again by that index, and
// a result record finds the record that belongs to a load case or a
// combination in a list of its owner.
#pragma once

class CQvDataSource;
class CQvRecord;
class CQvRecordList;

// Record number index of the run record's list of the type; null for an
// index outside the list (-1 among them) or a model without that list.
CQvRecord* RunListRecordAt(const CQvDataSource* source, int typeId, int index);

// The record of the list whose pointer field 0 points to the target; null
// without list or record. The result lists hold one record per load case or
// combination, so the record at the target's own index in its list is taken
// when it points to the target; otherwise the first in list order.
CQvRecord* FindLinkedRecord(const CQvRecordList* list, const CQvRecord* target);

// A new record at the end of the list (index -1) or before the record at the
// index, with its pointer field 0 set to the target; null when the list
// makes none.
CQvRecord* AddLinkedRecord(CQvRecordList* list, CQvRecord* target, int index);

// Removes the record linked to the target (index -1) or the record at the
// index; false when there was none.
bool RemoveLinkedRecord(CQvRecordList* list, const CQvRecord* target, int index);
