// The general reinforcement data of the section program (the first record
// of the material's list 334, every kind but the T-beam): the library's
// data with the program's tree entry (the view of the element kind),
// copy and paste, and the cover rule of the single-reinforced wall, whose
// one layer lies in the middle of the wall.
#pragma once

#include "concrete/members/CKGenArmQvRec.h"
#include "framework/model/QvClipboardHelpers.h"

class CKGenArmB1Rec : public CKGenArmQvRec {
    DECLARE_SERIAL(CKGenArmB1Rec)
public:
    CKGenArmB1Rec() = default;

    // The library's covers; in a single-reinforced wall both face covers
    // then become at least (t - the diameter of field 0) / 2.
    void ComputeCovers(CBMatQvRec* material) override;

    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

    // The name of the view of the general reinforcement of the kind.
    static const char* ViewNameOfKind(int kind);
};
