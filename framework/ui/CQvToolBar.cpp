/*
 * Lets a tool bar act as the form its bound controls expect. The controls send their framework
 * messages to the bar, and nearly every handler hands the request to the one form data object,
 * which holds the wrapped controls and the committing and modified flags. Grid events take another
 * path, through OnCmdMsg. When the window is destroyed, the form data releases the controls before
 * the base class does its own part.
 */
#include "framework/ui/CQvToolBar.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvDialog.h"
#include "framework/ui/UiResources.h"
#include "platform/base/MessageBox.h"

IMPLEMENT_DYNAMIC(CQvToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CQvToolBar, CToolBar)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_QV_REBIND, OnRebind)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_SUBCLASSCONTROL, OnSubclassControl)
    ON_MESSAGE(WM_QV_COMMITQUERY, OnCommitQuery)
    ON_MESSAGE(WM_QV_ISCOMMITTING, OnIsCommitting)
    ON_MESSAGE(WM_QV_ISMODIFIED, OnIsModified)
    ON_MESSAGE(WM_QV_SETMODIFIED, OnSetModified)
    ON_MESSAGE(WM_QV_BEEP, OnBeep)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnControlFocus)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnCalcStateChanged)
    ON_MESSAGE(WM_QV_REGISTERCALCMASK, OnRegisterCalcMask)
    ON_MESSAGE(WM_QV_REPLACESOURCE, OnLayoutNotice)
    ON_MESSAGE(WM_QV_SOURCEDISCONNECTED, OnLayoutNotice)
END_MESSAGE_MAP()

CQvToolBar::CQvToolBar()
{
    // Done in the constructor, so the framework's resources are registered before the bar has a
    // window or controls.
    RegisterFrameworkUiResources();
}

CQvToolBar::~CQvToolBar()
{
    // The controls go while the bar still answers them.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CQvToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CToolBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CQvToolBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // An event of a grid control (notification code -2) goes to the grid.
    if (nCode == -2) {
        // Without a target for this id, or when the grid does not handle the event, it goes on to
        // the base class like any other command.
        if (auto* grid = dynamic_cast<CCmdTarget*>(m_formData.FindEventTarget(static_cast<int>(nID)))) {
            if (grid->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
                return TRUE;
        }
    }
    return CToolBar::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CQvToolBar::OnDestroy()
{
    // Must come before the base handler, while the bar is still in the middle of its own
    // destruction and the wrappers can let go of their controls.
    m_formData.ReleaseControls();
    CToolBar::OnDestroy();
}

LRESULT CQvToolBar::OnRebind(WPARAM, LPARAM)
{
    m_formData.BroadcastReset();
    return 0;
}

LRESULT CQvToolBar::OnReload(WPARAM, LPARAM)
{
    m_formData.BroadcastUpdate();
    return 0;
}

LRESULT CQvToolBar::OnSubclassControl(WPARAM wParam, LPARAM lParam)
{
    // wParam holds the control's id and lParam its window handle; the object made for it goes back
    // as the message's answer, so the sender has to cast it.
    return reinterpret_cast<LRESULT>(
        m_formData.CreateControlObject(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), static_cast<int>(wParam)));
}

LRESULT CQvToolBar::OnCommitQuery(WPARAM, LPARAM lParam)
{
    // Here lParam is a CWnd pointer, not a window handle as in OnSubclassControl.
    return m_formData.SendCommitQuery(reinterpret_cast<CWnd*>(lParam));
}

LRESULT CQvToolBar::OnIsCommitting(WPARAM, LPARAM)
{
    return m_formData.HasFlag(QV_FORM_COMMITTING) ? 1 : 0;
}

LRESULT CQvToolBar::OnIsModified(WPARAM, LPARAM)
{
    return m_formData.HasFlag(QV_FORM_MODIFIED) ? 1 : 0;
}

LRESULT CQvToolBar::OnSetModified(WPARAM wParam, LPARAM)
{
    // Any wParam other than 0 sets the flag, 0 clears it; OnIsModified reads the same flag.
    m_formData.SetFlag(QV_FORM_MODIFIED, wParam != 0);
    return 0;
}

LRESULT CQvToolBar::OnBeep(WPARAM, LPARAM)
{
    // This value asks Windows for the simple beep rather than a sound from the sound scheme.
    MessageBeep(0xFFFFFFFF);
    return 1;
}

LRESULT CQvToolBar::OnControlFocus(WPARAM wParam, LPARAM lParam)
{
    CQvDialog::ShowStatusMessage(wParam, lParam);
    return 0;
}

LRESULT CQvToolBar::OnCalcStateChanged(WPARAM wParam, LPARAM)
{
    m_formData.BroadcastNotify(static_cast<int>(wParam));
    return 0;
}

LRESULT CQvToolBar::OnRegisterCalcMask(WPARAM wParam, LPARAM)
{
    m_formData.AddCalcMask(static_cast<DWORD>(wParam));
    return 0;
}

// Serves both the replaced and the disconnected source notices: the bar takes no action on them
// and answers 0.
LRESULT CQvToolBar::OnLayoutNotice(WPARAM, LPARAM)
{
    return 0;
}
