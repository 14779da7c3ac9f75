// The layouts that bind the statics dialogs' controls to the records of
// the run record: the calculation choices, the section division of the
// first span, the reliability class, and the load cases' categories for
// the generation of combinations. Each is bound to its records when made;
// a record that is missing leaves it without a source.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CStatBjelkQvRec;

// The first record of the calculation choices (1211): column 0 the
// statics, column 1 the displacements.
class CStaBjeBerInfo : public CQvSpreadInfo {
public:
    explicit CStaBjeBerInfo(CStatBjelkQvRec* run);
};

// The first record of the section division (123) of the first span:
// column 0 the division.
class CKSnittDelKBInfo : public CQvSpreadInfo {
public:
    explicit CKSnittDelKBInfo(CStatBjelkQvRec* run);
};

// The run record: column 0 the reliability class (field 15).
class CPalitelighetInfo : public CQvSpreadInfo {
public:
    explicit CPalitelighetInfo(CStatBjelkQvRec* run);
};

// The load cases (117): column 0 the name, 1 the load category, 2 the
// dominant flag.
class CKombGenererInfo : public CQvSpreadInfo {
public:
    explicit CKombGenererInfo(CStatBjelkQvRec* run);
};
