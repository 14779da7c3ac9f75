// The material of a section document (the one record of list 114): the
// library's concrete material with the program's printed table (input and
// calculated values, by the edition of NS 3473 that field 28 chooses), copy
// and paste, its tree entry, the general reinforcement data of the element
// kind, and the renewal of those data in older files.
#pragma once

#include "concrete/members/CBMatQvRec.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;

class CBMatB1Rec : public CBMatQvRec {
    DECLARE_SERIAL(CBMatB1Rec)
public:
    CBMatB1Rec() = default;

    // The block "Materialdata": the input rows and the calculated rows as
    // asked.
    void Print(CVrkPrintFile& file, bool input, bool calculated);
    // The input rows only.
    void Print(CVrkPrintFile& file) override { Print(file, true, false); }

    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

    // The general reinforcement of the kind: the T-beam's record for kind
    // 6, the plain one for the others.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Files up to data version 611 (612 for a T-beam) renew the general
    // reinforcement data once the list is read.
    int GetFileFormatFlags(int& flags) override;
    // The renewal: a record of the present class takes the old one's place
    // and values (the old one goes to the store of deleted records), with
    // undo suspended.
    void OnChildListChanged(CQvRecordList* list) override;
};
