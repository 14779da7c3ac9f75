/*
 * Creates section documents through the application's template, which passes no arguments, so the
 * element kind travels from NewDocument to OnNewDocument in a static.
 */
#include "SectDocument.h"

IMPLEMENT_DYNCREATE(CSectDoc, CVrkDocument)

int CSectDoc::s_newKind = 0;

CSectDoc::CSectDoc()
{
    auto* run = new CZavudaa1QvRec;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

BOOL CSectDoc::OnNewDocument()
{
    if (!CVrkDocument::OnNewDocument())
        return FALSE;
    Run()->SetUpModel(s_newKind);
    SetModifiedFlag(FALSE);
    return TRUE;
}

CSectApp::CSectApp() : CVrkWinApp(1, 1, 4)
{
    SetUserInitials("KLNX");
    m_pTemplate = new CQvMultiDocTemplate(kTemplate, RUNTIME_CLASS(CSectDoc), nullptr, nullptr);
    AddDocTemplate(m_pTemplate);
}

CSectDoc* CSectApp::NewDocument(int kind)
{
    // Must precede the open call, during which OnNewDocument reads it; the value stays set for
    // later new documents.
    CSectDoc::s_newKind = kind;
    return static_cast<CSectDoc*>(m_pTemplate->OpenDocumentFile(nullptr));
}
