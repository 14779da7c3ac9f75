// The load combinations of the beam model (list 119), in the user's order.
// It generates the ultimate-limit-state and serviceability-limit-state
// combinations of NS 3490 from the load cases: each generator removes what
// it made before (the combinations of its kinds marked generated) and makes
// the common combination and one (ultimate) or two (characteristic and
// frequent) per load case marked dominant.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "platform/base/CalcMessages.h"

class CVrkPrintFile;
class COleDataObject;
class COleDataSource;

class CKombKBRec;
class CLastKBRec;

class CKombinasjonerKBList : public CQvRecordList {
    DECLARE_SERIAL(CKombinasjonerKBList)
public:
    // "Lastkombinasjoner", then each combination; 1.
    int PrintAll(CVrkPrintFile& file);
    CKombinasjonerKBList() = default;

    // Each answers the number of combinations made; a dominant mark the
    // generation passes over (on a self-weight case) adds its message, once
    // for each such case, for the caller to show.
    int GenerateUlsCombinations(CCalcMessages& messages);
    int GenerateSlsCombinations(CCalcMessages& messages);

    // The combination's position among those that are calculated (kind not
    // -2), and among the serviceability ones (kinds 1 and 8); -1 when absent.
    int CalculatedIndexOf(const CQvRecord* combination) const;
    int SlsIndexOf(const CQvRecord* combination) const;

    // Before a load case goes: one question for all combinations that hold
    // it; 0 when the user cancelled.
    int RemoveCaseFromCombinations(CQvRecord* loadCase);

    // What the list's views show as its state: 1 when every combination
    // passes the run record's check, else 0.
    int GetCalcStateVirtual() const override;

    // The whole list for the clipboard ("VRKS DozeRovez Alle
    // Kombinasjoner": an int32 count, then each combination); null when it
    // could not be written.
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The whole list from the data replaces the combinations, or one
    // combination is appended. A payload that cannot be read shows "Dette
    // gikk til @&* @@£$!" and leaves the list as it was. Paste answers false
    // when nothing was pasted.
    bool CanPaste() override { return true; }
    void PasteFromClipboard(COleDataObject* data) override;
    bool Paste(const COleDataObject& data);
    // One combination in its archive form appended; false (and the list as
    // it was) when the bytes cannot be read.
    bool PasteOne(const BYTE* data, UINT size);

    // Its places in the project tree, and the list node of their items.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

private:
    // Reads the combinations (an int32 count first when whole, else one)
    // and appends them, after the present ones went when whole. The payload
    // is read in full before the list changes: an exception leaves the list
    // as it was and goes on to the caller.
    void ReadCombinations(CArchive& ar, bool whole);
    // Removes the generated combinations of the kinds.
    void RemoveGenerated(bool serviceability);
    // A new combination at the tail, named, of the kind, marked generated;
    // its fields set with the flags.
    CKombKBRec* AppendGenerated(const CString& name, int kind, UINT flags);
};
