/*
 * Keeps the open documents of one template in a list and takes each document from creation to its
 * first display. An opening runs in a fixed order: create the document, create its frame when
 * there is a frame class, fill the document as a new one or from a path, and only then run the
 * first update of the frame. A failure at any of the first three steps gives null. A counter of
 * the new documents made so far supplies the numbers in their default titles.
 */
#include "platform/app/CMultiDocTemplate.h"

#include "platform/app/CDocument.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CMenu.h"
#include "platform/window/CWaitCursor.h"
#include "platform/base/MessageBox.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

// The loop names the base class's RemoveDocument on purpose: this class's own version would take
// entries out of m_docList while the loop is walking it.
CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents still open belong to nobody now.
    for (POSITION pos = m_docList.GetHeadPosition(); pos;)
        CDocTemplate::RemoveDocument(static_cast<CDocument*>(m_docList.GetNext(pos)));
    if (m_hMenuShared)
        ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate()
{
    if (m_bTemplateLoaded)
        return;
    CDocTemplate::LoadTemplate();
    // Each handle is tested on its own, so a menu or accelerator table set before loading is kept.
    if (!m_hMenuShared)
        m_hMenuShared = ::LoadMenu(nullptr, m_nIDResource);
    if (!m_hAccelTable)
        m_hAccelTable = ::LoadAccelerators(nullptr, m_nIDResource);
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (POSITION pos = m_docList.Find(pDoc))
        m_docList.RemoveAt(pos);
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* document = CreateNewDocument();
    if (!document) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    CFrameWnd* frame = nullptr;
    if (m_pFrameClass) {
        const BOOL autoDelete = document->m_bAutoDelete;
        document->m_bAutoDelete = FALSE; // a failed frame must not delete the document
        frame = CreateNewFrame(document, nullptr);
        document->m_bAutoDelete = autoDelete;
        if (!frame) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            delete document;
            return nullptr;
        }
    }
    if (!lpszPathName) {
        SetDefaultTitle(document);
        if (!bMakeVisible)
            document->m_bEmbedded = TRUE;
        // With a frame, undoing goes through DestroyWindow and the document is not deleted
        // directly; without one, this function still owns the document and must delete it.
        if (!document->OnNewDocument()) {
            if (frame)
                frame->DestroyWindow();
            else
                delete document;
            return nullptr;
        }
        // Counted only after OnNewDocument succeeded, so a failed attempt does not use up a
        // number: with 2 counted, the next title ends in 3 until a document is made.
        ++m_nUntitledCount;
    } else {
        CWaitCursor wait;
        if (!document->OnOpenDocument(lpszPathName)) {
            if (frame)
                frame->DestroyWindow();
            else
                delete document;
            return nullptr;
        }
        // Comes after the successful read, so a failed opening never reaches this call, which by
        // its default argument also puts the path on the recent-file list.
        document->SetPathName(lpszPathName);
    }
    if (frame)
        InitialUpdateFrame(frame, document, bMakeVisible);
    return document;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    if (GetDocString(title, docName)) {
        CString number;
        number.Format("%u", m_nUntitledCount + 1);
        title += number;
    } else {
        title = LoadStringText(AFX_IDS_UNTITLED);
    }
    pDocument->SetTitle(title);
}
