#include "framework/ui/CHelpAllView.h"

#include "framework/app/CQvWinApp.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/CRect.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/window/WinMessages.h"

IMPLEMENT_DYNAMIC(CHelpAllView, CQvFormView)
IMPLEMENT_DYNCREATE(CHelpGraphicView, CHelpAllView)
IMPLEMENT_DYNCREATE(CHelpAlfaCView, CHelpAllView)
IMPLEMENT_DYNCREATE(CHelpAlfaVView, CHelpAllView)

BEGIN_MESSAGE_MAP(CHelpAllView, CQvFormView)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CHelpGraphicView, CHelpAllView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The text window fills a view more than this high.
constexpr int kLeastHeight = 10;

} // namespace

CHelpAllView::CHelpAllView() : CQvFormView(IDD_QV_HELP_ROW, FALSE) {}

CHelpDockingWnd* CHelpAllView::GetHelpPane() const
{
    CWnd* splitter = GetParent();
    return splitter ? DynamicDowncast<CHelpDockingWnd>(splitter->GetParent()) : nullptr;
}

void CHelpAllView::OnPaint()
{
    {
        CPaintDC dc(this);
        OnPrepareDC(&dc);
        OnDraw(&dc);
    }
    CHelpDockingWnd* pane = GetHelpPane();
    if (CTegneInfo* info = pane ? pane->GetDescription() : nullptr)
        ShowContent(info);
    else
        ClearContent();
}

void CHelpAllView::ClearContent()
{
    CWnd* text = GetTextWindow();
    if (!text)
        return;
    CString shown;
    text->GetWindowText(shown);
    if (!shown.IsEmpty())
        text->SetWindowText("");
}

void CHelpAllView::OnSize(UINT nType, int cx, int cy)
{
    // A row's content is made to its size: the sketch is drawn to the
    // row and the text window fills it, wrapping its text to the width.
    // The row's form template (100 x 40 dialog units, wider than a
    // narrow pane) is no content, and the scroll size follows the row so
    // that no scroll bar stands over an empty or fitting row.
    if (cx > 0 && cy > 0)
        SetScrollSizes(MM_TEXT, CSize(cx, cy));
    CQvFormView::OnSize(nType, cx, cy);
    // Scroll bars that went with the new scroll size have resized the row
    // again inside this call: the text window takes the row's size now.
    CRect client;
    GetClientRect(&client);
    CWnd* text = GetTextWindow();
    if (text && client.Height() > kLeastHeight)
        text->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH CHelpAllView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CQvMDIFrameWnd* main = CQvMDIFrameWnd::GetMainFrame();
    if (nCtlColor == CTLCOLOR_STATIC && pWnd != this && main) {
        if (const HBRUSH brush = main->GetHelpTextBrush()) {
            pDC->SetBkMode(TRANSPARENT);
            return brush;
        }
    }
    return CQvFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CHelpGraphicView::ShowContent(CTegneInfo* info)
{
    if (CWnd* text = GetTextWindow(); text && (text->GetStyle() & WS_VISIBLE))
        text->ShowWindow(SW_HIDE);
    // The row is the help window's colour, like the rows of text: a
    // description without a sketch leaves it so, and no empty box shows.
    FillBackground();
    info->Draw(this);
}

void CHelpGraphicView::ClearContent()
{
    FillBackground();
}

void CHelpGraphicView::FillBackground()
{
    if (const CQvWinApp* app = QvGetApp()) {
        CRect client;
        GetClientRect(&client);
        CClientDC dc(this);
        dc.FillSolidRect(&client, app->GetUiColor5());
    }
}

void CHelpGraphicView::OnSize(UINT nType, int cx, int cy)
{
    CHelpAllView::OnSize(nType, cx, cy);
    Invalidate();
    UpdateWindow();
}

void CHelpAlfaCView::ShowContent(CTegneInfo* info)
{
    info->ShowHelpText(GetTextWindow());
}

void CHelpAlfaVView::ShowContent(CTegneInfo* info)
{
    info->ShowTitle(GetTextWindow());
}
