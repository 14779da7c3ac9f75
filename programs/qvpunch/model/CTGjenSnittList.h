// The loads of the load area (list 315): their table in the printout and
// their copy and paste under "VRKS Gjennom Krefter".
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;

class CTGjenSnittList : public CQvRecordList {
    DECLARE_SERIAL(CTGjenSnittList)
public:
    CTGjenSnittList() = default;

    // The list holds a load.
    bool HasData() const { return GetCount() > 0; }
    // The table "Krefter": N, Mx, Mz, p.
    void PrintLoads(CVrkPrintFile& file);

    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);
};
