// The walk of a model's tree that the fuzz targets of the programs share:
// the root, then each of its lists in the order the record made them, a
// list before its records, and every record with its own lists before the
// next.
#pragma once

#include <string>
#include <vector>

class CQvDataSource;
class CQvRecord;

// The records and lists of the tree under the root, in the walk's order.
std::vector<CQvDataSource*> ModelSources(CQvRecord* root);
// A record's fields on a line: numbers by their bits (but 0 and -0,
// which compare equal, so that setting one over the other makes no change
// to take back), texts, and a pointer as the place of its target in the
// target's list; times are left out.
void DescribeRecord(std::string& text, const CQvRecord& record);
// Every record of the tree with its class and fields, and every list with
// its class, in the walk's order.
std::string DescribeModel(CQvRecord* root);
// The first record of the tree that holds a number that is not finite in
// a field of type float or double, with the field in fieldId; null when
// every number is finite.
const CQvRecord* FindNonFiniteNumber(CQvRecord* root, int& fieldId);
// For a fuzz target: with a number that is not finite in the tree, its
// record's class and field on the error output, and a trap.
void TrapOnNonFiniteNumber(CQvRecord* root);
// The number field of the first record of the class in the tree (in the
// walk's order) set to the value as a file may hold it: no check, no undo,
// nobody told. False when the tree has no such record, or the field is no
// number.
bool PutNumberAsRead(CQvRecord* root, const char* className, int fieldId, double value);
// The record's class and the field, for the message of a failed check.
std::string DescribeField(const CQvRecord* record, int fieldId);
// What a calculated document may not hold with the calculation state: a
// result that is none in a step the state holds valid, or, while any step
// is valid, another number that is none. The first such field described;
// empty when there is none.
std::string NumberThatIsNoneInAValidStep(const CQvRecord& root, int calcState);
