/*
 * Builds small geotechnics programs in which the tests open real windows. SoilViewProgram
 * registers texts and menus, creates the main frame, and on Open asks its application for a new
 * document, returning the first view once messages have been pumped. The model travels through the
 * static CSoilViewDoc::s_newModel, which must be set before the template opens the document,
 * because OnNewDocument reads it there. CSoilUiApp follows the same pattern with members: a model
 * command stores model and title, then opens the new document.
 */
#include "SoilViewProgram.h"

#include "framework/app/CQvWinApp.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsoil/ui/CBMatGeotView.h"
#include "programs/qvsoil/ui/CGJordStotteView.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotTreeControlView.h"
#include "programs/qvsoil/ui/SoilColours.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilShellResources.h"
#include "programs/qvsoil/ui/SoilStringTables.h"
#include "programs/qvsoil/ui/SoilViewResources.h"

IMPLEMENT_DYNCREATE(CSoilViewDoc, CVrkDocument)
IMPLEMENT_DYNCREATE(CSoilUiFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CSoilUiFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSoilUiApp, CVrkWinApp)
    ON_COMMAND_RANGE(ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_STRIP, OnModelCommand)
END_MESSAGE_MAP()

namespace {

// Each of these ids keys both a text in kTexts and a menu that SoilViewProgram registers, so a new
// id needs an entry in both places.
constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT IDR_WALL_TYPE = 3;
constexpr UINT IDR_FOOTING_TYPE = 4;
constexpr UINT IDR_MATERIAL_TYPE = 5;
constexpr UINT IDR_MEMBER_TYPE = 6;

// Newlines split a type's text into the template's fields: "\ngeo\nGeo" gives an empty window
// title, geo as the base name of new documents and Geo as the name of the type.
const StringTableEntry kTexts[] = {
    {AFX_IDS_APP_TITLE, "Geoteknikk"},
    {IDR_MAINFRAME, "Geoteknikk"},
    {IDR_WALL_TYPE, "\ngeo\nGeo"},
    {IDR_FOOTING_TYPE, "\ngeo\nGeo"},
    {IDR_MATERIAL_TYPE, "\ngeo\nGeo"},
    {IDR_MEMBER_TYPE, "\ngeo\nGeo"},
};

const MenuTemplateItem kMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny"},
};

const UINT kIndicators[] = {ID_SEPARATOR};

} // namespace

int CSoilViewDoc::s_newModel = 0;

// The run record gets its document before it is initialised, and becomes the root last. Run()
// casts the root without a check, so the root must stay a CQvGeotekKjor.
CSoilViewDoc::CSoilViewDoc()
{
    auto* run = new CQvGeotekKjor;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

BOOL CSoilViewDoc::OnNewDocument()
{
    if (!CVrkDocument::OnNewDocument())
        return FALSE;
    // The model is set before the frame opens, so the view is created on the chosen model's soils.
    // Clearing the undo list and the modified flag keeps this set-up from counting as an edit.
    Run()->SetModel(s_newModel);
    GetUndoList()->Clear();
    SetModifiedFlag(FALSE);
    return OpenNewFrame();
}

// The order of the templates must match the enumerators of SoilView, since NewDocument uses the
// enumerator as an index: Wall is 0, Footing 1 and Material 2.
CSoilViewApp::CSoilViewApp() : CVrkWinApp(8, 1, QV_APP_STATUS_TEXTS)
{
    SetUserInitials("KLNX");
    const std::pair<UINT, CRuntimeClass*> templates[] = {
        {IDR_WALL_TYPE, RUNTIME_CLASS(CGJordStotteView)},
        {IDR_FOOTING_TYPE, RUNTIME_CLASS(CGJordFundView)},
        {IDR_MATERIAL_TYPE, RUNTIME_CLASS(CBMat2GeotView)},
    };
    for (const auto& [id, view] : templates) {
        auto* docTemplate =
            new CQvMultiDocTemplate(id, RUNTIME_CLASS(CSoilViewDoc), RUNTIME_CLASS(CQvMDIChildWnd), view);
        AddDocTemplate(docTemplate);
        m_templates.push_back(docTemplate);
    }
}

CSoilViewDoc* CSoilViewApp::NewDocument(SoilView view, int model)
{
    CSoilViewDoc::s_newModel = model;
    return static_cast<CSoilViewDoc*>(m_templates[static_cast<std::size_t>(view)]->OpenDocumentFile(nullptr));
}

CSoilViewDoc* CSoilViewApp::NewDocument(CRuntimeClass* view, int model)
{
    CQvMultiDocTemplate* docTemplate = nullptr;
    // A class is added only when this search fails, so it stands here at most once and a second
    // document of the same view reuses its template.
    for (const auto& [shown, made] : m_viewTemplates) {
        if (shown == view)
            docTemplate = made;
    }
    if (!docTemplate) {
        docTemplate =
            new CQvMultiDocTemplate(IDR_MEMBER_TYPE, RUNTIME_CLASS(CSoilViewDoc), RUNTIME_CLASS(CQvMDIChildWnd), view);
        AddDocTemplate(docTemplate);
        m_viewTemplates.emplace_back(view, docTemplate);
    }
    CSoilViewDoc::s_newModel = model;
    return static_cast<CSoilViewDoc*>(docTemplate->OpenDocumentFile(nullptr));
}

// Texts and menus are registered before LoadFrame, which looks them up by id. The main window is
// handed to the application before any document opens, because child frames are created inside it.
SoilViewProgram::SoilViewProgram()
{
    RegisterSoilViewResources();
    CStringTableRegistry::Register(kTexts);
    RegisterMenuResource(IDR_MAINFRAME, kMenu);
    RegisterMenuResource(IDR_WALL_TYPE, kMenu);
    RegisterMenuResource(IDR_FOOTING_TYPE, kMenu);
    RegisterMenuResource(IDR_MATERIAL_TYPE, kMenu);
    RegisterMenuResource(IDR_MEMBER_TYPE, kMenu);
    m_app.InitApplication();
    m_main = new CQvMDIFrameWnd;
    m_main->LoadFrame(IDR_MAINFRAME);
    m_main->CreateStatusBar(kIndicators, 1);
    m_app.m_pMainWnd = m_main;
    m_main->MoveWindow(0, 0, 1000, 760);
    m_main->ShowWindow(SW_SHOW);
    PumpMessages();
}

SoilViewProgram::~SoilViewProgram()
{
    // Documents close while the main frame still exists, as their child frames live in it.
    if (m_app.m_pMainWnd) {
        m_app.CloseAllDocuments(FALSE);
        m_app.m_pMainWnd->DestroyWindow();
    }
    PumpMessages();
    CStringTableRegistry::Unregister(kTexts);
}

CVrkAlfaFormView* SoilViewProgram::Open(SoilView view, int model)
{
    m_doc = m_app.NewDocument(view, model);
    return ShowView();
}

CVrkAlfaFormView* SoilViewProgram::Open(CRuntimeClass* view, int model)
{
    m_doc = m_app.NewDocument(view, model);
    return ShowView();
}

// Gives null when no document was made or when its first view is not a CVrkAlfaFormView. Messages
// are pumped once before the view is fetched and again after maximising, so the caller meets a
// settled layout.
CVrkAlfaFormView* SoilViewProgram::ShowView()
{
    if (!m_doc)
        return nullptr;
    PumpMessages();
    POSITION pos = m_doc->GetFirstViewPosition();
    auto* form = dynamic_cast<CVrkAlfaFormView*>(m_doc->GetNextView(pos));
    if (form && form->GetParentFrame())
        form->GetParentFrame()->ShowWindow(SW_SHOWMAXIMIZED);
    PumpMessages();
    return form;
}

int CSoilUiFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from OnCreate makes the creation of the window fail. The help pane further down
    // is treated more mildly: without it the frame still opens, just with no pane set.
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1 || !CreateStatusBar())
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    m_wndHelpPane.SetBarWidth(QVSOIL_HELP_PANE_WIDTH);
    if (CreateDockedHelpPane(m_wndHelpPane, IDW_QVSOIL_HELP_PANE, nullptr))
        SetHelpPane(&m_wndHelpPane);
    return 0;
}

CSoilUiApp::CSoilUiApp() : CVrkWinApp(QVSOIL_MODULE_ID, 1, 4)
{
    RegisterSoilStringTables();
    RegisterSoilShellResources();
    SetProgramVersion(QVSOIL_VERSION);
    m_nColorCount = QVSOIL_COLOUR_COUNT;
    m_nColorNameId = IDS_QVSOIL_FIRST_COLOR;
}

COLORREF CSoilUiApp::GetDefaultColor(int index) const
{
    return SoilDefaultColour(index);
}

void CSoilUiApp::SetNewDocument(int model, LPCTSTR title)
{
    m_newModel = model;
    m_newTitle = title;
}

void CSoilUiApp::RegisterTemplates()
{
    AddDocTemplate(new CQvMultiDocTemplate(IDR_QVSOIL_TYPE, RUNTIME_CLASS(CQvSoilDoc), RUNTIME_CLASS(CGeot3WaySplitter),
                                           RUNTIME_CLASS(CGeotTreeControlView)));
}

BOOL CSoilUiApp::CreateMainFrame()
{
    return LoadMainFrame(new CSoilUiFrame, IDR_QVSOIL_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
}

void CSoilUiApp::OnModelCommand(UINT id)
{
    // The commands are numbered in the order of the models, so the distance from the first command
    // is the model: ID_QVSOIL_MODEL_WALL gives 0 and the next id 1. The message map's range keeps
    // the result from going negative. The model must be stored before OnFileNew, which starts the
    // new document.
    const int model = static_cast<int>(id - ID_QVSOIL_MODEL_WALL);
    SetNewDocument(model, SoilModelTitle(model));
    OnFileNew();
}
