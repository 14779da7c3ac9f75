// The technical run record: the base of the root record of every technical
// program (the beam statics and, through it, the beam design program). It
// is the one place where records and record lists are made by record-type
// id, where the field descriptors of a record kind are adjusted for the
// program, and where the model-wide broadcasts of the statics go out. The
// defaults here make and change nothing; the programs' run records fill in
// what they need.
#pragma once

#include "framework/model/CKjoringRecord.h"

class CAppAdministrator;
class CEnkKombQvRec;
class CKombQvRec;
class CLastQvRec;
class CQvDataSource;

class CTekKjoringRec : public CKjoringRecord {
    DECLARE_DYNCREATE(CTekKjoringRec)
public:
    CTekKjoringRec() = default;

    // The root record of a record's document when it is a technical run
    // record; null otherwise.
    static CTekKjoringRec* Of(const CQvDataSource* source);

    // Adjusts the field descriptors of a record kind after the record's own
    // declarations (formats, defaults and limits of the program).
    virtual void DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId);
    // The list factory: a new list of the record-type id, null for none.
    virtual CQvRecordList* CreateList(int typeId);
    // The administrator of an element of the record-type id, null for none.
    virtual CAppAdministrator* CreateAdministrator(int typeId);
    // The span after the given one, null for the last.
    virtual CQvRecord* GetNextSpan(CQvRecord* span);

    // Broadcasts of model-wide changes to every span and node.
    virtual void OnLoadCaseAdded(CLastQvRec* loadCase, int index);
    virtual void OnLoadCaseRemoved(CLastQvRec* loadCase, int index);
    virtual void OnAllLoadCasesRemoved();
    virtual void OnCombinationAdded(CKombQvRec* combination, int index);
    virtual void OnCombinationKindChanged(CKombQvRec* combination, int kind, int index);
    virtual void OnCombinationRemoved(CKombQvRec* combination, int index);
    virtual void OnAllCombinationsRemoved();
    virtual void PrepareLoadCaseSections(CLastQvRec* loadCase);
    virtual void ResetLoadCaseEndForces(CLastQvRec* loadCase);
    virtual void ResetLoadCaseSections(CLastQvRec* loadCase);
    virtual void ResetCombination(CKombQvRec* combination, int index);

    // What a combination asks when it is evaluated; 1 when every span and
    // node succeeded.
    virtual int AddCombinationToCombination(CKombQvRec* target, CKombQvRec* source, float factor, UINT flags);
    virtual int AddLoadCaseToCombination(CKombQvRec* target, CLastQvRec* loadCase, int kind, float factor,
                                         UINT flags);
    virtual int AddSpanwiseCombination(CKombQvRec* target, CKombQvRec* generated, CEnkKombQvRec* entry,
                                       UINT flags);
    virtual int AddLoadCaseEntry(CKombQvRec* target, CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags);
    // The running sums of a combination that runs through every set of its
    // factors (reset, a load case added, the extremes updated).
    virtual int ResetSectionResults(CKombQvRec* target, int flag);
    virtual int AccumulateLoadCase(CKombQvRec* target, CLastQvRec* loadCase, float factor, int flag);
    virtual int UpdateSectionEnvelopes(CKombQvRec* target);

    // The message box with the text of the string id (its id as the help
    // id), from the tables the program registered: one with the OK button
    // alone tells through the document's calculation running, which shows
    // it in its order (CQvRecordDocument::Tell); any other asks.
    virtual int ShowMessage(UINT messageId, UINT style);
    // The values of fields 5 and 6 of a combination entry that the program
    // gives; false when it gives none.
    virtual bool GetEntryServiceValues(float& longTermShare, float& crackLoadFactor);
};
