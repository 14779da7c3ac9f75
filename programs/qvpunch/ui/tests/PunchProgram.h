// The punching program's windows started in a test without its shell: an
// application of module 4 with the program's profile key, its two document
// templates and the layers' colours, and a main frame with a status bar and
// the help pane.
#pragma once

#include "framework/app/CVrkWinApp.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "programs/qvpunch/ui/CPunchProgram.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/tests/PunchWorkspaceTest.h"

class CPunchUiFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CPunchUiFrame)
public:
    CHelpDockingWnd& GetHelpPaneWindow() { return m_wndHelpPane; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    CHelpDockingWnd m_wndHelpPane;

    DECLARE_MESSAGE_MAP()
};

class CPunchUiApp : public CVrkWinApp, public IPunchDocumentHost {
public:
    CPunchUiApp();
    ~CPunchUiApp() override;
    CPunchUiApp(const CPunchUiApp&) = delete;
    CPunchUiApp& operator=(const CPunchUiApp&) = delete;

    void SetDocumentName(const CString& name) override { m_strDocumentName = name; }
    BOOL CreateMainFrame() override;
    COLORREF GetDefaultColor(int index) const override { return PunchDefaultLayerColour(index); }
    COLORREF GetColor(int kind) const override { return GetTableColor(kind >= 0 && kind < QP_LAYER_COUNT ? kind : 0); }
    COLORREF GetUiColor4() const override { return GetTableColor(QP_LAYER_HIGHLIGHT); }

    CString m_strDocumentName;

protected:
    // The program's profile key, which each test clears, so that no test
    // starts with the recent files of another.
    UINT GetRegistryKeyId() const override { return IDS_QP_REGISTRY_KEY; }
    void RegisterTemplates() override;
    void RegisterDocumentTypes() override {}

    CPunchProgram m_program;
};

using PunchProgram = PunchWorkspaceTest<CPunchUiApp, CPunchUiFrame>;
