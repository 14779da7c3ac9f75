// rozezud's windows started in a test without its shell: an application
// with four recent files and the one document template that starts with a
// frame corner and makes corbels and frame corners on their commands,
// numbered per element type, and a main frame with a status bar.
#pragma once

#include "platform/app/CWinApp.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/CStatusBar.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/tests/RozezudWindowsTest.h"

class CMultiDocTemplate;

class CRozezudUiFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CRozezudUiFrame)

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    CStatusBar m_wndStatusBar;

    DECLARE_MESSAGE_MAP()
};

class CRozezudUiApp : public CWinApp, public IRozezudDocumentNumbers {
public:
    CRozezudUiApp();

    BOOL InitInstance() override;
    int GetNewDocumentNumber(int elementType) const override;

    CMultiDocTemplate* m_pDocTemplate = nullptr;

protected:
    void NewDocument(int elementType);
    void OnNewCorbel() { NewDocument(ELEMENT_TYPE_CORBEL); }
    void OnNewFrameCorner() { NewDocument(ELEMENT_TYPE_FRAME_CORNER); }

    int m_nCorbelCount = 0;
    int m_nFrameCornerCount = 0;

    DECLARE_MESSAGE_MAP()
};

using RozezudProgram = RozezudWindowsTest<CRozezudUiApp, CRozezudUiFrame>;
