// The spans of the continuous beam, left to right (list 111): span i runs
// from node i to node i + 1. Besides the list protocol it finds the span at
// a position along the beam, asks before a section geometry that spans use
// goes, and converts a span to the kind of a section geometry.
#pragma once

#include "framework/model/CQvRecordList.h"

class CVrkPrintFile;
class CStavQvElem;
class CTGeomQvRec;

class CStavKBList : public CQvRecordList {
    DECLARE_SERIAL(CStavKBList)
public:
    // The displacements of every span for the combination, or the extremes
    // of all serviceability combinations (null).
    void PrintDisplacementTable(CVrkPrintFile& file, int& firstTable, CQvRecord* combination);
    // The summary of the span forces of the set (-1 the combination's).
    void PrintSpanForceTable(CVrkPrintFile& file, CQvRecord* combination, int set, int& firstTable);
    // The section forces of every span chosen in the choice list (a span
    // choice per span, by index), under one heading.
    void PrintSectionForces(CVrkPrintFile& file, CQvRecord* combination, int set, CQvRecordList* choices,
                            int& firstTable);
    CStavKBList() = default;

    // The records that decide, row by row, whether a span row of a table may
    // be edited (their int field 0); null: every row may.
    void SetRowList(CQvRecordList* rows) { m_pRowList = rows; }

    // The index of the first span with start <= x <= start + L, with local
    // = x - start; -1 with local = x before the beam or in an empty list, and
    // -1 with local = x less the beam length beyond the last span.
    int FindSpanAt(float x, float& local) const;
    // Before a section geometry goes: for the spans whose section at the
    // start is the geometry, one question; Yes removes those spans, No keeps
    // them, Cancel answers 0 (the geometry stays).
    int OnSectionGeometryRemoved(CTGeomQvRec* geometry);
    // The span takes the geometry as its one segment, after it was changed
    // to the geometry's kind when the kinds differ; answers the span that
    // holds the geometry then.
    CStavQvElem* ConvertAndCopy(CStavQvElem* span, CTGeomQvRec* geometry);
    CStavQvElem* ApplyToIndex(int index, CTGeomQvRec* geometry);

    // A span that comes gets its self-weight load, a span that goes takes it
    // along (not while an undo or redo step runs, which brings the loads
    // back itself).
    void OnListChanged(CQvRecord* record, bool inserted, UINT flags, CObject* sender) override;
    // The loads on a span go with it (the load cases ask).
    bool CanRemoveRecord(CQvRecord* record) const override;
    bool CanEditRow(int row, CQvDataCell* cell) const override;

    // Its places in the project tree, and the list node of their items.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

private:
    CQvRecordList* m_pRowList = nullptr;
};
