// The plate records of a kind code and the lists of the plate records by
// record-type id, as the programs' run records make them, and the list
// maker the plate records use for their own lists.
#pragma once

class CBetStavQvElem;
class CQvRecord;
class CQvRecordList;

// 11 the plate; null for another code.
CBetStavQvElem* CreatePlateMember(int kind);

// The list class of a list of the plate records: the control perimeters
// (310, 311, 322, 323) and the punching reinforcement (317 required, 318
// chosen); null for another id.
CQvRecordList* CreatePlateList(int typeId);

// Makes the owner's child list of the id: the run record's list factory
// first, unless it makes none or a list of another class than the plate
// records need; the library's list otherwise (a plain list for the ids of
// CreatePlateList's null). The owner owns it and holds it in its slot of
// the id; answers it.
CQvRecordList* MakePlateList(CQvRecord& owner, int typeId);
