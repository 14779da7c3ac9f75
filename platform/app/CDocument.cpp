/*
 * Ties a document to its file and its views, and runs the open, save and close commands. Loading
 * and saving both go through GetFile, an archive around Serialize, and ReleaseFile, which either
 * completes or abandons the file. The view list governs lifetime: when the last view goes and
 * m_bAutoDelete is set, the document closes and deletes itself, so code that removes a view or
 * closes the document must not touch it afterwards. Saving starts at SaveModified, DoFileSave or
 * DoSave and ends in OnSaveDocument; the path and title change only once that has succeeded.
 */
#include "platform/app/CDocument.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/app/CDocTemplate.h"
#include "platform/base/CFile.h"
#include "platform/base/CFileException.h"
#include "platform/base/LargeStack.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/CWaitCursor.h"
#include "platform/app/CWinApp.h"
#include "platform/base/MessageBox.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

#include <cerrno>
#include <memory>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    // Views that outlive their document forget it.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;)
        static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    // The list is emptied directly, not through RemoveView, which would call OnChangedViewList and
    // could close and delete the document a second time.
    m_viewList.RemoveAll();
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    UpdateFrameCounts();
}

// Sets the path and derives the title from its file name, which also refreshes the frame titles.
// An empty path never enters the recent file list.
void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName ? lpszPathName : "";
    SetTitle(VkaloFileName(m_strPathName));
    if (bAddToMRU && !m_strPathName.IsEmpty()) {
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(m_strPathName);
    }
}

void CDocument::AddView(CView* pView)
{
    // A view is listed once at most; a second entry would be updated twice and would remain after
    // RemoveView.
    if (!pView || m_viewList.Find(pView))
        return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    POSITION pos = m_viewList.Find(pView);
    if (!pos)
        return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    // This may delete the document when the last view has gone, so it has to stay the last
    // statement.
    OnChangedViewList();
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return static_cast<CView*>(m_viewList.GetNext(rPosition));
}

// The sender is skipped because it made the change and shows it already; a null pSender updates
// all views.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
    }
}

// Does nothing here; derived classes drop their data in it. It runs before a new or loaded
// document, after a failed load and on closing, so an override must cope with a document that is
// already empty.
void CDocument::DeleteContents()
{
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // Without a path the next save asks for a name, see DoFileSave.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Replaces the contents with those of the file. A file that cannot be opened leaves the present
// contents untouched, while a failure during reading leaves the document empty. The path is not
// recorded here.
BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException error;
    CFile* file = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error);
    if (!file) {
        ReportSaveLoadException(lpszPathName, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE); // dirty while the contents are half read
    // The archive lives inside the try block, so it is destroyed before a handler releases the
    // file it works on.
    try {
        CWaitCursor wait;
        // The file is read in large blocks: a document of many megabytes
        // would otherwise take a call to the system for every few records.
        CArchive archive(file, CArchive::load | CArchive::bNoFlushOnDelete, kLoadBufferSize);
        archive.m_pDocument = this;
        // The records nest as deep as the model's chains go: on the large stack.
        if (file->GetLength() != 0)
            VkaloRunOnLargeStack([&] { Serialize(archive); });
        archive.Close();
        CFile* done = file;
        file = nullptr; // released, even when releasing fails
        ReleaseFile(done, FALSE);
    } catch (CException& e) {
        if (file)
            ReleaseFile(file, TRUE);
        DeleteContents();
        ReportSaveLoadException(lpszPathName, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    } catch (...) {
        // Not the platform's own: the file is let go all the same.
        if (file)
            ReleaseFile(file, TRUE);
        DeleteContents();
        throw;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Writes the document through the safe-save file that GetFile picks for modeCreate. The modified
// flag is cleared only after ReleaseFile has put the new file in place, so after a failed save the
// user is still asked about the changes.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFileException error;
    CFile* file = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &error);
    if (!file) {
        ReportSaveLoadException(lpszPathName, &error, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try {
        CWaitCursor wait;
        CArchive archive(file, CArchive::store | CArchive::bNoFlushOnDelete);
        archive.m_pDocument = this;
        VkaloRunOnLargeStack([&] { Serialize(archive); });
        archive.Close();
        CFile* done = file;
        file = nullptr; // released, even when putting it in place fails
        ReleaseFile(done, FALSE);
    } catch (CException& e) {
        if (file)
            ReleaseFile(file, TRUE);
        ReportSaveLoadException(lpszPathName, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    } catch (...) {
        // Not the platform's own: the half-written new file goes all the
        // same, and the old one stays.
        if (file)
            ReleaseFile(file, TRUE);
        throw;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Picks the file class by modeCreate, so that writing goes to a CSafeSaveFile and reading to a
// plain CFile. The caller owns the result and must give it to ReleaseFile exactly once; on null,
// the reason is in pError.
CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    std::unique_ptr<CFile> file;
    if (nOpenFlags & CFile::modeCreate)
        file = std::make_unique<CSafeSaveFile>();
    else
        file = std::make_unique<CFile>();
    if (!file->Open(lpszFileName, nOpenFlags, pError))
        return nullptr;
    return file.release();
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    // The file is deleted however this method ends, even when Commit or Close throws. That is why
    // callers clear their own pointer before the call: their handlers would otherwise release it
    // again.
    std::unique_ptr<CFile> owned(pFile);
    if (CSafeSaveFile* safe = DynamicDowncast<CSafeSaveFile>(pFile)) {
        if (bAbort)
            safe->Discard();
        else
            safe->Commit(); // throws, and leaves the old file, when it cannot be put in place
        return;
    }
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
}

void CDocument::OnCloseDocument()
{
    // Destroying the frames removes the views; the document must live
    // until the last one is gone.
    const BOOL autoDelete = m_bAutoDelete;
    // With the flag still on, removing the last view would lead through OnChangedViewList back
    // into this method and delete the document in the middle of the loop.
    m_bAutoDelete = FALSE;
    // Each round starts from the head again, as destroying one frame can take several views off
    // the list.
    while (!m_viewList.IsEmpty()) {
        CView* view = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* frame = view->GetParentFrame();
        if (frame) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else if (view->GetSafeHwnd()) {
            view->DestroyWindow();
        }
        // Guarantees that every round shortens the list. The view may be deleted by now, so its
        // pointer is compared with the head before it is used.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view)
            RemoveView(view); // a view whose window did not take it away
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

// Answers whether the caller may go on. Yes depends on the save itself, so a failed save or a
// cancelled file dialog also stops the closing; No goes on and drops nothing here.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName;
    if (name.IsEmpty())
        name = m_strTitle;
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

// Asks about unsaved changes only when all views are in pFrame, that is, when closing it would
// take the last sight of the document away.
BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        if (!view->IsInFrame(pFrame))
            return TRUE; // another frame shows the document
    }
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*)
{
}

// With views v1 and v2 in frame A and v3 in frame B, the first pass marks both frames -1. The
// second makes A 1 and B 2, skipping v2 because A is no longer marked. The third refreshes each
// title once. A single frame gets 0 instead of 1 before its title is refreshed.
void CDocument::UpdateFrameCounts()
{
    // Mark the frames of the visible views, number them in view order, and
    // let each numbered frame show its number in its title.
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        if (view->IsWindowVisible()) {
            if (CFrameWnd* frame = view->GetParentFrame())
                frame->m_nWindow = -1;
        }
    }
    int frames = 0;
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        if (view->IsWindowVisible()) {
            CFrameWnd* frame = view->GetParentFrame();
            if (frame && frame->m_nWindow == -1)
                frame->m_nWindow = ++frames;
        }
    }
    // Comparing with next makes a frame with several views refresh once: after A with number 1,
    // next is 2, and A's second view no longer fits.
    int next = 1;
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        if (view->IsWindowVisible()) {
            CFrameWnd* frame = view->GetParentFrame();
            if (frame && frame->m_nWindow == next) {
                if (frames == 1)
                    frame->m_nWindow = 0;
                frame->OnUpdateFrameTitle(TRUE);
                ++next;
            }
        }
    }
}

// Turns an exception into one message. The prompt starts as the caller's default and is replaced
// only where the cause says something more exact; the file named in a file exception takes
// precedence over the path passed in.
void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return; // the user has been told already, or chose to stop
    UINT prompt = nIDPDefault;
    CString fileName = lpszPathName ? lpszPathName : "";
    if (CArchiveException* archive = DynamicDowncast<CArchiveException>(e)) {
        switch (archive->m_cause) {
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
            if (!bSaving)
                prompt = AFX_IDP_FAILED_INVALID_FORMAT;
            break;
        default:
            break;
        }
    } else if (CFileException* file = DynamicDowncast<CFileException>(e)) {
        if (!file->m_strFileName.IsEmpty())
            fileName = file->m_strFileName;
        // A folder is no file of any kind: it is named as a folder.
        const int cause = file->m_lOsError == EISDIR ? CFileException::none : file->m_cause;
        // The cause was set to none for a folder, so no case below replaces this prompt.
        if (file->m_lOsError == EISDIR)
            prompt = VKALO_IDP_PATH_IS_FOLDER;
        switch (cause) {
        case CFileException::fileNotFound:
        case CFileException::badPath:
            prompt = AFX_IDP_FAILED_INVALID_PATH;
            break;
        case CFileException::diskFull:
            prompt = AFX_IDP_FAILED_DISK_FULL;
            break;
        case CFileException::accessDenied:
        case CFileException::sharingViolation:
            prompt = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
            break;
        case CFileException::endOfFile:
            if (!bSaving)
                prompt = AFX_IDP_FAILED_INVALID_FORMAT;
            break;
        case CFileException::hardIO:
        case CFileException::generic:
            prompt = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
            break;
        default:
            break;
        }
    } else if (e && e->IsKindOf(RUNTIME_CLASS(CMemoryException))) {
        prompt = AFX_IDP_FAILED_MEMORY_ALLOC;
    }
    CString text;
    AfxFormatString1(text, prompt, fileName);
    AfxMessageBox(text, MB_ICONEXCLAMATION, prompt);
}

// Saves to the given path, or asks for one when it is empty. With bReplace the document takes on
// the new path and title; without it a copy is written and both stay as they were.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName ? lpszPathName : "";
    if (newName.IsEmpty()) {
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            // A new document: propose its title with the template's extension.
            newName = m_strTitle;
            // These characters would be read as parts of a path: the title "Budget: 1/2" with the
            // extension ".qv3" is proposed as "Budget 12.qv3".
            newName.Remove(':');
            newName.Remove('/');
            newName.Remove('\\');
            CString extension;
            // An extension with a wildcard is a pattern, not something to append to a name, and a
            // lone "." adds nothing useful.
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt) &&
                extension.GetLength() > 1 && extension.Find('?') < 0 && extension.Find('*') < 0)
                newName += extension;
        }
        CWinApp* app = AfxGetApp();
        if (!app ||
            !app->DoPromptFileName(newName, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY, 0, FALSE, m_pDocTemplate))
            return FALSE;
    }
    CWaitCursor wait;
    if (!OnSaveDocument(newName))
        return FALSE;
    // Only after a successful save, so that a failure keeps the document tied to its old file.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    // A read-only file is not replaced: saving it is refused with the
    // access message, and Save As remains.
    if (m_strPathName.IsEmpty())
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

// The document's own message map comes first, then its template, so a document handler takes
// precedence over one in the template. A query with pHandlerInfo follows the same route.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    // The document may have deleted itself when this returns, so nothing may follow it.
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    // The result can be ignored: OnSaveDocument reports its own failures, and a cancelled dialog
    // needs no message.
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    // The null path makes DoSave ask, with the present path as the proposal when there is one.
    DoSave(nullptr);
}
