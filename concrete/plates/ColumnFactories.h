// The column records of a kind code and the lists of a column section, as
// the programs' run records make them: the section geometries for their
// list 112, the members for their list of bars, and the lists by
// record-type id for their list factory.
#pragma once

class CBetStavQvElem;
class CBetTGQvRec;
class CQvRecordList;

// 8 column, 9 rectangular column, 10 circular column; null for another code.
CBetTGQvRec* CreateColumnGeometry(int kind);
CBetStavQvElem* CreateColumnMember(int kind);

// The list class of a list of a column section: the bars and stirrups of
// set 1 take required reinforcement, those of set 2 are given; the result
// lists (271, 272, 275, 276) are plain lists; null for another id.
CQvRecordList* CreateColumnList(int typeId);
