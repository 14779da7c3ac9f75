// The bytes of a set of records: each record's address, class and every
// declared field (numbers as their bits, a string with its length, a
// pointer as the address of its target), and of a list its count. Two
// equal fingerprints of the records a build reads mean the build would
// read the same: the problem keeps its bar model only on equal bytes.
//
// A fingerprint is written into a string, or compared with one as it is
// made (without a copy, stopping at the first byte that differs).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CQvRecord;
class CQvRecordList;

class BarModelFingerprint {
public:
    // Writes into the string, emptied first (its buffer serves again).
    static BarModelFingerprint WritingInto(std::string& bytes);
    // Compares with the string.
    static BarModelFingerprint ComparingWith(const std::string& bytes);

    // A pointer to a record of the list counts as its place in the list,
    // not as its address: a load that a calculation moved onto a member
    // made again reads the same as before.
    void NumberByPlace(const CQvRecordList* list) { m_byPlace.push_back(list); }
    // The record's own fields.
    void AddRecord(const CQvRecord* record);
    // The record and, list by list, every record below it.
    void AddTree(const CQvRecord* record);
    // The count of the list and each record as AddRecord adds it (trees:
    // as AddTree does).
    void AddList(const CQvRecordList* list, bool trees);
    // The count of the list and the address of each record.
    void AddMembers(const CQvRecordList* list);
    void AddNumber(long long value);

    // Comparing: true while every byte so far is the string's.
    bool IsSameSoFar() const { return !m_differs; }
    // Comparing: true when the bytes are the string's, all of them.
    bool IsSame() const;

private:
    BarModelFingerprint(std::string* out, const std::string* reference) : m_out(out), m_reference(reference) {}

    template <class T>
    void AddBits(const T& value)
    {
        Add(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Add(const char* data, size_t size);
    void AddPointer(const CQvRecord* target);

    std::string* m_out;
    const std::string* m_reference;
    size_t m_compared = 0;
    bool m_differs = false;
    std::vector<const CQvRecordList*> m_byPlace;
};
