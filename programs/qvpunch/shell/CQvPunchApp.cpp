/*
 * Sets up the program and ties its documents to their windows. The constructor registers texts,
 * resources and clipboard formats and publishes the program object that the model reaches through
 * GetGjenProgram; the destructor withdraws it. Two templates then open the same document class in
 * different frames, one with the tree view and one with the graphic view.
 */
#include "programs/qvpunch/shell/CQvPunchApp.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/StartupAfterFirstPaint.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/ui/CGjenTreeControlView.h"
#include "programs/qvpunch/shell/CMainFrame.h"
#include "programs/qvpunch/ui/CPunchProgram.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchStringTables.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/IGjenProgram.h"
#include "programs/qvpunch/model/PunchClipboard.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CQvPunchApp, CVrkWinApp)

namespace {

// The main frame's styles: an overlapped window with the document's name
// in its title.
constexpr DWORD kMainFrameStyle = 0xCF8000;

// The order is the index that GetPunchFormat takes, so moving an entry changes which format a
// caller gets.
const char* const kFormats[] = {QP_FORMAT_MATERIAL, QP_FORMAT_GEOMETRY, QP_FORMAT_REINFORCEMENT, QP_FORMAT_FORCES};

} // namespace

CQvPunchApp* PunchApp()
{
    return dynamic_cast<CQvPunchApp*>(AfxGetApp());
}

CQvPunchApp::CQvPunchApp()
    : CVrkWinApp(QP_MODULE_ID, QP_NORM_ID, QP_APP_FLAGS), m_pProgram(std::make_unique<CPunchProgram>())
{
    // The string tables have to be registered before the document name is loaded further down.
    RegisterPunchStringTables();
    SetProgramVersion(QP_PROGRAM_VERSION);
    RegisterPunchResources();
    m_nColorCount = QP_LAYER_COUNT;
    m_nColorNameId = static_cast<int>(IDS_QP_FIRST_COLOR_NAME);
    m_nProgramValue = static_cast<int>(IDS_QP_FIRST_COLOR_NAME);
    for (const char* format : kFormats)
        (void)PunchClipboardFormat(format);
    m_strDocumentName = LoadStringText(IDS_QP_DOCUMENT_NAME);
    SetGjenProgram(m_pProgram.get());
}

CQvPunchApp::~CQvPunchApp()
{
    // Withdrawn before the member is destroyed, so that no dangling pointer stays behind. The
    // comparison leaves a program set by someone else in place.
    if (GetGjenProgram() == m_pProgram.get())
        SetGjenProgram(nullptr);
}

UINT CQvPunchApp::GetSplashBitmap() const
{
    return IDB_SPLASH;
}

COLORREF CQvPunchApp::GetDefaultColor(int index) const
{
    return PunchDefaultLayerColour(index);
}

COLORREF CQvPunchApp::GetColor(int kind) const
{
    // A kind outside the table falls back to the colour of layer 0, so -1 and QP_LAYER_COUNT both
    // give that one.
    return GetTableColor(kind >= 0 && kind < QP_LAYER_COUNT ? kind : 0);
}

UINT CQvPunchApp::GetPunchFormat(int index) const
{
    // 0 means no format: with four names, the indexes 0 to 3 are valid and 4 gives 0.
    return index >= 0 && index < static_cast<int>(std::size(kFormats)) ? PunchClipboardFormat(kFormats[index]) : 0;
}

// Start-up.

UINT CQvPunchApp::GetRegistryKeyId() const
{
    return IDS_QP_REGISTRY_KEY;
}

int CQvPunchApp::ExitInstance()
{
    return CVrkWinApp::ExitInstance();
}

void CQvPunchApp::RegisterTemplates()
{
    m_pMainTemplate = new CQvMultiDocTemplate(IDR_GJENTYPE, RUNTIME_CLASS(CQvPunchDoc), RUNTIME_CLASS(CGjen3WaySplitter),
                                              RUNTIME_CLASS(CGjenTreeControlView));
    AddDocTemplate(m_pMainTemplate);
    m_pGraphicTemplate = new CQvMultiDocTemplate(IDR_GRAFISK, RUNTIME_CLASS(CQvPunchDoc),
                                                 RUNTIME_CLASS(CGjenGrafiskFrame), RUNTIME_CLASS(CGjenGrafiskView));
    AddDocTemplate(m_pGraphicTemplate);
}

BOOL CQvPunchApp::CreateMainFrame()
{
    auto* frame = new CMainFrame;
    if (!LoadMainFrame(frame, IDR_MAINFRAME, kMainFrameStyle))
        return FALSE;
    // The placement is restored after loading, because it needs the window to exist.
    frame->RestoreWindowPlacement();
    return TRUE;
}

void CQvPunchApp::RegisterDocumentTypes()
{
    RegisterShellFileTypesAfterMainWindowPainted();
}
