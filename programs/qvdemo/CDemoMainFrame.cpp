#include "programs/qvdemo/CDemoMainFrame.h"

#include "framework/app/CVrkDocument.h"
#include "platform/base/StandardIds.h"

IMPLEMENT_DYNCREATE(CDemoMainFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CDemoMainFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};

} // namespace

int CDemoMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateStatusBar(kIndicators, sizeof kIndicators / sizeof kIndicators[0]))
        return -1;
    return 0;
}

void CDemoMainFrame::OnClose()
{
    if (CVrkDocument::GetRunningCalculations() == 0)
        SaveWindowPlacement();
    CQvMDIFrameWnd::OnClose();
}
