/*
 * Sets up the application and main frame that the window tests run in. The constructor registers
 * the texts and resources and makes the member m_program the current program, while two overrides
 * supply the document templates and the frame. The destructor withdraws m_program, so that the
 * current program never points into a destroyed application.
 */
#include "PunchProgram.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/model/IGjenProgram.h"
#include "programs/qvpunch/ui/PunchStringTables.h"

IMPLEMENT_DYNCREATE(CPunchUiFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CPunchUiFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CPunchUiFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1 || !CreateStatusBar())
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    // A pane that cannot be created does not stop the frame from opening; it is just not set as
    // the help pane.
    if (CreateDockedHelpPane(m_wndHelpPane, IDW_QP_HELP_PANE, LoadStringText(IDS_QP_HELP_PANE_TITLE)))
        SetHelpPane(&m_wndHelpPane);
    return 0;
}

CPunchUiApp::CPunchUiApp() : CVrkWinApp(QP_MODULE_ID, QP_NORM_ID, QP_APP_FLAGS)
{
    RegisterPunchStringTables();
    SetProgramVersion(QP_PROGRAM_VERSION);
    RegisterPunchResources();
    m_nColorCount = QP_LAYER_COUNT;
    m_nColorNameId = static_cast<int>(IDS_QP_FIRST_COLOR_NAME);
    SetGjenProgram(&m_program);
}

CPunchUiApp::~CPunchUiApp()
{
    // A program set by someone else in the meantime stays in place.
    if (GetGjenProgram() == &m_program)
        SetGjenProgram(nullptr);
}

void CPunchUiApp::RegisterTemplates()
{
    AddDocTemplate(new CQvMultiDocTemplate(IDR_GJENTYPE, RUNTIME_CLASS(CQvPunchDoc), RUNTIME_CLASS(CGjen3WaySplitter),
                                           RUNTIME_CLASS(CGjenTreeControlView)));
    AddDocTemplate(new CQvMultiDocTemplate(IDR_GRAFISK, RUNTIME_CLASS(CQvPunchDoc), RUNTIME_CLASS(CGjenGrafiskFrame),
                                           RUNTIME_CLASS(CGjenGrafiskView)));
}

BOOL CPunchUiApp::CreateMainFrame()
{
    return LoadMainFrame(new CPunchUiFrame, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW);
}
