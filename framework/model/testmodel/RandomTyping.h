// Values typed into the input fields of records as a user types them in
// tables and forms, for the random edits of the tests: a field of a number
// type that no calculation fills and whose value is no text id, a value
// inside its limits and near what it holds (a whole number near it, a
// number of the same size). The fields that select a record's kind are
// left alone: a test changes a kind with the values the kind may take.
#pragma once

#include "platform/base/WinTypes.h"

#include <initializer_list>
#include <random>

class CQvRecord;
class CQvRecordList;

class RandomTyping {
public:
    explicit RandomTyping(unsigned seed) : m_random(seed) {}

    // A number from 0 to count - 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    // Types a value into one of the fields named (any input field of the
    // record when none are named) with the flags; false when the record has
    // no such field or refused the value.
    bool Type(CQvRecord* record, UINT flags, std::initializer_list<int> fieldIds = {});
    // A row of the list edited as in a table: a new one at the end, one
    // deleted, or a value typed into one (as Type).
    void EditRows(CQvRecordList* list, UINT flags, std::initializer_list<int> fieldIds = {});

private:
    bool TypeField(CQvRecord* record, int fieldId, UINT flags);
    double NearValue(double value, double lower, double upper, bool whole);

    std::mt19937 m_random;
};
