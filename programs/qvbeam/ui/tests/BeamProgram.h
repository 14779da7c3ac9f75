// The concrete beam design program's document and windows started in a
// test without its shell: the statics application of the program's module
// with the document's template (the document window and its tree), the
// model dialog asked at File New, and a main frame with a status bar and
// the help pane.
#pragma once

#include "programs/qvbeam/ui/IBeamNewContent.h"
#include "programs/qvbeam/ui/tests/BeamWorkspaceTest.h"
#include "statics/ui/CBjelkeApp.h"
#include "statics/ui/CBjelkeMainFrame.h"

class CBeamUiFrame : public CBjelkeMainFrame {
    DECLARE_DYNCREATE(CBeamUiFrame)

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()
};

class CBeamUiApp : public CBjelkeApp, public IBeamNewContent {
public:
    CBeamUiApp();
    ~CBeamUiApp() override;
    CBeamUiApp(const CBeamUiApp&) = delete;
    CBeamUiApp& operator=(const CBeamUiApp&) = delete;

    UINT GetMainTemplateId() const override;
    CRuntimeClass* GetDocumentClass() const override;
    CRuntimeClass* GetFrameClass() const override;
    CRuntimeClass* GetViewClass() const override;
    BOOL CreateMainFrame() override;
    BOOL AsksForModel() const override { return TRUE; }
    void GetModuleName(int kind, CString& name) const override;
    void NewDocument(BOOL ask) override;
    void SetNewContent(const CString& content) override { m_strNewContent = content; }
    CString TakeNewContent() override;

protected:
    void RegisterDocumentTypes() override {}

    CString m_strNewContent;
};

using BeamProgram = BeamWorkspaceTest<CBeamUiApp, CBeamUiFrame>;
