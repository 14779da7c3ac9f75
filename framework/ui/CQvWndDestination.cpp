/*
 * Turns each model notice into one synchronous window message with the notice's data in LPARAM;
 * the window's answer is not used.
 */
#include "framework/ui/CQvWndDestination.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvUpdateData.h"
#include "platform/window/CWnd.h"

IMPLEMENT_DYNAMIC(CQvWndDestination, CQvDataDestination)

CObject* CQvWndDestination::GetTarget()
{
    return m_pWnd;
}

LRESULT CQvWndDestination::Send(UINT message, LPARAM lParam)
{
    // A null window object, a window not yet created and a destroyed handle all end in 0 with
    // nothing sent.
    HWND hWnd = m_pWnd ? m_pWnd->GetSafeHwnd() : nullptr;
    return IsWindow(hWnd) ? ::SendMessage(hWnd, message, 0, lParam) : 0;
}

void CQvWndDestination::OnChange(CQvDataCell& cell)
{
    // A local is enough, since SendMessage returns only when the handler is done.
    CQvUpdateData data(cell, this);
    Send(WM_QV_FIELDCHANGED, reinterpret_cast<LPARAM>(&data));
}

void CQvWndDestination::OnRecordInserted(CQvRecordRow& row)
{
    Send(WM_QV_RECORDINSERTED, reinterpret_cast<LPARAM>(&row));
}

void CQvWndDestination::OnRecordsRemoved(CQvRecordRange& range)
{
    Send(WM_QV_RECORDSREMOVED, reinterpret_cast<LPARAM>(&range));
}

void CQvWndDestination::OnSelectionChanged(CQvSelectRange& selection)
{
    Send(WM_QV_SELECTIONCHANGED, reinterpret_cast<LPARAM>(&selection));
}

void CQvWndDestination::OnSourceNotify(LPARAM argument)
{
    Send(WM_QV_SOURCENOTIFY, argument);
}
