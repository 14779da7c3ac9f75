// Reading the record tree of a document. The root record reads itself and,
// through it, every record of the model; what a damaged file leaves behind
// is taken apart here so that the model holds only what a sound file gives:
// every record in one list of the tree, pointers only to records of the
// tree, back-references only where a pointer of the tree matches them.
// Records that the file holds outside the tree are freed; when the reading
// fails, everything it made is freed.
#pragma once

#include <vector>

class CArchive;
class CObject;
class CQvRecord;

class CQvRecordTree {
public:
    // Reads the tree into the root. On failure the exception goes on, the
    // root's lists hold nothing that was read, and all of it is freed.
    static void Load(CArchive& ar, CQvRecord* root);

private:
    static void Settle(const std::vector<CObject*>& loaded, CQvRecord* root);
    static void Discard(const std::vector<CObject*>& loaded, CQvRecord* root);
    // Drops the links of an object made by the reader without touching the
    // objects at their other end.
    static void Forget(CObject* object);
};
