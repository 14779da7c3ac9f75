// A small geotechnics program for the tests of the soil and material views:
// an application of the program's module, its main frame, and a document
// template per view, whose new document takes the model the test names and
// opens in a child frame that shows the view.
#pragma once

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "framework/ui/CVrkAlfaFormView.h"
#include "platform/testsupport/FormControls.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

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
