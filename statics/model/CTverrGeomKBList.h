// The section geometries of the beam model (list 112). It holds the kind
// that its next new record gets, and finds the first geometry of a kind.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;
class CTGeomQvRec;

class CTverrGeomKBList : public CQvRecordList {
    DECLARE_SERIAL(CTverrGeomKBList)
public:
    // "Tverrsnittsgeometrier", then each geometry's own print.
    void PrintAll(CVrkPrintFile& file);
    CTverrGeomKBList() = default;

    int GetPendingKind() const { return m_nPendingKind; }
    void SetPendingKind(int kind) { m_nPendingKind = kind; }
    // The first geometry whose kind (field 1) is the given one; null when
    // there is none.
    CTGeomQvRec* FindFirstOfKind(int kind) const;

    // The kind of the next new geometry, by the model kind: a general
    // section in the statics, a slab in a concrete slab, else the kind the
    // user picks (rectangular beam first); it becomes the pending kind.
    // False when the user cancelled.
    bool ChooseNewKind();
    // A new section geometry at the end of the list, as one undoable action
    // "Sett inn". The model kind decides its kind: a general section in the
    // statics, a slab in a concrete slab, else the kind the user picks
    // (rectangular beam first). Null when the user cancelled or no record
    // could be made; the pending kind is cleared either way.
    CQvRecord* CreateNewGeometry();
    // With no kind asked for, the pending kind when one is set.
    CQvRecord* CreateRecord(int kind = -1, int fieldId = -1) override;
    // The run record asks the spans that use the geometry.
    bool CanRemoveRecord(CQvRecord* record) const override;

    // Every geometry for the clipboard ("VRKS DozeRovez Alle
    // Tverrsnittsgeometrier"): the count, then each geometry.
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The whole list in the data replaces the present geometries; else one
    // geometry in the data ("VRKS DozeRovez En Tverrsnittsgeometri") is
    // appended. A payload that cannot be read changes nothing.
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }
    // Complete (non-zero) when the run record's input check of the list
    // finds no fault.
    int GetCalcStateVirtual() const override;

    // Its places in the project tree, and the list node of their items.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

private:
    int m_nPendingKind = -1; // not stored
};
