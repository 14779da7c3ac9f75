// The load cases of a geotechnical model (list 117): copied and pasted
// through the clipboard, all of them or one, under the formats of the
// model, and printed in their order.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CLastGeoRec;
class CVrkPrintFile;

class CLasterGeoList : public CQvRecordList {
    DECLARE_SERIAL(CLasterGeoList)
public:
    CLasterGeoList() = default;

    // Every load case: their number as an int32, then each case's row.
    COleDataSource* CopyToClipboard() override;
    // One load case's row under the one-case format.
    COleDataSource* CopyOneCase(CLastGeoRec* loadCase);
    // All the cases replace those of the list; one case is appended. A
    // payload that cannot be read to its end, or that holds fewer cases than
    // it counts, shows "Dette gikk til @&* @@£$!" and changes nothing.
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);
    QvPasteResult PasteOne(const COleDataObject& data);
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }

    // The cases under the heading of user (mode 0) or calculated cases (1),
    // or without a heading (2, the cases of a combination).
    virtual bool Print(CVrkPrintFile& file, int mode);

    // The list stands in the project tree as a list with one item per case.
    CObject* CreateTreeNode(CQvChangeView* view) override;
    // 0: the list of the cases with the model's figure.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

    // The model's formats of all cases and of one.
    const char* AllCasesFormat() const;
    const char* OneCaseFormat() const;

protected:
    // Reads count cases, appending each with its row.
    void ReadCases(CArchive& ar, int count);
};
