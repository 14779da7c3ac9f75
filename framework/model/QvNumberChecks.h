// The numbers a record holds against its fields: whether a value lies within
// a field's limits, whether a record's numbers are finite, and which of a
// calculation's input fields holds a number that typing would refuse (a
// file, a paste or a program may have stored any number).
#pragma once

#include "platform/base/CString.h"

#include <initializer_list>
#include <vector>

class CQvColInfo;
class CQvRecord;
class CQvRecordInfo;
class CQvRecordList;

// Whether a value about to be stored in a number field lies within the
// field's effective limits (a value equal to a flagged default counts as
// valid). Fields of other types always pass.
bool IsWithinFieldLimits(const CQvRecord& record, int fieldId, const void* value);

// Whether the number a field of the record holds is finite and lies within
// the field's effective limits, as the value the field shows (turned where
// the field shows it negated) would have to when typed. Fields of other
// types pass.
bool HoldsValidNumber(const CQvRecord& record, int fieldId);
bool HoldValidNumbers(const CQvRecord& record, std::initializer_list<int> fieldIds);

// The number a field holds as the field shows it (turned where it shows it
// negated); a number that is none, or infinite, in words ("ikke et tall",
// "uendelig"). Empty for a field that holds no number.
CString ShownFieldValue(const CQvRecord& record, int fieldId);

// Whether every number field of the record holds a finite number.
bool HoldsFiniteNumbers(const CQvRecord& record);

// Whether the number field holds a finite number (true for a field of
// another type).
bool HoldsFiniteNumber(const CQvRecord& record, const CQvColInfo& info);

// HoldsFiniteNumbers for many records: the number fields of each class of
// record are looked up once, and read as runs of members that lie one after
// the other (a record's values are most often an array).
class FiniteNumberCheck {
public:
    bool Holds(const CQvRecord& record);

private:
    // count numbers of one width from offset on.
    struct NumberRun {
        int offset;
        int count;
        bool isDouble;
    };
    struct ClassFields {
        const CQvRecordInfo* info;
        std::vector<NumberRun> runs;
    };
    const ClassFields& FieldsOf(const CQvRecordInfo* info);

    std::vector<ClassFields> m_classes;
    size_t m_last = 0; // the class looked up last, where the next is looked for first
};

// A field of a record.
struct QvFieldRef {
    const CQvRecord* record = nullptr;
    int fieldId = -1;
    explicit operator bool() const { return record != nullptr; }
};

// What a calculation reads as its input: single records, the records of
// lists, and the records of lists with every list below them. Its check
// finds the first number input field (calculation mask 0) whose number
// HoldsValidNumber refuses, or, in a field the record derives, that is not
// finite; yes/no fields, texts, times and pointers are not looked at.
class CQvCalcInput {
public:
    void AddRecord(const CQvRecord* record);
    void AddList(const CQvRecordList* list);
    // The list's records, their child lists' records and so on down.
    void AddTree(const CQvRecordList* list);

    QvFieldRef FindInvalidNumber() const;

    // The field's value and the limits that typing gives: "Noen inndata har
    // en verdi som ikke er tillatt (...)." followed, for a field with
    // limits, by "Grensene for gyldige verdier er ... og ...".
    static CString InvalidNumberMessage(const QvFieldRef& field);

private:
    struct Part {
        const CQvRecord* record;
        const CQvRecordList* list;
        bool tree;
    };
    std::vector<Part> m_parts;
};

// The first number input field of the record that holds a number typing
// would refuse, or else the first field the record derives that is not
// finite; -1 when there is none.
int FindInvalidInputField(const CQvRecord& record);

// The numbers of a record and of every record in the lists below it that
// are not finite: the calculation masks of the result fields that hold one,
// together, the first such result field, and the first other number field
// that holds one.
struct NonFiniteNumbers {
    WORD resultMasks = 0;
    QvFieldRef result;
    QvFieldRef other;
    bool Any() const { return result || other; }
};
NonFiniteNumbers FindNonFiniteNumbers(const CQvRecord& root);
// The first number field of calculation mask 0 that holds a number that is
// not finite, in the record or below it: FindNonFiniteNumbers(root).other,
// without reading the result fields.
QvFieldRef FindNonFiniteInputNumber(const CQvRecord& root);
// What no calculated document may hold: a number that is not finite in a
// result field of a step the calculation state holds valid. The first such
// field; none when there is none.
QvFieldRef FindNonFiniteResultOfValidStep(const CQvRecord& root, int calcState);
