// The part of a document that its records reach: the root record with the
// model, the calculation-state bits, the undo list, the project-tree
// descriptors, the warnings shown once, and the calculation running with
// its progress and its messages. The document of a program derives from it
// and answers what needs its windows or its file: its views, its modified
// flag and the version of the file being read.
#pragma once

#include "platform/base/CArray.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <functional>

class CCalcMessages;
class CKjoringRecord;
class CObject;
class CQvCalcProgress;
class CQvChangeView;
class CQvRecord;
class CQvUndoList;

class CQvRecordDocument {
public:
    CQvRecordDocument();
    virtual ~CQvRecordDocument();
    CQvRecordDocument(const CQvRecordDocument&) = delete;
    CQvRecordDocument& operator=(const CQvRecordDocument&) = delete;

    int GetCalcState() const { return m_nCalcState; }
    // Stores the bits when they differ and tells the views (calculation
    // state changed, then refresh); answers the new value.
    int SetCalcState(int bits);
    int AddCalcState(int bits) { return SetCalcState(m_nCalcState | bits); }
    // Keeps only the bits of the mask; an input change calls it with the
    // bits that stay valid.
    int KeepCalcState(int mask) { return SetCalcState(m_nCalcState & mask); }

    CQvRecord* GetRootRecord() const { return m_pRootRecord; }
    // The root record when it is a run record.
    CKjoringRecord* GetRunRecord() const;
    // The document owns the root record and deletes it with itself.
    void SetRootRecord(CQvRecord* record) { m_pRootRecord = record; }
    CQvUndoList* GetUndoList() const { return m_pUndoList; }
    CQvChangeView* GetChangeViewHead() const { return m_pChangeViewHead; }
    // The document owns the descriptor (and deletes it with itself).
    void SetChangeViewHead(CQvChangeView* head) { m_pChangeViewHead = head; }

    // Shows the warning of the bit once per document and index.
    void WarnOnce(int bit, bool asError, int index);
    void EnableWarnings(bool on) { m_bWarnings = on ? 1 : 0; }
    // Marks the warnings of the bits as shown without showing them, so that
    // they do not appear (only while warnings are on).
    void MarkWarningsShown(UINT bits, int index);
    // The bits of the warnings of the index shown so far.
    UINT GetShownWarnings(int index) const;
    // Forgets every warning shown (only while warnings are on), so that a
    // new calculation shows them again.
    void ForgetShownWarnings();
    // The string id of the warning of a bit and index; 0: none.
    virtual int GetCalcStepText(int bit, int index);

    // The calculation running on the document with a progress the user
    // follows (null: none). Registering one clears its cancel request.
    void SetCalcProgress(CQvCalcProgress* progress);
    CQvCalcProgress* GetCalcProgress() const { return m_pCalcProgress; }

    // The messages of a calculation. While the steps given run, what they
    // only tell the user (Tell) is added to the run's messages; those are
    // shown before the steps ask a question (Ask) and when the steps end,
    // also when they are cut off, so that the user sees every box in the
    // order the steps raised it. Steps run from inside such steps add to
    // the same messages. Answers the steps' answer.
    int RunCollectingMessages(const std::function<int()>& steps);
    // A box with the OK button alone: added to the running calculation's
    // messages, shown at once when none collects them. A text of the
    // string tables has its id as the box's help id.
    void Tell(LPCTSTR text, UINT type);
    void Tell(UINT textId, UINT type);
    // A box whose answer the caller reads: the running calculation's
    // messages first, then the box; answers the button chosen.
    int Ask(LPCTSTR text, UINT type);
    int Ask(UINT textId, UINT type);

    // What the program's document answers.
    // Sends a window message to the window of every view of the document
    // but one; answers the last answer (0 without views).
    virtual LRESULT SendToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView) = 0;
    virtual BOOL IsModified() = 0;
    virtual void SetModifiedFlag(BOOL bModified = TRUE) = 0;
    // The file's data version while it is read; the running program's
    // version otherwise.
    virtual int GetFileDataVersion() const = 0;
    // The format flags of the file being read (1: the oldest format);
    // answers 0 when the file is not accepted.
    virtual int GetFileFormatFlags(int& flags) = 0;
    // The path of the document's file, as reports print it; while the
    // document has none, the name it is known by (its title).
    virtual CString GetDocumentPath() const { return CString(); }
    // Tells every view of the document to update itself with the hint and
    // its object (a framework message number and, say, the control that
    // stored a value); nothing without views.
    virtual void BroadcastHint(LPARAM hint, CObject* hintObject)
    {
        (void)hint;
        (void)hintObject;
    }

protected:
    // Deletes the undo list, the root record with the model, the
    // descriptors and the document's records put aside for undo. The
    // program's document calls it from its destructor, while the document
    // can still answer for its views.
    void DeleteModel();

    int m_nCalcState = 0;
    CQvRecord* m_pRootRecord = nullptr;

private:
    CQvChangeView* m_pChangeViewHead = nullptr;
    CQvUndoList* m_pUndoList = nullptr;
    CQvCalcProgress* m_pCalcProgress = nullptr;
    CCalcMessages* m_pCalcMessages = nullptr; // of the calculation running; null: none
    CUIntArray m_shownWarnings;
    int m_bWarnings = 1;
};

class CArchive;

// The document an archive reads or writes, as a record document; null
// without one. The answer is kept in the archive for its document.
CQvRecordDocument* RecordDocumentOf(CArchive& ar);
