// How the check records of a concrete section (capacity, crack and torsion
// sections) keep their results: each appends its result to a list of its
// own section when it is made, points to it and is pointed back to, and
// takes it away when it is removed for good.
#pragma once

class CQvRecord;
class CQvRecordList;

// The list of the id of the section that holds the record; null outside a
// section.
CQvRecordList* SectionListOf(const CQvRecord& record, int typeId);

// Record number index of that list; null outside it.
CQvRecord* SectionListRecordAt(const CQvRecord& record, int typeId, int index);

// A new result at the end of the section's list of the id, linked both
// ways (the record's pointer field and the result's field 0); null when the
// list makes none.
CQvRecord* AppendLinkedResult(CQvRecord& record, int typeId, int fieldId);

// Removes the result that the record's pointer field names from the
// section's list of the id.
void RemoveLinkedResult(CQvRecord& record, int typeId, int fieldId);

// After the record took over the values of another (its pointer to its
// result too), it points to its own result again, which takes over the
// values of the other's result.
void RelinkCopiedResult(CQvRecord& record, const CQvRecord& other, int typeId, int fieldId);
