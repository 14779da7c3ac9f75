// Reading the record tree of a document. The root record reads itself and,
// through it, every record of the model; what a damaged file leaves behind
// is taken apart here so that the model holds only what a sound file gives:
// every record in one list of the tree, pointers only to records of the
// tree, back-references only where a pointer of the tree matches them.
// Records that the file holds outside the tree are freed; when the reading
// fails, everything it made is freed.
#pragma once

#include <cstddef>
#include <vector>

class CArchive;
class CObList;
class CObject;
class CQvRecord;
class CQvRecordRef;
struct CRuntimeClass;

class CQvRecordTree {
public:
    // Reads the tree into the root. On failure the exception goes on, the
    // root's lists hold nothing that was read, and all of it is freed.
    static void Load(CArchive& ar, CQvRecord* root);

    // Each check marks the records it reaches and the back-reference lists
    // and entries they hold with a number of its own, never 0 and never
    // that of another check, so that no check clears the marks of another
    // (one that threw, or one nested in it) and none mistakes them for its
    // own. Mark answers false for an object met already by this check.
    // Other walks over a model mark the records they met the same way,
    // rather than keep a set of them.
    static unsigned NewCheckNumber();
    static bool Mark(CQvRecord* record, unsigned check);

private:
    static bool Mark(CObList* refs, unsigned check);
    static bool Mark(CQvRecordRef* ref, unsigned check);
    // Whether this check reached the record (a null one is not).
    static bool IsReached(const CQvRecord* record, unsigned check);
    // What the reader makes of a class: records, back-reference lists and
    // their entries, or anything else (never part of the tree).
    enum class Made { Record, Refs, Ref, Other };
    static Made KindOf(const CRuntimeClass* cls);
    // Whether an object the reader made is one of the tree's records, or a
    // back-reference list or entry one of them holds; the kind is its class's.
    static bool IsInTree(const CObject* object, Made kind, unsigned check);
    // The objects the reader made that are not in the tree, in their order.
    static void FindOutside(const CArchive& ar, unsigned check, std::vector<CObject*>& outside);
    // The records of the tree, each reached once from the root, in the
    // order they were reached, and their back-references marked as held.
    // Answers how many pointer fields of them have a target.
    static std::size_t Walk(CQvRecord* root, unsigned check, std::vector<CQvRecord*>& order);

    static void Settle(const CArchive& ar, CQvRecord* root);
    static void Discard(const std::vector<CObject*>& loaded, CQvRecord* root);
    // Drops the links of an object made by the reader without touching the
    // objects at their other end.
    static void Forget(CObject* object);
};
