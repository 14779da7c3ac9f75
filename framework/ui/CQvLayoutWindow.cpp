#include "framework/ui/CQvLayoutWindow.h"

#include "platform/dialog/CDialog.h"
#include "platform/window/CControlBar.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CTreeView.h"
#include "platform/window/CView.h"

CWnd* CQvLayoutWindow::WindowOfControl(CWnd* control)
{
    CWnd* parent = control ? control->GetParent() : nullptr;
    const bool parentTakesMessages =
        parent && (parent->IsKindOf(RUNTIME_CLASS(CView)) || parent->IsKindOf(RUNTIME_CLASS(CDialog)) ||
                   parent->IsKindOf(RUNTIME_CLASS(CControlBar)) || parent->IsKindOf(RUNTIME_CLASS(CTreeView)) ||
                   parent->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    return parentTakesMessages ? parent : control;
}

void CQvLayoutWindow::SetFromControl(CWnd* control)
{
    SetWindow(WindowOfControl(control));
}

void CQvLayoutWindow::SetWindow(CWnd* window)
{
    m_hWnd = window ? window->GetSafeHwnd() : nullptr;
}

CWnd* CQvLayoutWindow::GetWnd() const
{
    return m_hWnd && IsWindow(m_hWnd) ? CWnd::FromHandlePermanent(m_hWnd) : nullptr;
}

LRESULT CQvLayoutWindow::SendLayoutMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd && IsWindow(m_hWnd) ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0;
}
