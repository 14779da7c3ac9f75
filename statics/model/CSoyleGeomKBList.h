// The column geometries of the beam model (list 1235).
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;
class CSoyleGeomKBList : public CQvRecordList {
    DECLARE_SERIAL(CSoyleGeomKBList)
public:
    // "Søylegeometrier", then each column geometry.
    void PrintAll(CVrkPrintFile& file);
    CSoyleGeomKBList() = default;

    // The run record asks the supports that use the column.
    bool CanRemoveRecord(CQvRecord* record) const override;

    // Every column on the clipboard ("VRKS DozeRovez Alle Søylegeometrier"):
    // the count, then each column.
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The whole list in the data replaces the present columns; else one
    // column in the data is appended. A payload that cannot be read changes
    // nothing.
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
