// A tool bar: buttons for commands, with images from a bitmap strip and
// tool tips and status texts from each command's string ("status\ntip").
// A button sends its command to the frame only while its update handler
// leaves it enabled; the handlers set the buttons' state at idle time.
#pragma once

#include "platform/window/CControlBar.h"

#include <vector>

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);

    // The buttons and images of a registered tool bar resource.
    BOOL LoadToolBar(UINT nIDResource);
    // The image strip of a registered bitmap (images of the button size,
    // side by side; light grey 192,192,192 is transparent).
    BOOL LoadBitmap(UINT nIDResource);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    // The buttons: command ids, ID_SEPARATOR for a gap; the images follow
    // the buttons in order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    struct Button {
        UINT id = 0;
        UINT style = 0; // TBBS_ bits
        int image = -1;
        CString text;
    };

protected:
    void ShowButtons();

    std::vector<Button> m_buttons;
    UINT m_nBitmapId = 0;
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};

    DECLARE_MESSAGE_MAP()
};
