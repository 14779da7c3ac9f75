// The reinforcement list of a part of a wall or footing: the record's
// field 0 names the part ("Såle", "Mur" or "Vegg", "X", "Z"), and the part
// has a bottom (back-face) list and a top (front-face) list.
#pragma once

class CKGenArmQvRec;
class CQvDataSource;
class CQvRecord;

// The record-type id of the part's list: with bottom the bottom or
// back-face list, else the top or front-face list; 0 for another name or
// no record.
int PartReinforcementListType(const CQvRecord* record, int bottom);
// The general reinforcement data of the document of the source that serve
// that list (the material's record for the list type); null without them.
CKGenArmQvRec* PartReinforcementData(const CQvDataSource* source, const CQvRecord* part, int bottom);
