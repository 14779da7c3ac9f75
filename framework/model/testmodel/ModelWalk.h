// The walk of a model's tree that the fuzz targets of the programs share:
// the root, then each of its lists in the order the record made them, a
// list before its records, and every record with its own lists before the
// next.
#pragma once

#include <vector>

class CQvDataSource;
class CQvRecord;

// The records and lists of the tree under the root, in the walk's order.
std::vector<CQvDataSource*> ModelSources(CQvRecord* root);
// The first record of the tree that holds a number that is not finite in
// a field of type float or double, with the field in fieldId; null when
// every number is finite.
const CQvRecord* FindNonFiniteNumber(CQvRecord* root, int& fieldId);
