// Small geotechnics programs for the tests of the program's windows. One
// for the soil and material views: an application of the program's module,
// its main frame, and a document template per view, whose new document
// takes the model the test names and opens in a child frame that shows the
// view. One for the documents in their workspace: the program's document
// template, colours and model commands, without its shell, and a main
// frame with a status bar and the help pane.
#pragma once

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "framework/ui/CVrkAlfaFormView.h"
#include "platform/testsupport/FormControls.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/ui/tests/SoilWorkspaceTest.h"

#include <string>
#include <utility>
#include <vector>

class CSoilViewDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CSoilViewDoc)
public:
    CSoilViewDoc();
    CQvGeotekKjor* Run() { return static_cast<CQvGeotekKjor*>(GetRootRecord()); }
    // The model chosen, the undo list cleared, then the frame opened.
    BOOL OnNewDocument() override;

    // The model of the next new document.
    static int s_newModel;
};

// The views the program's templates show.
enum class SoilView { Wall, Footing, Material };

class CSoilViewApp : public CVrkWinApp {
public:
    CSoilViewApp();
    CSoilViewDoc* NewDocument(SoilView view, int model);
    // A document of the model shown in the view of the class (its template
    // made on first use).
    CSoilViewDoc* NewDocument(CRuntimeClass* view, int model);

private:
    std::vector<CQvMultiDocTemplate*> m_templates;
    std::vector<std::pair<CRuntimeClass*, CQvMultiDocTemplate*>> m_viewTemplates;
};

class SoilViewProgram {
public:
    SoilViewProgram();
    ~SoilViewProgram();
    SoilViewProgram(const SoilViewProgram&) = delete;
    SoilViewProgram& operator=(const SoilViewProgram&) = delete;

    // A new document of the model in a frame showing the view, the frame
    // filling the main frame.
    CVrkAlfaFormView* Open(SoilView view, int model);
    CVrkAlfaFormView* Open(CRuntimeClass* view, int model);
    CSoilViewDoc* Document() { return m_doc; }
    CQvGeotekKjor* Run() { return m_doc->Run(); }
    CQvMDIFrameWnd* MainFrame() { return m_main; }

    CSoilViewApp m_app;
    CQvMDIFrameWnd* m_main = nullptr;
    CSoilViewDoc* m_doc = nullptr;

private:
    // The view of the new document, its frame maximised; null without one.
    CVrkAlfaFormView* ShowView();
};

class CSoilUiFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CSoilUiFrame)
public:
    CHelpDockingWnd& GetHelpPaneWindow() { return m_wndHelpPane; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    CHelpDockingWnd m_wndHelpPane;

    DECLARE_MESSAGE_MAP()
};

// The program's module, texts, resources and colours; its one document
// template; a model command opens a new document of that model.
class CSoilUiApp : public CVrkWinApp, public ISoilNewDocument {
public:
    CSoilUiApp();

    BOOL CreateMainFrame() override;
    COLORREF GetDefaultColor(int index) const override;
    COLORREF GetUiColor1() const override { return GetTableColor(0); }
    COLORREF GetUiColor2() const override { return GetTableColor(8); }
    COLORREF GetUiColor3() const override { return GetTableColor(14); }
    COLORREF GetUiColor4() const override { return GetTableColor(14); }
    COLORREF GetUiColor5() const override { return GetTableColor(17); }

    int GetNewModel() const override { return m_newModel; }
    const CString& GetNewTitle() const override { return m_newTitle; }
    void SetNewDocument(int model, LPCTSTR title) override;

protected:
    void RegisterTemplates() override;
    void RegisterDocumentTypes() override {}

    void OnModelCommand(UINT id);

    int m_newModel = -1;
    CString m_newTitle;

    DECLARE_MESSAGE_MAP()
};

using SoilProgram = SoilWorkspaceTest<CSoilUiApp, CSoilUiFrame>;
