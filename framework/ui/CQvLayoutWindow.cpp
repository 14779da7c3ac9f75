/*
 * Finds the window that gets a table layout's messages and sends them to it. SetFromControl picks
 * the window through WindowOfControl, while OfWindow keeps one shared object per handle. Both ways
 * end in m_hWnd, which GetWnd and SendLayoutMessage test afresh at each use.
 */
#include "framework/ui/CQvLayoutWindow.h"

#include "framework/model/CQvSpreadInfo.h"
#include "platform/dialog/CDialog.h"
#include "platform/window/CControlBar.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CTreeView.h"
#include "platform/window/CView.h"

#include <map>
#include <memory>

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
    // Only a window with a permanent CWnd is found, so this can be null while SendLayoutMessage,
    // which needs just the handle, still reaches the window.
    return m_hWnd && IsWindow(m_hWnd) ? CWnd::FromHandlePermanent(m_hWnd) : nullptr;
}

LRESULT CQvLayoutWindow::SendLayoutMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd && IsWindow(m_hWnd) ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0;
}

CQvLayoutWindow* CQvLayoutWindow::OfWindow(CWnd* window)
{
    HWND hWnd = window ? window->GetSafeHwnd() : nullptr;
    if (!hWnd)
        return nullptr;
    // Held by handle: a handle used again by a later window stands for that
    // window, as the handle itself does.
    static std::map<HWND, std::unique_ptr<CQvLayoutWindow>> windows;
    // The first request inserts an empty entry, filled below. The object itself lives on the heap,
    // so pointers handed out stay valid as the map grows.
    std::unique_ptr<CQvLayoutWindow>& entry = windows[hWnd];
    if (!entry) {
        entry = std::make_unique<CQvLayoutWindow>();
        entry->m_hWnd = hWnd;
    }
    return entry.get();
}

CWnd* CQvLayoutWindow::WindowOfLayout(const CQvSpreadInfo* layout)
{
    // Null too for a layout window of another class.
    const auto* window = layout ? dynamic_cast<const CQvLayoutWindow*>(layout->GetWindow()) : nullptr;
    return window ? window->GetWnd() : nullptr;
}
