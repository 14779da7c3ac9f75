/*
 * Builds a document around a run record that the constructor makes and initializes, then gives
 * that record its model once the framework starts a new document.
 */
#include "SoilDocument.h"

#include "framework/model/CQvUndoList.h"

IMPLEMENT_DYNCREATE(CSoilDoc, CVrkDocument)

int CSoilDoc::s_newModel = 0;

CSoilDoc::CSoilDoc()
{
    auto* run = new CQvGeotekKjor;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

BOOL CSoilDoc::OnNewDocument()
{
    if (!CVrkDocument::OnNewDocument())
        return FALSE;
    Run()->SetModel(s_newModel);
    GetUndoList()->Clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

CSoilApp::CSoilApp() : CVrkWinApp(8, 1, 4)
{
    SetUserInitials("KLNX");
    m_pTemplate = new CQvMultiDocTemplate(kTemplate, RUNTIME_CLASS(CSoilDoc), nullptr, nullptr);
    AddDocTemplate(m_pTemplate);
}

CSoilDoc* CSoilApp::NewDocument(int model)
{
    // Set before the open, since OnNewDocument takes no argument and reads it there.
    CSoilDoc::s_newModel = model;
    return static_cast<CSoilDoc*>(m_pTemplate->OpenDocumentFile(nullptr));
}
