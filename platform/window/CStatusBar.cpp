/*
 * Keeps the panes in m_panes and hands that whole list to the native status control whenever it
 * changes, so the list decides and the control only mirrors it. Window text messages are served
 * from the first pane whose id is ID_SEPARATOR. OnUpdateCmdUI walks the other panes with one
 * CStatusCmdUI, which turns a handler's enable, check and text calls into pane styles and text.
 * The window must exist before SetIndicators runs, because text is measured and panes are shown
 * through m_hWnd.
 */
#include "platform/window/CStatusBar.h"

#include "platform/app/CCmdUI.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/ControlBarPeer.h"
#include "platform/base/StringTable.h"

#include <cstring>

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

namespace {

// The update state of a pane: disabled panes show no text, checked ones
// stand out.
class CStatusCmdUI : public CCmdUI {
public:
    explicit CStatusCmdUI(CStatusBar* bar) : m_bar(bar) {}
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        const UINT style = m_bar->GetPaneStyle(static_cast<int>(m_nIndex));
        // Only the disabled bit changes, so a popped-out pane stays popped out when it is enabled
        // again.
        m_bar->SetPaneStyle(static_cast<int>(m_nIndex), bOn ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED));
    }
    void SetCheck(int nCheck) override
    {
        const UINT style = m_bar->GetPaneStyle(static_cast<int>(m_nIndex));
        // Any nonzero check pops the pane out; the value 2 has no look of its own here.
        m_bar->SetPaneStyle(static_cast<int>(m_nIndex), nCheck ? (style | SBPS_POPOUT) : (style & ~SBPS_POPOUT));
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCTSTR lpszText) override { m_bar->SetPaneText(static_cast<int>(m_nIndex), lpszText); }

private:
    CStatusBar* m_bar;
};

} // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    return CreateBar("msctls_statusbar32", nullptr, dwStyle, pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // The old panes are dropped, along with any text and style set on them since.
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane;
        // A null array still makes nIDCount panes, each with id 0.
        pane.id = lpIDArray ? lpIDArray[i] : 0;
        if (pane.id == ID_SEPARATOR) {
            pane.style = SBPS_STRETCH | SBPS_NOBORDERS;
        } else {
            pane.text = LoadStringText(pane.id);
            // The width is measured once, from the string resource. SetPaneText leaves it alone,
            // so a longer text set later keeps this stored width.
            pane.width = PeerTextWidth(m_hWnd, pane.text);
        }
        m_panes.push_back(pane);
    }
    if (!m_panes.empty() && m_panes.front().id == ID_SEPARATOR)
        m_panes.front().style = SBPS_STRETCH | SBPS_NOBORDERS;
    ShowPanes();
    return TRUE;
}

void CStatusBar::ShowPanes()
{
    PeerSetStatusPanes(m_hWnd, m_panes);
}

// Answers the first match, or -1; a second pane with the same id can be reached only by its index.
int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == nIDFind)
            return static_cast<int>(i);
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].id : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (lpRect)
        *lpRect = PeerStatusPaneRect(m_hWnd, nIndex);
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].text : CString();
}

// FALSE means a bad index only; setting the text a pane already has counts as success.
BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    const CString text = lpszNewText ? lpszNewText : "";
    // Update handlers may set the same text again and again; stopping here spares the control a
    // full pane update each time.
    if (pane.text == text)
        return TRUE;
    pane.text = text;
    ShowPanes();
    return TRUE;
}

// A bad index leaves the three results untouched, so the caller must give them values beforehand.
void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    nID = pane.id;
    nStyle = pane.style;
    cxWidth = pane.width;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    pane.id = nID;
    pane.style = nStyle;
    pane.width = cxWidth;
    ShowPanes();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].style : 0;
}

// Does nothing when the style is unchanged, which keeps repeated Enable and SetCheck calls from
// resending all the panes.
void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount() || m_panes[static_cast<std::size_t>(nIndex)].style == nStyle)
        return;
    m_panes[static_cast<std::size_t>(nIndex)].style = nStyle;
    ShowPanes();
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect rect;
    GetWindowRect(&rect);
    // The width is fixed whatever the panes need; the height is the one the window has now.
    return CSize(32767, rect.Height());
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state(this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    // The loop counter is also the index CStatusCmdUI reads and writes, so a handler always acts
    // on the pane being visited.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_panes[state.m_nIndex].id;
        // The message pane is no command; its text comes from WM_SETTEXT or SetPaneText.
        if (state.m_nID == ID_SEPARATOR)
            continue;
        // The bar's own handlers first, then its frame's.
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        // FALSE is passed whatever the caller asked for, so an indicator is not disabled just
        // because it has no handler.
        state.DoUpdate(pTarget, FALSE);
    }
}

// Without a message pane the text is dropped, yet the answer is still TRUE.
LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    const int index = CommandToIndex(ID_SEPARATOR);
    if (index >= 0)
        SetPaneText(index, reinterpret_cast<LPCTSTR>(lParam));
    return TRUE;
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    const int index = CommandToIndex(ID_SEPARATOR);
    const CString text = index >= 0 ? GetPaneText(index) : CString();
    // A size of 0 must be turned away first, since the count below would become -1.
    if (wParam == 0 || !lParam)
        return 0;
    // One place is kept for the terminator: with a size of 5, "Loading" is cut to "Load" and the
    // answer is 4.
    const int count = std::min(text.GetLength(), static_cast<int>(wParam) - 1);
    std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), static_cast<std::size_t>(count));
    reinterpret_cast<char*>(lParam)[count] = '\0';
    return count;
}

// The length leaves out the terminator, so a buffer for WM_GETTEXT needs one more.
LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    const int index = CommandToIndex(ID_SEPARATOR);
    return index >= 0 ? GetPaneText(index).GetLength() : 0;
}
