/*
 * Keeps the buttons in m_buttons and brings the native tool bar in line with them, either by
 * sending the whole list through ShowButtons or, for a mere state change, by updating one button.
 * OnUpdateCmdUI walks the buttons with one CToolCmdUI, whose calls all end in SetButtonStyle,
 * where that choice is made. The layout size is worked out from the list and m_sizeButton, not
 * asked of the control. The window must exist before buttons, sizes or images are set, as these
 * calls use m_hWnd.
 */
#include "platform/window/CToolBar.h"

#include "platform/app/CCmdUI.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/ControlBarPeer.h"
#include "platform/app/Resources.h"

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
END_MESSAGE_MAP()

namespace {

// The update state of a button.
class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(CToolBar* bar) : m_bar(bar) {}
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        const UINT style = m_bar->GetButtonStyle(static_cast<int>(m_nIndex));
        m_bar->SetButtonStyle(static_cast<int>(m_nIndex), bOn ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED));
    }
    void SetCheck(int nCheck) override
    {
        // Both bits are cleared first, so a button is never checked and indeterminate at once.
        UINT style = m_bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1)
            style |= TBBS_CHECKED;
        else if (nCheck == 2)
            style |= TBBS_INDETERMINATE;
        // The first check update turns a plain button into a check box, even with nCheck 0. That
        // makes SetButtonStyle resend all the buttons once; later checks change only the state.
        m_bar->SetButtonStyle(static_cast<int>(m_nIndex), style | TBBS_CHECKBOX);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    // A handler's text is ignored; a button's text is set through SetButtonText.
    void SetText(LPCTSTR) override {}

private:
    CToolBar* m_bar;
};

} // namespace

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    return CreateBar("ToolbarWindow32", nullptr, dwStyle, pParentWnd, nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const ToolBarResource* resource = FindToolBarResource(nIDResource);
    if (!resource)
        return FALSE;
    m_sizeImage = CSize(resource->imageWidth, resource->imageHeight);
    // A 16 by 15 image gives a 23 by 22 button, the same as the default sizes.
    m_sizeButton = CSize(resource->imageWidth + 7, resource->imageHeight + 7);
    // A missing bitmap is no failure: the id becomes 0 and the buttons are still made.
    m_nBitmapId = FindBitmapResource(nIDResource, nullptr) ? nIDResource : 0;
    // Comes last because SetButtons shows the bar, which needs the image size and bitmap set
    // above.
    return SetButtons(resource->ids, static_cast<int>(resource->count));
}

// An unknown bitmap leaves the present images in place.
BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    if (!FindBitmapResource(nIDResource, nullptr))
        return FALSE;
    m_nBitmapId = nIDResource;
    ShowButtons();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    ShowButtons();
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    m_buttons.clear();
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        Button button;
        button.id = lpIDArray ? lpIDArray[i] : 0;
        if (button.id == ID_SEPARATOR) {
            button.style = TBBS_SEPARATOR;
        } else {
            // Separators take no image, so the strip has no gaps: a button, a separator and a
            // button get images 0, -1 and 1.
            button.image = image++;
        }
        m_buttons.push_back(button);
    }
    ShowButtons();
    return TRUE;
}

void CToolBar::ShowButtons()
{
    // The button size is not passed on; it counts in CalcFixedLayout.
    PeerSetToolButtons(m_hWnd, m_buttons, m_nBitmapId, m_sizeImage);
}

// Separators are passed over by their style, so looking for ID_SEPARATOR after SetButtons answers
// -1, unlike in the status bar.
int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].id == nIDFind && !(m_buttons[i].style & TBBS_SEPARATOR))
            return static_cast<int>(i);
    }
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].id : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (lpRect)
        *lpRect = PeerToolButtonRect(m_hWnd, nIndex);
}

// A bad index leaves the results as they were.
void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    nID = button.id;
    nStyle = button.style;
    iImage = button.image;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    button.id = nID;
    button.style = nStyle;
    button.image = iImage;
    ShowButtons();
}

// A bad index answers 0, which is also the style of a plain enabled button.
UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].style : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    if (button.style == nStyle)
        return;
    // The exclusive or keeps the bits that differ. Going from TBBS_CHECKBOX to TBBS_CHECKBOX with
    // TBBS_CHECKED changes neither kind bit, so one button's state is enough; going from 0 to
    // TBBS_CHECKBOX changes the kind, and the list is sent again.
    const bool structural = ((button.style ^ nStyle) & (TBBS_SEPARATOR | TBBS_CHECKBOX)) != 0;
    button.style = nStyle;
    if (structural)
        ShowButtons();
    else
        PeerSetToolButtonState(m_hWnd, nIndex, nStyle, !(nStyle & TBBS_DISABLED));
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_buttons[static_cast<std::size_t>(nIndex)].text = lpszText ? lpszText : "";
    ShowButtons();
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].text : CString();
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    int length = 0;
    // With the default sizes, three buttons and one separator make 3 * 23 + 8 = 77, so a
    // horizontal bar is 77 by 28.
    for (const Button& button : m_buttons)
        length += (button.style & TBBS_SEPARATOR) ? 8 : m_sizeButton.cx;
    return bHorz ? CSize(length, m_sizeButton.cy + 6) : CSize(m_sizeButton.cx + 6, length);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state(this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const Button& button = m_buttons[state.m_nIndex];
        if (button.style & TBBS_SEPARATOR)
            continue;
        state.m_nID = button.id;
        // A handler in the bar itself wins; the frame is asked only when there is none.
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        // The caller's choice is passed on here, so a button without a handler can be disabled,
        // unlike a status indicator.
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
