/*
 * Keeps the list of document templates and carries out File New, File Open and the save and close
 * rounds over it. File Open runs the file dialog with a filter built from the templates, then
 * hands the path to the application when there is one, or straight to OpenDocumentFile. There the
 * templates rate the path and the best one opens it. The order in which templates are added
 * matters: the first one wins a tie and is the fallback for a new document.
 */
#include "platform/app/CDocManager.h"

#include "platform/app/CDocTemplate.h"
#include "platform/app/CDocument.h"
#include "platform/dialog/CFileDialog.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/app/CWinApp.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

CDocManager::~CDocManager()
{
    // RemoveHead takes each template off the list before it is deleted, so the list never holds a
    // dead pointer.
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    // A template listed twice would be deleted twice by the destructor, so a repeat is ignored.
    if (!pTemplate || m_templateList.Find(pTemplate))
        return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

int CDocManager::GetOpenDocumentCount() const
{
    int count = 0;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(pos);
        for (POSITION docPos = docTemplate->GetFirstDocPosition(); docPos;) {
            // Called only to move docPos on; without it the loop would not end.
            docTemplate->GetNextDoc(docPos);
            ++count;
        }
    }
    return count;
}

void CDocManager::OnFileNew()
{
    if (m_templateList.IsEmpty())
        return;
    CDocTemplate* chosen = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(pos);
        CString name;
        if (docTemplate->GetDocString(name, CDocTemplate::fileNewName)) {
            chosen = docTemplate;
            break;
        }
    }
    if (!chosen)
        chosen = static_cast<CDocTemplate*>(m_templateList.GetHead());
    chosen->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    CString fileName;
    if (!DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        return;
    if (CWinApp* app = AfxGetApp())
        app->OpenDocumentFile(fileName);
    else
        OpenDocumentFile(fileName);
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* openDocument = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(pos);
        CDocument* match = nullptr;
        const CDocTemplate::Confidence confidence = docTemplate->MatchDocType(lpszFileName, match);
        // Strictly greater, so that among equal ratings the earliest template keeps the file.
        // Ratings of yesAttemptForeign, yesAttemptNative and yesAttemptNative choose the second
        // template.
        if (confidence > bestMatch) {
            bestMatch = confidence;
            best = docTemplate;
        }
        // No rating is higher than this one, so the remaining templates need not be asked.
        if (confidence == CDocTemplate::yesAlreadyOpen) {
            openDocument = match;
            break;
        }
    }
    if (openDocument) {
        // Bring a frame of the open document to the front.
        POSITION pos = openDocument->GetFirstViewPosition();
        if (pos) {
            CView* view = openDocument->GetNextView(pos);
            if (CFrameWnd* frame = view->GetParentFrame())
                frame->ActivateFrame();
        }
        return openDocument;
    }
    return best ? best->OpenDocumentFile(lpszFileName) : nullptr;
}

// For the extension ".a;.b" and the filter name "Text" a template adds "Text|*.a;*.b|"; the
// all-files entry and the closing "||" come last. A template that lacks either string adds
// nothing.
CString CDocManager::BuildFilter(CDocTemplate* pTemplate, CString* defaultExtension) const
{
    CString filter;
    auto append = [&](CDocTemplate* docTemplate) {
        CString extension;
        CString name;
        if (!docTemplate->GetDocString(extension, CDocTemplate::filterExt) ||
            !docTemplate->GetDocString(name, CDocTemplate::filterName))
            return;
        // Set only while still empty, so a later template does not replace the default. The
        // leading dot is dropped: ".qv3" gives "qv3".
        if (defaultExtension && defaultExtension->IsEmpty() && extension.Find('?') < 0 && extension.Find('*') < 0)
            *defaultExtension = extension.Left(1) == "." ? extension.Mid(1) : extension;
        // Several extensions may be given as ".a;.b".
        CString patterns;
        CString one;
        for (int i = 0; AfxExtractSubString(one, extension, i, ';'); ++i) {
            // A doubled or trailing ';' yields an empty part, which would otherwise become the
            // pattern "*".
            if (one.IsEmpty())
                continue;
            if (!patterns.IsEmpty())
                patterns += ";";
            patterns += "*" + one;
        }
        filter += name + "|" + patterns + "|";
    };
    if (pTemplate) {
        append(pTemplate);
    } else {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
            append(GetNextDocTemplate(pos));
    }
    filter += LoadStringText(AFX_IDS_ALLFILTER) + "|*.*||";
    return filter;
}

// fileName goes in as the proposed name and is overwritten only when the dialog ends with IDOK.
BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    CString defaultExtension;
    const CString filter = BuildFilter(pTemplate, &defaultExtension);
    CWinApp* app = AfxGetApp();
    CFileDialog dialog(bOpenFileDialog, defaultExtension, fileName, lFlags | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       filter, app ? app->m_pMainWnd : nullptr);
    // The flag of the other direction is taken out: a save may name a file that does not exist
    // yet, and opening overwrites nothing.
    if (!bOpenFileDialog)
        dialog.m_request.flags &= ~OFN_FILEMUSTEXIST;
    else
        dialog.m_request.flags &= ~OFN_OVERWRITEPROMPT;
    dialog.m_request.title = LoadStringText(nIDSTitle);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

BOOL CDocManager::SaveAllModified()
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        // The first refusal ends the round; documents saved before it stay saved.
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}
