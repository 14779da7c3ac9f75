// The beam section of arbitrary shape (kind 7) of the beam design program: its minimum
// reinforcement in the program's classes, its copy from a section of
// another kind, its clipboard form, its project-tree place and its
// printout.
#pragma once

#include "concrete/members/CBVBjeTGQvRec.h"
#include "framework/model/QvClipboardHelpers.h"
#include "programs/qvbeam/model/BeamSections.h"

class CBVBjeTGKBRec : public CBVBjeTGQvRec, public IBeamSection {
    DECLARE_SERIAL(CBVBjeTGKBRec)
public:
    CBVBjeTGKBRec() = default;

    // The clipboard rows of the section's layout.
    void WriteClipboard(CArchive& ar) override;
    void ReadClipboard(CArchive& ar) override;
    void Print(CVrkPrintFile& file) override;

    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    CObject* CreateTreeNode(CQvChangeView* view) override;
    COleDataSource* CopyToClipboard() override;
    // A section in the data goes to the end of the geometry list.
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    void CopyFrom(CQvRecord* other) override;
};
