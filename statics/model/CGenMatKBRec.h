// The material of the beam statics: the modulus of elasticity of the beam
// ("Bjelkens E-modul") and its specific weight ("Bjelkens spesifikke
// tyngde"), which gives the self weight of every span.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "statics/model/CGenMatQvRec.h"

class CVrkPrintFile;
class CGenMatKBRec : public CGenMatQvRec {
    DECLARE_SERIAL(CGenMatKBRec)
public:
    CGenMatKBRec() = default;
    // The group "Materialdata": the modulus of elasticity and the specific
    // weight.
    void Print(CVrkPrintFile& file) override;

    // A new specific weight makes the self-weight loads again.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

    // The material for the clipboard ("VRKS DozeRovez Materialdata").
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The material takes the values of the material in the data.
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }

    // Its place in the project tree (index 0).
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
};
