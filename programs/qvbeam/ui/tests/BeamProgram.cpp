/*
 * Runs the documents and windows of the beam program inside a test process. Constructing the
 * application registers the texts, templates and menus that the frame and the document template
 * look up by id, so this must come before any window is made; destroying it removes its texts
 * again. The main frame adds a status bar and a help pane to the base frame. A new document may
 * first ask for a model, and content left for it is handed over once.
 */
#include "BeamProgram.h"

#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNCREATE(CBeamUiFrame, CBjelkeMainFrame)

BEGIN_MESSAGE_MAP(CBeamUiFrame, CBjelkeMainFrame)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// The main frame's and the document's resources.
constexpr UINT kUiMainFrame = 2;
constexpr UINT kUiDocumentType = 3;
constexpr UINT kUiHelpPane = 0xE820;

const StringTableEntry kUiAppTexts[] = {
    {AFX_IDS_APP_TITLE, "QvBeam"},
    {kUiMainFrame, "QvBeam"},
    {kUiDocumentType, "\nqvdok\nQvBeam"},
    // The program's title, which a bending schedule names.
    {IDS_QB_PROGRAM_TITLE, "Rarizevideza versjon 6.22.0"},
    // The program's settings, where the tests clear them.
    {IDS_BJ_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVBEAM_32"},
};

const MenuTemplateItem kUiMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny"},
};

} // namespace

int CBeamUiFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes Windows give up creating the window, so a frame without its status bar
    // does not come up.
    if (CBjelkeMainFrame::OnCreate(lpCreateStruct) == -1 || !CreateStatusBar())
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    // A help pane that cannot be made is no failure: the frame opens without one.
    if (CreateDockedHelpPane(m_wndHelpPane, kUiHelpPane, "Hjelpeinfo"))
        SetHelpPane(&m_wndHelpPane);
    return 0;
}

CBeamUiApp::CBeamUiApp() : CBjelkeApp(QVB_MODULE_ID, QVB_NORM_ID, QVB_APP_FLAGS)
{
    SetProgramVersion(QVB_PROGRAM_VERSION);
    CStringTableRegistry::RegisterProgram(kUiAppTexts);
    RegisterBeamUiResources();
    RegisterBeamDocumentResources();
    RegisterMenuResource(kUiMainFrame, kUiMenu);
    RegisterMenuResource(kUiDocumentType, kUiMenu);
}

CBeamUiApp::~CBeamUiApp()
{
    CStringTableRegistry::Unregister(kUiAppTexts);
}

UINT CBeamUiApp::GetMainTemplateId() const
{
    return kUiDocumentType;
}

CRuntimeClass* CBeamUiApp::GetDocumentClass() const
{
    return RUNTIME_CLASS(CQvBeamDoc);
}

CRuntimeClass* CBeamUiApp::GetFrameClass() const
{
    return RUNTIME_CLASS(CBetBjelk3WaySplitter);
}

CRuntimeClass* CBeamUiApp::GetViewClass() const
{
    return RUNTIME_CLASS(CQvBetBjelkeTreeCView);
}

BOOL CBeamUiApp::CreateMainFrame()
{
    return LoadMainFrame(new CBeamUiFrame, kUiMainFrame, WS_OVERLAPPEDWINDOW);
}

void CBeamUiApp::GetModuleName(int kind, CString& name) const
{
    if (!CModelDlg::GetBeamModelName(kind, name))
        CBjelkeApp::GetModuleName(kind, name);
}

void CBeamUiApp::NewDocument(BOOL ask)
{
    // Cancelling the model dialog creates no document. The base class gets FALSE because the
    // question has been answered by then.
    if (ask && !CModelDlg::ChooseModel(*this))
        return;
    CBjelkeApp::NewDocument(FALSE);
}

CString CBeamUiApp::TakeNewContent()
{
    // Copied before the member is emptied, so a second call returns an empty string.
    CString content = m_strNewContent;
    m_strNewContent.Empty();
    return content;
}
