/*
 * Reports a child frame to the application ahead of the base class's activation, and lets the main
 * frame's current arrange command decide how position changes are taken.
 */
#include "framework/ui/CQvMDIChildWnd.h"

#include "framework/app/CQvWinApp.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/window/WinMessages.h"

IMPLEMENT_DYNCREATE(CQvMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CQvMDIChildWnd, CMDIChildWnd)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

void CQvMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (CQvWinApp* app = QvGetApp())
        app->OnChildActivate(this, nCmdShow);
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

void CQvMDIChildWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CMDIChildWnd::OnWindowPosChanging(lpwndpos);
    const CQvMDIFrameWnd* main = CQvMDIFrameWnd::GetMainFrame();
    // The command is non-zero only while OnArrangeCommand runs, so other moves keep their flags.
    if (lpwndpos && main && main->GetArrangeCommand() == ID_WINDOW_CASCADE)
        lpwndpos->flags = SWP_NOSIZE;
}
