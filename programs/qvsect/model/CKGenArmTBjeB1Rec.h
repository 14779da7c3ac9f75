// The general reinforcement data of a T-beam in the section program (type
// 336): the beam's data with the flange bars and the flange questions,
// with its tree entry, copy and paste.
#pragma once

#include "concrete/members/CKGenArmBjeQvRec.h"
#include "framework/model/QvClipboardHelpers.h"

class CKGenArmTBjeB1Rec : public CKGenArmBjeQvRec {
    DECLARE_SERIAL(CKGenArmTBjeB1Rec)
public:
    CKGenArmTBjeB1Rec() = default;

    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
};
