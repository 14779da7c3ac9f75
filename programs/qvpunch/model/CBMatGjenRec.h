// The material of a punching document (the one record of list 114): the
// library's concrete material whose general reinforcement data are those
// of punching reinforcement, with the program's printed table and its
// copy and paste under "VRKS Gjennom Material".
#pragma once

#include "concrete/members/CBMatQvRec.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;

class CBMatGjenRec : public CBMatQvRec {
    DECLARE_SERIAL(CBMatGjenRec)
public:
    CBMatGjenRec() = default;

    // The derived values anew, and this material's section material in
    // every section geometry of the run.
    void Recalculate();

    // The table "Materialdata" with the input rows and the calculated rows
    // as asked; the input rows only.
    void PrintMaterial(bool input, bool calculated, CVrkPrintFile& file);
    void Print(CVrkPrintFile& file) override { PrintMaterial(true, false, file); }

    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);

    // The punching reinforcement data for list 334.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
};
