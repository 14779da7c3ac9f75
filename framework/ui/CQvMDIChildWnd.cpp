#include "framework/ui/CQvMDIChildWnd.h"

#include "framework/app/CQvWinApp.h"

IMPLEMENT_DYNCREATE(CQvMDIChildWnd, CMDIChildWnd)

void CQvMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (CQvWinApp* app = QvGetApp())
        app->OnChildActivate(this, nCmdShow);
    CMDIChildWnd::ActivateFrame(nCmdShow);
}
