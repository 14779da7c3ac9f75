// The stirrups of the beam (the root record's list 1326), span by span. It
// puts them into the spans and sections, checks that they cover the beam
// without gaps or overlaps (and corrects them when the user agrees),
// prints its table and copies itself through the clipboard.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CArchive;
class CBoyeListeKonvRec;
class CVrkPrintFile;

class CKLArmBKBListe : public CQvRecordList {
    DECLARE_SERIAL(CKLArmBKBListe)
public:
    CKLArmBKBListe() = default;

    // The stirrups into the stirrup lists (301) of their spans and, with
    // place set, from there into the sections; true when every record was
    // placed. Records after the first failure are not copied.
    bool DistributeToSpans(bool place);
    // Sorts by span and start and walks the beam from its start to its end:
    // a span without stirrups shows 4241 and answers false; a gap or an
    // overlap of more than 1 mm asks once whether to correct them (4240),
    // and corrects every one after OK; anything else answers false.
    bool CheckCoverage();
    void PrintTable(CVrkPrintFile& file);
    // The bending-schedule entries of every record in list order, also
    // after a failure; true when every record wrote its entries.
    bool WriteBendingSchedule(CArchive& ar, const CBoyeListeKonvRec& options, int steelCode, int& mark) const;

    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }
    // Offered in beam models only.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // Complete (non-zero) unless a beam model has no stirrups.
    int GetCalcStateVirtual() const override;
};
