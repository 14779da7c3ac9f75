/*
 * Builds documents that own a ready run record from construction on, and an application whose
 * single template creates the file model's document by its runtime class.
 */
#include "framework/app/testprogram/FileProgram.h"

#include "platform/window/CMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CFileDoc, CVrkDocument)

CFileDoc::CFileDoc()
{
    auto* run = new CFileRun;
    // The record gets its document before it initializes, and becomes the root once it is
    // complete.
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

CFileApp::CFileApp(int moduleId) : CVrkWinApp(moduleId, 1, 4)
{
    SetUserInitials("KLNX");
    m_pTemplate = new CQvMultiDocTemplate(kTemplate, RUNTIME_CLASS(CFileDoc), nullptr, nullptr);
    AddDocTemplate(m_pTemplate);
}

BOOL CFileApp::CreateMainFrame()
{
    return LoadMainFrame(new CMDIFrameWnd, kMainFrame, WS_OVERLAPPEDWINDOW);
}

IMPLEMENT_DYNCREATE(CLinkedDoc, CVrkDocument)

CLinkedDoc::CLinkedDoc()
{
    auto* run = new CLinkedRun;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}
