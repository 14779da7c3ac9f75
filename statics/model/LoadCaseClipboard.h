// One load case in the record form of the clipboard: an int32 self-weight
// flag (1 for the self-weight case), the load case's fields through its
// layout, then, for an ordinary case only, its loads through the load
// layout. A self-weight case's loads are made again where it is pasted.
#pragma once

class CArchive;
class CLastKBRec;
class CLasterKBList;

void WriteLoadCaseRecord(CArchive& ar, CLastKBRec* loadCase);
// A new load case at the end of the list that reads the record form (a
// self-weight case as such); throws CArchiveException for a payload that is
// not one.
CLastKBRec* ReadLoadCaseRecord(CArchive& ar, CLasterKBList* loadCases);
