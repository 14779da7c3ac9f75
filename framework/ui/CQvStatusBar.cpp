/*
 * Shortens a text set by WM_SETTEXT before the base bar shows it.
 */
#include "framework/ui/CQvStatusBar.h"

#include "platform/base/CString.h"

IMPLEMENT_DYNCREATE(CQvStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CQvStatusBar, CStatusBar)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

LRESULT CQvStatusBar::OnSetText(WPARAM wParam, LPARAM lParam)
{
    // A null text counts as empty.
    CString text(lParam ? reinterpret_cast<LPCTSTR>(lParam) : "");
    const int lineFeed = text.ReverseFind('\n');
    // "Open\nOpen file" shows "Open"; a text without a line feed stays whole.
    if (lineFeed >= 0)
        text = text.Left(lineFeed);
    return CStatusBar::OnSetText(wParam, reinterpret_cast<LPARAM>(text.c_str()));
}
