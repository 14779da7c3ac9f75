// The load combinations of a geotechnical model (list 119), in the user's
// order: copied and pasted through the clipboard, all of them or one,
// printed in their order, and converted from documents in which one
// combination served every check.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;

class CKomberGeoList : public CQvRecordList {
    DECLARE_SERIAL(CKomberGeoList)
public:
    CKomberGeoList() = default;

    // Documents of data version 603 and below: each combination is split
    // into a stability or bearing combination before it and itself as the
    // capacity combination.
    void SplitOldCombinations();
    // The heading "Lastkombinasjoner", then every combination in its order;
    // false after the first that fails.
    bool PrintAll(CVrkPrintFile& file);

    // 0: the list of combinations with both clipboard formats, 1: the list
    // of their calculated terms; both with the model's graphic view.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // 1 when the problem has a combination (or is the wall) and every
    // combination is sound; else 0.
    int GetCalcState() const override;
    // The number of combinations as an int32, then each one's rows.
    COleDataSource* CopyToClipboard() override;
    // All the combinations replace those of the list; one combination is
    // appended. A payload that cannot be read to its end, or that holds
    // fewer combinations than it counts, shows "Dette gikk til @&* @@£$!"
    // and changes nothing.
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);
    QvPasteResult PasteOne(const COleDataObject& data);
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }

private:
    // Reads count combinations, each appended as a new one.
    void ReadCombinations(CArchive& ar, int count);
};
