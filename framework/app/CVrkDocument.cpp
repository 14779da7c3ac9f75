#include "framework/app/CVrkDocument.h"

#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvCalcProgress.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvNumberRepair.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordTree.h"
#include "framework/model/CQvUndoList.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/app/HeapCompaction.h"
#include "framework/model/CAppUserFile.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CDocTemplate.h"
#include "platform/base/CFile.h"
#include "platform/base/CFileException.h"
#include "platform/base/ScopeGuard.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/CWaitCursor.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

#include <new>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CVrkDocument, CQvDocument)

namespace {

int OsCode()
{
    const CQvWinApp* app = QvGetApp();
    return app ? app->GetOsCode() : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CVrkDocument, CQvDocument)
    ON_COMMAND(ID_FILE_SAVE, OnSaveCommand)
    ON_COMMAND(ID_FILE_SAVE_AS, OnSaveAsCommand)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    ON_COMMAND(ID_QV_CALCULATE, OnCalculate)
    ON_UPDATE_COMMAND_UI(ID_QV_CALCULATE, OnUpdateCalculate)
END_MESSAGE_MAP()

CVrkDocument::CVrkDocument() = default;

CVrkDocument::~CVrkDocument()
{
    // A document that only read a file's header has no model.
    const bool hadModel = GetRootRecord() != nullptr;
    DeleteModel();
    if (hadModel) {
        NoteModelFreed();
        CompactHeapAfterFreedModel(OsCode());
    }
}

// The document file.

void CVrkDocument::Serialize(CArchive& ar)
{
    CQvDocument::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nCalcState;
    } else {
        int flags = 0;
        if (!GetFileFormatFlags(flags))
            AfxThrowArchiveException(CArchiveException::badSchema);
        if (flags & 1) {
            short calcState = 0;
            ar >> calcState;
            m_nCalcState = calcState;
        } else {
            ar >> m_nCalcState;
        }
    }
    if (m_bHeaderOnly)
        return;
    if (!m_pRootRecord) // the program's document makes its run record first
        AfxThrowArchiveException(CArchiveException::generic);
    if (ar.IsStoring())
        m_pRootRecord->Serialize(ar);
    else
        CQvRecordTree::Load(ar, m_pRootRecord);
}

BOOL CVrkDocument::ReadHeader(LPCTSTR lpszPathName, BOOL checkOrigin)
{
    m_strOpeningPath = lpszPathName ? lpszPathName : "";
    m_bCheckOrigin = checkOrigin ? 1 : 0;
    m_bHeaderOnly = 1;
    BOOL accepted = FALSE;
    CFile file;
    CFileException error;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(lpszPathName, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    } else if (file.GetLength() == 0) {
        // An empty file holds no document at all.
        AfxMessageBox(LoadStringText(IDS_QV_NOT_A_DOCUMENT), MB_OK | MB_ICONERROR);
    } else {
        try {
            CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, 512);
            ar.m_pDocument = this;
            Serialize(ar);
            ar.Close();
            file.Close();
            accepted = TRUE;
        } catch (CException& e) {
            file.Abort();
            ReportSaveLoadException(lpszPathName, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        }
    }
    m_bCheckOrigin = 1;
    m_bHeaderOnly = 0;
    return accepted;
}

BOOL CVrkDocument::OpenNewFrame()
{
    if (!m_pRootRecord)
        return FALSE;
    if (!m_pDocTemplate || !m_pDocTemplate->GetFrameClass())
        return TRUE; // a document without windows
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE; // a frame that fails must not take the document with it
    CFrameWnd* frame = m_pDocTemplate->CreateNewFrame(this, nullptr);
    m_bAutoDelete = autoDelete;
    if (!frame) {
        if (CQvWinApp* app = QvGetApp())
            app->ShowOutOfMemory(false);
        else
            AfxMessageBox(AFX_IDP_FAILED_MEMORY_ALLOC, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    m_pDocTemplate->InitialUpdateFrame(frame, this, TRUE);
    return TRUE;
}

void CVrkDocument::TakeFileTime(LPCTSTR lpszPathName)
{
    CFileStatus status;
    if (lpszPathName && CFile::GetStatus(lpszPathName, status))
        m_fileTime = status.m_mtime;
}

// Document operations.

void CVrkDocument::SetTitle(LPCTSTR lpszTitle)
{
    CQvDocument::SetTitle(lpszTitle);
    if (CVrkWinApp* app = DynamicDowncast<CVrkWinApp>(AfxGetApp()))
        app->UpdateMainCaption();
}

void CVrkDocument::DeleteContents()
{
    // Freed model memory goes back to the system. The model of this
    // document goes with the document, which compacts the heap after it.
    CompactHeapAfterFreedModel(OsCode());
}

BOOL CVrkDocument::OnNewDocument()
{
    if (!CQvDocument::OnNewDocument())
        return FALSE;
    if (CKjoringRecord* run = GetRunRecord()) {
        run->InitNewModel();
        run->LoadDefaultPageLayout();
    }
    return TRUE;
}

BOOL CVrkDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CWaitCursor wait;
    CString repairs;
    bool changed = false;
    {
        CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
        if (!CQvDocument::OnOpenDocument(lpszPathName)) {
            delete std::exchange(m_pRootRecord, nullptr);
            NoteModelFreed();
            CompactHeapAfterFreedModel(OsCode());
            return FALSE;
        }
        repairs = RepairReadNumbers(changed);
        // Resolving the links (and what the run derives then, after the
        // repairs) must not lower the calculation state read.
        const int calcState = m_nCalcState;
        if (CKjoringRecord* run = GetRunRecord())
            run->ResolveLinks(lpszPathName);
        m_nCalcState = calcState;
        // What resolving the links made (a record a file lacked) is held to
        // the same rule, so that the file saved reads back as it was written.
        bool changedAgain = false;
        const CString again = RepairReadNumbers(changedAgain);
        changed = changed || changedAgain;
        if (!again.IsEmpty())
            repairs = repairs.IsEmpty() ? again : repairs + again.Mid(again.Find('\n'));
    }
    TakeFileTime(lpszPathName);
    SetModifiedFlag(changed ? TRUE : FALSE);
    if (!OpenNewFrame())
        return FALSE;
    if (!repairs.IsEmpty())
        AfxMessageBox(repairs, MB_OK | MB_ICONWARNING);
    return TRUE;
}

CString CVrkDocument::RepairReadNumbers(bool& changed)
{
    CQvNumberRepair repair;
    repair.Repair(m_pRootRecord);
    const int kept = m_nCalcState & GetCalcStepBits() & repair.GetKeptCalcState();
    changed = !repair.IsEmpty() || kept != m_nCalcState;
    m_nCalcState = kept;
    return repair.GetMessage();
}

BOOL CVrkDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CWaitCursor wait;
    BOOL saved = FALSE;
    {
        CQvDocumentOperationScope saving(QV_DOCOP_SAVING);
        saved = CQvDocument::OnSaveDocument(lpszPathName);
        if (saved) {
            if (CKjoringRecord* run = GetRunRecord())
                run->OnSaved(lpszPathName);
        }
    }
    TakeFileTime(lpszPathName);
    return saved;
}

void CVrkDocument::OnCloseDocument()
{
    CQvDocumentOperationScope closing(QV_DOCOP_CLOSING);
    if (CKjoringRecord* run = GetRunRecord())
        run->OnClose();
    CQvDocument::OnCloseDocument(); // may delete the document
}

BOOL CVrkDocument::SaveModified()
{
    // The history goes only with a document that closes: the user who
    // cancels, or whose save failed, keeps the document and its undo.
    if (!CQvDocument::SaveModified())
        return FALSE;
    if (GetUndoList())
        GetUndoList()->Clear();
    return TRUE;
}

void CVrkDocument::OnChangedViewList()
{
    if (m_viewList.IsEmpty() && m_bAutoDelete)
        return; // closing the last frame closes the document
    UpdateFrameCounts();
}

void CVrkDocument::UpdateFrameCounts()
{
    const CRuntimeClass* graphic = CRuntimeClass::FromName("CDrawMDIChildWnd");
    std::vector<CFrameWnd*> frames;
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        // A view shown in its frame counts even while the program's main
        // window is not on the screen yet (a document opened at start-up):
        // its frame must have its title when the main window shows.
        if (!(view->GetStyle() & WS_VISIBLE))
            continue;
        if (CFrameWnd* frame = view->GetParentFrame()) {
            frame->m_nWindow = -1;
            frames.push_back(frame);
        }
    }
    std::vector<CFrameWnd*> numbered;
    for (CFrameWnd* frame : frames) {
        if (frame->m_nWindow != -1 || (graphic && frame->IsKindOf(graphic)))
            continue;
        numbered.push_back(frame);
        frame->m_nWindow = static_cast<int>(numbered.size());
    }
    if (numbered.size() == 1)
        numbered.front()->m_nWindow = 0;
    for (CFrameWnd* frame : numbered)
        frame->OnUpdateFrameTitle(TRUE);
}

// Commands.

void CVrkDocument::OnSaveCommand()
{
    CQvDocumentOperationScope command(QV_DOCOP_SAVE_COMMAND);
    DoFileSave();
}

void CVrkDocument::OnSaveAsCommand()
{
    CQvDocumentOperationScope command(QV_DOCOP_SAVE_COMMAND);
    DoSave(nullptr);
}

void CVrkDocument::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsModified());
}

void CVrkDocument::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CVrkDocument::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    CString text;
    const bool enabled = GetUndoCommandText(text);
    pCmdUI->SetText(text);
    pCmdUI->Enable(enabled);
}

void CVrkDocument::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    CString text;
    const bool enabled = GetRedoCommandText(text);
    pCmdUI->SetText(text);
    pCmdUI->Enable(enabled);
}

void CVrkDocument::RunUndoCommand(bool redo)
{
    if (!GetUndoList() || (redo ? GetUndoList()->GetRedoCount() : GetUndoList()->GetUndoCount()) == 0)
        return;
    SendToViews(WM_QV_BEGINCHANGE, 0, 0, nullptr);
    if (redo)
        GetUndoList()->Redo();
    else
        GetUndoList()->Undo();
    UpdateAllViews(nullptr, WM_QV_UNDONE, nullptr);
    SendToViews(WM_QV_REFRESHTREE, 1, 0, nullptr);
    SendToViews(WM_QV_ENDCHANGE, 0, 0, nullptr);
}

void CVrkDocument::OnEditUndo()
{
    RunUndoCommand(false);
}

void CVrkDocument::OnEditRedo()
{
    RunUndoCommand(true);
}

namespace {

// "Angre <name>\tCtrl+Z" for an action, else "Kan ikke Angre\tCtrl+Z".
bool CommandText(UINT verbId, UINT keyId, bool available, int nameId, CString& text)
{
    const CString verb = LoadStringText(verbId);
    const CString key = LoadStringText(keyId);
    if (available) {
        text = verb + " " + LoadStringText(static_cast<UINT>(nameId)) + key;
        return true;
    }
    text = LoadStringText(IDS_QV_CANNOT) + " " + verb + key;
    return false;
}

} // namespace

bool CVrkDocument::GetUndoCommandText(CString& text) const
{
    const bool available = GetUndoList() && GetUndoList()->GetUndoCount() > 0;
    return CommandText(IDS_QV_UNDO, IDS_QV_UNDO_KEY, available, available ? GetUndoList()->GetUndoNameId() : 0, text);
}

bool CVrkDocument::GetRedoCommandText(CString& text) const
{
    const bool available = GetUndoList() && GetUndoList()->GetRedoCount() > 0;
    return CommandText(IDS_QV_REDO, IDS_QV_REDO_KEY, available, available ? GetUndoList()->GetRedoNameId() : 0, text);
}

// The calculation command.

namespace {

// The document whose calculation runs: at most one in the program.
CVrkDocument* g_calculatingDocument = nullptr;

// Nothing a calculation stores can be undone, and no action can be opened
// while it runs.
class CalcUndoScope {
public:
    explicit CalcUndoScope(CQvUndoList* list) : m_pList(list)
    {
        if (m_pList) {
            m_pList->Suspend();
            m_pList->RaiseNesting();
        }
    }
    ~CalcUndoScope()
    {
        if (m_pList) {
            m_pList->LowerNesting();
            m_pList->Resume();
        }
    }
    CalcUndoScope(const CalcUndoScope&) = delete;
    CalcUndoScope& operator=(const CalcUndoScope&) = delete;

private:
    CQvUndoList* m_pList;
};

// The document's flag and the program's running calculation.
class CalcRunningScope {
public:
    explicit CalcRunningScope(CVrkDocument& document) : m_document(document)
    {
        m_document.SetCalculationRunning(true);
        g_calculatingDocument = &m_document;
    }
    ~CalcRunningScope()
    {
        g_calculatingDocument = nullptr;
        m_document.SetCalculationRunning(false);
    }
    CalcRunningScope(const CalcRunningScope&) = delete;
    CalcRunningScope& operator=(const CalcRunningScope&) = delete;

private:
    CVrkDocument& m_document;
};

void ShowStatus(UINT stringId)
{
    if (CQvWinApp* app = QvGetApp())
        app->ShowStatusMessage(stringId, 0, true);
}

// The status bar and the views hear of the calculation's begin and of its
// end, however it ends.
class CalcStatusScope {
public:
    explicit CalcStatusScope(CQvDocument& document) : m_document(document)
    {
        ShowStatus(IDS_QV_CALCULATING);
        m_document.SendToViews(WM_QV_SUSPENDUPDATES, 0, 0, nullptr);
    }
    ~CalcStatusScope()
    {
        try {
            m_document.SendToViews(WM_QV_RESUMEUPDATES, 0, 0, nullptr);
            ShowStatus(IDS_QV_CALCULATED);
            m_document.SendToViews(WM_QV_RELOAD, 0, 0, nullptr);
        } catch (...) {
            // The end of a calculation that failed must not fail itself.
        }
    }
    CalcStatusScope(const CalcStatusScope&) = delete;
    CalcStatusScope& operator=(const CalcStatusScope&) = delete;

private:
    CQvDocument& m_document;
};

// The progress dialog, by its class name: the framework's user interface
// makes it, modeless, owned by the main window, with or without Cancel as
// the cancel mode says. Null in a program without it.
CWnd* MakeProgressDialog()
{
    CObject* object = CRuntimeClass::CreateObject("CQvCalcDialog");
    CWnd* dialog = DynamicDowncast<CWnd>(object);
    if (!dialog || !dialog->GetSafeHwnd()) {
        delete object;
        return nullptr;
    }
    dialog->ShowWindow(SW_SHOW);
    return dialog;
}

// While a calculation runs with its progress dialog, the main window takes
// no input and every field store lets one pending message through; the
// dialog goes and the main window comes back however the calculation ends.
class CalcProgressScope {
public:
    explicit CalcProgressScope(CQvRecordDocument& document) : m_document(document)
    {
        CWnd* main = AfxGetMainWnd();
        if (main && IsWindow(main->m_hWnd) && main->IsWindowEnabled()) {
            m_pMain = main;
            m_bMainHadFocus = HasFocusInside(*m_pMain);
            m_pMain->EnableWindow(FALSE);
        }
        m_pDialog = MakeProgressDialog();
        m_document.SetCalcProgress(dynamic_cast<CQvCalcProgress*>(m_pDialog));
    }
    ~CalcProgressScope()
    {
        const bool dialogHadFocus = DialogHasFocus();
        m_document.SetCalcProgress(nullptr);
        // A cancel has destroyed the dialog's window already.
        if (m_pDialog && m_pDialog->GetSafeHwnd())
            m_pDialog->DestroyWindow();
        if (m_pMain && IsWindow(m_pMain->m_hWnd)) {
            m_pMain->EnableWindow(TRUE);
            // The focus back in the main window, in the active view of its
            // active document, when the run took it from there: the window
            // that had it may be gone with the views the run replaced.
            if (dialogHadFocus || (m_bMainHadFocus && !HasFocusInside(*m_pMain)))
                m_pMain->SetFocus();
            else if (m_pDialog)
                MessageBeep(0xFFFFFFFF);
        }
        delete m_pDialog;
    }
    CalcProgressScope(const CalcProgressScope&) = delete;
    CalcProgressScope& operator=(const CalcProgressScope&) = delete;

private:
    static bool HasFocusInside(CWnd& window)
    {
        CWnd* focus = CWnd::GetFocus();
        return focus && (focus == &window || window.IsChild(focus));
    }
    bool DialogHasFocus() const
    {
        HWND dialog = m_pDialog ? m_pDialog->GetSafeHwnd() : nullptr;
        CWnd* focus = CWnd::GetFocus();
        return dialog && focus && (focus->m_hWnd == dialog || ::GetParent(focus->m_hWnd) == dialog);
    }

    CQvRecordDocument& m_document;
    CWnd* m_pMain = nullptr;
    CWnd* m_pDialog = nullptr;
    bool m_bMainHadFocus = false;
};

int CurrentCancelMode()
{
    if (const CQvWinApp* app = QvGetApp())
        return app->GetCancelMode();
    return CAppUserFile().GetCancelMode();
}

} // namespace

int CVrkDocument::GetRunningCalculations()
{
    return g_calculatingDocument ? 1 : 0;
}

CVrkDocument* CVrkDocument::GetCalculatingDocument()
{
    return g_calculatingDocument;
}

void CVrkDocument::OnCalculate()
{
    // One calculation at a time: none can start from inside another.
    if (g_calculatingDocument)
        return;
    CalcUndoScope undo(GetUndoList());
    if (!ChooseCalculation())
        return;
    CalcRunningScope running(*this);
    int bits = 0;
    {
        CWaitCursor wait;
        CalcStatusScope status(*this);
        bits = RunCalculation(CurrentCancelMode());
    }
    OnCalculated(bits);
}

int CVrkDocument::RunCalculation(int cancelMode)
{
    {
        const OnFailure keep([this] { KeepCalcState(GetCalcStateKeptOnFailure()); });
        if (cancelMode == 0)
            return KeepFiniteResults(Calculate());
        CalcProgressScope progress(*this);
        try {
            return KeepFiniteResults(Calculate());
        } catch (const CException&) {
            // A cancel, or a failure the program reports through its answer 0.
        } catch (const std::bad_alloc&) {
        }
    }
    // Results the run may have overwritten half way are no longer valid.
    KeepCalcState(GetCalcStateKeptOnFailure());
    return 0;
}

int CVrkDocument::KeepFiniteResults(int bits)
{
    const auto* run = DynamicDowncast<CKjoringRecord>(GetRootRecord());
    return run ? run->KeepFiniteResults(bits) : bits;
}

void CVrkDocument::ReportCalculationFailed(UINT textId, UINT boxType)
{
    ShowStatus(textId);
    AfxMessageBox(LoadStringText(textId), boxType);
}

void CVrkDocument::OnUpdateCalculate(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!g_calculatingDocument && CheckInput());
}
