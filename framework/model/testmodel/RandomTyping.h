// Values typed into the input fields of records as a user types them in
// tables and forms, for the random edits of the tests: a field of a number
// type that no calculation fills and whose value is no text id, a value
// inside its limits and near what it holds (a whole number near it, a kind
// among the first few, a number of the same size).
#pragma once

#include "platform/base/WinTypes.h"

#include <initializer_list>
#include <random>

class CQvRecord;

class RandomTyping {
public:
    explicit RandomTyping(unsigned seed) : m_random(seed) {}

    // A number from 0 to count - 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    // Types a value into one of the fields named (all input fields of the
    // record when none are named) with the flags; false when the record has
    // no such field or refused the value.
    bool Type(CQvRecord* record, UINT flags, std::initializer_list<int> fieldIds = {});

private:
    bool TypeField(CQvRecord* record, int fieldId, UINT flags);
    double NearValue(double value, double lower, double upper, bool whole);

    std::mt19937 m_random;
};
