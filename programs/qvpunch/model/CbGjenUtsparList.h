// The openings of the plate (list 312): their table in the printout and
// the copy and paste of the whole geometry (the load area, the plate edges
// and the openings) under "VRKS Gjennom Geometri".
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;

class CbGjenUtsparList : public CQvRecordList {
    DECLARE_SERIAL(CbGjenUtsparList)
public:
    CbGjenUtsparList() = default;

    // The table "Geometri for utsparinger": the shape ("Rekt" or "Sirk"),
    // hu, bu, du, Xu, Zu.
    void PrintOpenings(CVrkPrintFile& file);

    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    // The load area, the edges and the openings of the payload take the
    // place of the document's, or nothing changes.
    QvPasteResult Paste(const COleDataObject& data);
};
