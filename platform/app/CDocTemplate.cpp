/*
 * Makes the documents and frames of one document type and answers questions about that type. The
 * document strings are loaded on first use and cut apart by AfxExtractSubString on each request.
 * The list of documents is left to derived classes: this code walks it through GetFirstDocPosition
 * and GetNextDoc, while AddDocument and RemoveDocument here keep just the document's pointer back
 * to its template.
 */
#include "platform/app/CDocTemplate.h"

#include "platform/app/CCreateContext.h"
#include "platform/app/CDocument.h"
#include "platform/window/CFrameWnd.h"
#include "platform/base/StringTable.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, char chSep)
{
    rString.Empty();
    if (!lpszFullString || iSubString < 0)
        return FALSE;
    const char* start = lpszFullString;
    // Each round skips one separator: with ';', "a;b;c" and index 1, start moves to "b;c" and the
    // part is "b". Index 3 runs out of separators and gives FALSE, while "a;" with index 1 gives
    // an empty part and TRUE.
    for (int i = 0; i < iSubString; ++i) {
        const char* sep = std::strchr(start, chSep);
        if (!sep)
            return FALSE;
        start = sep + 1;
    }
    const char* end = std::strchr(start, chSep);
    rString = end ? CString(start, static_cast<int>(end - start)) : CString(start);
    return TRUE;
}

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

void CDocTemplate::LoadTemplate()
{
    if (m_bTemplateLoaded)
        return;
    // Set before loading, so a resource without strings is not looked up again on every request.
    m_bTemplateLoaded = true;
    if (m_strDocStrings.IsEmpty())
        AfxLoadString(m_nIDResource, m_strDocStrings);
}

BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const
{
    const_cast<CDocTemplate*>(this)->LoadTemplate();
    return AfxExtractSubString(rString, m_strDocStrings, static_cast<int>(index)) && !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CDocument* document = DynamicDowncast<CDocument>(m_pDocClass->CreateObject());
    if (!document)
        return nullptr;
    AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (!m_pFrameClass)
        return nullptr;
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass->CreateObject();
    CFrameWnd* frame = DynamicDowncast<CFrameWnd>(object);
    if (!frame) {
        // Nothing else owns the object yet, so one of the wrong class is deleted here.
        delete object;
        return nullptr;
    }
    // A frame that fails to load deletes itself when its window goes.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (pFrame)
        pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    for (POSITION pos = GetFirstDocPosition(); pos;) {
        CDocument* document = GetNextDoc(pos);
        if (document->GetPathName() == lpszPathName) {
            rpDocMatch = document;
            return yesAlreadyOpen;
        }
    }
    CString extension;
    if (GetDocString(extension, filterExt)) {
        // The comparison runs from the last dot on and ignores case: "a.b.QV3" gives ".QV3", which
        // fits ".qv3".
        const char* dot = std::strrchr(lpszPathName, '.');
        if (dot && extension.CompareNoCase(dot) == 0)
            return yesAttemptNative;
    }
    // The template still offers itself for an unknown extension, which is how a file that fits no
    // template gets opened at all.
    return yesAttemptForeign;
}

BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION pos = GetFirstDocPosition(); pos;) {
        CDocument* document = GetNextDoc(pos);
        if (!document->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        // pos moves on before the document closes, because closing may delete the document and
        // take it out of the template.
        CDocument* document = GetNextDoc(pos);
        document->OnCloseDocument();
    }
}
