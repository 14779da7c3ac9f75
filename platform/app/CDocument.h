// A document: the data of one file with its path, title, modified flag and
// the views that show it. Opening and saving go through an archive on the
// document's Serialize; a save writes a new file beside the old one and
// puts it in place only when everything was written.
//
// A document works without any window: a template without a frame class
// makes documents that have no views, and tests open and save them so.
#pragma once

#include "platform/app/CCmdTarget.h"
#include "platform/base/CList.h"
#include "platform/base/CString.h"

class CDocTemplate;
class CException;
class CFile;
class CFileException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;

    // The bytes of its file an opening reads at a time.
    static constexpr int kLoadBufferSize = 64 << 10;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the path (and the title from its file name); with bAddToMRU the
    // application puts the path on its recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // Views.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    virtual POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    virtual CView* GetNextView(POSITION& rPosition) const;
    int GetViewCount() const { return m_viewList.GetCount(); }
    // Tells every view but the sender of a change (OnUpdate with the hint).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);

    // Operations the framework calls.
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Closes every frame of the document, then deletes it (with auto-delete).
    virtual void OnCloseDocument();
    virtual void OnChangedViewList();
    // Asks "Lagre endringer i ...?" when modified: Yes saves (TRUE only when the
    // save succeeded), No answers TRUE, Cancel FALSE.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    // Numbers the frames of the document (1, 2, ... in their titles; none
    // when there is only one).
    virtual void UpdateFrameCounts();
    // Reports a failed open or save in a message box, by the kind and cause
    // of the exception; the silent user exception shows nothing.
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    // The file the document is read from or written to: for writing a file
    // that replaces the target only when it is complete.
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    // Closes the file; for a completed write puts it in place (throws when
    // that fails), for an aborted one drops it.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    // Saves to the path, or asks for one (Save As) when lpszPathName is
    // null; with bReplace the document takes the new path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    // The document, then its template.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CPtrList m_viewList;
    BOOL m_bModified = FALSE;

    friend class CDocTemplate;

    DECLARE_MESSAGE_MAP()
};
