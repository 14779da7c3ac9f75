/*
 * Answers the platform's questions about document names, extensions and file types, and turns a
 * path or a request for a new document into a document object. The strings come from the
 * application object when this is its main template, so the same class serves programs of
 * different modules. No frame is made here: the caller gets the document alone, or null when
 * creating, reading or initialising it failed.
 */
#include "framework/app/CQvMultiDocTemplate.h"

#include "framework/app/CQvDocument.h"
#include "framework/app/CQvWinApp.h"
#include "platform/window/CWaitCursor.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"

IMPLEMENT_DYNAMIC(CQvMultiDocTemplate, CMultiDocTemplate)

CQvMultiDocTemplate::CQvMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                         CRuntimeClass* pViewClass)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

BOOL CQvMultiDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const
{
    const CQvWinApp* app = QvGetApp();
    const bool fromApp = index == docName || index == filterName || index == filterExt || index == regFileTypeId ||
                         index == regFileTypeName;
    // Other strings, and a program whose application is no CQvWinApp, keep the base class's
    // answer.
    if (!app || !fromApp)
        return CMultiDocTemplate::GetDocString(rString, index);
    if (app->GetMainTemplate() != this)
        return FALSE;
    const bool ownModule = !app->IsOpenCommandRunning();
    switch (index) {
    case docName:
        app->GetDocFilePrefix(rString);
        break;
    case filterName:
        app->GetFileFilter(rString, ownModule);
        break;
    case filterExt:
        app->GetModuleCode(rString, ownModule);
        break;
    case regFileTypeId:
        app->GetModuleKey(rString);
        break;
    default:
        app->GetAppTitle(rString);
        break;
    }
    return !rString.IsEmpty();
}

CDocument* CQvMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* document = CreateNewDocument();
    if (!document) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    if (lpszPathName) {
        CWaitCursor wait;
        if (!document->OnOpenDocument(lpszPathName)) {
            delete document;
            return nullptr;
        }
        document->SetPathName(lpszPathName, TRUE);
        // While the file is read the document holds the file's own data version, so the current
        // version may be set only after OnOpenDocument has succeeded.
        if (CQvDocument* qvDocument = DynamicDowncast<CQvDocument>(document))
            qvDocument->SetCurrentVersion();
        return document;
    }
    SetDefaultTitle(document);
    if (!bMakeVisible)
        document->m_bEmbedded = TRUE;
    // A new document always gets its header: without it a save would write
    // a file that reads back wrongly.
    if (!document->OnNewDocument()) {
        delete document;
        return nullptr;
    }
    // Counted only after success, so a refused document uses up no number.
    ++m_nUntitledCount;
    return document;
}
