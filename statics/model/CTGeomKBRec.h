// A section geometry of the beam statics: a name, the area and the second
// moment of area. Marking it as the standard section takes the mark from
// every other geometry; its name is unique in the list.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "statics/model/CTGeomQvRec.h"

class CTGeomKBRec : public CTGeomQvRec {
    DECLARE_SERIAL(CTGeomKBRec)
public:
    CTGeomKBRec() = default;

    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The first nine fields of another geometry.
    void CopyFrom(CQvRecord* other) override;

    // The geometry alone for the clipboard ("VRKS DozeRovez En
    // Tverrsnittsgeometri").
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The geometry takes the values of a geometry of its kind in the data.
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }

    // Its place in the project tree (index 0).
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // Its tree items follow its name.
    CObject* CreateTreeNode(CQvChangeView* view) override;
};
