/*
 * Starts the application and keeps one document count per element type. The constructor registers
 * string tables and resources; InitInstance then adds the document template, shows the main frame
 * and opens a first frame corner. Each menu command for a new element ends in NewDocument, which
 * raises a count, leaves the type in g_nNewElementType and has the template open an empty
 * document.
 */
#include "RozezudProgram.h"

#include "platform/app/CMultiDocTemplate.h"
#include "platform/base/StandardIds.h"
#include "platform/window/FrameLoading.h"
#include "programs/rozezud/ui/CInputFrame.h"
#include "programs/rozezud/ui/CInputView.h"
#include "programs/rozezud/ui/RozezudIds.h"
#include "programs/rozezud/ui/RozezudResources.h"
#include "programs/rozezud/ui/RozezudStringTables.h"

#include <iterator>

namespace {

constexpr UINT kIndicators[] = {ID_SEPARATOR};
constexpr UINT kRecentFiles = 4;

} // namespace

IMPLEMENT_DYNCREATE(CRozezudUiFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CRozezudUiFrame, CMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CRozezudUiFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from the creation handler makes Windows abandon the window, so a frame without
    // its status bar is not kept.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    return 0;
}

BEGIN_MESSAGE_MAP(CRozezudUiApp, CWinApp)
    ON_COMMAND(ID_NEW_CORBEL, OnNewCorbel)
    ON_COMMAND(ID_NEW_FRAME_CORNER, OnNewFrameCorner)
    ON_COMMAND(ID_FILE_NEW, OnNewFrameCorner)
END_MESSAGE_MAP()

CRozezudUiApp::CRozezudUiApp()
{
    // Done in the constructor, so both registrations are in place before InitInstance loads the
    // frame by its resource id.
    RegisterRozezudStringTables();
    RegisterRozezudResources();
}

BOOL CRozezudUiApp::InitInstance()
{
    // The program's profile key, which each test clears, so that no test
    // starts with the recent files or window places of another.
    SetRegistryKey(ROZEZUD_REGISTRY_KEY);
    LoadStdProfileSettings(kRecentFiles);
    m_pDocTemplate = new CMultiDocTemplate(IDR_ROZEZUD_TYPE, RUNTIME_CLASS(CInputDoc), RUNTIME_CLASS(CInputFrame),
                                           RUNTIME_CLASS(CInputView));
    AddDocTemplate(m_pDocTemplate);
    auto* frame = new CRozezudUiFrame;
    if (!LoadFrameOrDelete(frame, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    // Comes last because NewDocument needs m_pDocTemplate, and the document's window needs the
    // main frame. This first frame corner takes number 1.
    OnNewFrameCorner();
    return TRUE;
}

int CRozezudUiApp::GetNewDocumentNumber(int elementType) const
{
    // An element type that is neither of the two gets 0, a number no counted document has.
    if (elementType == ELEMENT_TYPE_CORBEL)
        return m_nCorbelCount;
    return elementType == ELEMENT_TYPE_FRAME_CORNER ? m_nFrameCornerCount : 0;
}

void CRozezudUiApp::NewDocument(int elementType)
{
    // The count goes up and the type is set before the document opens, so a number asked for
    // during opening already includes it.
    ++(elementType == ELEMENT_TYPE_CORBEL ? m_nCorbelCount : m_nFrameCornerCount);
    g_nNewElementType = elementType;
    m_pDocTemplate->OpenDocumentFile(nullptr);
}
