// A small section program for the tests of its windows: the application
// (module 1) with a template of section documents, the main frame with its
// status bar, and new documents of an element kind. Beside it the program
// started as a main starts it, with the document window and the corner
// editor's window of section documents and a main frame with the help
// pane, and the harness of the tests of its workspace.
#pragma once

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/testsupport/OpenDialog.h"
#include "programs/qvsect/ui/CQvSectDoc.h"
#include "programs/qvsect/ui/SectColours.h"
#include "programs/qvsect/ui/tests/SectWorkspaceTest.h"

class CSectUiApp : public CVrkWinApp, public ISectModelChoice {
public:
    CSectUiApp();
    int GetNextKind() const override { return m_nextKind; }
    CString GetNextContents() const override { return ""; }

    int m_nextKind = 0;
};

// The flags of a value typed into a field: checked, followed up and shown.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

class SectUiProgram {
public:
    SectUiProgram();
    ~SectUiProgram();
    SectUiProgram(const SectUiProgram&) = delete;
    SectUiProgram& operator=(const SectUiProgram&) = delete;

    // A new document with the model of the kind, as the application
    // chooses it.
    CQvSectDoc* NewDocument(int kind);
    CString StatusText();

    CSectUiApp m_app;
    CQvMDIFrameWnd* m_main = nullptr;
};

// Saves the dialog's picture under the name and tells whether every text
// fits.
void DialogPicture(CWnd* dialog, const char* name);

// The main window of the started program: its status bar and the help pane.
class CSectUiFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CSectUiFrame)
public:
    CHelpDockingWnd& GetHelpPaneWindow() { return m_wndHelpPane; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    CHelpDockingWnd m_wndHelpPane;

    DECLARE_MESSAGE_MAP()
};

// The program started: module 1 of data version 622 with the program's
// colours, the document window and the corner editor's window of section
// documents, and that main window.
class CSectWorkspaceApp : public CVrkWinApp, public ISectModelChoice {
public:
    CSectWorkspaceApp();
    COLORREF GetDefaultColor(int index) const override { return SectDefaultColour(index); }
    COLORREF GetDrawingColor(int kind) const override { return GetTableColor(SectColourOfKind(kind)); }
    COLORREF GetUiColor3() const override { return GetTableColor(QS_EXCEEDANCE); }
    COLORREF GetUiColor4() const override { return GetTableColor(QS_MARKED_OBJECT); }
    COLORREF GetUiColor5() const override { return GetTableColor(QS_HELP_WINDOW); }
    COLORREF GetUiColor6() const override { return GetTableColor(QS_RESULT_FIELDS); }
    int GetNextKind() const override { return m_nextKind; }
    CString GetNextContents() const override { return ""; }
    BOOL CreateMainFrame() override;
    // A new document of the kind through the document window's template.
    CQvSectDoc* NewDocument(int kind);

protected:
    UINT GetRegistryKeyId() const override;
    void RegisterTemplates() override;
    void RegisterDocumentTypes() override {}

private:
    int m_nextKind = 0;
    CQvMultiDocTemplate* m_main = nullptr; // owned by the application
};

class SectProgram : public SectWorkspaceTest<CSectWorkspaceApp> {
protected:
    // A new document of the kind, as the program's Modell command makes it.
    CQvSectDoc* NewDocument(int kind)
    {
        m_app->NewDocument(kind);
        Process();
        return ActiveDocument();
    }
};
