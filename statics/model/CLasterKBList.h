// The load cases of the beam model (list 117). It holds at most one
// self-weight case, which the commands "Beregne egenvekt" and "Slett
// egenvekt" add and remove, and keeps that case's loads up to date for the
// run record when spans, section geometries or the material change.
#pragma once

#include "framework/model/CQvRecordList.h"

class CVrkPrintFile;
class COleDataObject;
class COleDataSource;

class CEgenLastKBRec;
class CTGeomQvRec;

class CLasterKBList : public CQvRecordList {
    DECLARE_SERIAL(CLasterKBList)
public:
    // "Lasttilfeller", then each load case; the legend under the last.
    void PrintAll(CVrkPrintFile& file);
    CLasterKBList() = default;

    // The first self-weight case of the list, null when there is none.
    CEgenLastKBRec* FindSelfWeightCase() const;
    int HasSelfWeightCase() const { return FindSelfWeightCase() != nullptr; }
    // A self-weight case named "Beregnet egenvekt" with a load on every span,
    // as one undoable action "Sett inn"; 1 when it was made. Nothing is left
    // when there is one already or its loads cannot be made (no specific
    // weight, a span without a section).
    int AddSelfWeightCase();
    // Removes the self-weight case as one undoable action "Slett"; 1 when
    // there was one.
    int RemoveSelfWeightCase();

    // Each answers 0 without a self-weight case, else the case's answer.
    // Every load of the case made again from the weight read now: 1 only when
    // the weight is valid and every span got its load.
    int UpdateSelfWeight();
    int UpdateSelfWeightForSection(CTGeomQvRec* geometry);
    int UpdateSelfWeightForSpan(CQvRecord* span);
    int SetSelfWeightOnSpan(CQvRecord* span, int add);

    // Before a span goes: every load case in turn is asked about its loads
    // on the span, with one question for all; 0 as soon as one says no.
    int RemoveLoadsOnSpan(CQvRecord* span);
    // Complete (non-zero) when the run record's input check of the list
    // finds no fault.
    int GetCalcStateVirtual() const override;

    // The whole list for the clipboard ("VRKS DozeRovez Alle
    // Lasttilfeller": an int32 count, then each load case); null when it
    // could not be written.
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The whole list from the data replaces the load cases, or one load case
    // is appended; a pasted self-weight case gets its loads from the model.
    // A payload that cannot be read shows "Dette gikk til @&* @@£$!" and
    // leaves the list as it was. Paste answers false when nothing was
    // pasted.
    bool CanPaste() override { return true; }
    // A load case that combinations hold goes only when the user does not
    // cancel the question (Yes takes it out of the combinations, No leaves
    // their entries without it).
    bool CanRemoveRecord(CQvRecord* record) const override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool Paste(const COleDataObject& data);

    // Its places in the project tree, and the list node of their items.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;
    // The run-time class name of the table of one load case.
    virtual LPCSTR GetLoadCaseViewName() const { return "CLastKBAlfaView"; }

private:
    // Reads the load cases (an int32 count first when whole, else one) and
    // appends them, after the present ones went when whole. The payload is
    // read in full before the list changes: an exception leaves the list as
    // it was and goes on to the caller.
    void ReadLoadCases(CArchive& ar, bool whole);
};
