// The nodes of the beam with their supports, left to right (list 115): node i is
// the start of span i and the end of span i - 1.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;
class CKnuteOpplKBList : public CQvRecordList {
    DECLARE_SERIAL(CKnuteOpplKBList)
public:
    CKnuteOpplKBList() = default;
    // The table "Hovedgeometri": per node the span to its right with its
    // support and the section at the span's start.
    void PrintTable(CVrkPrintFile& file);
    // The support forces of a set (0 the ultimate, 1 the serviceability
    // extremes) or, given a combination, of that combination; the column
    // legend with the first table only (the flag is cleared).
    void PrintSupportForces(CVrkPrintFile& file, CQvRecord* combination, int set, int& firstTable);

    // Before a column geometry goes: for the supports that stand on it or
    // carry it, one question; Yes makes them all free supports, No leaves
    // them, Cancel answers 0 (the column stays).
    int OnColumnRemoved(CQvRecord* column);

    // The main geometry on the clipboard ("VRKS DozeRovez Hovedgeometri"):
    // the spans with, per span, the position of its section geometry and of
    // the span its start node points to; then the node count and every
    // node. Null when nothing could be written.
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // Reads the main geometry into the present spans and nodes, row by row;
    // rows beyond the model's are left out. A payload that cannot be read
    // changes nothing.
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }
    // Complete (non-zero) when the run record's input check of the list
    // finds no fault.
    int GetCalcStateVirtual() const override;

    // Its places in the project tree, and the list node of their items.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;
};
