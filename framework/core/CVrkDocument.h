// The document's model: the root record, the calculation-state bits, the
// undo list, the warnings shown once, and the Edit menu's undo and redo.
#pragma once

#include "framework/core/CQvDocument.h"
#include "platform/CArray.h"
#include "platform/CString.h"

class CQvRecord;
class CQvUndoList;

class CVrkDocument : public CQvDocument {
    DECLARE_DYNCREATE(CVrkDocument)
public:
    CVrkDocument();
    // Deletes the undo list, then the root record with the model.
    ~CVrkDocument() override;

    int GetCalcState() const { return m_nCalcState; }
    // Stores the bits when they differ and tells the views (calculation
    // state changed, then refresh); answers the new value.
    int SetCalcState(int bits);
    int AddCalcState(int bits) { return SetCalcState(m_nCalcState | bits); }
    // Keeps only the bits of the mask; an input change calls it with the
    // bits that stay valid.
    int KeepCalcState(int mask) { return SetCalcState(m_nCalcState & mask); }

    CQvRecord* GetRootRecord() const { return m_pRootRecord; }
    // The document owns the root record and deletes it with itself.
    void SetRootRecord(CQvRecord* record) { m_pRootRecord = record; }
    CQvUndoList* GetUndoList() const { return m_pUndoList; }

    // Shows the warning of the bit once per document and index.
    void WarnOnce(int bit, bool asError, int index);
    void EnableWarnings(bool on) { m_bWarnings = on ? 1 : 0; }
    // The string id of the warning of a bit and index; 0: none.
    virtual int GetCalcStepText(int bit, int index);

    // Edit Undo and Edit Redo.
    void OnEditUndo();
    void OnEditRedo();
    // The menu text of Edit Undo ("Angre <action>\tCtrl+Z", or "Kan ikke
    // Angre\tCtrl+Z"); answers whether the command is enabled.
    bool GetUndoCommandText(CString& text) const;
    bool GetRedoCommandText(CString& text) const;

private:
    void RunUndoCommand(bool redo);

    int m_nCalcState = 0;
    CQvRecord* m_pRootRecord = nullptr;
    CQvUndoList* m_pUndoList = nullptr;
    CUIntArray m_shownWarnings;
    int m_bWarnings = 1;
};
