// The document's model: the root record (the program's run record), the
// calculation-state bits, the undo list and the warnings shown once; the
// document file (header, calculation state, record tree); opening, saving
// and closing, and the document's own commands.
#pragma once

#include "framework/app/CQvDocument.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"
#include "platform/base/MessageBox.h"

class CCmdUI;
class CKjoringRecord;
class CQvChangeView;
class CQvRecord;
class CQvUndoList;

class CVrkDocument : public CQvDocument, public CQvRecordDocument {
    DECLARE_DYNCREATE(CVrkDocument)
public:
    CVrkDocument();
    // Deletes the undo list, then the root record with the model, then the
    // project-tree descriptors.
    ~CVrkDocument() override;

    // The frame's document of a record, a list or a layout.
    static CVrkDocument* Of(const CQvRecordDocument* document)
    {
        return dynamic_cast<CVrkDocument*>(const_cast<CQvRecordDocument*>(document));
    }

    // The file's last-modified time when it was last opened or saved.
    const CTime& GetFileTime() const { return m_fileTime; }

    // What the records ask of their document.
    LRESULT SendToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView) override
    {
        return CQvDocument::SendToViews(message, wParam, lParam, exceptView);
    }
    BOOL IsModified() override { return CQvDocument::IsModified(); }
    void SetModifiedFlag(BOOL bModified = TRUE) override { CQvDocument::SetModifiedFlag(bModified); }
    int GetFileDataVersion() const override { return CQvDocument::GetFileDataVersion(); }
    int GetFileFormatFlags(int& flags) override { return CQvDocument::GetFileFormatFlags(flags); }
    // The file the document was opened from or saved to; a document not yet
    // in a file is known by its title, so a report never names it empty.
    CString GetDocumentPath() const override { return GetPathName().IsEmpty() ? GetTitle() : GetPathName(); }
    void BroadcastHint(LPARAM hint, CObject* hintObject) override
    {
        CQvDocument::UpdateAllViews(nullptr, hint, hintObject);
    }

    // Reads only the header of a file, checking its origin when asked;
    // false (after telling the user) when it was not accepted.
    BOOL ReadHeader(LPCTSTR lpszPathName, BOOL checkOrigin);
    // Makes the document's frame through its template and shows it. True
    // also when the template makes documents without windows; false (after
    // the out-of-memory box) when the frame could not be made.
    BOOL OpenNewFrame();

    // The document file: the header, the calculation state, the record tree.
    void Serialize(CArchive& ar) override;
    void SetTitle(LPCTSTR lpszTitle) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;
    // Asks "Lagre endringer i ...?" for a modified document; when the document
    // may close, its undo and redo history goes.
    BOOL SaveModified() override;
    // The last view going does not close the document from here.
    void OnChangedViewList() override;
    // Numbers the frames of the visible views in their titles; graphic
    // child frames get no number.
    void UpdateFrameCounts() override;

    // Edit Undo and Edit Redo.
    void OnEditUndo();
    void OnEditRedo();

    // The calculation command: the program's choice, then its calculation
    // with undo suspended, the status texts, the views told, and (unless
    // the user's cancel mode is 0) the main window disabled and the
    // progress dialog up, whose Cancel takes effect at the next field store;
    // then the program's report of the bits reached (0 for a calculation
    // that failed or was cancelled).
    void OnCalculate();
    // The calculation-state bits that a calculation that failed or was
    // cancelled leaves standing: it may have overwritten any result half
    // way. None unless the program knows better.
    virtual int GetCalcStateKeptOnFailure() { return 0; }
    // The calculation-state bits the program's steps have; a file's state
    // keeps only these. All unless the program says otherwise.
    virtual int GetCalcStepBits() const { return ~0; }
    // After a file is read, as opening does it: the numbers typing would
    // refuse set to their defaults, and the state bits no step has (or that
    // a number set anew invalidates) dropped. Answers what the user is told
    // (empty: nothing to tell) and sets changed when the document is no
    // longer the file's.
    CString RepairReadNumbers(bool& changed);
    // After the program's calculation, which reached the bits: those its
    // results bear out. A step with a result that is not a finite number is
    // valid neither in the answer nor in the document, which tells so once
    // (CKjoringRecord::KeepFiniteResults). Every run of the calculation
    // command ends here.
    int KeepFiniteResults(int bits);
    // How many calculations are running in the program (at most one).
    static int GetRunningCalculations();
    // The document whose calculation runs; null when none does.
    static CVrkDocument* GetCalculatingDocument();
    // The menu text of Edit Undo ("Angre <action>\tCtrl+Z", or "Kan ikke
    // Angre\tCtrl+Z"); answers whether the command is enabled.
    bool GetUndoCommandText(CString& text) const;
    bool GetRedoCommandText(CString& text) const;

protected:
    void OnSaveCommand();
    void OnSaveAsCommand();
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnUpdateCalculate(CCmdUI* pCmdUI);
    // A calculation that failed: the status bar, where "Beregning ferdig!"
    // stood, and then a box tell it with the program's text.
    static void ReportCalculationFailed(UINT textId, UINT boxType = MB_OK | MB_ICONERROR);

    DECLARE_MESSAGE_MAP()

private:
    void RunUndoCommand(bool redo);
    // The program's calculation, guarded as the cancel mode asks; lowers
    // the calculation state when it fails.
    int RunCalculation(int cancelMode);
    void TakeFileTime(LPCTSTR lpszPathName);

    CTime m_fileTime;
};
